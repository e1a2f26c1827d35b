#pragma once

#include <QList>
#include <QString>

class CDatabaze;

// The reads of the category register for the lists that offer categories and for the moving
// dialog. Each returns 0 or the number of the message to show; 49 is no memory.

struct SKategorie {
    qint32 nId = -1;
    QString strNazev;
};

// The active categories in Czech order; 4 a database failure (the list is empty then).
int NactiKategorie(CDatabaze& db, QList<SKategorie>& kategorie);

// A book as the moving dialog lists it, with the category it has in the database.
struct SKnihaKategorie {
    qint32 nId = -1;
    QString strKod;
    QString strNazev;
    qint32 nKategorie = -1;
};
// The books of the category in the stock (not discarded) by ascending code; 34 a database
// failure (the list is empty then).
int NactiKnihyKategorie(CDatabaze& db, qint32 nIdKategorie, QList<SKnihaKategorie>& knihy);
