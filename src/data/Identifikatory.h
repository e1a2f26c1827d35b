#pragma once

#include <QtGlobal>

class CDatabaze;

// The counters of the one IDS row.
enum class ECitac {
    Knihy,     // ID_KNIHY_FIRSTFREE
    Lide,      // ID_LIDE_FIRSTFREE
    Kategorie, // ID_KATEGORIE_FIRSTFREE
    Vypujcky,  // ID_VYPUJCKY_FIRSTFREE
    Vraceni,   // ID_VRACENI_FIRSTFREE
};

// Takes the next number of a counter and writes the counter back increased by one, in one
// statement: two desks never get the same number. Runs inside the caller's transaction, so a
// rollback gives the number back.
qint32 VezmiCislo(CDatabaze& db, ECitac citac);

// PRIRUSTEK_MAX + 1, read without a transaction.
qint32 NavrhniPrirustek(CDatabaze& db);
// Raises PRIRUSTEK_MAX to nPrirustek when it is higher; never lowers it.
void ZvysPrirustekMax(CDatabaze& db, qint32 nPrirustek);
