#pragma once

#include "data/Databaze.h"
#include "data/Schema.h"
#include "support/Fixtura.h"
#include "support/StrojSqlite.h"

#include <QStringList>
#include <sqlite3.h>

// Counts the rows written to the tables (triggers fill a log, whose rows go with a transaction
// rolled back) and the transactions committed and rolled back. On a file the triggers and the
// log are the test connection's temporary ones and the engine's hook counts the commits; on
// the server the log notes each writing transaction, whose commits it then counts. Gone with
// the object.
class CSledovaniZapisu {
public:
    CSledovaniZapisu(CDatabaze& db, const QStringList& tabulky)
        : m_db(db)
        , m_tabulky(tabulky)
        , m_bServer(JeNaServeru(db))
        , m_nVraceniPred(db.PocetVraceni()) {
        if (m_bServer) {
            QString strSQL = QStringLiteral(
                "CREATE TABLE IF NOT EXISTS ZAPISY (TABULKA text, TRANSAKCE bigint); "
                "DELETE FROM ZAPISY; "
                "CREATE OR REPLACE FUNCTION sleduj_zapis() RETURNS trigger LANGUAGE plpgsql AS "
                "$$BEGIN INSERT INTO ZAPISY VALUES (TG_ARGV[0], txid_current()); RETURN NULL; "
                "END$$; ");
            // Every table, so that each writing transaction is seen, whichever it writes.
            for (const STabulka& tabulka : PopisTabulek()) {
                strSQL += QStringLiteral("CREATE OR REPLACE TRIGGER sleduj_%1 AFTER INSERT OR "
                                         "UPDATE OR DELETE ON %1 FOR EACH ROW EXECUTE FUNCTION "
                                         "sleduj_zapis('%1'); ")
                              .arg(tabulka.strJmeno);
            }
            m_db.Stroj().ProvedPrimo(strSQL);
            return;
        }
        Proved(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS ZAPISY (TABULKA TEXT)"));
        Proved(QStringLiteral("DELETE FROM temp.ZAPISY"));
        for (const QString& strTabulka : m_tabulky) {
            for (const char* szUdalost : {"INSERT", "UPDATE", "DELETE"}) {
                Proved(QStringLiteral("CREATE TEMP TRIGGER SLEDUJ_%1_%2 AFTER %2 ON %1 BEGIN "
                                      "INSERT INTO ZAPISY VALUES ('%1'); END")
                           .arg(strTabulka, QLatin1String(szUdalost)));
            }
        }
        sqlite3_commit_hook(StrojSqlite(m_db).Handle(), &CSledovaniZapisu::PriPotvrzeni, this);
    }
    ~CSledovaniZapisu() {
        if (m_bServer) {
            QString strSQL;
            for (const STabulka& tabulka : PopisTabulek()) {
                strSQL += QStringLiteral("DROP TRIGGER IF EXISTS sleduj_%1 ON %1; ")
                              .arg(tabulka.strJmeno);
            }
            m_db.Stroj().ProvedPrimo(strSQL);
            return;
        }
        sqlite3_commit_hook(StrojSqlite(m_db).Handle(), nullptr, nullptr);
        for (const QString& strTabulka : m_tabulky) {
            for (const char* szUdalost : {"INSERT", "UPDATE", "DELETE"}) {
                Proved(QStringLiteral("DROP TRIGGER IF EXISTS temp.SLEDUJ_%1_%2")
                           .arg(strTabulka, QLatin1String(szUdalost)));
            }
        }
    }
    CSledovaniZapisu(const CSledovaniZapisu&) = delete;
    CSledovaniZapisu& operator=(const CSledovaniZapisu&) = delete;

    // Rows written to the table since the start and kept.
    int Zapisu(const QString& strTabulka) {
        return m_db
            .Hodnota(QStringLiteral("SELECT COUNT(*) FROM ZAPISY WHERE TABULKA = ?"), {strTabulka})
            .toInt();
    }
    // Transactions that wrote and were committed since the start.
    int Potvrzeni() {
        return m_bServer ? m_db.Hodnota(QStringLiteral("SELECT COUNT(DISTINCT TRANSAKCE) FROM "
                                                       "ZAPISY"))
                               .toInt()
                         : m_nPotvrzeni;
    }
    // Transactions and savepoints rolled back since the start.
    int Vraceni() const { return static_cast<int>(m_db.PocetVraceni() - m_nVraceniPred); }

private:
    static int PriPotvrzeni(void* pSledovani) {
        ++static_cast<CSledovaniZapisu*>(pSledovani)->m_nPotvrzeni;
        return 0;
    }
    void Proved(const QString& strSQL) { m_db.Stroj().ProvedPrimo(strSQL); }

    CDatabaze& m_db;
    QStringList m_tabulky;
    bool m_bServer;
    quint64 m_nVraceniPred;
    int m_nPotvrzeni = 0;
};
