#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>

class CDialekt;

// One statement of an engine, prepared from the program's SQL text with "?" placeholders.
// Values bind to ?1, ?2, ... and stay bound across Reset, as SQLite keeps them; binding a value
// ends a run still pending. Failures throw CDatabazovaChyba with the engine's text and the
// statement.
class CPrikazStroje {
public:
    virtual ~CPrikazStroje() = default;

    virtual void Svaz(int nIndex, const QVariant& hodnota) = 0;
    virtual void SvazCislo(int nIndex, qint64 nHodnota) = 0;
    virtual void SvazText(int nIndex, const QString& strHodnota) = 0;
    virtual void SvazNull(int nIndex) = 0;
    // Resets the statement, forgets every value bound and binds these from ?1 on.
    void Svaz(const QVariantList& hodnoty);

    // The next row: true when there is one, false at the end. The statement is reset at the
    // end and on an error, so it never stays pending.
    virtual bool Krok() = 0;
    // Runs to the end with the values bound and returns the number of rows changed.
    virtual int Proved() = 0;
    int Proved(const QVariantList& hodnoty);
    virtual void Reset() = 0;

    // The current row's columns, from 0. A value of another type is converted as SQLite
    // converts it; NULL reads as 0 or an empty text.
    virtual qint64 Cislo(int nSloupec) const = 0;
    virtual double Realne(int nSloupec) const = 0;
    virtual QString Text(int nSloupec) const = 0;
    virtual QVariant Hodnota(int nSloupec) const = 0;
    virtual bool JeNull(int nSloupec) const = 0;
    // Known on a row; before the first step a server engine has not seen the result yet.
    virtual int PocetSloupcu() const = 0;

protected:
    virtual void ZrusVazby() = 0;
};

// One connection to the program's database, on whichever engine holds it. Transactions nest:
// an inner begin is a savepoint, so an operation that begins its own transaction can run
// inside a caller's. Every failure is thrown as CDatabazovaChyba.
class CStroj {
public:
    virtual ~CStroj() = default;

    // The statement stays valid while the engine does; it must go before the engine.
    virtual std::unique_ptr<CPrikazStroje> Priprav(const QString& strSQL) = 0;
    // SQL text without values (transaction control, schema), which may hold several
    // statements separated by ";".
    virtual void ProvedPrimo(const QString& strSQL) = 0;
    virtual const CDialekt& Dialekt() const = 0;

    // One statement with bound values (UPDATE, DELETE, INSERT ...); the number of rows changed.
    int Proved(const QString& strSQL, const QVariantList& parametry = {});
    // The first column of the first row; an invalid QVariant when there is no row.
    QVariant Hodnota(const QString& strSQL, const QVariantList& parametry = {});

    void ZacniTransakci();
    void Potvrd();
    // Without a transaction it does nothing, so that an error handler may call it
    // unconditionally. A transaction the engine has already ended (a failed commit, a lost
    // connection) is only counted down.
    void Vrat();
    bool JeTransakce() const { return m_nUroven > 0; }
    // Counts the rollbacks of whole transactions and of savepoints, and whatever else undid
    // work behind the program's back: a rollback changes data without counting as changes,
    // and what was read ahead of it may be stale.
    quint64 PocetVraceni() const { return m_nVraceni; }
    // The rows this connection has inserted, changed or deleted so far.
    virtual qint64 PocetZmen() const = 0;

    // Gives the system back what a pass over a large table left behind in the engine.
    virtual void UvolniPamet() = 0;
    // The engine's own check of the stored data and of the indexes against the program's
    // order of texts; one line per problem, empty when sound.
    virtual QStringList ZkontrolujIntegritu() = 0;
    // Rebuilds every index in the program's order of texts.
    virtual void ObnovIndexy() = 0;

protected:
    enum class EStavTransakce { Zadna, Trva, Selhala, Ztracena };
    // What the engine itself says: a statement that failed inside a transaction leaves it
    // unable to commit on some engines, some failures end it altogether, and with a lost
    // connection the server has dropped it.
    virtual EStavTransakce StavTransakce() const = 0;
    int UrovenTransakce() const { return m_nUroven; }
    void ZapocitejVraceni() { ++m_nVraceni; }

private:
    int m_nUroven = 0;
    quint64 m_nVraceni = 0;
};
