#pragma once

#include "operace/HledaniKnihy.h"

#include <QDate>
#include <QList>
#include <QString>

class CDatabaze;

// A book looked up for its return, with the client who has it and its open loan.
struct SKnihaKVraceni {
    SNalezenaKniha kniha;
    QString strKlient;         // empty while the book is in the library
    qint32 nDatumPujcky = -1;  // -1 without a loan
    qint32 nDatumMax = -1;     // the loan's latest return date
    bool bOmezovat = false;    // the loan has a latest return date
    qint32 nProdleni = 0;      // days late on the return date; 0 when in time or unlimited
    qint32 nDatumVraceni = -1; // the return date, once it was accepted
};

// One book prepared for return, as the returns page collected it.
struct SVracenaKniha {
    qint32 nIdKnihy = -1;
    qint32 nIdKlienta = -1;
    qint32 nIdVypujcky = -1;
    qint32 nDatumVraceni = -1;
    qint32 nDatumMax = -1;
    qint32 nDatumPujcky = -1;
    bool bOmezovat = false;
};

// Looks up the book of the code for a return on datumVraceni (invalid: the field held no valid
// date). 0, or in this order: 70 no book (not discarded) has the code, 71 its category is
// missing, 73 no valid return date, 71 its client or its loan row is missing; 72 when the
// database failed. The return date stays accepted in nDatumVraceni also when a later step
// refuses.
int HledejKnihuKVraceni(CDatabaze& db, const QString& strKod, const QDate& datumVraceni,
                        SKnihaKVraceni& vysledek);

// Returns the books, in the order given, under the next return number (in nCisloVraceni):
// their loans closed, the books back in the library, one VRACENI row each. 0; 78 with no book;
// 75 when a book was returned meanwhile (by another desk too); 72 when a loan row or a book is
// missing or the database failed: nothing is stored then, and the return number is not used up.
int VratKnihy(CDatabaze& db, const QList<SVracenaKniha>& knihy, qint32& nCisloVraceni);

// The lent books, which the returns page and the renewal offer to pick (a discarded book is
// never lent), codes descending (the list shows them ascending).
QString DotazVypujcenychKnih();
