#pragma once

#include "data/Stroj.h"
#include "data/postgres/DialektPostgres.h"

#include <QByteArray>
#include <QHash>
#include <memory>
#include <vector>

struct pg_conn;
struct pg_result;

// The program's database on a PostgreSQL server, through libpq. Each statement is one round
// trip: values go as text, which the server reads by the type it infers for each placeholder;
// results come in binary, so whole numbers and reals need no parsing and a real comes back
// bit for bit. A text is prepared by name when it runs the second time, and kept for the
// connection; the texts a search builds once run unnamed.
//
// A lost connection is thrown as its own kind of failure. Inside a transaction every further
// statement is refused the same way until the transaction has been rolled back (the server
// has dropped it), so that nothing of it runs on a new connection as if it had been kept;
// outside one, the next statement connects again.
class CStrojPostgres : public CStroj {
public:
    // The address is a libpq URI ("postgresql://host/dbname?sslmode=verify-full") or keyword
    // string ("service=tesmar"). The password comes from libpq's own places (~/.pgpass, the
    // service file, PGPASSWORD) or the address itself; it is never kept or shown.
    explicit CStrojPostgres(const QString& strAdresa);
    ~CStrojPostgres() override;
    CStrojPostgres(const CStrojPostgres&) = delete;
    CStrojPostgres& operator=(const CStrojPostgres&) = delete;

    std::unique_ptr<CPrikazStroje> Priprav(const QString& strSQL) override;
    void ProvedPrimo(const QString& strSQL) override;
    const CDialekt& Dialekt() const override { return m_dialekt; }
    qint64 PocetZmen() const override { return m_nZmen; }
    // The results are the statements' own and go with them; the server keeps its memory.
    void UvolniPamet() override {}
    QStringList ZkontrolujIntegritu() override;
    void ObnovIndexy() override;

    // The address without its password.
    const QString& Popis() const { return m_strPopis; }

    // A text as the statements share it on this connection.
    struct SPripraveny {
        QByteArray sql;
        int nParametru = 0;
        // Empty for a text beyond the bound of the kept ones: it always runs unnamed.
        QByteArray jmeno;
        // The connection it was prepared on; 0 before it is.
        quint64 nSpojeni = 0;
        int nBehu = 0;
    };
    // Runs the text with the values (nullptr for NULL), each a text the server reads by the
    // placeholder's type. The result is the caller's to clear.
    pg_result* Spust(SPripraveny& prikaz, const std::vector<const char*>& hodnoty);

protected:
    EStavTransakce StavTransakce() const override;

private:
    std::shared_ptr<SPripraveny> Pripraveny(const QString& strSQL);
    void Pripoj();
    void ZajistiSpojeni();
    // Throws the failure of the result (or of the connection, when there is none).
    [[noreturn]] void Selhani(pg_result* pVysledek, const QByteArray& sql);
    void Zapocitej(pg_result* pVysledek);

    pg_conn* m_pSpojeni = nullptr;
    QString m_strPopis;
    CDialektPostgres m_dialekt;
    // Counts the connections made, so that a text knows whether it is prepared on this one.
    quint64 m_nSpojeni = 0;
    QHash<QString, std::shared_ptr<SPripraveny>> m_pripravene;
    qint64 m_nZmen = 0;
};
