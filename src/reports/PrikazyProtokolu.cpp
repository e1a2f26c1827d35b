/*
 * Registers one handler for six print and preview commands. The handler lets Zvoleny run the
 * dialog for the command and build the document, then passes it to the print service, with
 * JeNahled telling preview from print. An empty pointer means there is nothing to print and ends
 * the command quietly.
 */
#include "reports/PrikazyProtokolu.h"

#include "reports/DlgDenUpominek.h"
#include "reports/DlgVyberVraceni.h"
#include "reports/DlgVyberVypujcky.h"
#include "reports/TiskProtokoluVraceni.h"
#include "reports/TiskProtokoluVypujcky.h"
#include "reports/TiskUpominek.h"
#include "sluzby/Prikazy.h"
#include "sluzby/SluzbaTisku.h"
#include "sluzby/Sluzby.h"
#include "sluzby/TabulkaPrikazu.h"

#include <memory>

namespace {

using PDokument = std::shared_ptr<CTiskovyDokument>;

// Commands not named here are printed, so a new preview command must be added here as well as to
// Zvoleny and the registration.
bool JeNahled(int nId) {
    return nId == ID_NAHLED_PROTOKOL_PUJCKA || nId == ID_NAHLED_PROTOKOL_VRACENI ||
           nId == ID_NAHLED_UPOMINKY;
}

// The chosen protocol's printer with its number; none when the choice was cancelled.
template <class TVolba, class TTisk>
PDokument ZvolenyProtokol(CSluzby& sluzby, QWidget* pPohled) {
    TVolba volba(sluzby, pPohled);
    if (volba.exec() != QDialog::Accepted) {
        return {};
    }
    return NaDatabazi(sluzby, PDokument(), [&volba](CDatabaze& db) -> PDokument {
        return std::make_shared<TTisk>(db, volba.m_nCislo);
    });
}

// The day asked, then the notices loaded once, so that a day without an overdue book says so
// before any print dialog and prints nothing.
PDokument UpominkyDne(CSluzby& sluzby, QWidget* pPohled) {
    CDlgDenUpominek dialog(pPohled);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    // Held as CTiskUpominek rather than PDokument, because NastavDen and Nacti are called on it
    // below.
    auto pTisk = NaDatabazi(sluzby, std::shared_ptr<CTiskUpominek>(),
                            [](CDatabaze& db) { return std::make_shared<CTiskUpominek>(db); });
    if (!pTisk) {
        return {};
    }
    // The day must be set before Nacti(), which loads the notices.
    pTisk->NastavDen(dialog.m_nDatum);
    if (!pTisk->Nacti()) {
        return {};
    }
    return pTisk;
}

PDokument Zvoleny(int nId, CSluzby& sluzby, QWidget* pPohled) {
    switch (nId) {
    case ID_TISK_PROTOKOL_PUJCKA:
    case ID_NAHLED_PROTOKOL_PUJCKA:
        return ZvolenyProtokol<CDlgVyberVypujcky, CTiskProtokoluVypujcky>(sluzby, pPohled);
    case ID_TISK_PROTOKOL_VRACENI:
    case ID_NAHLED_PROTOKOL_VRACENI:
        return ZvolenyProtokol<CDlgVyberVraceni, CTiskProtokoluVraceni>(sluzby, pPohled);
    case ID_TISK_UPOMINKY:
    case ID_NAHLED_UPOMINKY:
        return UpominkyDne(sluzby, pPohled);
    default:
        return {};
    }
}

} // namespace

void PridejPrikazyProtokolu(CTabulkaPrikazu& prikazy, CSluzby& sluzby, QWidget* pPohled) {
    // The handler keeps a reference to sluzby and the bare pointer pPohled, so both must outlive
    // its use in the table.
    prikazy.Pridej({ID_TISK_PROTOKOL_PUJCKA, ID_NAHLED_PROTOKOL_PUJCKA, ID_TISK_PROTOKOL_VRACENI,
                    ID_NAHLED_PROTOKOL_VRACENI, ID_TISK_UPOMINKY, ID_NAHLED_UPOMINKY},
                   [&sluzby, pPohled](int nId) {
                       if (PDokument pDokument = Zvoleny(nId, sluzby, pPohled)) {
                           sluzby.Tisk().Tiskni(std::move(pDokument), JeNahled(nId), pPohled);
                       }
                   });
}
