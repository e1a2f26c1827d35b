#include "data/sqlite/KrokyKontroly.h"

#include "data/DatabazovaChyba.h"
#include "data/Schema.h"
#include "data/sqlite/RozsireniSqlite.h"

#include <QFileInfo>
#include <QUrl>
#include <sqlite3.h>

namespace {

// Enough rows to see a row's steps apart from the statement's own.
constexpr int nVzorku = 4;

int PriKroku(void* pKroku) {
    ++*static_cast<qint64*>(pKroku);
    return 0;
}

// The steps the engine takes to run the statement to its end.
qint64 Kroku(sqlite3* pDb, const QByteArray& sql) {
    qint64 nKroku = 0;
    sqlite3_progress_handler(pDb, 1, PriKroku, &nKroku);
    sqlite3_stmt* pPrikaz = nullptr;
    if (sqlite3_prepare_v2(pDb, sql.constData(), -1, &pPrikaz, nullptr) == SQLITE_OK) {
        while (sqlite3_step(pPrikaz) == SQLITE_ROW) {
        }
    }
    sqlite3_finalize(pPrikaz);
    sqlite3_progress_handler(pDb, 0, nullptr, nullptr);
    return nKroku;
}

bool Proved(sqlite3* pDb, const QByteArray& sql) {
    return sqlite3_exec(pDb, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

qint64 PocetRadku(sqlite3* pDb, const QByteArray& tabulka) {
    sqlite3_stmt* pPrikaz = nullptr;
    qint64 nRadku = 0;
    if (sqlite3_prepare_v2(pDb, "SELECT COUNT(*) FROM " + tabulka, -1, &pPrikaz, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(pPrikaz) == SQLITE_ROW) {
        nRadku = sqlite3_column_int64(pPrikaz, 0);
    }
    sqlite3_finalize(pPrikaz);
    return nRadku;
}

// The copy in memory is attached to the file, which the engine allows only in the file's text
// encoding; the pragma takes no bound value, so only a name the engine knows is passed on.
bool StejneKodovani(sqlite3* pDb, sqlite3* pVzorek) {
    sqlite3_stmt* pPrikaz = nullptr;
    QByteArray kodovani;
    if (sqlite3_prepare_v2(pDb, "PRAGMA encoding", -1, &pPrikaz, nullptr) == SQLITE_OK &&
        sqlite3_step(pPrikaz) == SQLITE_ROW) {
        kodovani = reinterpret_cast<const char*>(sqlite3_column_text(pPrikaz, 0));
    }
    sqlite3_finalize(pPrikaz);
    for (const char* szZnamy : {"UTF-8", "UTF-16le", "UTF-16be"}) {
        if (kodovani == szZnamy) {
            return Proved(pVzorek, "PRAGMA encoding = '" + kodovani + "'");
        }
    }
    return false;
}

// A few rows of each table of the file, read-only, into the same tables in memory; the number
// copied of each.
QList<int> ZkopirujVzorky(sqlite3* pVzorek, const QString& strSoubor,
                          const QList<SKrokyTabulky>& kroky) {
    QList<int> vzorky(kroky.size(), 0);
    const QByteArray uri =
        QUrl::fromLocalFile(QFileInfo(strSoubor).absoluteFilePath()).toEncoded() + "?mode=ro";
    sqlite3_stmt* pPripoj = nullptr;
    const bool bPripojeno =
        sqlite3_prepare_v2(pVzorek, "ATTACH ?1 AS soubor", -1, &pPripoj, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(pPripoj, 1, uri.constData(), int(uri.size()), SQLITE_TRANSIENT) ==
            SQLITE_OK &&
        sqlite3_step(pPripoj) == SQLITE_DONE;
    sqlite3_finalize(pPripoj);
    if (!bPripojeno) {
        return vzorky;
    }
    for (qsizetype i = 0; i < kroky.size(); ++i) {
        const QByteArray tabulka = kroky.at(i).strTabulka.toUtf8();
        const QByteArray sql =
            "INSERT INTO main." + tabulka + " SELECT * FROM soubor." + tabulka + " LIMIT ?1";
        sqlite3_stmt* pKopie = nullptr;
        if (sqlite3_prepare_v2(pVzorek, sql.constData(), -1, &pKopie, nullptr) == SQLITE_OK &&
            sqlite3_bind_int(pKopie, 1, nVzorku) == SQLITE_OK &&
            sqlite3_step(pKopie) == SQLITE_DONE) {
            vzorky[i] = sqlite3_changes(pVzorek);
        }
        sqlite3_finalize(pKopie);
    }
    Proved(pVzorek, "DETACH soubor");
    return vzorky;
}

} // namespace

QList<SKrokyTabulky> KrokyKontroly(sqlite3* pDb, const QString& strSoubor) {
    QList<SKrokyTabulky> kroky;
    for (const STabulka& tabulka : PopisTabulek()) {
        kroky.append({tabulka.strJmeno, PocetRadku(pDb, tabulka.strJmeno.toUtf8())});
    }
    sqlite3* pVzorek = nullptr;
    if (sqlite3_open_v2(":memory:", &pVzorek,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(pVzorek);
        return kroky;
    }
    try {
        RegistrujRozsireni(pVzorek);
        bool bSchema = StejneKodovani(pDb, pVzorek);
        for (const SObjektSchematu& objekt : ObjektySchematu()) {
            bSchema = bSchema && Proved(pVzorek, objekt.strSQL.toUtf8());
        }
        if (bSchema) {
            // What a statement costs whatever the rows: measured on the empty tables.
            QList<std::pair<qint64, qint64>> prazdne;
            for (const SKrokyTabulky& tabulka : std::as_const(kroky)) {
                const QByteArray jmeno = tabulka.strTabulka.toUtf8();
                prazdne.append({Kroku(pVzorek, "PRAGMA main.integrity_check(" + jmeno + ")"),
                                Kroku(pVzorek, "PRAGMA main.quick_check(" + jmeno + ")")});
            }
            const QList<int> vzorky = ZkopirujVzorky(pVzorek, strSoubor, kroky);
            for (qsizetype i = 0; i < kroky.size(); ++i) {
                if (vzorky.at(i) == 0) {
                    continue;
                }
                const QByteArray jmeno = kroky.at(i).strTabulka.toUtf8();
                kroky[i].dKontrolaNaRadek =
                    double(Kroku(pVzorek, "PRAGMA main.integrity_check(" + jmeno + ")") -
                           prazdne.at(i).first) /
                    vzorky.at(i);
                kroky[i].dRychlaNaRadek =
                    double(Kroku(pVzorek, "PRAGMA main.quick_check(" + jmeno + ")") -
                           prazdne.at(i).second) /
                    vzorky.at(i);
            }
        }
    } catch (const CDatabazovaChyba&) {
        // Without the collation nothing is counted: the check tells its own failure.
    }
    sqlite3_close(pVzorek);
    return kroky;
}
