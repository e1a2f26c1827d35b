#pragma once

#include <QString>

class CSetKnihy;

// A book's catalogue data as the new-books and corrections pages check, compare and store
// them. Optional values not given are -1 or empty, with their IS_ flag false.
struct SHodnotyKnihy {
    QString strKod;
    qint32 nPrirustek = -1;
    qint32 nDatum = -1;
    QString strNazev;
    QString strAutor;
    qint32 nIdKategorie = -1;
    QString strVydavatel;
    qint32 nRok = -1;
    qint32 nStrany = -1;
    float fCena = -1.0f;
    QString strSlova;
    QString strAnotace;
    bool bIsVydavatel = false;
    bool bIsRok = false;
    bool bIsStrany = false;
    bool bIsAnotace = false;
    bool bIsSlova = false;

    // Texts exactly, numbers by value.
    bool operator==(const SHodnotyKnihy&) const = default;
};

// The row's values as the form shows them: an optional value whose flag is not set counts
// as not given, whatever the column holds.
SHodnotyKnihy HodnotyZeSetu(const CSetKnihy& knihy);
// Writes the catalogue columns of the current row; loan, client and discard columns stay.
void ZapisDoSetu(const SHodnotyKnihy& hodnoty, CSetKnihy& knihy);
