#pragma once

#include <QSqlDatabase>
#include <QString>

// The one connection to Tesmar.mdb, held exclusively for the whole run. Every failure is
// thrown as CDatabazovaChyba.
class CDatabaze {
public:
    CDatabaze();
    ~CDatabaze();
    CDatabaze(const CDatabaze&) = delete;
    CDatabaze& operator=(const CDatabaze&) = delete;

    // Opens an existing database file exclusively; a second process fails at once.
    void Open(const QString& strCesta);
    void Close();
    bool IsOpen() const;
    QString Cesta() const;
    QSqlDatabase Spojeni() const;

    void ZacniTransakci();
    void Potvrd();
    void Vrat();
    bool JeTransakce() const;

private:
    QString m_strJmenoSpojeni;
    QString m_strCesta;
    bool m_bTransakce = false;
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
