/*
 * Takes the name of a new category and ends accepted only when the name has passed three checks in
 * turn: it is not empty after cleaning, its characters are allowed, and the database reports no
 * obstacle. The OK button and Enter in the name field both lead to NaOK. The accepted name is left
 * in m_strNazev for the caller, as nothing is written here.
 */
#include "registers/DlgNovaKategorie.h"

#include "common/HistoriePoli.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/Ikony.h"
#include "controls/KontrolaZnaku.h"
#include "operace/ZmenyKategorii.h"
#include "registers/VzhledRegistru.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgNovaKategorie.h"

namespace {

constexpr int nHistorieNazvu = 8;

} // namespace

CDlgNovaKategorie::CDlgNovaKategorie(CSluzby& sluzby, QWidget* pParent)
    : QDialog(pParent)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgNovaKategorie>()) {
    m_pUi->setupUi(this);
    UpravTlacitko(m_pUi->ok, IKONA_OK);
    UpravTlacitko(m_pUi->storno, IKONA_STORNO);
    PripojNapovedu(this, nNapovedaRegistru);
    connect(m_pUi->ok, &QPushButton::clicked, this, &CDlgNovaKategorie::NaOK);
    connect(m_pUi->storno, &QPushButton::clicked, this, &QDialog::reject);
    m_pUi->editNazev->setFocus();
}

CDlgNovaKategorie::~CDlgNovaKategorie() = default;

bool CDlgNovaKategorie::PoleEnter(CZREdit* pPole) {
    if (pPole != m_pUi->editNazev) {
        return false;
    }
    NaOK();
    return true;
}

bool CDlgNovaKategorie::PoleHistorie(CZREdit* pPole, QString& strText) {
    if (pPole != m_pUi->editNazev) {
        return false;
    }
    m_sluzby.HistoriePoli().Nacti(strText, nHistorieNazvu);
    return true;
}

void CDlgNovaKategorie::NaOK() {
    CZREdit* pPole = m_pUi->editNazev;
    const QString strNazev = Vycisti(pPole->text());
    if (strNazev.isEmpty()) {
        CZprava(3).Zobraz();
        pPole->setFocus();
        return;
    }
    // This branch adds no message or focus change of its own; the check receives the field along
    // with the text.
    if (!KontrolaZnaku(strNazev, pPole)) {
        return;
    }
    // Zero lets the name through; another value is the number of the message to show, and the
    // dialog stays open.
    if (const int nZprava = StavNazvuKategorie(m_sluzby.Databaze(), strNazev)) {
        CZprava(nZprava).Zobraz();
        pPole->setFocus();
        return;
    }
    m_strNazev = strNazev;
    accept();
}
