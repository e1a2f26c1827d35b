#include "reports/NacteniProtokolu.h"

#include "controls/CekaciKurzor.h"
#include "data/DatabazovaChyba.h"

#include <new>

int ZpravaNacteni(ENacteniProtokolu vysledek, int nZpravaNenalezeno) {
    switch (vysledek) {
    case ENacteniProtokolu::Nacteno:
        return 0;
    case ENacteniProtokolu::Nenalezeno:
        return nZpravaNenalezeno;
    case ENacteniProtokolu::ChybaIntegrity:
        break;
    }
    return 108;
}

int NactiSeZpravou(const std::function<ENacteniProtokolu()>& nacti, int nZpravaNenalezeno) {
    try {
        CCekaciKurzor kurzor;
        return ZpravaNacteni(nacti(), nZpravaNenalezeno);
    } catch (const CDatabazovaChyba&) {
        return 109;
    } catch (const std::bad_alloc&) {
        return 49;
    }
}
