/*
 * Runs the first-run dialog inside CNastaveni's own saving routine. Zaloz passes a callback that
 * CNastaveni calls once the file is open for writing; the callback shows the dialog and hands the
 * confirmed values back. In the dialog, the two security switches decide whether the password
 * fields can be used, and OK stores the values in m_volby only after all checks have passed.
 */
#include "settings/DlgZakladniNastaveni.h"

#include "controls/Ikony.h"

#include "ui_DlgZakladniNastaveni.h"

CDlgZakladniNastaveni::CDlgZakladniNastaveni(QWidget* pParent)
    : CDlgZakladniNastaveni(CNastaveni::SZakladniVolby(), pParent) {}

CDlgZakladniNastaveni::CDlgZakladniNastaveni(const CNastaveni::SZakladniVolby& navrh,
                                             QWidget* pParent)
    : CDlgVolbyNastaveni(pParent)
    , m_pUi(std::make_unique<Ui::CDlgZakladniNastaveni>())
    , m_volby(navrh) {
    m_pUi->setupUi(this);
    // Must follow setupUi, which creates the controls whose pointers Pripoj copies.
    Pripoj(*m_pUi);
    m_pUi->btnOK->SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
    m_pUi->btnOK->SetShade(CxShadeButton::SHADE_MEKKY, 0, 10, 0, 0);
    m_pUi->btnOK->setDefault(true);

    ZobrazVolby(m_volby);
    // Called directly because the switches are connected only further down, so ZobrazVolby has not
    // triggered it.
    PriZabezpeceni();
    // Proposed switches that want a password: the operator has to type one first.
    (ZabezpeceniZapnuto() ? static_cast<QWidget*>(m_pUi->editNoveHeslo) : m_pUi->btnOK)->setFocus();

    connect(m_pUi->chkHesloPriStartu, &QCheckBox::toggled, this,
            &CDlgZakladniNastaveni::PriZabezpeceni);
    connect(m_pUi->chkZamykani, &QCheckBox::toggled, this, &CDlgZakladniNastaveni::PriZabezpeceni);
    connect(m_pUi->btnOK, &QPushButton::clicked, this, &CDlgZakladniNastaveni::PriOK);
}

CDlgZakladniNastaveni::~CDlgZakladniNastaveni() = default;

namespace {

using TZalozeni = bool (CNastaveni::*)(const std::function<bool(CNastaveni::SZakladniVolby&)>&);

CDlgZakladniNastaveni::EVysledek Zaloz(CNastaveni& nastaveni, TZalozeni pZalozeni) {
    bool bZruseno = false;
    // When the file cannot be opened the callback never runs and bZruseno stays false, so the
    // result is Nezapsano, the same as for a failed write after OK.
    const bool bUlozeno = (nastaveni.*pZalozeni)([&bZruseno](CNastaveni::SZakladniVolby& volby) {
        CDlgZakladniNastaveni dialog(volby);
        bZruseno = dialog.exec() != QDialog::Accepted;
        if (!bZruseno) {
            volby = dialog.Volby();
        }
        return !bZruseno;
    });
    if (bUlozeno) {
        return CDlgZakladniNastaveni::EVysledek::Ulozeno;
    }
    return bZruseno ? CDlgZakladniNastaveni::EVysledek::Zruseno
                    : CDlgZakladniNastaveni::EVysledek::Nezapsano;
}

} // namespace

CDlgZakladniNastaveni::EVysledek CDlgZakladniNastaveni::Vytvor(CNastaveni& nastaveni) {
    return Zaloz(nastaveni, &CNastaveni::Vytvor);
}

CDlgZakladniNastaveni::EVysledek CDlgZakladniNastaveni::Prevezmi(CNastaveni& nastaveni) {
    return Zaloz(nastaveni, &CNastaveni::Prevezmi);
}

CNastaveni::SZakladniVolby CDlgZakladniNastaveni::Volby() const {
    return m_volby;
}

void CDlgZakladniNastaveni::PriZabezpeceni() {
    const bool bZapnuto = ZabezpeceniZapnuto();
    // With both switches off the fields are emptied as well, so no half-typed password waits in a
    // disabled field.
    if (!bZapnuto) {
        VymazNoveHeslo();
    }
    m_pUi->editNoveHeslo->setEnabled(bZapnuto);
    m_pUi->editKopieHesla->setEnabled(bZapnuto);
}

void CDlgZakladniNastaveni::PriOK() {
    // The texts count as typed: the first run does not trim them.
    CNastaveni::SZakladniVolby volby = m_volby;
    // Works on a copy, so a failed check leaves m_volby as it was and the dialog open.
    if (!PrevezmiVolby(volby)) {
        return;
    }
    // With both switches off strHeslo keeps what the proposal held; when that is empty,
    // ZakodujHeslo stores a random password instead.
    if (ZabezpeceniZapnuto()) {
        volby.strHeslo = m_pUi->editNoveHeslo->text();
        if (!KontrolaNovehoHesla(volby.strHeslo, m_pUi->editKopieHesla->text())) {
            return;
        }
    }
    m_volby = volby;
    accept();
}
