#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The rows of the six tables of one database file against another's, table by table, ordered
// by each table's identifier: every value of the same type and equal (REAL to the bit). One
// line per difference (at most a few per table); empty when the files hold the same rows.
// fnOcekavany may change each expected text first, as a test that spoiled the source did.
QStringList RozdilyRadku(const QString& strSoubor, const QString& strOcekavany,
                         const std::function<QString(const QString&)>& fnOcekavany = {});
