#include "backup/KontrolaObsahu.h"

#include "data/DatabazovaChyba.h"
#include "data/RozsireniSqlite.h"
#include "data/Schema.h"

#include <QFile>
#include <sqlite3.h>

namespace {

// "ok" as the one row of the check; any fault gives rows that describe it.
bool IntegritaBezChyby(sqlite3* pDb) {
    sqlite3_stmt* pPrikaz = nullptr;
    if (sqlite3_prepare_v2(pDb, "PRAGMA integrity_check", -1, &pPrikaz, nullptr) != SQLITE_OK) {
        return false;
    }
    bool bOk = sqlite3_step(pPrikaz) == SQLITE_ROW &&
               qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(pPrikaz, 0)), "ok") == 0;
    bOk = bOk && sqlite3_step(pPrikaz) == SQLITE_DONE;
    sqlite3_finalize(pPrikaz);
    return bOk;
}

} // namespace

bool JeDatabaziProgramu(const QString& strSoubor) {
    sqlite3* pDb = nullptr;
    bool bOk = sqlite3_open_v2(QFile::encodeName(strSoubor).constData(), &pDb, SQLITE_OPEN_READONLY,
                               nullptr) == SQLITE_OK;
    if (bOk) {
        // The text columns are declared with the program's collation: without it the check
        // of their indexes fails.
        RegistrujRozsireni(pDb);
        try {
            bOk = RozdilySchematu(pDb).isEmpty() && IntegritaBezChyby(pDb);
        } catch (const CDatabazovaChyba&) {
            bOk = false;
        }
    }
    sqlite3_close(pDb);
    return bOk;
}
