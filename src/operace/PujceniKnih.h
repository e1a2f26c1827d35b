#pragma once

#include <QDate>
#include <QList>

class CDatabaze;

// One book prepared for lending, as the loans page collected it.
struct SKnihaKPujceni {
    qint32 nIdKnihy = -1;
    qint32 nDatumMax = -1;      // the latest return date; -1 without a limit
    qint32 nDatumPorizeni = -1; // the acquisition date, as it was looked up
};

// Whether the looked-up book may join the prepared ones, read again: 0, 62 when it is lent,
// 59 when it is gone or the database failed.
int LzePujcit(CDatabaze& db, qint32 nIdKnihy);

// Lends the books, in the order given, to client nIdKlienta (-1: none chosen) on datumPujcky
// (invalid: the field held no valid date) under the next loan number, returned in
// nCisloVypujcky. Refuses, in this order: 67 no book, 68 no valid date, 83 a latest return date
// before the loan date, 85 a book acquired after it, 63 no client, 64 the client was removed
// meanwhile; 62 when a book was lent meanwhile (by another desk too), 59 when one was discarded
// or deleted meanwhile or the database failed. A refusal or a failure stores nothing, and the
// loan number is not used up.
int PujcKnihy(CDatabaze& db, qint32 nIdKlienta, const QDate& datumPujcky,
              const QList<SKnihaKPujceni>& knihy, qint32& nCisloVypujcky);

// The books the loans page offers to pick: neither discarded nor lent, codes descending (the
// list shows them ascending).
QString DotazKnihKPujceni();
