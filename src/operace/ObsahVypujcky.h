#pragma once

#include "operace/NacteniProtokolu.h"

#include <QList>
#include <QString>

class CDatabaze;

// One book of a loan, as the loan protocol and the loan choice show it.
struct SKnihaVypujcky {
    QString strKod;
    QString strNazev;
    QString strAutor;
    qint32 nVratitDo = -1; // date number of the last day of return; -1 without a limit
    qint32 nIdKnihy = -1;
};

struct SObsahVypujcky {
    QString strKlient; // code, two blanks, "(surname first name)"
    qint32 nDatumPujcky = 0;
    QList<SKnihaVypujcky> knihy; // in ascending order of the book identifier
};

// The last day of return as the loan lists show it; "---" without a limit.
QString VratitDoNaText(qint32 nVratitDo);

// Reads loan nCislo; whatever the result but Nacteno, obsah is left empty.
ENacteniProtokolu NactiVypujcku(CDatabaze& db, qint32 nCislo, SObsahVypujcky& obsah);
