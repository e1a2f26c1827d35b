/*
 * Loads a client by code, lets the data be edited and hands the corrected data to the caller. The
 * dialog has two states: Zapomen sets the one without a client, and a successful Nacti the one
 * with a client, where the fields and the save and restore buttons are enabled. m_puvodni holds
 * the data as loaded; Puvodni shows them again and Oprav compares the code with them.
 */
#include "registers/DlgOpravaKlienta.h"

#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/KontrolaZnaku.h"
#include "desk/DlgVyberKlienta.h"
#include "operace/CteniKlientu.h"
#include "operace/ZmenyKlientu.h"
#include "registers/VzhledRegistru.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgOpravaKlienta.h"

namespace {

constexpr int nDelkaNarozeni = 20;
constexpr int nChybaKlientu = 13;

} // namespace

CDlgOpravaKlienta::CDlgOpravaKlienta(CSluzby& sluzby, QWidget* pParent)
    : QDialog(pParent)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgOpravaKlienta>()) {
    Ui::CDlgOpravaKlienta& ui = *m_pUi;
    ui.setupUi(this);
    UpravTlacitko(ui.btnNacist);
    UpravTlacitko(ui.btnNalistovat);
    UpravTlacitko(ui.btnOpravit, IKONA_OPRAVIT);
    UpravTlacitko(ui.btnPuvodni, IKONA_PUVODNI);
    UpravTlacitko(ui.storno, IKONA_STORNO);
    ui.poleKlienta->NastavDelkuNarozeni(nDelkaNarozeni);
    PripojNapovedu(this, nNapovedaRegistru);
    connect(ui.btnNacist, &QPushButton::clicked, this, &CDlgOpravaKlienta::Nacti);
    connect(ui.btnNalistovat, &QPushButton::clicked, this, &CDlgOpravaKlienta::Nalistuj);
    connect(ui.btnPuvodni, &QPushButton::clicked, this, &CDlgOpravaKlienta::Puvodni);
    connect(ui.btnOpravit, &QPushButton::clicked, this, &CDlgOpravaKlienta::Oprav);
    connect(ui.storno, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog starts through the same method that later unloads a client, so the empty state is
    // defined in one place. It needs the controls that setupUi creates.
    Zapomen();
    ui.editHledany->setFocus();
}

CDlgOpravaKlienta::~CDlgOpravaKlienta() = default;

bool CDlgOpravaKlienta::PoleEnter(CZREdit* pPole) {
    if (pPole != m_pUi->editHledany) {
        return false;
    }
    Nacti();
    return true;
}

void CDlgOpravaKlienta::Zapomen() {
    Ui::CDlgOpravaKlienta& ui = *m_pUi;
    m_nIdKlienta = -1;
    m_puvodni = SUdajeKlienta();
    ui.poleKlienta->Zobraz(m_puvodni);
    ui.poleKlienta->Povol(false);
    // Without a loaded client there is nothing to save or to go back to.
    ui.btnOpravit->setEnabled(false);
    ui.btnPuvodni->setEnabled(false);
}

void CDlgOpravaKlienta::Nacti() {
    Ui::CDlgOpravaKlienta& ui = *m_pUi;
    const QString strKod = Vycisti(ui.editHledany->text());
    if (strKod.isEmpty()) {
        CZprava(14).Zobraz();
        ui.editHledany->setFocus();
        return;
    }
    if (!KontrolaZnaku(strKod, ui.editHledany)) {
        return;
    }
    int nZprava = 0;
    SUdajeKlienta udaje;
    // The read goes into locals, so the client already loaded is not disturbed if it fails. With
    // client 5 loaded, message 13 leaves client 5 open for editing, while another message number
    // ends in Zapomen and the identifier -1.
    qint32 nId = -1;
    {
        CCekaciKurzor kurzor;
        nZprava = NactiKlienta(m_sluzby.Databaze(), strKod, nId, udaje);
    }
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        // A failed read leaves the dialog as it was; an unknown or removed client unloads it.
        if (nZprava != nChybaKlientu) {
            Zapomen();
            ui.editHledany->setFocus();
        }
        return;
    }
    m_nIdKlienta = nId;
    // Kept unchanged during editing, as both the restore button and the code comparison in Oprav
    // depend on it.
    m_puvodni = udaje;
    ui.poleKlienta->Povol(true);
    ui.poleKlienta->Zobraz(udaje);
    ui.btnOpravit->setEnabled(true);
    ui.btnPuvodni->setEnabled(true);
    ui.poleKlienta->ZamerKod();
}

void CDlgOpravaKlienta::Nalistuj() {
    CDlgVyberKlienta vyber(m_sluzby, this);
    if (vyber.exec() != QDialog::Accepted) {
        return;
    }
    m_pUi->editHledany->setText(vyber.m_strKod);
    // A picked code is loaded at once, through the same checks as a typed one.
    Nacti();
}

void CDlgOpravaKlienta::Puvodni() {
    // Only the edited fields go back; the loaded identifier and the code in the search field stay.
    m_pUi->poleKlienta->Zobraz(m_puvodni);
    m_pUi->poleKlienta->ZamerKod();
}

void CDlgOpravaKlienta::Oprav() {
    // Backs up the disabled button: without a loaded client there is no original code to compare
    // with.
    if (m_nIdKlienta == -1) {
        return;
    }
    CPoleKlienta& pole = *m_pUi->poleKlienta;
    SUdajeKlienta udaje = pole.Vezmi();
    if (!pole.Zkontroluj(udaje)) {
        return;
    }
    // Exact comparison: the own code in other letter case is a change, and the database's
    // equality then finds the client itself as taken.
    if (udaje.strKod != m_puvodni.strKod) {
        if (const int nZprava = StavKoduKlienta(m_sluzby.Databaze(), udaje.strKod)) {
            CZprava(nZprava).Zobraz();
            pole.ZamerKod();
            return;
        }
    }
    udaje.SpoctiPritomnost();
    // The original data stay in m_puvodni, so the caller has both the old and the new state.
    m_udaje = udaje;
    accept();
}
