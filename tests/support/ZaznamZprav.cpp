/*
 * Puts itself in place of the current message displayer and restores that one when destroyed, so
 * nested recorders must end in reverse order.
 */
#include "support/ZaznamZprav.h"

#include "support/NecekanaZprava.h"

CZaznamZprav::CZaznamZprav()
    : m_pPredchozi(ZobrazovacZprav()) {
    NastavZobrazovacZprav(this);
}

CZaznamZprav::~CZaznamZprav() {
    NastavZobrazovacZprav(m_pPredchozi);
}

int CZaznamZprav::Zobraz(const SZpravaBox& zprava) {
    m_zpravy.append(zprava);
    // A scripted answer is used up even by a plain OK box.
    if (!m_odpovedi.isEmpty()) {
        return m_odpovedi.takeFirst();
    }
    if (PrvniTlacitko(zprava.nTlacitka) == IDOK) {
        return IDOK;
    }
    return NecekanaZprava(zprava);
}

QList<int> CZaznamZprav::Cisla() const {
    QList<int> cisla;
    cisla.reserve(m_zpravy.size());
    for (const SZpravaBox& zprava : m_zpravy) {
        cisla.append(zprava.nCislo);
    }
    return cisla;
}
