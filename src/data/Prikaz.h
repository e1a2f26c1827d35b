#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;
class CZasobnikPrikazu;

// One prepared statement on the raw SQLite handle. The record sets read and write through it
// rather than through QSqlQuery: a whole-table set moves over hundreds of thousands of rows,
// and the per-row QVariant traffic of QSqlQuery would dominate. Failures throw
// CDatabazovaChyba with the engine's text and the statement.
class CPrikaz {
public:
    CPrikaz() = default;
    CPrikaz(sqlite3* pDb, const QString& strSQL);
    ~CPrikaz();
    CPrikaz(const CPrikaz&) = delete;
    CPrikaz& operator=(const CPrikaz&) = delete;
    CPrikaz(CPrikaz&& jiny) noexcept;
    CPrikaz& operator=(CPrikaz&& jiny) noexcept;

    bool JePripraven() const { return m_pPrikaz != nullptr; }
    // Finalizes the statement, or gives it back to the pool it came from.
    void Uvolni();

    // Resets the statement and binds the values to ?1, ?2, ...
    void Svaz(const QVariantList& hodnoty);
    void Svaz(int nIndex, const QVariant& hodnota);
    // Resets the statement and binds one whole number to ?1: the hot path of reading a row.
    void SvazCislo(qint64 nHodnota);
    // The next row: true when there is one, false at the end. The statement is reset at the
    // end and on an error, so it never stays pending.
    bool Krok();
    // Binds, runs to the end and returns the number of rows changed.
    int Proved(const QVariantList& hodnoty = {});
    void Reset();

    qint64 Cislo(int nSloupec) const;
    double Realne(int nSloupec) const;
    QString Text(int nSloupec) const;
    QVariant Hodnota(int nSloupec) const;
    int PocetSloupcu() const;

private:
    friend class CZasobnikPrikazu;
    CPrikaz(CZasobnikPrikazu* pZasobnik, sqlite3* pDb, sqlite3_stmt* pPrikaz,
            const QString& strSQL);
    [[noreturn]] void Selhani(const QString& strCo) const;

    CZasobnikPrikazu* m_pZasobnik = nullptr;
    sqlite3* m_pDb = nullptr;
    sqlite3_stmt* m_pPrikaz = nullptr;
    QString m_strSQL;
};
