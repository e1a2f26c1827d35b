#pragma once

#include <QStringList>

class CDatabaze;

// Checks the invariants the program relies on: the lent flag against the client and loan
// columns and the open loan rows, the discard columns, references between the tables, unique
// identifiers, codes, names and accession numbers, and the IDS counters above every stored
// number. Returns one line per breach, naming the table and the row; empty when all hold.
QStringList ZkontrolujData(CDatabaze& db);
