#pragma once

#include <QString>

class CDatabaze;

// Taking a discarded book back into stock.

struct SVyrazenaKniha {
    qint32 nIdKnihy = -1;
    QString strNazev;
    QString strAutor;
    qint32 nDatumPorizeni = -1;
    qint32 nDatumVyrazeni = -1;
};
// The discarded book of the code: 0, or 122 there is none, 123 a database failure.
int NajdiVyrazenouKnihu(CDatabaze& db, const QString& strKod, SVyrazenaKniha& kniha);

// The book is in stock again, in the category given; the rest of its row stays. One
// statement: 0, or with nothing written 122 when the book is no longer discarded (another desk
// took it back meanwhile), 123 on a failure (a book gone meanwhile counts as one).
int ZrusVyrazeni(CDatabaze& db, qint32 nIdKnihy, qint32 nIdKategorie);

// The lookup list's query: the discarded books, by descending code.
QString DotazVyrazenychKnih();
