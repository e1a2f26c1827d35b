#pragma once

#include "data/Stroj.h"

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;
class CZasobnikPrikazu;

// One prepared statement on the raw SQLite handle. The record sets read and write through it
// rather than through QSqlQuery: a whole-table set moves over hundreds of thousands of rows,
// and the per-row QVariant traffic of QSqlQuery would dominate. Binding a value ends a run
// still pending, so a statement is never left half-stepped.
class CPrikazSqlite : public CPrikazStroje {
public:
    // A statement of its own, finalized with it (the schema's texts, each run once).
    CPrikazSqlite(sqlite3* pDb, const QString& strSQL);
    ~CPrikazSqlite() override;
    CPrikazSqlite(const CPrikazSqlite&) = delete;
    CPrikazSqlite& operator=(const CPrikazSqlite&) = delete;

    using CPrikazStroje::Proved;
    using CPrikazStroje::Svaz;
    void Svaz(int nIndex, const QVariant& hodnota) override;
    void SvazCislo(int nIndex, qint64 nHodnota) override;
    void SvazText(int nIndex, const QString& strHodnota) override;
    void SvazNull(int nIndex) override;
    bool Krok() override;
    int Proved() override;
    void Reset() override;

    qint64 Cislo(int nSloupec) const override;
    double Realne(int nSloupec) const override;
    QString Text(int nSloupec) const override;
    QVariant Hodnota(int nSloupec) const override;
    bool JeNull(int nSloupec) const override;
    int PocetSloupcu() const override;

protected:
    void ZrusVazby() override;

private:
    friend class CZasobnikPrikazu;
    // A statement of the pool, given back to it when this one goes.
    CPrikazSqlite(CZasobnikPrikazu* pZasobnik, sqlite3* pDb, sqlite3_stmt* pPrikaz,
                  const QString& strSQL);
    void PredVazbou();
    void Zkontroluj(int nVysledek, int nIndex) const;
    [[noreturn]] void Selhani(const QString& strCo) const;

    CZasobnikPrikazu* m_pZasobnik = nullptr;
    sqlite3* m_pDb = nullptr;
    sqlite3_stmt* m_pPrikaz = nullptr;
    QString m_strSQL;
};
