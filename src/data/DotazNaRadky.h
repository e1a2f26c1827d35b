#pragma once

#include <QString>

// A query that selects whole rows of one table ("SELECT * FROM KNIHY WHERE ... ORDER BY ...",
// or "SELECT KNIHY.* FROM KNIHY, ..."), rewritten to select only the table's row key (the
// column strKlic, CDialekt::KlicRadku), in the same order: record sets and lists keep those and
// read the rows when they need them. The rewriting is remembered per text, so a query run once per
// row costs it once. Throws CDatabazovaChyba for a query of another form.
QString DotazNaRadky(const QString& strSQL, const QString& strTabulka, const QString& strKlic);
