#pragma once

#include <QList>
#include <QString>

class CDatabaze;

// The reads that the catalogue's operations share. Database failures are thrown
// (CDatabazovaChyba); each operation turns them into its own message.

struct SKategorieKnih {
    qint32 nId;
    QString strNazev;
};
// The categories a book may be given (UKAZOVAT set), in the order of the table.
QList<SKategorieKnih> AktivniKategorie(CDatabaze& db);

// The name of the category with this identifier; false when its row is missing.
bool NazevKategorie(CDatabaze& db, qint32 nIdKategorie, QString& strNazev);

struct SKlientKnihy {
    QString strKod;
    QString strJmeno;
    QString strPrijmeni;
};
// The client with this identifier; false when the row is missing.
bool NactiKlienta(CDatabaze& db, qint32 nIdKlienta, SKlientKnihy& klient);
// The client as the catalogue shows who has a book: "code  (surname first name)".
QString TextKlienta(const SKlientKnihy& klient);

// The category the book has now, read again after the categories were edited. Unlike the reads
// above it swallows database failures: false, with nothing changed, when the book or its
// category cannot be read, so that the name on display stays until the next lookup.
bool KategorieKnihy(CDatabaze& db, qint32 nIdKnihy, qint32& nIdKategorie, QString& strNazev);
