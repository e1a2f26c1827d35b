#pragma once

#include <QString>

// The database file name in the working folder.
inline constexpr const char* strSouborDatabaze = "Tesmar.mdb";

// Creates an empty database: the six tables with their columns in order, the one IDS row
// (counters 1, PRIRUSTEK_MAX 0) and the look-up indexes. Refuses (throws CDatabazovaChyba)
// when the file exists.
void VytvorPrazdnouDatabazi(const QString& strCesta);
