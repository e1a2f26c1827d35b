#pragma once

#include "operace/NacteniProtokolu.h"

#include <QList>
#include <QString>
#include <QStringList>

class CDatabaze;

// A cell of a protocol's list: its text and, in a number or date column, the value it sorts by.
struct SBunkaProtokolu {
    QString strText;
    qint64 nKlic = 0;
};

// A protocol as its printer and its choice dialog show it: the values beside the labels under
// the title after the protocol's number, and one row of cells a book, in ascending order of the
// book identifier.
struct STextyProtokolu {
    struct SRadek {
        QList<SBunkaProtokolu> bunky;
        qint32 nIdKnihy = -1;
    };
    QStringList hodnoty;
    QList<SRadek> radky;
};

// Reads one kind of protocol; whatever the result but Nacteno, texty is left empty. Database
// and memory failures may be thrown.
using FnNactiTextyProtokolu = ENacteniProtokolu (*)(CDatabaze& db, qint32 nCislo,
                                                    STextyProtokolu& texty);

// A loan: the client, the loan date and the number of books; code, title, author and the last
// day of return of each book.
ENacteniProtokolu NactiTextyVypujcky(CDatabaze& db, qint32 nCislo, STextyProtokolu& texty);
// A return: the return date and the number of books; the book's code and title, the client's
// code and name, the loan date and the days late of each book.
ENacteniProtokolu NactiTextyVraceni(CDatabaze& db, qint32 nCislo, STextyProtokolu& texty);
