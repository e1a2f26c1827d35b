#include "support/ZaznamZprav.h"

CZaznamZprav::CZaznamZprav()
    : m_pPredchozi(ZobrazovacZprav()) {
    NastavZobrazovacZprav(this);
}

CZaznamZprav::~CZaznamZprav() {
    NastavZobrazovacZprav(m_pPredchozi);
}

int CZaznamZprav::Zobraz(const SZpravaBox& zprava) {
    m_zpravy.append(zprava);
    if (m_odpovedi.isEmpty()) {
        return PrvniTlacitko(zprava.nTlacitka);
    }
    return m_odpovedi.takeFirst();
}

QList<int> CZaznamZprav::Cisla() const {
    QList<int> cisla;
    cisla.reserve(m_zpravy.size());
    for (const SZpravaBox& zprava : m_zpravy) {
        cisla.append(zprava.nCislo);
    }
    return cisla;
}
