#include "operace/DotazySestav.h"

namespace {

// The loan row that lent the book now (its loan number is the book's current one) is limited
// and its last day lies before the day bound first; a book due on that day is not yet late.
const QString strProdleni =
    QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND KNIHY.VYPUJCENO AND EXISTS "
                   "(SELECT VYPUJCKY.DATUM_PUJCKY FROM VYPUJCKY WHERE (VYPUJCKY.OMEZOVAT AND "
                   "VYPUJCKY.DATUM_MAX < ?)  AND (VYPUJCKY.ID_VYPUJCKY_VYPUJCKY = "
                   "KNIHY.ID_VYPUJCKY_KNIHY) AND (VYPUJCKY.ID_KNIHY_VYPUJCKY = "
                   "KNIHY.ID_KNIHY_KNIHY)%1) ORDER BY KNIHY.KOD DESC");

QString TextKlienta(const SKlientSestavy& klient) {
    return klient.strKod + QStringLiteral("  (") + klient.strPrijmeni + QLatin1Char(' ') +
           klient.strJmeno + QLatin1Char(')');
}

} // namespace

SDotazSestavy DotazSestavy(int nDruh, const SParametrySestavy& parametry) {
    SDotazSestavy dotaz;
    switch (nDruh) {
    case SESTAVA_V_KNIHOVNE:
        dotaz.strSQL = QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND NOT "
                                      "KNIHY.VYPUJCENO ORDER BY KNIHY.KOD DESC");
        dotaz.strNadpis = QStringLiteral("Knihy právě přítomné v knihovně");
        break;
    case SESTAVA_VYPUJCENE:
        dotaz.strSQL = QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND "
                                      "KNIHY.VYPUJCENO ORDER BY KNIHY.KOD DESC");
        dotaz.strNadpis = QStringLiteral("Knihy právě vypůjčené");
        break;
    case SESTAVA_VSECHNY:
        dotaz.strSQL =
            QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO ORDER BY KNIHY.KOD DESC");
        dotaz.strNadpis = QStringLiteral("Knihy právě přítomné v knihovně a knihy právě vypůjčené");
        break;
    case SESTAVA_VYRAZENE:
        dotaz.strSQL =
            QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.VYRAZENO ORDER BY KNIHY.KOD DESC");
        dotaz.strNadpis = QStringLiteral("Knihy vyřazené");
        break;
    case SESTAVA_KATEGORIE:
        dotaz.strSQL = QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND "
                                      "KNIHY.ID_KATEGORIE_KNIHY = ? ORDER BY KNIHY.KOD DESC");
        dotaz.aHodnoty = {parametry.nIdKategorie};
        dotaz.strNadpis = QStringLiteral("Knihy v kategorii: %1").arg(parametry.strKategorie);
        break;
    case SESTAVA_PRODLENI:
        dotaz.strSQL = strProdleni.arg(QString());
        dotaz.aHodnoty = {parametry.nDatum};
        dotaz.strNadpis = QStringLiteral("Knihy vypůjčené s prodlením počítaným ke dni: %1")
                              .arg(parametry.strDatum);
        break;
    case SESTAVA_VYPUJCKY_KLIENTA:
        dotaz.strSQL = QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND "
                                      "KNIHY.ID_LIDE_KNIHY = ? ORDER BY KNIHY.KOD DESC");
        dotaz.aHodnoty = {parametry.klient.nId};
        dotaz.strNadpis =
            QStringLiteral("Aktuální výpůjčky klienta: %1").arg(TextKlienta(parametry.klient));
        break;
    case SESTAVA_HISTORIE_KLIENTA:
        // Every loan row of the client counts, returned or not; IN lists each book once.
        dotaz.strSQL = QStringLiteral(
            "SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND (KNIHY.ID_KNIHY_KNIHY IN (SELECT "
            "DISTINCT VYPUJCKY.ID_KNIHY_VYPUJCKY FROM VYPUJCKY WHERE VYPUJCKY.ID_LIDE_VYPUJCKY = "
            "?)) ORDER BY KNIHY.KOD DESC");
        dotaz.aHodnoty = {parametry.klient.nId};
        dotaz.strNadpis =
            QStringLiteral("Historie výpůjček klienta: %1").arg(TextKlienta(parametry.klient));
        break;
    case SESTAVA_PRODLENI_KLIENTA:
        dotaz.strSQL = strProdleni.arg(QStringLiteral(" AND (VYPUJCKY.ID_LIDE_VYPUJCKY = ?)"));
        dotaz.aHodnoty = {parametry.nDatum, parametry.klient.nId};
        dotaz.strNadpis =
            QStringLiteral("Knihy klienta: %1 %2, vypůjčené s prodlením ke dni: %3")
                .arg(parametry.klient.strPrijmeni, parametry.klient.strJmeno, parametry.strDatum);
        break;
    default:
        return {};
    }
    return dotaz;
}
