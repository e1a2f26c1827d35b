#include "settings/DlgZakladniNastaveni.h"

#include "controls/Ikony.h"

#include "ui_DlgZakladniNastaveni.h"

CDlgZakladniNastaveni::CDlgZakladniNastaveni(QWidget* pParent)
    : CDlgVolbyNastaveni(pParent)
    , m_pUi(std::make_unique<Ui::CDlgZakladniNastaveni>()) {
    m_pUi->setupUi(this);
    Pripoj(*m_pUi);
    m_pUi->btnOK->SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
    m_pUi->btnOK->SetShade(CxShadeButton::SHADE_MEKKY, 0, 10, 0, 0);
    m_pUi->btnOK->setDefault(true);

    ZobrazVolby(m_volby);
    PriZabezpeceni();
    m_pUi->btnOK->setFocus();

    connect(m_pUi->chkHesloPriStartu, &QCheckBox::toggled, this,
            &CDlgZakladniNastaveni::PriZabezpeceni);
    connect(m_pUi->chkZamykani, &QCheckBox::toggled, this, &CDlgZakladniNastaveni::PriZabezpeceni);
    connect(m_pUi->btnOK, &QPushButton::clicked, this, &CDlgZakladniNastaveni::PriOK);
}

CDlgZakladniNastaveni::~CDlgZakladniNastaveni() = default;

bool CDlgZakladniNastaveni::Vytvor(CNastaveni& nastaveni) {
    return nastaveni.Vytvor([](CNastaveni::SZakladniVolby& volby) {
        CDlgZakladniNastaveni dialog;
        if (dialog.exec() != QDialog::Accepted) {
            return false;
        }
        volby = dialog.Volby();
        return true;
    });
}

CNastaveni::SZakladniVolby CDlgZakladniNastaveni::Volby() const {
    return m_volby;
}

void CDlgZakladniNastaveni::PriZabezpeceni() {
    const bool bZapnuto = ZabezpeceniZapnuto();
    if (!bZapnuto) {
        VymazNoveHeslo();
    }
    m_pUi->editNoveHeslo->setEnabled(bZapnuto);
    m_pUi->editKopieHesla->setEnabled(bZapnuto);
}

void CDlgZakladniNastaveni::PriOK() {
    // The texts count as typed: the first run does not trim them.
    CNastaveni::SZakladniVolby volby = m_volby;
    if (!PrevezmiVolby(volby)) {
        return;
    }
    if (ZabezpeceniZapnuto()) {
        volby.strHeslo = m_pUi->editNoveHeslo->text();
        if (!KontrolaNovehoHesla(volby.strHeslo, m_pUi->editKopieHesla->text())) {
            return;
        }
    }
    m_volby = volby;
    accept();
}
