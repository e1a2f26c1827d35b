#pragma once

#include <QString>
#include <QTextStream>

class CZdrojTabulek;

// Where the import writes: the report and, on a terminal, the progress go to vystup, the
// refusals to chyby.
struct SVystupImportu {
    QTextStream& vystup;
    QTextStream& chyby;
    bool bTerminal = false;
};

// `tesmar-db import`: takes the six tables of zdroj over into strSoubor (never overwritten),
// shows the progress per table, lists what is left behind, the rows per table and each breach
// of the integrity check. The database is written under a temporary name beside strSoubor and
// takes its name only when it is whole and checked. Returns 0 when done, 1 when bStrict and
// breaches were found, 2 when the source lacks a table or column or a step fails; in both
// cases nothing is left behind.
int ImportujJet(const CZdrojTabulek& zdroj, const QString& strSoubor, bool bStrict,
                SVystupImportu vystup);
