// Times the import of a library through the table-source interface against inserting the
// same rows straight into the same kind of file with raw SQLite, as a ratio of medians.
// Run build/bench/bench/bench_import_jet [BOOKS] [RUNS].

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/KontrolaDat.h"
#include "data/Schema.h"
#include "data/sqlite/RozsireniSqlite.h"
#include "jet/ChybaJet.h"
#include "jet/PametovyZdroj.h"
#include "jet/PrevodJet.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <sqlite3.h>

namespace {

QTextStream& Vystup() {
    static QTextStream s_vystup(stdout);
    return s_vystup;
}

// Everything follows from n, so each run works on the same data. Every third book carries the
// extended fields: n = 3 gets the year 1903 and a publisher, n = 4 gets -1 and empty texts. The
// date stays between 19990101 and 19990128, so the day is always a real one.
QVariantList Kniha(qint32 n) {
    const QString strN = QString::number(n);
    const bool bRozsirena = n % 3 == 0;
    // The 23 values stand in the column order of KNIHY, because VlozPrimo binds them by position.
    // Their types count too: they choose the bind call there.
    return {n,
            1,
            qint32(-1),
            qint32(-1),
            QStringLiteral("K%1").arg(n, 7, 10, QLatin1Char('0')),
            n,
            QStringLiteral("Příliš žluťoučký kůň číslo %1").arg(strN),
            QStringLiteral("Čapek, Karel %1").arg(n % 500),
            qint32(19990101 + n % 28),
            float(n % 1000) + 0.3f,
            bRozsirena ? qint32(1900 + n % 120) : qint32(-1),
            bRozsirena ? QStringLiteral("~román~~sci-fi~") : QString(),
            bRozsirena ? QStringLiteral("Československý spisovatel") : QString(),
            bRozsirena ? qint32(100 + n % 900) : qint32(-1),
            bRozsirena ? QStringLiteral("Řádek první\r\nŘádek druhý %1").arg(strN) : QString(),
            false,
            false,
            qint32(-1),
            bRozsirena,
            bRozsirena,
            bRozsirena,
            bRozsirena,
            bRozsirena};
}

// The six tables: nKnih books in one category, no clients, loans or returns.
CPametovyZdroj Zdroj(const QList<QVariantList>& knihy, qint32 nKnih) {
    CPametovyZdroj zdroj;
    // The tables come from the program's own description of its schema, and they are added before
    // the rows that name them.
    for (const STabulka& tabulka : PopisTabulek()) {
        QList<SSloupecZdroje> sloupce;
        for (const SSloupec& sloupec : tabulka.sloupce) {
            sloupce.append({sloupec.strJmeno, sloupec.typ, QString()});
        }
        zdroj.PridejTabulku(tabulka.strJmeno, sloupce);
    }
    for (const QVariantList& kniha : knihy) {
        zdroj.PridejRadek(QStringLiteral("KNIHY"), kniha);
    }
    zdroj.PridejRadek(QStringLiteral("KATEGORIE"), {1, QStringLiteral("Beletrie"), true});
    // The first value is one past the highest book number and the last is that number: 100001 and
    // 100000 for the default size.
    zdroj.PridejRadek(QStringLiteral("IDS"), {nKnih + 1, 1, 2, 1, 1, nKnih});
    return zdroj;
}

// Serves plain calls, which end with SQLITE_OK, and steps of an INSERT, which end with
// SQLITE_DONE. It has to follow the call directly, since sqlite3_errmsg describes the latest one
// on the connection.
void Zkontroluj(int nVysledek, sqlite3* pDb) {
    if (nVysledek != SQLITE_OK && nVysledek != SQLITE_DONE) {
        throw CDatabazovaChyba(QString::fromUtf8(sqlite3_errmsg(pDb)));
    }
}

// The engine alone: one prepared INSERT per row with the values bound, in one transaction,
// on a file made as init makes it.
void VlozPrimo(const QString& strSoubor, const QList<QVariantList>& knihy) {
    VytvorPrazdnouDatabazi(strSoubor);
    sqlite3* pDb = nullptr;
    Zkontroluj(sqlite3_open(QFile::encodeName(strSoubor).constData(), &pDb), pDb);
    // SQLite keeps registered functions and collations per connection, so this raw one needs its
    // own registration before its first statement.
    RegistrujRozsireni(pDb);
    // Without the explicit transaction SQLite would commit after each INSERT, and the measure
    // would mostly show the cost of commits.
    Zkontroluj(sqlite3_exec(pDb, "BEGIN", nullptr, nullptr, nullptr), pDb);
    sqlite3_stmt* pVloz = nullptr;
    Zkontroluj(sqlite3_prepare_v2(pDb,
                                  "INSERT INTO KNIHY VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                  "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                  -1, &pVloz, nullptr),
               pDb);
    for (const QVariantList& kniha : knihy) {
        for (int i = 0; i < kniha.size(); ++i) {
            const QVariant& hodnota = kniha.at(i);
            switch (hodnota.typeId()) {
            case QMetaType::QString: {
                // Refers to the string inside the variant, not to a copy. It stays alive in knihy
                // past the step, which is what SQLITE_STATIC requires.
                const QString& strText = *static_cast<const QString*>(hodnota.constData());
                sqlite3_bind_text16(pVloz, i + 1, strText.utf16(),
                                    static_cast<int>(strText.size() * sizeof(char16_t)),
                                    SQLITE_STATIC);
                break;
            }
            case QMetaType::Float:
                sqlite3_bind_double(pVloz, i + 1, hodnota.toFloat());
                break;
            default:
                // Whole numbers and booleans both end here; true is stored as 1.
                sqlite3_bind_int64(pVloz, i + 1, hodnota.toLongLong());
                break;
            }
        }
        Zkontroluj(sqlite3_step(pVloz), pDb);
        // A reset keeps the old bindings, but the next book overwrites all 23 of them.
        sqlite3_reset(pVloz);
    }
    // Has to precede sqlite3_close, which refuses to close a connection that still has an open
    // statement.
    sqlite3_finalize(pVloz);
    Zkontroluj(sqlite3_exec(pDb, "INSERT INTO KATEGORIE VALUES (1, 'Beletrie', 1)", nullptr,
                            nullptr, nullptr),
               pDb);
    Zkontroluj(sqlite3_exec(pDb, "COMMIT", nullptr, nullptr, nullptr), pDb);
    sqlite3_close(pDb);
}

// An even count takes the upper of the two middle values without averaging: 10, 20, 30, 40 gives
// 30. The list must hold at least one time.
qint64 Median(QList<qint64> casy) {
    std::sort(casy.begin(), casy.end());
    return casy.at(casy.size() / 2);
}

// Whole milliseconds, so very short work can come out as 0.
qint64 Zmer(const std::function<void()>& fnPrace) {
    QElapsedTimer cas;
    cas.start();
    fnPrace();
    return cas.elapsed();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikace(argc, argv);
    const qint32 nKnih = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int nBehu = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;
    // The books and the source are built once, before any clock starts, and both sides read the
    // same list.
    QList<QVariantList> knihy;
    for (qint32 n = 1; n <= nKnih; ++n) {
        knihy.append(Kniha(n));
    }
    const CPametovyZdroj zdroj = Zdroj(knihy, nKnih);
    QList<qint64> import;
    QList<qint64> primo;
    QList<qint64> kontrola;
    try {
        for (int nBeh = 0; nBeh < nBehu; ++nBeh) {
            // A new folder for each run, so both files are created from nothing; it is deleted at
            // the end of the pass.
            QTemporaryDir adresar;
            const QString strImport = QDir(adresar.path()).filePath(QStringLiteral("import.mdb"));
            const QString strPrimo = QDir(adresar.path()).filePath(QStringLiteral("primo.mdb"));
            import.append(Zmer([&] {
                // An import that reports violations throws out through Zmer and ends the program,
                // so its time never enters the medians.
                if (!CPrevodJet(zdroj).Proved(strImport).poruseni.isEmpty()) {
                    throw CChybaJet(QStringLiteral("Převzatá data mají porušení."));
        }
    }));
    // The time covers creating the empty file and the commit, not just the inserts. It must run
    // before the check below, which opens the file it leaves.
    primo.append(Zmer([&] { VlozPrimo(strPrimo, knihy); }));
    // The import ends with the integrity check; timed apart on the engine's file.
    kontrola.append(Zmer([&] {
        CDatabaze db;
        db.Open(strPrimo);
        ZkontrolujData(db);
    }));
}
}
catch (const std::exception& chyba) {
    Vystup() << "bench_import_jet: " << chyba.what() << '\n';
    return 2;
}
const qint64 nImport = Median(import);
// At least 1, because a median of 0 ms would make the ratios divide by zero.
const qint64 nPrimo = std::max<qint64>(1, Median(primo));
const qint64 nKontrola = Median(kontrola);
Vystup() << QStringLiteral("%1 knih, %2 běhů, mediány:\n").arg(nKnih).arg(nBehu);
Vystup()
    << QStringLiteral("%1 ms  import rozhraním zdroje (včetně kontroly dat)\n").arg(nImport, 7);
Vystup() << QStringLiteral("%1 ms  kontrola dat samotná\n").arg(nKontrola, 7);
Vystup() << QStringLiteral("%1 ms  tytéž řádky přímo do SQLite\n").arg(nPrimo, 7);
Vystup() << QStringLiteral("poměr import / přímo: %1; bez kontroly dat: %2\n")
                .arg(double(nImport) / double(nPrimo), 0, 'f', 2)
                .arg(double(nImport - nKontrola) / double(nPrimo), 0, 'f', 2);
return 0;
}
