#pragma once

#include "data/Stroj.h"
#include "data/sqlite/DialektSqlite.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>

struct sqlite3;
class CZasobnikPrikazu;

// The program's database in one SQLite file, held exclusively for the whole run: a second
// process fails at once on it. The file is opened through Qt's driver (so that a tool or a
// test may run QSqlQuery on the same connection) and worked on through the driver's raw
// handle, with the Czech collation and like() registered before the first statement. The
// statements are kept per text for the life of the connection.
class CStrojSqlite : public CStroj {
public:
    // Opens an existing file; one that is not an SQLite database, or lacks a table or column
    // of this program, is refused, as is one another connection holds (EDruh::Zamcena).
    explicit CStrojSqlite(const QString& strCesta);
    ~CStrojSqlite() override;
    CStrojSqlite(const CStrojSqlite&) = delete;
    CStrojSqlite& operator=(const CStrojSqlite&) = delete;

    std::unique_ptr<CPrikazStroje> Priprav(const QString& strSQL) override;
    void ProvedPrimo(const QString& strSQL) override;
    const CDialekt& Dialekt() const override { return m_dialekt; }
    qint64 PocetZmen() const override;
    void UvolniPamet() override;
    QStringList ZkontrolujIntegritu() override;
    void ObnovIndexy() override;

    const QString& Cesta() const { return m_strCesta; }
    sqlite3* Handle() const { return m_pHandle; }
    QSqlDatabase Spojeni() const;

protected:
    EStavTransakce StavTransakce() const override;

private:
    void Zavri();
    void ProvedPrimo(const char* szSQL);

    QString m_strJmenoSpojeni;
    QString m_strCesta;
    sqlite3* m_pHandle = nullptr;
    CDialektSqlite m_dialekt;
    std::unique_ptr<CZasobnikPrikazu> m_pPrikazy;
    // While ProvedPrimo runs: a rollback then is the program's own.
    bool m_bPrimo = false;
};
