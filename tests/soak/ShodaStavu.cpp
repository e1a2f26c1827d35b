#include "soak/ShodaStavu.h"

namespace {

// The messages shown are those of the outcome with nCasti writes done (-1: all): the checks'
// refusals and, after a store that failed, one of the endings of its failure.
bool ShodneZpravy(const SOcekavani& ocekavani, int nCasti, EDruhOperace druh,
                  const SVysledekOperace& skutecnost) {
    if (skutecnost.prodleni != ocekavani.vysledek.prodleni) {
        return false;
    }
    if (nCasti < 0) {
        return skutecnost.zpravy == ocekavani.vysledek.zpravy;
    }
    for (const QList<int>& zakonceni : CModelKnihovny::ZakonceniSelhani(druh)) {
        if (skutecnost.zpravy == ocekavani.vysledek.zpravy + zakonceni) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<SShoda> NajdiShodu(const CModelKnihovny& pred, const SOperace& operace,
                                 const SVysledekOperace* pSkutecnost, const SSvet& svet,
                                 QString& strRozdil) {
    SShoda cela{-1, pred};
    const SOcekavani ocekavani = cela.model.Proved(operace);
    // The likeliest first: all of it, then nothing, then each part of a discard.
    QList<int> moznosti{-1};
    for (int nCasti = 0; nCasti < ocekavani.nCasti; ++nCasti) {
        moznosti.append(nCasti);
    }
    strRozdil.clear();
    for (int nCasti : moznosti) {
        SShoda shoda{nCasti, pred};
        if (nCasti < 0) {
            shoda.model = cela.model;
        } else {
            shoda.model.Proved(operace, nCasti);
        }
        if (pSkutecnost != nullptr &&
            !ShodneZpravy(ocekavani, nCasti, operace.Druh(), *pSkutecnost)) {
            if (nCasti < 0) {
                strRozdil =
                    QStringLiteral("program: %1; model: %2")
                        .arg(PopisVysledku(*pSkutecnost), PopisVysledku(ocekavani.vysledek));
            }
            continue;
        }
        const QString strSvet = RozdilSveta(shoda.model.Stav(), svet);
        if (strSvet.isEmpty()) {
            return shoda;
        }
        if (strRozdil.isEmpty()) {
            strRozdil = strSvet;
        }
    }
    return std::nullopt;
}
