#pragma once

#include "operace/NacteniProtokolu.h"

#include <QList>
#include <QString>
#include <QStringList>

class CDatabaze;

// One overdue book of a notice.
struct SKnihaUpominky {
    QString strKod;
    QString strNazev;
    QString strAutor;
    qint32 nDatumMax = 0;
    int nProdleni = 0; // days late on the notice's day
};

// One client's notice: the books overdue on the day, by code.
struct SUpominka {
    QString strKod;
    QString strJmeno;
    QString strPrijmeni;
    QStringList adresa; // its lines; empty when none is kept
    QList<SKnihaUpominky> knihy;
};

// The notices for day nDen (a date number): a book is overdue as in the report of overdue
// books, lent now and its current loan row limited with the last day before nDen; the
// clients in Czech order of surname, first name and code. Nacteno also when there is none;
// whatever the result but Nacteno, upominky is left empty.
ENacteniProtokolu NactiUpominky(CDatabaze& db, qint32 nDen, QList<SUpominka>& upominky);
