#pragma once

#include "operace/NacteniProtokolu.h"

#include <QList>
#include <QString>

class CDatabaze;

// One book of a return, with the client who had it.
struct SKnihaVraceni {
    QString strKod;
    QString strNazev;
    QString strKodKlienta;
    QString strJmenoKlienta; // surname, one blank, first name
    qint32 nIdKnihy = -1;
    int nProdleni = -1; // days late; -1 when the return was in time or the loan had no limit
    qint32 nDatumPujcky = 0;
};

struct SObsahVraceni {
    qint32 nDatumVraceni = 0;
    QList<SKnihaVraceni> knihy; // in ascending order of the book identifier
};

// Days late of a return: counted on calendar dates from the last day of return.
int Prodleni(bool bOmezovat, qint32 nDatumVraceniMax, qint32 nDatumVraceni);

// Days late as the return lists show them; "---" when in time.
QString ProdleniNaText(int nProdleni);

// Reads return nCislo; whatever the result but Nacteno, obsah is left empty.
ENacteniProtokolu NactiVraceni(CDatabaze& db, qint32 nCislo, SObsahVraceni& obsah);
