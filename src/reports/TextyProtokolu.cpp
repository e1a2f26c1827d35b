/*
 * Converts a loan or a return read from the database into display texts for a protocol. Both
 * functions follow one path: clear the output, load the content, then build the values and a row
 * for each book.
 */
#include "reports/TextyProtokolu.h"

#include "common/Datum.h"
#include "operace/ObsahVraceni.h"
#include "operace/ObsahVypujcky.h"

#include <utility>

ENacteniProtokolu NactiTextyVypujcky(CDatabaze& db, qint32 nCislo, STextyProtokolu& texty) {
    // Cleared before the read, so an early return or an exception from the read leaves no texts of
    // an earlier protocol.
    texty = {};
    SObsahVypujcky obsah;
    const ENacteniProtokolu vysledek = NactiVypujcku(db, nCislo, obsah);
    if (vysledek != ENacteniProtokolu::Nacteno) {
        return vysledek;
    }
    texty.hodnoty = {obsah.strKlient, CisloNaText(obsah.nDatumPujcky),
                     QString::number(obsah.knihy.size())};
    for (const SKnihaVypujcky& kniha : std::as_const(obsah.knihy)) {
        // The cell order here fixes the column order of the protocol. The date cell carries the
        // raw number beside its text, so sorting follows the day and not the spelling.
        texty.radky.append({{{kniha.strKod},
                             {kniha.strNazev},
                             {kniha.strAutor},
                             {VratitDoNaText(kniha.nVratitDo), kniha.nVratitDo}},
                            kniha.nIdKnihy});
    }
    return vysledek;
}

ENacteniProtokolu NactiTextyVraceni(CDatabaze& db, qint32 nCislo, STextyProtokolu& texty) {
    texty = {};
    SObsahVraceni obsah;
    const ENacteniProtokolu vysledek = NactiVraceni(db, nCislo, obsah);
    if (vysledek != ENacteniProtokolu::Nacteno) {
        return vysledek;
    }
    texty.hodnoty = {CisloNaText(obsah.nDatumVraceni), QString::number(obsah.knihy.size())};
    for (const SKnihaVraceni& kniha : std::as_const(obsah.knihy)) {
        // Loan date and delay carry their numbers as sort keys; the text cells keep the key 0.
        texty.radky.append({{{kniha.strKod},
                             {kniha.strNazev},
                             {kniha.strKodKlienta},
                             {kniha.strJmenoKlienta},
                             {CisloNaText(kniha.nDatumPujcky), kniha.nDatumPujcky},
                             {ProdleniNaText(kniha.nProdleni), kniha.nProdleni}},
                            kniha.nIdKnihy});
    }
    return vysledek;
}
