#pragma once

#include "jet/ZdrojTabulek.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Rows of one table copied so far, of all its rows.
using FPrubehPrevodu =
    std::function<void(const QString& strTabulka, qint64 nHotovo, qint64 nCelkem)>;

struct SPrevedenaTabulka {
    QString strJmeno;
    qint64 nRadku = 0;
    // Values the source held as NULL, stored as the column's empty value.
    qint64 nNull = 0;
};

struct SVysledekPrevodu {
    QList<SPrevedenaTabulka> tabulky;
    // What the copy had to take otherwise than it came (a price that was no number, a table
    // with more rows than its header said), then the breaches of the integrity check of the
    // made database; one line each.
    QStringList poruseni;
};

// Takes a database of the earlier platform over into the SQLite form: the six tables with
// every column by name (letter case aside, as the Jet engine compares names) and type, each
// row as it was, identifiers and the IDS row included. The data are not repaired: what breaks
// an invariant is copied and reported. NULL becomes the column's empty value (counted), a
// Single that is no number (NaN) becomes 0 (reported). A table that reads fewer rows than its
// header counts is refused.
class CPrevodJet {
public:
    // Compares the source's tables and columns with the six tables.
    explicit CPrevodJet(const CZdrojTabulek& zdroj);

    // A missing table or column, or a column of another type, one line each; the source can be
    // taken over only when there is none.
    const QStringList& Chyby() const { return m_chyby; }
    // Tables and columns of the source that the program has no place for and leaves behind.
    const QStringList& Navic() const { return m_navic; }

    // Makes strCil as `tesmar-db init` does (an existing file is refused, never overwritten),
    // copies every row in one transaction and runs the integrity check. Throws CChybaJet when
    // the source fails or has Chyby(), CDatabazovaChyba when the target does; then no file is
    // left at strCil.
    SVysledekPrevodu Proved(const QString& strCil, const FPrubehPrevodu& fnPrubeh = {}) const;

private:
    const CZdrojTabulek& m_zdroj;
    // The source's own spelling of each table of the program, in the order of PopisTabulek().
    QStringList m_jmenaTabulek;
    QList<QStringList> m_jmenaSloupcu;
    QStringList m_chyby;
    QStringList m_navic;
};
