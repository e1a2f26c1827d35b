#pragma once

#include "jet/PametovyZdroj.h"

#include <QList>
#include <QString>
#include <QVariantList>

// One table of a source before it is handed over, for tests to spoil first.
struct SZdrojovaTabulka {
    QString strJmeno;
    QList<SSloupecZdroje> sloupce;
    QList<QVariantList> radky;

    // Drops the column and its value from every row.
    void OdeberSloupec(const QString& strSloupec);
    qsizetype Sloupec(const QString& strSloupec) const;
};

// The six tables of a small library as a Jet file of the earlier platform holds them: Czech
// texts (a multi-line address and annotation), Bool flags, Single prices, -1 for "none", NULL
// in optional columns, a removed client and category, a discarded book, a returned and an
// open loan, and counters that are not the fresh ones. Sound: the integrity check finds
// nothing.
QList<SZdrojovaTabulka> TabulkyKnihovny();
SZdrojovaTabulka& Tabulka(QList<SZdrojovaTabulka>& tabulky, const QString& strJmeno);
void OdeberTabulku(QList<SZdrojovaTabulka>& tabulky, const QString& strJmeno);
CPametovyZdroj Zdroj(const QList<SZdrojovaTabulka>& tabulky);
