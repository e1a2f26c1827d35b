#pragma once

#include <QDate>
#include <QString>

// Dates are stored and compared as date numbers: year * 10000 + month * 100 + day.
// -1 stands for "no date" in the database; callers never pass it to the conversions below.
inline constexpr qint32 nZadneDatum = -1;

qint32 DatumNaCislo(const QDate& datum);
QDate CisloNaDatum(qint32 nDatum);
// "%2d.%2d.%4d" of day, month and year: " 5. 3.2005".
QString CisloNaText(qint32 nDatum);
QString DatumNaText(const QDate& datum);

// A date the given number of whole days later (negative: earlier).
QDate DnuPozdeji(const QDate& datum, int nDnu);
qint32 DnuPozdeji(qint32 nDatum, int nDnu);
// Whole days from nOd to nDo (negative when nDo is earlier).
int DnuMezi(qint32 nOd, qint32 nDo);
