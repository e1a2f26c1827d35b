#pragma once

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Dialekt.h"
#include "data/Schema.h"

#include <QStringList>
#include <QVariantList>

// What the desk pages stored, read straight from the test database.

// The rows of the query, each as its column values; empty when the query fails.
inline QList<QVariantList> Dotaz(CDatabaze& db, const QString& strSQL) {
    QList<QVariantList> radky;
    try {
        const std::unique_ptr<CPrikazStroje> pDotaz = db.Priprav(strSQL);
        while (pDotaz->Krok()) {
            QVariantList radek;
            for (int i = 0; i < pDotaz->PocetSloupcu(); ++i) {
                radek.append(pDotaz->Hodnota(i));
            }
            radky.append(radek);
        }
    } catch (const CDatabazovaChyba&) {
        return {};
    }
    return radky;
}

// The first value of the query's first row, as a number.
inline qint32 Cislo(CDatabaze& db, const QString& strSQL) {
    return Dotaz(db, strSQL).value(0).value(0).toInt();
}

// The program's columns of the table, in order, for a select list: "SELECT *" would bring the
// server's hidden row key too.
inline QString SloupceTabulky(const QString& strTabulka) {
    QStringList sloupce;
    for (const STabulka& tabulka : PopisTabulek()) {
        for (const SSloupec& sloupec : tabulka.sloupce) {
            if (tabulka.strJmeno == strTabulka) {
                sloupce.append(sloupec.strJmeno);
            }
        }
    }
    return sloupce.join(QStringLiteral(", "));
}

// Every row of every table, with the program's columns in order, to show that a failed
// operation left nothing behind.
inline QStringList Snimek(CDatabaze& db) {
    QStringList snimek;
    for (const STabulka& tabulka : PopisTabulek()) {
        const QString strTabulka = tabulka.strJmeno;
        for (const QVariantList& radek : Dotaz(
                 db, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                         .arg(SloupceTabulky(strTabulka), strTabulka, db.Dialekt().KlicRadku()))) {
            QStringList hodnoty;
            for (const QVariant& hodnota : radek) {
                hodnoty.append(hodnota.toString());
            }
            snimek.append(strTabulka + ": " + hodnoty.join('|'));
        }
    }
    return snimek;
}
