/*
 * Passes message boxes to one installed implementation, or answers for it when none is installed.
 */
#include "common/MessageBox.h"

namespace {

// Not owned: the installer must keep the object alive until it is replaced or removed.
CZobrazovacZprav* s_pZobrazovac = nullptr;

} // namespace

void NastavZobrazovacZprav(CZobrazovacZprav* pZobrazovac) {
    s_pZobrazovac = pZobrazovac;
}

CZobrazovacZprav* ZobrazovacZprav() {
    return s_pZobrazovac;
}

// Set 8 gives IDANO, for example; a set not listed here gives IDOK.
int PrvniTlacitko(int nTlacitka) {
    switch (nTlacitka) {
    case TLACITKA_ANO_NE:
    case TLACITKA_POKRACOVAT:
    case TLACITKA_ANO_NE_ZRUSIT:
        return IDANO;
    default:
        return IDOK;
    }
}

int ZobrazZpravu(const SZpravaBox& zprava) {
    if (s_pZobrazovac == nullptr) {
        return PrvniTlacitko(zprava.nTlacitka);
    }
    return s_pZobrazovac->Zobraz(zprava);
}

int ZRMessageBox(const QString& strTitulek, const QString& strText, int nDruh, int nTlacitka,
                 int nIkona) {
    SZpravaBox zprava;
    zprava.strTitulek = strTitulek;
    zprava.strText = strText;
    zprava.nDruh = nDruh;
    zprava.nTlacitka = nTlacitka;
    zprava.nIkona = nIkona;
    return ZobrazZpravu(zprava);
}
