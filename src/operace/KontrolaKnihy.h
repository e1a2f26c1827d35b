#pragma once

#include <QString>
#include <optional>

class CDatabaze;

// What the check of the catalogue form knows of the book being corrected; empty for a new
// book.
struct SKontrolaKnihy {
    qint32 nIdKnihy = -1;                    // its own row is no duplicate
    std::optional<qint32> nPuvodniPrirustek; // its number as loaded is no duplicate
    qint32 nIdVypujcky = -1;                 // lent now: the loan date bounds the acquisition
};

// The steps of the form's check that read the database. The form runs them in its order,
// between the steps on the fields themselves; each returns 0 or the message to show.

// The code and the accession number are no other book's, a discarded book's included: 35 or
// 36 the code belongs to a discarded book or one in stock, 37 or 38 the number likewise,
// 34 a database failure. The number is checked only when it differs from the loaded one.
int KontrolaDuplicitKnihy(CDatabaze& db, const SKontrolaKnihy& kontrola, const QString& strKod,
                          qint32 nPrirustek);
// What to say when a unique index refused the code or the accession number of a book being
// written: another desk stored its book with the same one between the form's check and the
// write. The check's own message now, or nChyba when it finds nothing.
int ZpravaDuplicity(CDatabaze& db, const SKontrolaKnihy& kontrola, const QString& strKod,
                    qint32 nPrirustek, int nChyba);
// A lent book cannot have been acquired after it was lent: 87; 43 its loan row is missing,
// 42 a database failure. A book not lent passes.
int KontrolaPorizeniKnihy(CDatabaze& db, const SKontrolaKnihy& kontrola, qint32 nDatumPorizeni);
// The category is one a book may be given: 4 when it is not, or on a database failure.
int KontrolaKategorieKnihy(CDatabaze& db, qint32 nIdKategorie);
