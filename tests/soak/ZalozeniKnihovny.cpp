/*
 * Creates an empty database, then a settings file with the defaults of SNastaveniKnihovny, so that
 * a default-built model and the settings file start out equal.
 */
#include "soak/ZalozeniKnihovny.h"

#include "backup/CestyZalohy.h"
#include "data/Schema.h"
#include "settings/Nastaveni.h"
#include "soak/StavKnihovny.h"

#include <stdexcept>

void ZalozKnihovnu() {
    VytvorPrazdnouDatabazi(ZivaDatabaze());
    const SNastaveniKnihovny vychozi;
    CNastaveni nastaveni;
    nastaveni.nMagie1 = CNastaveni::nHodnotaMagie1;
    nastaveni.nMagie2 = CNastaveni::nHodnotaMagie2;
    nastaveni.nTiskPujcky = vychozi.nTiskPujcky;
    nastaveni.nTiskVraceni = vychozi.nTiskVraceni;
    nastaveni.bNeomezovat = vychozi.bNeomezovat ? 1 : 0;
    nastaveni.nDnuVypujcky = vychozi.nDnuVypujcky;
    nastaveni.bCteckaKodu = vychozi.bCteckaKodu ? 1 : 0;
    // Throws rather than returns, so no caller goes on by mistake without a settings file.
    if (!nastaveni.Zapis()) {
        throw std::runtime_error("settings cannot be written");
    }
}
