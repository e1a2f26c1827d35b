#include "reports/DlgKodKlienta.h"

#include "controls/Ikony.h"
#include "desk/DlgVyberKlienta.h"
#include "ui_DlgKodKlienta.h"

CDlgKodKlienta::CDlgKodKlienta(QWidget* pRodic)
    : CDlgParametruSestavy(pRodic)
    , m_pUi(std::make_unique<Ui::CDlgKodKlienta>()) {
    m_pUi->setupUi(this);
    Pripoj(m_pUi->m_pOk, m_pUi->m_pStorno, m_pUi->m_pKod, {{m_pUi->m_pObrazek, IKONA_KLIENT}});
    connect(m_pUi->m_pNalistovat, &QAbstractButton::clicked, this, &CDlgKodKlienta::Nalistovat);
}

CDlgKodKlienta::~CDlgKodKlienta() = default;

void CDlgKodKlienta::Potvrd() {
    if (NajdiKlienta(m_pUi->m_pKod, m_klient)) {
        accept();
    }
}

void CDlgKodKlienta::Nalistovat() {
    CDlgVyberKlienta seznam(this);
    if (seznam.exec() != QDialog::Accepted) {
        return;
    }
    m_pUi->m_pKod->setText(seznam.m_strKod);
    Potvrd();
}
