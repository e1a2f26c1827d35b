#pragma once

#include <QString>

class CDatabaze;

// Discarding books: each book of the page's list on its own, so that a failure keeps the
// books discarded before it.

// The title and author of a book about to be put into the list: 0, or 53 the book is lent,
// 47 it is gone or cannot be read.
int KnihaKVyrazeni(CDatabaze& db, qint32 nIdKnihy, QString& strNazev, QString& strAutor);

// Discards the book on the date, in one statement: 0, or 47 with nothing written. Only a book
// still in the library and in stock is discarded: one lent since it was put into the list (by
// another desk too) is refused with 53, one discarded or gone meanwhile with 47.
int VyradKnihu(CDatabaze& db, qint32 nIdKnihy, qint32 nDatumVyrazeni);

// The lookup list's query: the books that may be discarded, by descending code.
QString DotazKnihKVyrazeni();
