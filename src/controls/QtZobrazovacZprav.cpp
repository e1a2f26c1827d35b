#include "controls/QtZobrazovacZprav.h"

int CQtZobrazovacZprav::Zobraz(const SZpravaBox& zprava) {
    return zprava.nTlacitka == TLACITKA_OK || zprava.nTlacitka == TLACITKA_OK_VYZVA ? IDOK : IDANO;
}
