#pragma once

#include "seznamy/PozadavekSeznamu.h"
#include "seznamy/SloupecSeznamu.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <span>
#include <vector>

// One row as the list shows it.
struct SRadekSeznamu {
    QStringList texty; // one per column
    // Per column of a value kind, the value it sorts by: a date number, a number, a price; an
    // invalid value (or none, the list being shorter) sorts first.
    QVariantList hodnoty;
    // What the row stands for to the list's owner: a book's identifier, a loan number.
    QVariant data;
};

// What a list shows of each row: the table the rows are read from (for a table's source), the
// columns, and an expression read with each row for its owner (empty for none).
struct SObsahSeznamu {
    QString strTabulka;
    QList<SSloupecSeznamu> sloupce;
    QString strData;
};

// Where the rows of a list come from: a table of the database (CZdrojTabulky) or rows the
// owner holds in memory (CZdrojVPameti). A row is known by its key; the list keeps the keys in
// its order and asks the source for everything else.
class CZdrojRadku {
public:
    virtual ~CZdrojRadku() = default;

    // The keys of the rows the request selects, in its order (not yet reversed).
    virtual std::vector<qint64> Vyber(const SPozadavekSeznamu& pozadavek) = 0;
    // The row itself when the source holds it; nullptr when it is read (Nacti) instead.
    virtual const SRadekSeznamu* Drzeny(qint64 nKlic) const = 0;
    // The rows of the keys, in the keys' order; a key with no row gives a row of empty texts.
    virtual void Nacti(const SObsahSeznamu& obsah, std::span<const qint64> klice,
                       std::vector<SRadekSeznamu>& radky) = 0;
    // The positions into klice in ascending order of the column, rows of equal values in the
    // order they have.
    virtual std::vector<int> Serad(const SObsahSeznamu& obsah, const std::vector<qint64>& klice,
                                   int nSloupec) = 0;
    // The keys among klice, in their order, whose row contains the text in one of the columns,
    // letter case ignored, every character standing for itself.
    virtual std::vector<qint64> Obsahujici(const SObsahSeznamu& obsah,
                                           const std::vector<qint64>& klice,
                                           const QList<int>& sloupce, const QString& strText) = 0;
    // Gives back what a pass over many rows left behind; called when a list is filled, sorted,
    // narrowed or emptied.
    virtual void Uvolni() {}
};
