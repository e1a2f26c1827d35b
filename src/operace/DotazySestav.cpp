/*
 * Turns a report number and the values chosen for it into a SELECT over KNIHY, its bound values
 * and a Czech heading. The switch fills in only what differs between the kinds: the condition, the
 * values and the heading. The code after it adds the table, the order and the joined text once for
 * all of them. The two overdue reports share one condition text, whose %1 slot takes an extra test
 * on the client. The values of a kind must stand in the order of the question marks in its
 * condition.
 */
#include "operace/DotazySestav.h"

namespace {

// The loan row that lent the book now (its loan number is the book's current one) is limited
// and its last day lies before the day bound first; a book due on that day is not yet late.
const QString strProdleni =
    QStringLiteral("NOT KNIHY.VYRAZENO AND KNIHY.VYPUJCENO AND EXISTS (SELECT "
                   "VYPUJCKY.DATUM_PUJCKY FROM VYPUJCKY WHERE (VYPUJCKY.OMEZOVAT AND "
                   "VYPUJCKY.DATUM_MAX < ?)  AND (VYPUJCKY.ID_VYPUJCKY_VYPUJCKY = "
                   "KNIHY.ID_VYPUJCKY_KNIHY) AND (VYPUJCKY.ID_KNIHY_VYPUJCKY = "
                   "KNIHY.ID_KNIHY_KNIHY)%1)");

// Code 12, surname A and first name B give "12  (A B)", with two blanks before the bracket.
QString TextKlienta(const SKlientSestavy& klient) {
    return klient.strKod + QStringLiteral("  (") + klient.strPrijmeni + QLatin1Char(' ') +
           klient.strJmeno + QLatin1Char(')');
}

} // namespace

SDotazSestavy DotazSestavy(int nDruh, const SParametrySestavy& parametry) {
    SDotazSestavy dotaz;
    // These references write straight into the list request, and strSQL is later joined from the
    // same condition, so the two forms of the report select the same rows.
    QString& strPodminka = dotaz.pozadavek.strPodminka;
    QVariantList& hodnoty = dotaz.pozadavek.hodnoty;
    switch (nDruh) {
    case SESTAVA_V_KNIHOVNE:
        strPodminka = QStringLiteral("NOT KNIHY.VYRAZENO AND NOT KNIHY.VYPUJCENO");
        dotaz.strNadpis = QStringLiteral("Knihy právě přítomné v knihovně");
        break;
    case SESTAVA_VYPUJCENE:
        strPodminka = QStringLiteral("NOT KNIHY.VYRAZENO AND KNIHY.VYPUJCENO");
        dotaz.strNadpis = QStringLiteral("Knihy právě vypůjčené");
        break;
    case SESTAVA_VSECHNY:
        strPodminka = QStringLiteral("NOT KNIHY.VYRAZENO");
        dotaz.strNadpis = QStringLiteral("Knihy právě přítomné v knihovně a knihy právě vypůjčené");
        break;
    case SESTAVA_VYRAZENE:
        strPodminka = QStringLiteral("KNIHY.VYRAZENO");
        dotaz.strNadpis = QStringLiteral("Knihy vyřazené");
        break;
    case SESTAVA_KATEGORIE:
        strPodminka = QStringLiteral("NOT KNIHY.VYRAZENO AND KNIHY.ID_KATEGORIE_KNIHY = ?");
        hodnoty = {parametry.nIdKategorie};
        dotaz.strNadpis = QStringLiteral("Knihy v kategorii: %1").arg(parametry.strKategorie);
        break;
    case SESTAVA_PRODLENI:
        // The empty argument removes the %1 slot; without it the marker would stay in the SQL
        // text.
        strPodminka = strProdleni.arg(QString());
        hodnoty = {parametry.nDatum};
        dotaz.strNadpis = QStringLiteral("Knihy vypůjčené s prodlením počítaným ke dni: %1")
                              .arg(parametry.strDatum);
        break;
    case SESTAVA_VYPUJCKY_KLIENTA:
        // The client is read from the book's own row, so no loan row is consulted; a new book gets
        // -1 in this column from VlozKnihu.
        strPodminka = QStringLiteral("NOT KNIHY.VYRAZENO AND KNIHY.ID_LIDE_KNIHY = ?");
        hodnoty = {parametry.klient.nId};
        dotaz.strNadpis =
            QStringLiteral("Aktuální výpůjčky klienta: %1").arg(TextKlienta(parametry.klient));
        break;
    case SESTAVA_HISTORIE_KLIENTA:
        // Every loan row of the client counts, returned or not; IN lists each book once.
        strPodminka = QStringLiteral(
            "NOT KNIHY.VYRAZENO AND (KNIHY.ID_KNIHY_KNIHY IN (SELECT DISTINCT "
            "VYPUJCKY.ID_KNIHY_VYPUJCKY FROM VYPUJCKY WHERE VYPUJCKY.ID_LIDE_VYPUJCKY = ?))");
        hodnoty = {parametry.klient.nId};
        dotaz.strNadpis =
            QStringLiteral("Historie výpůjček klienta: %1").arg(TextKlienta(parametry.klient));
        break;
    case SESTAVA_PRODLENI_KLIENTA:
        strPodminka = strProdleni.arg(QStringLiteral(" AND (VYPUJCKY.ID_LIDE_VYPUJCKY = ?)"));
        // The day comes first because its question mark stands in the loan test, ahead of the
        // client test put in at %1. Swapped values would still bind, both being integers, and
        // would select the wrong books.
        hodnoty = {parametry.nDatum, parametry.klient.nId};
        // The three texts go in by one call, which replaces the markers in a single pass, so a
        // surname that happens to contain "%2" is not expanded again.
        dotaz.strNadpis =
            QStringLiteral("Knihy klienta: %1 %2, vypůjčené s prodlením ke dni: %3")
                .arg(parametry.klient.strPrijmeni, parametry.klient.strJmeno, parametry.strDatum);
        break;
    default:
        // Discards the half-filled dotaz, so for the search, for SESTAVA_ZADNA and for an unknown
        // number the caller gets an empty strSQL.
        return {};
    }
    dotaz.pozadavek.strTabulka = QStringLiteral("KNIHY");
    dotaz.pozadavek.strPoradi = QStringLiteral("KNIHY.KOD DESC");
    // The reversal travels only in the request; strSQL run by itself gives the codes descending.
    dotaz.pozadavek.bObracene = true;
    dotaz.strSQL = QStringLiteral("SELECT * FROM KNIHY WHERE ") + strPodminka +
                   QStringLiteral(" ORDER BY ") + dotaz.pozadavek.strPoradi;
    // Copied only after the switch, when the list has its final content.
    dotaz.aHodnoty = hodnoty;
    return dotaz;
}
