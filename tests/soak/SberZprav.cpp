/*
 * Message boxes land in the caller's list, which must outlive the collector; nested collectors
 * must end in reverse order of creation.
 */
#include "soak/SberZprav.h"

CSberZprav::CSberZprav(QList<int>& zpravy)
    : m_zpravy(zpravy)
    , m_pPredchozi(ZobrazovacZprav()) {
    NastavZobrazovacZprav(this);
}

CSberZprav::~CSberZprav() {
    NastavZobrazovacZprav(m_pPredchozi);
}

int CSberZprav::Zobraz(const SZpravaBox& zprava) {
    m_zpravy.append(zprava.nCislo);
    return PrvniTlacitko(zprava.nTlacitka);
}
