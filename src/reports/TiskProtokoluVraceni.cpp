#include "reports/TiskProtokoluVraceni.h"

void CTiskProtokoluVraceni::Reset() {
    m_nCislo = -1;
}

void CTiskProtokoluVraceni::NastavCislo(qint32 nCislo) {
    m_nCislo = nCislo;
}
