#pragma once

#include <QString>

class CDatabaze;

// A book the desk looked up by its code, with the name of its category. The code stays the
// page's: as typed, it may differ from the stored one in letter case.
struct SNalezenaKniha {
    qint32 nIdKnihy = -1;
    qint32 nIdKategorie = -1;
    qint32 nIdKlienta = -1;  // who has it; -1 while it is in the library
    qint32 nIdVypujcky = -1; // its open loan; -1 when none
    qint32 nPrirustek = -1;
    qint32 nDatumPorizeni = -1;
    QString strNazev;
    QString strAutor;
    QString strKategorie;
};

// The messages of the page that looks up: no book (not discarded) has the code, its category
// is missing, the database failed.
struct SZpravyNalezuKnihy {
    int nZadnaKniha = 0;
    int nZadnaKategorie = 0;
    int nChybaDatabaze = 0;
};

// The book of the code that is not discarded, and its category: 0, or the page's message for
// what failed (kniha is left empty then).
int HledejKnihuPodleKodu(CDatabaze& db, const QString& strKod, const SZpravyNalezuKnihy& zpravy,
                         SNalezenaKniha& kniha);

// Reads the book's category again after the categories were edited. False, with nothing
// changed, when the book or its category cannot be read, database failures included: the
// name on display then stays, and the next lookup shows the current one.
bool ObnovKategoriiKnihy(CDatabaze& db, qint32 nIdKnihy, qint32& nIdKategorie, QString& strNazev);
