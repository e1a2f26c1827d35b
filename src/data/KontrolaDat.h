#pragma once

#include <QStringList>
#include <functional>

class CDatabaze;

// Checks the invariants the program relies on: the lent flag against the client and loan
// columns and the open loan rows, the discard columns, references between the tables, unique
// identifiers, codes, names and accession numbers, and the IDS counters above every stored
// number. Returns one line per breach, naming the table and the row; empty when all hold.
QStringList ZkontrolujData(CDatabaze& db);

// The engine's own check of the stored data (CStroj::ZkontrolujIntegritu: on a file its pages
// and rows against the indexes, read in the program's order of texts, since an index built
// under another order makes look-ups miss rows). Then the schema against the program's: on a
// file RozdilySchematu, where a trigger, a view or another table or index is named too; on a
// server ZkontrolujSchemaPostgres. One line per problem; empty when sound.
QStringList ZkontrolujSoubor(CDatabaze& db);

// Makes the schema of a file the program's again (OpravaSchematu) in one transaction; fnKrok
// hears of each step, in words, before it is done. A server's schema is left to its
// administrator.
void OpravSchema(CDatabaze& db, const std::function<void(const QString& strKrok)>& fnKrok);

// Rebuilds every index in the program's order.
void ObnovIndexy(CDatabaze& db);
