#pragma once

struct sqlite3;

// The collation every Text column is declared with: Czech order ("ch" after "h"), letter case
// ignored (Č = č), diacritics not ("c" < "č").
inline constexpr const char* szKolaceCesky = "CESKY";

// Registers on a connection, before its first statement, the Czech collation and a like()
// that ignores letter case for all of Unicode rather than for ASCII only (both the two- and
// the three-argument form, so ESCAPE works). Without the collation a statement that touches a
// Text column fails; without like() "Č" would not match "č".
void RegistrujRozsireni(sqlite3* pDb);
