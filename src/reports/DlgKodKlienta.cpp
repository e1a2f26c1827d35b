/*
 * Asks for a client code, typed or picked from the client list. Both ways end in Potvrd(), which
 * looks the code up and closes the dialog only when the client is found.
 */
#include "reports/DlgKodKlienta.h"

#include "controls/Ikony.h"
#include "desk/DlgVyberKlienta.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgKodKlienta.h"

CDlgKodKlienta::CDlgKodKlienta(CSluzby& sluzby, QWidget* pRodic)
    : CDlgParametruSestavy(pRodic)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgKodKlienta>()) {
    m_pUi->setupUi(this);
    Pripoj(m_pUi->m_pOk, m_pUi->m_pStorno, m_pUi->m_pKod, {{m_pUi->m_pObrazek, IKONA_KLIENT}});
    connect(m_pUi->m_pNalistovat, &QAbstractButton::clicked, this, &CDlgKodKlienta::Nalistovat);
}

CDlgKodKlienta::~CDlgKodKlienta() = default;

void CDlgKodKlienta::Potvrd() {
    if (NajdiKlienta(m_sluzby, m_pUi->m_pKod, m_klient)) {
        accept();
    }
}

void CDlgKodKlienta::Nalistovat() {
    CDlgVyberKlienta seznam(m_sluzby, this);
    if (seznam.exec() != QDialog::Accepted) {
        return;
    }
    m_pUi->m_pKod->setText(seznam.m_strKod);
    // The picked code goes through the same lookup as a typed one, which is what fills m_klient.
    Potvrd();
}
