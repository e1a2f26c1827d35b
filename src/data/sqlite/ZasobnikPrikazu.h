#pragma once

#include "data/sqlite/PrikazSqlite.h"

#include <QHash>
#include <QString>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// Prepared statements kept per SQL text for the life of one connection. A record set opened
// for one row, again and again, then compiles nothing: compiling its two statements cost more
// than the engine's whole look-up. A statement taken is the taker's alone until it is given
// back (the statement does that when it goes); a second taker of the same text meanwhile gets
// a fresh one. Every statement must be back before the connection closes.
class CZasobnikPrikazu {
public:
    explicit CZasobnikPrikazu(sqlite3* pDb);
    ~CZasobnikPrikazu();
    CZasobnikPrikazu(const CZasobnikPrikazu&) = delete;
    CZasobnikPrikazu& operator=(const CZasobnikPrikazu&) = delete;

    // Throws CDatabazovaChyba when the text does not compile.
    std::unique_ptr<CPrikazSqlite> Vezmi(const QString& strSQL);
    // Finalizes every statement kept.
    void Vyprazdni();

private:
    friend class CPrikazSqlite;
    void Vrat(const QString& strSQL, sqlite3_stmt* pPrikaz);

    sqlite3* m_pDb;
    QHash<QString, sqlite3_stmt*> m_volne;
};
