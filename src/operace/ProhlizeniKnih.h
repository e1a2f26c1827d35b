#pragma once

#include "operace/HodnotyKnihy.h"

#include <memory>

class CDatabaze;
class CSetKnihy;

// Browsing the books in stock one at a time, by accession number, and the go-to dialog that
// finds one of them by its code.

// The moves of the browsing commands.
enum class EPohybKnih { Predchozi, Dalsi, Prvni, Posledni, StrankaZpet, StrankaVpred };

// A book as the browsing page shows it.
struct SKnihaProhlizeni {
    qint32 nIdKnihy = -1;
    qint32 nIdKategorie = -1;
    qint32 nIdKlienta = -1; // -1 when the book is in the library
    SHodnotyKnihy hodnoty;
    QString strKategorie;
    QString strKlient; // empty when the book is in the library
};

// The one query that stays open between the operator's actions: its current row is the book
// shown. A database failure gives 79 and a missing category or client row 80.
class CProhlizeniKnih {
public:
    explicit CProhlizeniKnih(CDatabaze& db);
    ~CProhlizeniKnih();
    CProhlizeniKnih(const CProhlizeniKnih&) = delete;
    CProhlizeniKnih& operator=(const CProhlizeniKnih&) = delete;

    // Opens on the books not discarded and moves to the highest accession number: 0 or 79.
    int Otevri();
    // False also once the connection has closed the set.
    bool JeOtevrena() const;
    bool JePrazdna() const;

    // The book the set is on: 0, 80 or 79.
    int Kniha(SKnihaProhlizeni& kniha) const;
    // 0 or 79; bNaKnize tells whether there is a book to show after the move. Previous and
    // next stop at the ends without showing anything new, the 40-row steps stop on the first
    // or the last book.
    int Pohni(EPohybKnih ePohyb, bool& bNaKnize);
    // Whether there is a book in the direction of the move. The answer moves the set there
    // and back, so the book shown stays.
    bool PohybMozny(EPohybKnih ePohyb) const;
    // Moves to the book: 0, or 79 when it is not in the set or cannot be reached.
    int JdiNa(qint32 nIdKnihy);

private:
    CDatabaze& m_db;
    std::unique_ptr<CSetKnihy> m_pKnihy;
};

// The client of a book as the page shows them: 0, 80 when the row is missing, 79 a database
// failure.
int KlientKnihy(CDatabaze& db, qint32 nIdKlienta, QString& strKlient);

// The go-to dialog: the book in stock with this code, 0, or 81 there is none, 79 a database
// failure.
int NajdiKnihuNaSklade(CDatabaze& db, const QString& strKod, qint32& nIdKnihy);
