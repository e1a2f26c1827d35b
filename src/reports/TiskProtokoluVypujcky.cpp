#include "reports/TiskProtokoluVypujcky.h"

void CTiskProtokoluVypujcky::Reset() {
    m_nCislo = -1;
}

void CTiskProtokoluVypujcky::NastavCislo(qint32 nCislo) {
    m_nCislo = nCislo;
}
