#pragma once

#include <QDate>
#include <QString>

class CDatabaze;

// The open loan of one lent book, as the renewal shows and changes it.
struct SVypujckaKnihy {
    qint32 nIdKnihy = -1;
    qint32 nIdVypujcky = -1;
    QString strKod;
    QString strNazev;
    QString strKlient; // code, two blanks, "(", surname, blank, first name, ")"
    qint32 nDatumPujcky = -1;
    bool bOmezovat = false;
    qint32 nDatumMax = -1;
};

// Finds the book of the code (not discarded) and its open loan: 0, 70 when there is no such
// book, 201 when it is not lent, 204 when the database failed or a lent book has no open loan
// row (vypujcka is left empty then).
int NajdiVypujcku(CDatabaze& db, const QString& strKod, SVypujckaKnihy& vypujcka);

// Gives the open loan of the book the latest return date datum (and a limit), in one
// transaction that first reads the book and its loan again. 0, or in this order: 202 datum is
// not valid, 203 it is before the loan date, 201 the book is no longer lent under that loan,
// 204 the database failed; nothing is written then.
int ProdluzVypujcku(CDatabaze& db, const SVypujckaKnihy& vypujcka, const QDate& datum);
