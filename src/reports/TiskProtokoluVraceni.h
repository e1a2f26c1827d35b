#pragma once

#include <QtGlobal>

// The return protocol printer, one for the whole run (owned by the application object).
class CTiskProtokoluVraceni {
public:
    // Forgets the number and anything loaded.
    void Reset();
    void NastavCislo(qint32 nCislo);
    qint32 Cislo() const { return m_nCislo; }

private:
    qint32 m_nCislo = -1;
};
