#pragma once

#include "operace/HodnotyKnihy.h"

#include <QList>

class CDatabaze;

// The details of one book with its loan history.

// One loan of the book.
struct SVypujckaVHistorii {
    QString strKod;
    QString strJmeno;
    QString strPrijmeni;
    qint32 nDatumPujcky = -1;
    qint32 nDatumVraceni = -1; // -1 while not returned
    // Only a limited loan returned after its latest return date is late; -1 otherwise.
    int nDnuProdleni = -1;
};

struct SDetailKnihy {
    SHodnotyKnihy hodnoty;
    QString strKategorie;
    bool bVypujceno = false;
    // While lent: who has it, since when and, for a limited loan, until when.
    QString strKlient;
    qint32 nDatumPujcky = -1;
    bool bOmezovat = false;
    qint32 nDatumMax = -1;
    bool bVyrazeno = false;
    qint32 nDatumVyrazeni = -1;
    // The newest loan first.
    QList<SVypujckaVHistorii> historie;
};

// Everything about the book: 0, or 34 the book is missing or a database failure, 94 its
// category row is missing, 96 a client row is, 97 the row of its current loan is, 49 no
// memory.
int NactiDetailKnihy(CDatabaze& db, qint32 nIdKnihy, SDetailKnihy& detail);
