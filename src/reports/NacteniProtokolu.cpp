/*
 * Turns a protocol load into a message number, holding the wait cursor meanwhile.
 */
#include "reports/NacteniProtokolu.h"

#include "controls/CekaciKurzor.h"

int NactiSeZpravou(const std::function<ENacteniProtokolu()>& nacti, int nZpravaNenalezeno) {
    CCekaciKurzor kurzor;
    return ZpravaNacteni(NactiBezVyjimek(nacti), nZpravaNenalezeno);
}
