#pragma once

#include "data/Prikaz.h"

#include <QHash>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// Prepared statements kept per SQL text for the life of one connection. A record set opened
// for one row, again and again, then compiles nothing: compiling its two statements cost more
// than the engine's whole look-up. A statement taken is the taker's alone until it is given
// back (CPrikaz does that when it is released); a second taker of the same text meanwhile gets
// a fresh one. Every statement must be back before the connection closes.
class CZasobnikPrikazu {
public:
    explicit CZasobnikPrikazu(sqlite3* pDb);
    ~CZasobnikPrikazu();
    CZasobnikPrikazu(const CZasobnikPrikazu&) = delete;
    CZasobnikPrikazu& operator=(const CZasobnikPrikazu&) = delete;

    // Throws CDatabazovaChyba when the text does not compile.
    CPrikaz Vezmi(const QString& strSQL);
    // Finalizes every statement kept.
    void Vyprazdni();

private:
    friend class CPrikaz;
    void Vrat(const QString& strSQL, sqlite3_stmt* pPrikaz);

    sqlite3* m_pDb;
    QHash<QString, sqlite3_stmt*> m_volne;
};
