/*
 * Carries a failed load from exception to message: NactiBezVyjimek turns database and memory
 * exceptions into result values, and ZpravaNacteni turns those into message numbers. Exceptions of
 * other types pass through to the caller.
 */
#include "operace/NacteniProtokolu.h"

#include "data/DatabazovaChyba.h"

#include <new>

int ZpravaNacteni(ENacteniProtokolu vysledek, int nZpravaNenalezeno) {
    switch (vysledek) {
    case ENacteniProtokolu::Nacteno:
        return 0;
    case ENacteniProtokolu::Nenalezeno:
        return nZpravaNenalezeno;
    case ENacteniProtokolu::ChybaIntegrity:
        return 108;
    case ENacteniProtokolu::ChybaDatabaze:
        return 109;
    case ENacteniProtokolu::NedostatekPameti:
        // Leaves the switch for the shared return, which also answers a value outside the
        // enumeration.
        break;
    }
    return 49;
}

ENacteniProtokolu NactiBezVyjimek(const std::function<ENacteniProtokolu()>& fnNacti) {
    try {
        return fnNacti();
    } catch (const CDatabazovaChyba&) {
        return ENacteniProtokolu::ChybaDatabaze;
    } catch (const std::bad_alloc&) {
        return ENacteniProtokolu::NedostatekPameti;
    }
}
