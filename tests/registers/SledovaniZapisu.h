/*
 * Lets a test measure how much the code it runs writes to SQLite, in rows and in transactions.
 * Construction sets up temporary triggers, which log the table's name for each row touched, and
 * then SQLite's commit and rollback hooks, which raise two public counters. The test runs its
 * operation on the same connection and afterwards reads Zapisu and the counters. The database must
 * outlive the object, whose destructor still uses its connection.
 */
#pragma once

#include "data/Databaze.h"
#include "support/StrojSqlite.h"

#include <QSqlQuery>
#include <QStringList>
#include <sqlite3.h>

// Counts, on the test's own connection, the rows written to the tables (temporary triggers
// fill a log) and the transactions committed and rolled back. Gone with the object.
class CSledovaniZapisu {
public:
    CSledovaniZapisu(CDatabaze& db, const QStringList& tabulky)
        : m_db(db)
        , m_tabulky(tabulky) {
        Proved(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS ZAPISY (TABULKA TEXT)"));
        // The destructor drops the triggers but leaves this table, so rows logged by an earlier
        // object on the connection are cleared here.
        Proved(QStringLiteral("DELETE FROM temp.ZAPISY"));
        for (const QString& strTabulka : m_tabulky) {
            for (const char* szUdalost : {"INSERT", "UPDATE", "DELETE"}) {
                Proved(QStringLiteral("CREATE TEMP TRIGGER SLEDUJ_%1_%2 AFTER %2 ON %1 BEGIN "
                                      "INSERT INTO ZAPISY VALUES ('%1'); END")
                           .arg(strTabulka, QLatin1String(szUdalost)));
            }
        }
        sqlite3_commit_hook(StrojSqlite(m_db).Handle(), &CSledovaniZapisu::PriPotvrzeni, this);
        sqlite3_rollback_hook(StrojSqlite(m_db).Handle(), &CSledovaniZapisu::PriVraceni, this);
        m_nPotvrzeni = 0;
    }
    ~CSledovaniZapisu() {
        // The hooks hold a bare pointer to this object, so they go first; dropping the triggers is
        // then not counted either.
        sqlite3_commit_hook(StrojSqlite(m_db).Handle(), nullptr, nullptr);
        sqlite3_rollback_hook(StrojSqlite(m_db).Handle(), nullptr, nullptr);
        for (const QString& strTabulka : m_tabulky) {
            for (const char* szUdalost : {"INSERT", "UPDATE", "DELETE"}) {
                Proved(QStringLiteral("DROP TRIGGER IF EXISTS temp.SLEDUJ_%1_%2")
                           .arg(strTabulka, QLatin1String(szUdalost)));
            }
        }
    }
    CSledovaniZapisu(const CSledovaniZapisu&) = delete;
    CSledovaniZapisu& operator=(const CSledovaniZapisu&) = delete;

    // Rows written to the table since the start.
    int Zapisu(const QString& strTabulka) {
        QSqlQuery dotaz(StrojSqlite(m_db).Spojeni());
        dotaz.prepare(QStringLiteral("SELECT COUNT(*) FROM temp.ZAPISY WHERE TABULKA = ?"));
        dotaz.addBindValue(strTabulka);
        // A failed query gives -1, which cannot be mistaken for a table without writes.
        return dotaz.exec() && dotaz.next() ? dotaz.value(0).toInt() : -1;
    }

    int m_nPotvrzeni = 0;
    int m_nVraceni = 0;

private:
    static int PriPotvrzeni(void* pSledovani) {
        ++static_cast<CSledovaniZapisu*>(pSledovani)->m_nPotvrzeni;
        // Zero lets the commit go on; any other value would make SQLite roll it back.
        return 0;
    }
    static void PriVraceni(void* pSledovani) {
        ++static_cast<CSledovaniZapisu*>(pSledovani)->m_nVraceni;
    }
    void Proved(const QString& strSQL) {
        QSqlQuery dotaz(StrojSqlite(m_db).Spojeni());
        if (!dotaz.exec(strSQL)) {
            qFatal("CSledovaniZapisu: %s", qPrintable(strSQL));
        }
    }

    CDatabaze& m_db;
    QStringList m_tabulky;
};
