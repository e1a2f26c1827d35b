#pragma once

#include <QStringList>
#include <functional>

class CDatabaze;

// Checks the invariants the program relies on: the lent flag against the client and loan
// columns and the open loan rows, the discard columns, references between the tables, unique
// identifiers, codes, names and accession numbers, and the IDS counters above every stored
// number. Returns one line per breach, naming the table and the row; empty when all hold.
QStringList ZkontrolujData(CDatabaze& db);

// SQLite's own check of the file (pages, rows against indexes) on a connection that knows the
// Czech collation, so the text indexes are checked against the program's order; an index
// built under another order makes look-ups miss rows. Then the schema against the program's
// (RozdilySchematu): a trigger, a view or another table or index is named too. One line per
// problem; empty when sound.
QStringList ZkontrolujSoubor(CDatabaze& db);

// Makes the schema the program's again (OpravaSchematu) in one transaction; fnKrok hears of
// each step, in words, before it is done.
void OpravSchema(CDatabaze& db, const std::function<void(const QString& strKrok)>& fnKrok);

// Rebuilds every index in the program's order.
void ObnovIndexy(CDatabaze& db);
