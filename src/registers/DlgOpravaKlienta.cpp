#include "registers/DlgOpravaKlienta.h"

#include "app/Tesmar2App.h"
#include "common/Datum.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/KontrolaZnaku.h"
#include "data/DatabazovaChyba.h"
#include "data/SetLide.h"
#include "desk/DlgVyberKlienta.h"
#include "registers/VzhledRegistru.h"
#include "registers/ZmenyKlientu.h"
#include "ui_DlgOpravaKlienta.h"

namespace {

constexpr int nDelkaNarozeni = 20;

} // namespace

CDlgOpravaKlienta::CDlgOpravaKlienta(QWidget* pParent)
    : QDialog(pParent)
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
    qint32 nId = -1;
    {
        CCekaciKurzor kurzor;
        try {
            CSetLide lide(Aplikace()->m_pDB);
            lide.Open(QStringLiteral("SELECT * FROM LIDE WHERE LIDE.KOD = ?"), {strKod});
            if (lide.IsEOF()) {
                nZprava = 15;
            } else if (!lide.m_UKAZOVAT) {
                nZprava = 16;
            } else {
                nId = lide.m_ID_LIDE_LIDE;
                udaje.strKod = lide.m_KOD;
                udaje.strJmeno = lide.m_JMENO;
                udaje.strPrijmeni = lide.m_PRIJMENI;
                udaje.bRozsirene = lide.m_ROZSIRENE;
                udaje.bIsDoklad = lide.m_IS_DOKLAD;
                udaje.bIsAdresa = lide.m_IS_ADRESA;
                udaje.bIsFunkce = lide.m_IS_FUNKCE;
                udaje.bIsNarozeni = lide.m_IS_NAROZENI;
                udaje.bRozsireneUlozit = lide.m_ROZSIRENE;
                udaje.strDoklad = lide.m_IS_DOKLAD ? lide.m_DOKLAD : QString();
                udaje.strAdresa = lide.m_IS_ADRESA ? lide.m_ADRESA : QString();
                udaje.strFunkce = lide.m_IS_FUNKCE ? lide.m_FUNKCE : QString();
                udaje.strNarozeni =
                    lide.m_IS_NAROZENI ? CisloNaText(lide.m_DATUM_NAROZENI) : QString();
            }
        } catch (const CDatabazovaChyba&) {
            CZprava(13).Zobraz();
            return;
        }
    }
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        Zapomen();
        ui.editHledany->setFocus();
        return;
    }
    m_nIdKlienta = nId;
    m_puvodni = udaje;
    ui.poleKlienta->Povol(true);
    ui.poleKlienta->Zobraz(udaje);
    ui.btnOpravit->setEnabled(true);
    ui.btnPuvodni->setEnabled(true);
    ui.poleKlienta->ZamerKod();
}

void CDlgOpravaKlienta::Nalistuj() {
    CDlgVyberKlienta vyber(this);
    if (vyber.exec() != QDialog::Accepted) {
        return;
    }
    m_pUi->editHledany->setText(vyber.m_strKod);
    Nacti();
}

void CDlgOpravaKlienta::Puvodni() {
    m_pUi->poleKlienta->Zobraz(m_puvodni);
    m_pUi->poleKlienta->ZamerKod();
}

void CDlgOpravaKlienta::Oprav() {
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
        if (const int nZprava = StavKoduKlienta(*Aplikace()->m_pDB, udaje.strKod)) {
            CZprava(nZprava).Zobraz();
            pole.ZamerKod();
            return;
        }
    }
    udaje.SpoctiPritomnost();
    m_udaje = udaje;
    accept();
}
