#include "backup/KontrolaObsahu.h"

#include "data/DatabazovaChyba.h"
#include "data/Schema.h"
#include "data/sqlite/RozsireniSqlite.h"

#include <QFile>
#include <sqlite3.h>

namespace {

// The engine is asked back after this many of its steps; the integrity check takes about two
// hundred of them per page of the file (measured on demo libraries of 500 to 50 000 books).
constexpr int nKrokuNaHlaseni = 1000;
constexpr qint64 nKrokuNaStranku = 250;

struct SPrubehKontroly {
    const std::function<void(int)>& fnPrubeh;
    qint64 nOcekavanoHlaseni = 1;
    qint64 nHlaseni = 0;
    int nProcent = -1;
};

// Called by the engine between its steps; 0 lets it go on.
int PriKroku(void* pKontext) {
    auto& prubeh = *static_cast<SPrubehKontroly*>(pKontext);
    ++prubeh.nHlaseni;
    // Short of the end until the check is over: only the end is 100 %.
    const int nProcent = int(qMin<qint64>(99, prubeh.nHlaseni * 100 / prubeh.nOcekavanoHlaseni));
    if (nProcent != prubeh.nProcent) {
        prubeh.nProcent = nProcent;
        prubeh.fnPrubeh(nProcent);
    }
    return 0;
}

qint64 PocetStranek(sqlite3* pDb) {
    sqlite3_stmt* pPrikaz = nullptr;
    qint64 nStranek = 0;
    if (sqlite3_prepare_v2(pDb, "PRAGMA page_count", -1, &pPrikaz, nullptr) == SQLITE_OK &&
        sqlite3_step(pPrikaz) == SQLITE_ROW) {
        nStranek = sqlite3_column_int64(pPrikaz, 0);
    }
    sqlite3_finalize(pPrikaz);
    return nStranek;
}

// "ok" as the one row of the check; any fault gives rows that describe it.
bool IntegritaBezChyby(sqlite3* pDb, const std::function<void(int)>& fnPrubeh) {
    SPrubehKontroly prubeh{fnPrubeh};
    if (fnPrubeh) {
        prubeh.nOcekavanoHlaseni =
            qMax<qint64>(1, PocetStranek(pDb) * nKrokuNaStranku / nKrokuNaHlaseni);
        sqlite3_progress_handler(pDb, nKrokuNaHlaseni, PriKroku, &prubeh);
    }
    sqlite3_stmt* pPrikaz = nullptr;
    bool bOk =
        sqlite3_prepare_v2(pDb, "PRAGMA integrity_check", -1, &pPrikaz, nullptr) == SQLITE_OK &&
        sqlite3_step(pPrikaz) == SQLITE_ROW &&
        qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(pPrikaz, 0)), "ok") == 0;
    bOk = bOk && sqlite3_step(pPrikaz) == SQLITE_DONE;
    sqlite3_finalize(pPrikaz);
    sqlite3_progress_handler(pDb, 0, nullptr, nullptr);
    return bOk;
}

} // namespace

bool JeDatabaziProgramu(const QString& strSoubor, const std::function<void(int)>& fnPrubeh) {
    sqlite3* pDb = nullptr;
    bool bOk = sqlite3_open_v2(QFile::encodeName(strSoubor).constData(), &pDb, SQLITE_OPEN_READONLY,
                               nullptr) == SQLITE_OK;
    if (bOk) {
        // The text columns are declared with the program's collation: without it the check
        // of their indexes fails.
        RegistrujRozsireni(pDb);
        try {
            bOk = RozdilySchematu(pDb).isEmpty() && IntegritaBezChyby(pDb, fnPrubeh);
        } catch (const CDatabazovaChyba&) {
            bOk = false;
        }
    }
    sqlite3_close(pDb);
    if (bOk && fnPrubeh) {
        fnPrubeh(100);
    }
    return bOk;
}
