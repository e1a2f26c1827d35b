#pragma once

#include "data/Databaze.h"
#include "data/sqlite/StrojSqlite.h"

// The SQLite engine under a test's file database, for what only a file has: the Qt connection
// QSqlQuery runs on, the raw handle and its hooks. Throws std::bad_cast on a server database.
inline CStrojSqlite& StrojSqlite(CDatabaze& db) {
    return dynamic_cast<CStrojSqlite&>(db.Stroj());
}
