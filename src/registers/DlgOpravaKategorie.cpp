/*
 * Pairs an existing category, chosen from a list, with a new name for it. The list is filled in
 * exec before the dialog opens; the OK button and Enter in the name field then run the same checks
 * in NaOK. The identifier, the current name and the new name go to the caller through the members.
 */
#include "registers/DlgOpravaKategorie.h"

#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/Ikony.h"
#include "controls/KontrolaZnaku.h"
#include "operace/ZmenyKategorii.h"
#include "registers/NaplneniKategorii.h"
#include "registers/VzhledRegistru.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgOpravaKategorie.h"

CDlgOpravaKategorie::CDlgOpravaKategorie(CSluzby& sluzby, QWidget* pParent)
    : QDialog(pParent)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgOpravaKategorie>()) {
    m_pUi->setupUi(this);
    UpravTlacitko(m_pUi->ok, IKONA_OK);
    UpravTlacitko(m_pUi->storno, IKONA_STORNO);
    PripojNapovedu(this, nNapovedaRegistru);
    connect(m_pUi->ok, &QPushButton::clicked, this, &CDlgOpravaKategorie::NaOK);
    connect(m_pUi->storno, &QPushButton::clicked, this, &QDialog::reject);
}

CDlgOpravaKategorie::~CDlgOpravaKategorie() = default;

int CDlgOpravaKategorie::exec() {
    return OtevriSKategoriemi(m_sluzby.Databaze(), *this, m_pUi->comboKategorie);
}

bool CDlgOpravaKategorie::PoleEnter(CZREdit* pPole) {
    if (pPole != m_pUi->editNazev) {
        return false;
    }
    NaOK();
    return true;
}

void CDlgOpravaKategorie::NaOK() {
    Ui::CDlgOpravaKategorie& ui = *m_pUi;
    const QString strNazev = Vycisti(ui.comboKategorie->currentText());
    const QString strNovy = Vycisti(ui.editNazev->text());
    // The choice is checked before the new name, so with neither given the user sees message 8 and
    // not message 3. The index is -1 when nothing is chosen.
    if (ui.comboKategorie->currentIndex() < 0) {
        CZprava(8).Zobraz();
        ui.comboKategorie->setFocus();
        return;
    }
    if (strNovy.isEmpty()) {
        CZprava(3).Zobraz();
        ui.editNazev->setFocus();
        return;
    }
    if (!KontrolaZnaku(strNovy, ui.editNazev)) {
        return;
    }
    // The own name, in any letter case, is found as taken.
    if (const int nZprava = StavNazvuKategorie(m_sluzby.Databaze(), strNovy)) {
        CZprava(nZprava).Zobraz();
        ui.editNazev->setFocus();
        return;
    }
    // The three members are set together after the last check, so a refused attempt leaves them as
    // they were.
    m_nIdKategorie = ui.comboKategorie->currentData().toInt();
    m_strNazev = strNazev;
    m_strNovyNazev = strNovy;
    accept();
}
