/*
 * Compares two database files by reading each table whole from both in the same order and pairing
 * the rows by position. RozdilyRadku goes through the tables in aPoradi, loads them with Radky,
 * and checks value against value with Stejne, collecting a line of text for each difference. The
 * connections close with their SSpojeni objects, also when a read throws.
 */
#include "support/SrovnaniDatabazi.h"

#include "data/DatabazovaChyba.h"
#include "data/sqlite/PrikazSqlite.h"
#include "data/sqlite/RozsireniSqlite.h"

#include <QFile>
#include <QVariantList>
#include <cstring>
#include <sqlite3.h>

namespace {

constexpr int nNejviceRozdiluTabulky = 5;

// Each table with its ORDER BY list. Where two columns are given, the second orders the rows that
// share the first, so that both files line up.
const char* const aPoradi[][2] = {
    {"KNIHY", "ID_KNIHY_KNIHY"},
    {"LIDE", "ID_LIDE_LIDE"},
    {"KATEGORIE", "ID_KATEGORIE_KATEGORIE"},
    {"VYPUJCKY", "ID_VYPUJCKY_VYPUJCKY, ID_KNIHY_VYPUJCKY"},
    {"VRACENI", "ID_VRACENI_VRACENI, ID_KNIHY_VRACENI"},
    {"IDS", "rowid"},
};

QList<QVariantList> Radky(sqlite3* pDb, const char* szTabulka, const char* szPoradi) {
    CPrikazSqlite dotaz(pDb, QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                                 .arg(QLatin1String(szTabulka), QLatin1String(szPoradi)));
    dotaz.Svaz({});
    QList<QVariantList> radky;
    while (dotaz.Krok()) {
        QVariantList radek;
        for (int i = 0; i < dotaz.PocetSloupcu(); ++i) {
            radek.append(dotaz.Hodnota(i));
        }
        radky.append(radek);
    }
    return radky;
}

// The types are compared first because QVariant's own equality converts numbers, so the integer 1
// would equal 1.0. Comparing the bytes of doubles tells 0.0 from -0.0 and lets a NaN match the
// same NaN.
bool Stejne(const QVariant& a, const QVariant& b) {
    if (a.typeId() != b.typeId()) {
        return false;
    }
    if (a.typeId() == QMetaType::Double) {
        const double da = a.toDouble();
        const double db = b.toDouble();
        return std::memcmp(&da, &db, sizeof da) == 0;
    }
    return a == b;
}

struct SSpojeni {
    explicit SSpojeni(const QString& strSoubor) {
        // Read only, so a comparison can neither change a file nor create a missing one.
        sqlite3_open_v2(QFile::encodeName(strSoubor).constData(), &pDb, SQLITE_OPEN_READONLY,
                        nullptr);
        RegistrujRozsireni(pDb);
    }
    ~SSpojeni() { sqlite3_close(pDb); }
    SSpojeni(const SSpojeni&) = delete;
    SSpojeni& operator=(const SSpojeni&) = delete;
    sqlite3* pDb = nullptr;
};

} // namespace

QStringList RozdilyRadku(const QString& strSoubor, const QString& strOcekavany,
                         const std::function<QString(const QString&)>& fnOcekavany) {
    SSpojeni soubor(strSoubor);
    SSpojeni ocekavany(strOcekavany);
    QStringList rozdily;
    try {
        for (const auto& poradi : aPoradi) {
            const QString strTabulka = QString::fromLatin1(poradi[0]);
            const QList<QVariantList> radky = Radky(soubor.pDb, poradi[0], poradi[1]);
            const QList<QVariantList> ocekavane = Radky(ocekavany.pDb, poradi[0], poradi[1]);
            // With a row missing or added, pairing by position would report nearly everything
            // after it, so only the counts are given.
            if (radky.size() != ocekavane.size()) {
                rozdily.append(QStringLiteral("%1: %2 řádků místo %3")
                                   .arg(strTabulka)
                                   .arg(radky.size())
                                   .arg(ocekavane.size()));
                continue;
            }
            int nRozdilu = 0;
            // The limit is checked between rows, so a row once begun is reported whole: after 4
            // differences, a row with 3 more brings the table to 7.
            for (qsizetype r = 0; r < radky.size() && nRozdilu < nNejviceRozdiluTabulky; ++r) {
                for (qsizetype s = 0; s < radky.at(r).size(); ++s) {
                    QVariant hodnota = ocekavane.at(r).value(s);
                    // Only texts pass through fnOcekavany; numbers, blobs and nulls are compared
                    // as they were read.
                    if (fnOcekavany && hodnota.typeId() == QMetaType::QString) {
                        hodnota = fnOcekavany(hodnota.toString());
                    }
                    if (!Stejne(radky.at(r).at(s), hodnota)) {
                        // The row is named by its first expected value, columns count from 1, and
                        // both values are cut to 40 characters.
                        rozdily.append(QStringLiteral("%1 %2, sloupec %3: %4 místo %5")
                                           .arg(strTabulka, ocekavane.at(r).value(0).toString())
                                           .arg(s + 1)
                                           .arg(radky.at(r).at(s).toString().left(40),
                                                hodnota.toString().left(40)));
                        ++nRozdilu;
                    }
                }
            }
        }
    } catch (const CDatabazovaChyba& chyba) {
        // A failed read ends the comparison of the remaining tables too. The differences found so
        // far stay, and the error joins them, so the result cannot pass for equality.
        rozdily.append(chyba.Popis());
    }
    return rozdily;
}
