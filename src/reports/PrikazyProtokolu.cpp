#include "reports/PrikazyProtokolu.h"

#include "app/Tesmar2App.h"
#include "reports/DlgDenUpominek.h"
#include "reports/DlgVyberVraceni.h"
#include "reports/DlgVyberVypujcky.h"
#include "reports/TiskProtokoluVraceni.h"
#include "reports/TiskProtokoluVypujcky.h"
#include "reports/TiskUpominek.h"
#include "reports/TiskovaCesta.h"
#include "sluzby/Prikazy.h"

namespace {

bool JeNahled(int nId) {
    return nId == ID_NAHLED_PROTOKOL_PUJCKA || nId == ID_NAHLED_PROTOKOL_VRACENI ||
           nId == ID_NAHLED_UPOMINKY;
}

// The day asked, then the notices loaded once, so that a day without an overdue book says so
// before any print dialog and prints nothing.
bool ZvolDenUpominek(QWidget* pPohled) {
    CDlgDenUpominek dialog(pPohled);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    CTiskUpominek& tisk = Aplikace()->TiskUpominek();
    tisk.Reset();
    tisk.NastavDen(dialog.m_nDatum);
    if (!tisk.Nacti()) {
        tisk.Reset();
        return false;
    }
    Aplikace()->m_nRezimTisku = 3;
    return true;
}

// Runs the choice; once it is made, the print mode and the printer's number follow it.
bool Zvol(CDlgVyberProtokolu& volba, int nRezimTisku, CTiskProtokolu& tisk) {
    if (volba.exec() != QDialog::Accepted) {
        return false;
    }
    Aplikace()->m_nRezimTisku = nRezimTisku;
    tisk.Reset();
    tisk.NastavCislo(volba.m_nCislo);
    return true;
}

} // namespace

bool JePrikazProtokolu(int nId) {
    switch (nId) {
    case ID_TISK_PROTOKOL_PUJCKA:
    case ID_NAHLED_PROTOKOL_PUJCKA:
    case ID_TISK_PROTOKOL_VRACENI:
    case ID_NAHLED_PROTOKOL_VRACENI:
    case ID_TISK_UPOMINKY:
    case ID_NAHLED_UPOMINKY:
        return true;
    default:
        return false;
    }
}

void ProvedPrikazProtokolu(int nId, QWidget* pPohled) {
    switch (nId) {
    case ID_TISK_PROTOKOL_PUJCKA:
    case ID_NAHLED_PROTOKOL_PUJCKA: {
        CDlgVyberVypujcky volba(pPohled);
        if (!Zvol(volba, 1, Aplikace()->TiskProtokoluVypujcky())) {
            return;
        }
        break;
    }
    case ID_TISK_PROTOKOL_VRACENI:
    case ID_NAHLED_PROTOKOL_VRACENI: {
        CDlgVyberVraceni volba(pPohled);
        if (!Zvol(volba, 2, Aplikace()->TiskProtokoluVraceni())) {
            return;
        }
        break;
    }
    case ID_TISK_UPOMINKY:
    case ID_NAHLED_UPOMINKY:
        if (!ZvolDenUpominek(pPohled)) {
            return;
        }
        break;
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
