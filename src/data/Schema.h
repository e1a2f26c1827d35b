#pragma once

#include <QList>
#include <QString>

struct sqlite3;

// The database file name in the working folder.
inline constexpr const char* strSouborDatabaze = "Tesmar.mdb";

// Creates an empty database: the six tables with their columns in order, the one IDS row
// (counters 1, PRIRUSTEK_MAX 0) and the look-up indexes. Refuses (throws CDatabazovaChyba)
// when the file exists.
void VytvorPrazdnouDatabazi(const QString& strCesta);

enum class ETypSloupce { Long, Text, Bool, Single };

struct SSloupec {
    QString strJmeno;
    ETypSloupce typ;
};

struct STabulka {
    QString strJmeno;
    QList<SSloupec> sloupce;
};

// The six tables as their record sets exchange them, columns in order: KNIHY, LIDE,
// KATEGORIE, VYPUJCKY, VRACENI, IDS. The record sets are the one place the columns are
// written down; the schema, the open check and the tool read them from here.
const QList<STabulka>& PopisTabulek();

// Throws CDatabazovaChyba unless the connection holds every table and column of this program
// (more are allowed): what the open refuses a file for.
void OverTabulky(sqlite3* pHandle);
