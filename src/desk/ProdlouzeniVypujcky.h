#pragma once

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

enum class ENalezVypujcky { Nalezena, ZadnaKniha, NeniVypujcena };

// Finds the book of the code (not discarded) and its open loan. Database failures, and a
// lent book whose loan row is missing, are thrown (CDatabazovaChyba).
ENalezVypujcky NajdiVypujcku(CDatabaze& db, const QString& strKod, SVypujckaKnihy& vypujcka);

// Gives the open loan of the book the latest return date nDatumMax (and a limit), in one
// transaction that first reads the book and its loan again: false, with nothing written, when
// the book is no longer lent under that loan. Database failures are thrown after the
// transaction is rolled back.
bool ProdluzVypujcku(CDatabaze& db, const SVypujckaKnihy& vypujcka, qint32 nDatumMax);
