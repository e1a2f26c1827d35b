/*
 * Edits a set of options and the password that guards them. The switch states stored by the
 * constructor tell for the dialog's whole life whether it started secured; together with
 * m_bRezimZmeny they decide which password fields are open. The handlers first change the mode and
 * clear fields, then call Povol, which derives the enabled state anew. PriOK checks the input,
 * writes a copy, adopts it and announces the change.
 */
#include "settings/DlgNastaveni.h"

#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "sluzby/Oznameni.h"

#include "ui_DlgNastaveni.h"

CDlgNastaveni::CDlgNastaveni(CNastaveni& nastaveni, COznameni& oznameni, QWidget* pParent)
    : CDlgVolbyNastaveni(pParent)
    , m_pUi(std::make_unique<Ui::CDlgNastaveni>())
    , m_nastaveni(nastaveni)
    , m_oznameni(oznameni)
    , m_bPuvodniHesloPriStartu(nastaveni.bHesloPriStartu != 0)
    , m_bPuvodniZamykani(nastaveni.bZamykani != 0) {
    m_pUi->setupUi(this);
    Pripoj(*m_pUi);
    m_pUi->btnOK->SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
    m_pUi->btnStorno->SetIcon(IKONA_STORNO, CxShadeButton::BS_LEFT);
    m_pUi->btnPuvodni->SetIcon(IKONA_PUVODNI, CxShadeButton::BS_LEFT);
    for (CxShadeButton* pTlacitko :
         {m_pUi->btnOK, m_pUi->btnStorno, m_pUi->btnPuvodni, m_pUi->btnZmenit}) {
        pTlacitko->SetShade(CxShadeButton::SHADE_MEKKY, 0, 10, 0, 0);
    }
    m_pUi->btnOK->setDefault(true);

    // Comes before the connections, so filling the switches does not run PriZabezpeceni on a
    // half-filled form.
    ZobrazNastaveni();

    connect(m_pUi->chkHesloPriStartu, &QCheckBox::toggled, this, &CDlgNastaveni::PriZabezpeceni);
    connect(m_pUi->chkZamykani, &QCheckBox::toggled, this, &CDlgNastaveni::PriZabezpeceni);
    connect(m_pUi->btnZmenit, &QPushButton::clicked, this, &CDlgNastaveni::PriZmenit);
    connect(m_pUi->btnPuvodni, &QPushButton::clicked, this, &CDlgNastaveni::ZobrazNastaveni);
    connect(m_pUi->btnOK, &QPushButton::clicked, this, &CDlgNastaveni::PriOK);
    connect(m_pUi->btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

CDlgNastaveni::~CDlgNastaveni() = default;

bool CDlgNastaveni::PocatekZabezpeceny() const {
    return m_bPuvodniHesloPriStartu || m_bPuvodniZamykani;
}

bool CDlgNastaveni::PrepinaceZmeneny() const {
    return m_pUi->chkHesloPriStartu->isChecked() != m_bPuvodniHesloPriStartu ||
           m_pUi->chkZamykani->isChecked() != m_bPuvodniZamykani;
}

// Started unsecured, the new password fields open as soon as a switch is on, and the current
// password is not asked for. Started secured, the current password opens in change mode or once a
// switch differs, the new one only in change mode with a switch on. Example: both switches on at
// the start and one turned off opens just the current password.
void CDlgNastaveni::Povol() {
    bool bSoucasne = false;
    bool bNove = ZabezpeceniZapnuto();
    if (PocatekZabezpeceny()) {
        bSoucasne = m_bRezimZmeny || PrepinaceZmeneny();
        bNove = m_bRezimZmeny && bNove;
    }
    m_pUi->editHeslo->setEnabled(bSoucasne);
    m_pUi->editNoveHeslo->setEnabled(bNove);
    m_pUi->editKopieHesla->setEnabled(bNove);
}

void CDlgNastaveni::UkonciRezimZmeny() {
    m_bRezimZmeny = false;
    m_pUi->btnZmenit->setText(QStringLiteral("Změnit"));
}

// Also the "  Původní" button: everything back to the settings in force.
void CDlgNastaveni::ZobrazNastaveni() {
    ZobrazVolby(m_nastaveni.Volby());
    m_pUi->editHeslo->clear();
    VymazNoveHeslo();
    UkonciRezimZmeny();
    m_pUi->btnZmenit->setEnabled(ZabezpeceniZapnuto());
    Povol();
}

// Clears what the new switch state makes pointless. Started unsecured, turning both switches off
// drops the new password. Started secured, returning the switches to their original state drops
// the current password, and turning both off in change mode also ends that mode.
void CDlgNastaveni::PriZabezpeceni() {
    const bool bZapnuto = ZabezpeceniZapnuto();
    if (!PocatekZabezpeceny()) {
        if (!bZapnuto) {
            VymazNoveHeslo();
        }
    } else if (!m_bRezimZmeny) {
        if (!PrepinaceZmeneny()) {
            m_pUi->editHeslo->clear();
        }
        m_pUi->btnZmenit->setEnabled(bZapnuto);
    } else if (!bZapnuto) {
        VymazNoveHeslo();
        UkonciRezimZmeny();
        m_pUi->btnZmenit->setEnabled(false);
    }
    Povol();
}

void CDlgNastaveni::PriZmenit() {
    if (m_bRezimZmeny) {
        UkonciRezimZmeny();
        VymazNoveHeslo();
        // If a switch still differs, PriOK will ask for the current password anyway, so the typed
        // text is kept.
        if (!PrepinaceZmeneny()) {
            m_pUi->editHeslo->clear();
        }
        Povol();
        return;
    }
    m_bRezimZmeny = true;
    m_pUi->btnZmenit->setText(QStringLiteral("Zpět"));
    // Has to precede setFocus, since a disabled field cannot take the focus.
    Povol();
    m_pUi->editHeslo->setFocus();
}

void CDlgNastaveni::PriOK() {
    const QString strZadaneHeslo = m_pUi->editHeslo->text();
    const QString strHeslo = strZadaneHeslo.trimmed();
    const QString strNoveHeslo = m_pUi->editNoveHeslo->text().trimmed();
    const QString strKopie = m_pUi->editKopieHesla->text().trimmed();

    CNastaveni::SZakladniVolby volby = m_nastaveni.Volby();
    if (!PrevezmiVolby(volby)) {
        return;
    }
    const bool bZmena = PrepinaceZmeneny();
    // A first-run password is stored untrimmed, so the text as typed is accepted too: without
    // it a password with a blank at its end could never be given here again.
    if ((m_bRezimZmeny || (bZmena && PocatekZabezpeceny())) && !m_nastaveni.OverHeslo(strHeslo) &&
        !m_nastaveni.OverHeslo(strZadaneHeslo)) {
        CZprava(26).Zobraz();
        m_pUi->editHeslo->setFocus();
        return;
    }
    // A new password is due in change mode, or when a switch changed after an unsecured start. A
    // changed switch after a secured start needs just the current password and keeps it.
    const bool bNoveHeslo = m_bRezimZmeny || (bZmena && !PocatekZabezpeceny());
    if (bNoveHeslo && !KontrolaNovehoHesla(strNoveHeslo, strKopie)) {
        return;
    }

    CNastaveni kopie = m_nastaveni;
    if (bNoveHeslo) {
        kopie.ZakodujHeslo(strNoveHeslo);
    }
    kopie.NastavVolby(volby);
    bool bZapsano = false;
    {
        CCekaciKurzor kurzor;
        bZapsano = kopie.Zapis();
    }
    if (!bZapsano) {
        CZprava(27).Zobraz();
        // A failed write closes the dialog as cancelled, so the caller does not see it as
        // accepted.
        reject();
        return;
    }
    // Adopted before the signal, so that a directly connected receiver reading the settings finds
    // the new values.
    m_nastaveni = kopie;
    Q_EMIT m_oznameni.NastaveniZmeneno();
    accept();
}
