#pragma once

#include "operace/HodnotyKnihy.h"

class CDatabaze;

// Correcting a book of the catalogue, or deleting it with its history.

struct SKnihaKOprave {
    qint32 nIdKnihy = -1;
    qint32 nIdVypujcky = -1; // -1 when the book is not lent
    SHodnotyKnihy hodnoty;
    QString strKategorie;
};
// The book of the code that is not discarded: 0, or 41 there is none, 43 its category row is
// missing, 42 a database failure.
int NactiKnihuKOprave(CDatabaze& db, const QString& strKod, SKnihaKOprave& kniha);

// Writes the checked values over the book's catalogue columns (only those that changed) and
// raises PRIRUSTEK_MAX to its number, in one transaction: 0, or 42 with nothing written (a
// book gone meanwhile counts as a failure); 35 to 38 as the form's check gives them when another
// desk has stored a book with the same code or accession number since the check.
int OpravKnihu(CDatabaze& db, qint32 nIdKnihy, const SHodnotyKnihy& hodnoty);

// Deletes the book's row with all its loans and returns, in one transaction: 0, or 42 with
// nothing deleted. Clients and counters stay.
int VymazKnihu(CDatabaze& db, qint32 nIdKnihy);

// The lookup list's query: the books that may be corrected, by descending code.
QString DotazKnihKOprave();
