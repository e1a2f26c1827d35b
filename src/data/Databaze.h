#pragma once

#include "data/Stroj.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

class CRecordSet;

// The one connection to the program's database, for the whole run: the SQLite file
// Tesmar.mdb, held exclusively, or a database on a PostgreSQL server shared by several desks.
// What differs between them is the engine's and the dialect's; nothing that works through
// this class needs to know which one runs. Every failure is thrown as CDatabazovaChyba.
class CDatabaze {
public:
    CDatabaze();
    ~CDatabaze();
    CDatabaze(const CDatabaze&) = delete;
    CDatabaze& operator=(const CDatabaze&) = delete;

    // A file path opens that SQLite file exclusively (a second process fails at once); a
    // server address (AdresaServeru.h) connects to that database. A file that is not an SQLite
    // database, or a database that lacks a table or column of this program, is refused.
    void Open(const QString& strCesta);
    // Closes the record sets still open on the connection too, so none is left dangling.
    void Close();
    bool IsOpen() const;
    // The file, or the server's address without its password.
    QString Cesta() const;
    // The database is the one file that a backup copies and a restore replaces.
    bool JeSoubor() const;
    // Only while open.
    CStroj& Stroj() const;
    const CDialekt& Dialekt() const { return Stroj().Dialekt(); }
    // A statement of the engine; it must go before the connection closes.
    std::unique_ptr<CPrikazStroje> Priprav(const QString& strSQL) const {
        return Stroj().Priprav(strSQL);
    }

    // Transactions nest: an inner begin is a savepoint, so an operation that begins its own
    // transaction can run inside a caller's. Vrat without a transaction does nothing, so that
    // an error handler may call it unconditionally.
    void ZacniTransakci() { Stroj().ZacniTransakci(); }
    void Potvrd() { Stroj().Potvrd(); }
    void Vrat();
    bool JeTransakce() const { return m_pStroj != nullptr && m_pStroj->JeTransakce(); }
    // Counts the rollbacks of whole transactions and of savepoints: a rollback changes data
    // without counting as changes, and what was read ahead of it may be stale.
    quint64 PocetVraceni() const { return Stroj().PocetVraceni(); }
    // The rows this connection has changed so far.
    qint64 PocetZmen() const { return Stroj().PocetZmen(); }

    // One statement with bound values (UPDATE, DELETE, INSERT ...); the number of rows changed.
    int Proved(const QString& strSQL, const QVariantList& parametry = {}) {
        return Stroj().Proved(strSQL, parametry);
    }
    // The first column of the first row; an invalid QVariant when there is no row.
    QVariant Hodnota(const QString& strSQL, const QVariantList& parametry = {}) {
        return Stroj().Hodnota(strSQL, parametry);
    }
    // Gives the system back what a pass over a large table left behind; nothing when closed.
    void UvolniPamet();

private:
    friend class CRecordSet;
    void Prihlas(CRecordSet* pSet);
    void Odhlas(CRecordSet* pSet);

    std::unique_ptr<CStroj> m_pStroj;
    QString m_strCesta;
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
