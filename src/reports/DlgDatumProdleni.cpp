/*
 * Asks for one day and hands it over as a number and as text. The base class reads and checks the
 * field; the dialog closes only when that succeeds, otherwise it stays open.
 */
#include "reports/DlgDatumProdleni.h"

#include "controls/Ikony.h"
#include "controls/SirkaPodleTitulku.h"
#include "ui_DlgDatumProdleni.h"

CDlgDatumProdleni::CDlgDatumProdleni(QWidget* pRodic)
    : CDlgParametruSestavy(pRodic)
    , m_pUi(std::make_unique<Ui::CDlgDatumProdleni>()) {
    m_pUi->setupUi(this);
    Pripoj(m_pUi->m_pOk, m_pUi->m_pStorno, m_pUi->m_pDatum, {{m_pUi->m_pObrazek, IKONA_DATUM}});
    PripravDatum(m_pUi->m_pDatum);
}

CDlgDatumProdleni::~CDlgDatumProdleni() = default;

void CDlgDatumProdleni::Potvrd() {
    if (PrectiDatum(m_pUi->m_pDatum, m_nDatum, m_strDatum)) {
        accept();
    }
}

void CDlgDatumProdleni::NastavTexty(const QString& strTitulek, const QString& strPopis) {
    setWindowTitle(strTitulek);
    m_pUi->m_pPopisDatum->setText(strPopis);
    // Pripoj() fitted the width to the first title, so a new one needs it done again.
    RozsirPodleTitulku(this);
}
