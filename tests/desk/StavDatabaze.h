#pragma once

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Dialekt.h"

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

// Every row of every table, to show that a failed operation left nothing behind.
inline QStringList Snimek(CDatabaze& db) {
    QStringList snimek;
    for (const char* szTabulka : {"KNIHY", "LIDE", "KATEGORIE", "VYPUJCKY", "VRACENI", "IDS"}) {
        for (const QVariantList& radek :
             Dotaz(db, QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                           .arg(QLatin1String(szTabulka), db.Dialekt().KlicRadku()))) {
            QStringList hodnoty;
            for (const QVariant& hodnota : radek) {
                hodnoty.append(hodnota.toString());
            }
            snimek.append(QLatin1String(szTabulka) + ": " + hodnoty.join('|'));
        }
    }
    return snimek;
}
