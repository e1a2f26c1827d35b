/*
 * Asks for a client and a day together. Potvrd() checks the code first and the date second, so
 * with both wrong the message about the code comes first, and the dialog closes only when both
 * hold.
 */
#include "reports/DlgProdleniKlienta.h"

#include "controls/Ikony.h"
#include "desk/DlgVyberKlienta.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgProdleniKlienta.h"

CDlgProdleniKlienta::CDlgProdleniKlienta(CSluzby& sluzby, QWidget* pRodic)
    : CDlgParametruSestavy(pRodic)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgProdleniKlienta>()) {
    m_pUi->setupUi(this);
    Pripoj(m_pUi->m_pOk, m_pUi->m_pStorno, m_pUi->m_pDatum,
           {{m_pUi->m_pObrazekKlient, IKONA_KLIENT}, {m_pUi->m_pObrazekDatum, IKONA_DATUM}});
    PripravDatum(m_pUi->m_pDatum);
    connect(m_pUi->m_pNalistovat, &QAbstractButton::clicked, this,
            &CDlgProdleniKlienta::Nalistovat);
}

CDlgProdleniKlienta::~CDlgProdleniKlienta() = default;

void CDlgProdleniKlienta::Potvrd() {
    // A local result keeps m_klient unchanged when the client is found but the date is not valid.
    SKlientSestavy klient;
    if (NajdiKlienta(m_sluzby, m_pUi->m_pKod, klient) &&
        PrectiDatum(m_pUi->m_pDatum, m_nDatum, m_strDatum)) {
        m_klient = klient;
        accept();
    }
}

void CDlgProdleniKlienta::Nalistovat() {
    CDlgVyberKlienta seznam(m_sluzby, this);
    if (seznam.exec() != QDialog::Accepted) {
        return;
    }
    m_pUi->m_pKod->setText(seznam.m_strKod);
    // Unlike a dialog that asks for the code alone, this one does not confirm here: the date may
    // still need changing, and Enter in it acts as OK.
    m_pUi->m_pDatum->setFocus();
}
