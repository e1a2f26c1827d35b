#pragma once

#include "support/PracovniSlozka.h"
#include "support/StavDatabaze.h"

#include <QStringList>
#include <memory>

// What the tests of the registers', reports' and search operations work on: a fresh database for
// each test function and the reads that show what an operation stored.
class CZakladRegistru {
public:
    void Zaloz() { m_pSlozka = std::make_unique<CPracovniSlozka>(); }
    void Zrus() { m_pSlozka.reset(); }

    CDatabaze& Db() { return m_pSlozka->Db(); }
    QList<QVariantList> Radky(const QString& strSQL) { return Dotaz(Db(), strSQL); }
    qint32 Hodnota(const QString& strSQL) { return Cislo(Db(), strSQL); }
    // Every row of every table.
    QStringList Stav() { return Snimek(Db()); }
    // The table goes away for a moment, as when the database fails under an operation.
    void Skryj(const QString& strTabulka) {
        Db().Proved(QStringLiteral("ALTER TABLE %1 RENAME TO SKRYTA").arg(strTabulka));
    }
    void Vrat(const QString& strTabulka) {
        Db().Proved(QStringLiteral("ALTER TABLE SKRYTA RENAME TO %1").arg(strTabulka));
    }

private:
    std::unique_ptr<CPracovniSlozka> m_pSlozka;
};
