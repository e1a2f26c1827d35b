#include "reports/TiskovaSluzba.h"

#include "reports/TiskovaCesta.h"
#include "reports/TiskovyDokument.h"

#include <QPrinter>

CTiskovaSluzba::CTiskovaSluzba() = default;

CTiskovaSluzba::~CTiskovaSluzba() = default;

QPrinter& CTiskovaSluzba::Tiskarna() {
    if (!m_pTiskarna) {
        m_pTiskarna = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *m_pTiskarna;
}

// Kept before the run: the end of a run resets the document, and the standard print command
// needs what the command prepared.
void CTiskovaSluzba::Zapamatuj(const std::shared_ptr<CTiskovyDokument>& pDokument) {
    m_pPosledni = pDokument;
    m_fnPriprava = pDokument->Priprava();
}

void CTiskovaSluzba::Tiskni(std::shared_ptr<CTiskovyDokument> pDokument, bool bNahled,
                            QWidget* pRodic) {
    if (!pDokument) {
        return;
    }
    Zapamatuj(pDokument);
    CTiskovaCesta cesta(pRodic, Tiskarna(), *pDokument);
    if (!bNahled) {
        cesta.Tiskni();
    } else if (cesta.Nahled()) {
        // The preview's print button prints what it showed, as the standard print command does.
        TiskniPosledni(pRodic);
    }
}

bool CTiskovaSluzba::TiskniNa(std::shared_ptr<CTiskovyDokument> pDokument, QPrinter& tiskarna) {
    if (!pDokument) {
        return false;
    }
    Zapamatuj(pDokument);
    return CTiskovaCesta::TiskniNa(*pDokument, tiskarna);
}

void CTiskovaSluzba::TiskniPosledni(QWidget* pRodic) {
    if (!m_pPosledni) {
        return;
    }
    const std::shared_ptr<CTiskovyDokument> pDokument = m_pPosledni;
    m_fnPriprava();
    Tiskni(pDokument, false, pRodic);
}

void CTiskovaSluzba::Zapomen(const CTiskovyDokument* pDokument) {
    if (pDokument != nullptr && m_pPosledni.get() == pDokument) {
        m_pPosledni.reset();
        m_fnPriprava = {};
    }
}
