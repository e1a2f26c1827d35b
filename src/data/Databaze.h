#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

struct sqlite3;
class CRecordSet;
class CZasobnikPrikazu;

// The one connection to Tesmar.mdb, held exclusively for the whole run. Every failure is
// thrown as CDatabazovaChyba.
class CDatabaze {
public:
    CDatabaze();
    ~CDatabaze();
    CDatabaze(const CDatabaze&) = delete;
    CDatabaze& operator=(const CDatabaze&) = delete;

    // Opens an existing database file exclusively; a second process fails at once. A file
    // that is not an SQLite database, or lacks a table or column of this program, is refused.
    void Open(const QString& strCesta);
    // Closes the record sets still open on the connection too, so none is left dangling.
    void Close();
    bool IsOpen() const;
    QString Cesta() const;
    QSqlDatabase Spojeni() const;
    // The SQLite handle under the Qt connection; the record sets work on it directly.
    sqlite3* Handle() const { return m_pHandle; }
    // The statements kept per SQL text on this connection; only while it is open.
    CZasobnikPrikazu& Prikazy() const;

    // Transactions nest: an inner begin is a savepoint, so an operation that begins its own
    // transaction can run inside a caller's. Vrat without a transaction does nothing, so that
    // an error handler may call it unconditionally.
    void ZacniTransakci();
    void Potvrd();
    void Vrat();
    bool JeTransakce() const;
    // Counts the rollbacks of whole transactions and of savepoints: a rollback changes data
    // without counting as changes, and what was read ahead of it may be stale.
    quint64 PocetVraceni() const { return m_nVraceni; }

    // One statement with bound values (UPDATE, DELETE, INSERT ...); the number of rows changed.
    int Proved(const QString& strSQL, const QVariantList& parametry = {});
    // The first column of the first row; an invalid QVariant when there is no row.
    QVariant Hodnota(const QString& strSQL, const QVariantList& parametry = {});

private:
    friend class CRecordSet;
    void Prihlas(CRecordSet* pSet);
    void Odhlas(CRecordSet* pSet);
    void ProvedPrimo(const char* szSQL);

    QString m_strJmenoSpojeni;
    QString m_strCesta;
    sqlite3* m_pHandle = nullptr;
    std::unique_ptr<CZasobnikPrikazu> m_pPrikazy;
    int m_nUrovenTransakce = 0;
    quint64 m_nVraceni = 0;
    QList<CRecordSet*> m_otevreneSety;
};

// A transaction for one operation: rolled back unless confirmed.
class CTransakce {
public:
    explicit CTransakce(CDatabaze& db)
        : m_db(db) {
        m_db.ZacniTransakci();
    }
    ~CTransakce();
    CTransakce(const CTransakce&) = delete;
    CTransakce& operator=(const CTransakce&) = delete;
    void Potvrd();

private:
    CDatabaze& m_db;
    bool m_bHotovo = false;
};
