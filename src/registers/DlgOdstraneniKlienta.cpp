/*
 * Takes the code of a client to remove, typed or picked from a selection dialog, and turns it into
 * an identifier once the database check passes. Odstran is the common path for the button and for
 * Enter in the code field; picking only fills the field in. The dialog ends accepted after the
 * user confirms the warning, and the caller removes the client.
 */
#include "registers/DlgOdstraneniKlienta.h"

#include "common/MessageBox.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/KontrolaZnaku.h"
#include "desk/DlgVyberKlienta.h"
#include "operace/ZmenyKlientu.h"
#include "registers/VzhledRegistru.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgOdstraneniKlienta.h"

namespace {

constexpr int nChybaKlientu = 13;

} // namespace

CDlgOdstraneniKlienta::CDlgOdstraneniKlienta(CSluzby& sluzby, QWidget* pParent)
    : QDialog(pParent)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgOdstraneniKlienta>()) {
    Ui::CDlgOdstraneniKlienta& ui = *m_pUi;
    ui.setupUi(this);
    UpravTlacitko(ui.btnNalistovat);
    UpravTlacitko(ui.btnOdstranit, IKONA_VYMAZAT);
    UpravTlacitko(ui.storno, IKONA_STORNO);
    PripojNapovedu(this, nNapovedaRegistru);
    connect(ui.btnNalistovat, &QPushButton::clicked, this, &CDlgOdstraneniKlienta::Nalistuj);
    connect(ui.btnOdstranit, &QPushButton::clicked, this, &CDlgOdstraneniKlienta::Odstran);
    connect(ui.storno, &QPushButton::clicked, this, &QDialog::reject);
    ui.editKod->setFocus();
}

CDlgOdstraneniKlienta::~CDlgOdstraneniKlienta() = default;

bool CDlgOdstraneniKlienta::PoleEnter(CZREdit* pPole) {
    if (pPole != m_pUi->editKod) {
        return false;
    }
    Odstran();
    return true;
}

void CDlgOdstraneniKlienta::Nalistuj() {
    CDlgVyberKlienta vyber(m_sluzby, this);
    if (vyber.exec() != QDialog::Accepted) {
        return;
    }
    m_pUi->editKod->setText(vyber.m_strKod);
    // The focus moves to the button, but Odstran is not called, so the user still starts the
    // check.
    m_pUi->btnOdstranit->setFocus();
}

int CDlgOdstraneniKlienta::Over(const QString& strKod) {
    CCekaciKurzor kurzor;
    return OverOdstraneniKlienta(m_sluzby.Databaze(), strKod, m_nIdKlienta);
}

void CDlgOdstraneniKlienta::Odstran() {
    Ui::CDlgOdstraneniKlienta& ui = *m_pUi;
    const QString strKod = Vycisti(ui.editKod->text());
    // Reset first, so an identifier from an earlier attempt cannot outlive one that stops at a
    // check below.
    m_nIdKlienta = -1;
    if (strKod.isEmpty()) {
        CZprava(88).Zobraz();
        ui.editKod->setFocus();
        return;
    }
    if (!KontrolaZnaku(strKod, ui.editKod)) {
        return;
    }
    if (const int nZprava = Over(strKod)) {
        // The check was given this member to fill, so whatever it left there is dropped on a
        // refusal.
        m_nIdKlienta = -1;
        // After a database failure (13) the typed code stays for another try; any other message
        // number clears it.
        if (nZprava != nChybaKlientu) {
            ui.editKod->clear();
        }
        CZprava(nZprava).Zobraz();
        ui.editKod->setFocus();
        return;
    }
    if (ZRMessageBox(QString(), TextZpravy(ETextZpravy::VarovaniOdstraneniKlienta), ZPRAVA_VAROVANI,
                     TLACITKA_POKRACOVAT) == IDANO) {
        accept();
    }
}
