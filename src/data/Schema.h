#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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

// An object of a database's schema as sqlite_schema holds it: its type ("table", "index",
// "trigger", "view"), name, table and the statement that makes it.
struct SObjektSchematu {
    QString strDruh;
    QString strJmeno;
    QString strTabulka;
    QString strSQL;
};

// What VytvorPrazdnouDatabazi makes, in that order: the six tables, then their indexes.
const QList<SObjektSchematu>& ObjektySchematu();

enum class ERozdilSchematu {
    Chybi, // an object of the program is missing
    Jiny,  // an object of the program's name is made otherwise (a column, a collation, a type)
    Cizi,  // an object that is none of the program's: a trigger, a view, another table or index
};

struct SRozdilSchematu {
    ERozdilSchematu druh;
    // The program's object when it is missing, else the file's.
    SObjektSchematu objekt;
    // One line for the operator, naming the object.
    QString strPopis;
};

// The file's schema against the program's, object by object (names and statements compared
// without regard to blanks and letter case). Empty exactly when the connection's schema is
// the one `tesmar-db init` makes. A trigger would run inside the program, a view or another
// table has no place in its file: all count.
QList<SRozdilSchematu> RozdilySchematu(sqlite3* pHandle);

// A step of the schema's repair: what it does, in words, and its statements.
struct SKrokOpravySchematu {
    QString strPopis;
    QStringList prikazy;
};

// What makes the schema the program's again without losing a row of the six tables: what is
// none of the program's is dropped, an index missing or made otherwise is made anew. A table
// of the six made otherwise is left as it is (the check keeps naming it).
QList<SKrokOpravySchematu> OpravaSchematu(sqlite3* pHandle);
