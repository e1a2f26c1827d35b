#pragma once

#include <QByteArray>
#include <QString>

// The program's SQL text as PostgreSQL takes it: each "?" placeholder, in order, becomes $1,
// $2, ...; a "?" inside a text literal ('...', also E'...' with its backslash escapes), a
// quoted name ("...") or a comment stays as it is. The texts are the program's own and use
// no dollar quoting.
struct SPrevedenyPrikaz {
    QByteArray sql;
    int nParametru = 0;
};
SPrevedenyPrikaz PrevedZastupce(const QString& strSQL);
