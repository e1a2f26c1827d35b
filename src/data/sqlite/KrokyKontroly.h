#pragma once

#include <QList>
#include <QString>

struct sqlite3;

// What the integrity check of a file will cost the engine, table by table, so that its
// progress can be told from the steps the engine reports: the rows of each table times the
// steps one row takes, in `PRAGMA integrity_check(T)` (the row against its indexes) and in
// `PRAGMA quick_check(T)` (the row alone). The steps per row are counted on a copy of a few of
// the file's rows in memory, under the program's own schema: the engine's own count, of the
// engine that runs the check, not a figure measured once.
struct SKrokyTabulky {
    QString strTabulka;
    qint64 nRadku = 0;
    double dKontrolaNaRadek = 0;
    double dRychlaNaRadek = 0;
};

// pDb: a connection on the file, whose schema is the program's. A table that cannot be read
// (the check will say why) counts with no rows.
QList<SKrokyTabulky> KrokyKontroly(sqlite3* pDb, const QString& strSoubor);
