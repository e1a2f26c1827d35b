/*
 * Builds the notices from one query that gives a row for each overdue book, joined with its loan
 * and its client. The loop folds these rows into one notice per client, which works only because
 * the ordering keeps a client's rows together. NactiUpominky wraps the loop, turning exceptions
 * into results and dropping a partly built list.
 */
#include "operace/ObsahUpominek.h"

#include "data/Databaze.h"
#include "operace/ObsahVraceni.h"

#include <QRegularExpression>

namespace {

// The columns are declared with the program's Czech collation, so the engine's order is the
// Czech one.
const QString strUpominky = QStringLiteral(
    "SELECT LIDE.ID_LIDE_LIDE, LIDE.KOD, LIDE.JMENO, LIDE.PRIJMENI, LIDE.IS_ADRESA, "
    "LIDE.ADRESA, KNIHY.KOD, KNIHY.NAZEV, KNIHY.AUTOR, VYPUJCKY.DATUM_MAX FROM KNIHY, "
    "VYPUJCKY, LIDE WHERE NOT KNIHY.VYRAZENO AND KNIHY.VYPUJCENO AND VYPUJCKY.OMEZOVAT AND "
    "VYPUJCKY.DATUM_MAX < ? AND VYPUJCKY.ID_VYPUJCKY_VYPUJCKY = KNIHY.ID_VYPUJCKY_KNIHY AND "
    "VYPUJCKY.ID_KNIHY_VYPUJCKY = KNIHY.ID_KNIHY_KNIHY AND LIDE.ID_LIDE_LIDE = "
    "VYPUJCKY.ID_LIDE_VYPUJCKY ORDER BY LIDE.PRIJMENI, LIDE.JMENO, LIDE.KOD, "
    "LIDE.ID_LIDE_LIDE, KNIHY.KOD");

ENacteniProtokolu Nacti(CDatabaze& db, qint32 nDen, QList<SUpominka>& upominky) {
    const std::unique_ptr<CPrikazStroje> pDotaz = db.Priprav(strUpominky);
    CPrikazStroje& dotaz = *pDotaz;
    dotaz.Svaz({nDen});
    qint64 nKlient = -1;
    while (dotaz.Krok()) {
        // Identifiers 5, 5, 9 make two notices, with two books and one. The test for an empty list
        // makes the first row open a notice whatever its identifier, as last() below needs one.
        if (upominky.isEmpty() || dotaz.Cislo(0) != nKlient) {
            nKlient = dotaz.Cislo(0);
            SUpominka upominka;
            upominka.strKod = dotaz.Text(1);
            upominka.strJmeno = dotaz.Text(2);
            upominka.strPrijmeni = dotaz.Text(3);
            const QString strAdresa = dotaz.Text(5).trimmed();
            // Blank text is ruled out here because splitting an empty string gives one empty line,
            // not an empty list.
            if (dotaz.Cislo(4) != 0 && !strAdresa.isEmpty()) {
                upominka.adresa = strAdresa.split(QRegularExpression(QStringLiteral("\r?\n")));
            }
            upominky.append(upominka);
        }
        SKnihaUpominky kniha;
        kniha.strKod = dotaz.Text(6);
        kniha.strNazev = dotaz.Text(7);
        kniha.strAutor = dotaz.Text(8);
        kniha.nDatumMax = static_cast<qint32>(dotaz.Cislo(9));
        // The query has already demanded a limited loan with its last day before nDen, so true
        // holds and the -1 for a book not late cannot come up.
        kniha.nProdleni = Prodleni(true, kniha.nDatumMax, nDen);
        upominky.last().knihy.append(kniha);
    }
    return ENacteniProtokolu::Nacteno;
}

} // namespace

ENacteniProtokolu NactiUpominky(CDatabaze& db, qint32 nDen, QList<SUpominka>& upominky) {
    upominky.clear();
    const ENacteniProtokolu vysledek = NactiBezVyjimek([&] { return Nacti(db, nDen, upominky); });
    if (vysledek != ENacteniProtokolu::Nacteno) {
        upominky.clear();
    }
    return vysledek;
}
