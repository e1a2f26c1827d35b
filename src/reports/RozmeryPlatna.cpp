/*
 * Selects the body font just long enough to read its metrics, then joins them with the canvas's
 * own size.
 */
#include "reports/RozmeryPlatna.h"

#include "reports/PismaTisku.h"
#include "reports/Platno.h"

SRozmeryPlatna ZmerPlatno(CPlatno& platno) {
    const SPismo predchozi = platno.VyberPismo(pismoTelo);
    const SMetrika metrika = platno.Metrika();
    platno.VyberPismo(predchozi);
    return {metrika.nPrumernaSirka, metrika.nVyska + metrika.nMeziradek, platno.Sirka(),
            platno.Vyska()};
}
