#pragma once

#include <QDate>

class CDatabaze;

inline constexpr int nNejmeneUkazkovychKnih = 20;
inline constexpr int nNejviceUkazkovychKnih = 1000000;
inline constexpr int nVychoziPocetUkazkovychKnih = 500;

// Fills an empty database with a sample Czech library of nKnih books: categories (one of
// them removed), books with and without their optional values and keywords, clients with and
// without extended data (one removed), loans returned in the past under return numbers, open
// loans (some overdue on dnes), a few discarded books, and the counters to match. The same
// arguments always give the same data. Runs in one transaction.
void NaplnUkazkovouKnihovnu(CDatabaze& db, int nKnih, const QDate& dnes);
