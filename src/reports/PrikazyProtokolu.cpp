#include "reports/PrikazyProtokolu.h"

#include "app/Prikazy.h"
#include "app/Tesmar2App.h"
#include "reports/DlgVyberVraceni.h"
#include "reports/DlgVyberVypujcky.h"
#include "reports/TiskProtokoluVraceni.h"
#include "reports/TiskProtokoluVypujcky.h"
#include "reports/TiskovaCesta.h"

namespace {

bool JeNahled(int nId) {
    return nId == ID_NAHLED_PROTOKOL_PUJCKA || nId == ID_NAHLED_PROTOKOL_VRACENI;
}

} // namespace

bool JePrikazProtokolu(int nId) {
    switch (nId) {
    case ID_TISK_PROTOKOL_PUJCKA:
    case ID_NAHLED_PROTOKOL_PUJCKA:
    case ID_TISK_PROTOKOL_VRACENI:
    case ID_NAHLED_PROTOKOL_VRACENI:
        return true;
    default:
        return false;
    }
}

void ProvedPrikazProtokolu(int nId, QWidget* pPohled) {
    CTesmar2App* pAplikace = Aplikace();
    switch (nId) {
    case ID_TISK_PROTOKOL_PUJCKA:
    case ID_NAHLED_PROTOKOL_PUJCKA: {
        CDlgVyberVypujcky volba(pPohled);
        if (volba.exec() != QDialog::Accepted) {
            return;
        }
        pAplikace->m_nRezimTisku = 1;
        pAplikace->TiskProtokoluVypujcky().Reset();
        pAplikace->TiskProtokoluVypujcky().NastavCislo(volba.m_nCislo);
        break;
    }
    case ID_TISK_PROTOKOL_VRACENI:
    case ID_NAHLED_PROTOKOL_VRACENI: {
        CDlgVyberVraceni volba(pPohled);
        if (volba.exec() != QDialog::Accepted) {
            return;
        }
        pAplikace->m_nRezimTisku = 2;
        pAplikace->TiskProtokoluVraceni().Reset();
        pAplikace->TiskProtokoluVraceni().NastavCislo(volba.m_nCislo);
        break;
    }
    default:
        return;
    }
    TiskniProtokol(pPohled, JeNahled(nId));
}

void TiskniProtokol(QWidget* pRodic, bool bNahled) {
    CTiskovaCesta cesta(pRodic);
    if (bNahled) {
        cesta.Nahled();
    } else {
        cesta.Tiskni();
    }
}
