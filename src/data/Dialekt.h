#pragma once

#include <QString>

// What the program's SQL must write differently on each engine. Everything else it writes is
// common to them: "?" placeholders, IN (subquery), EXISTS, ORDER BY ... DESC, TRUE.
class CDialekt {
public:
    virtual ~CDialekt() = default;

    // A text expression compared and ordered as the program does (Czech order, letter case
    // ignored: Č = č, "ch" after "h"). Text columns already are; this is for anything else.
    virtual QString Cesky(const QString& strVyraz) const = 0;
    // The condition that the text column contains what the pattern bound to its "?" matches;
    // the pattern is made by VzorLike, with letter case ignored as in Cesky.
    virtual QString Obsahuje(const QString& strSloupec) const = 0;
    // A Bool column as a condition, and its negation.
    virtual QString Je(const QString& strSloupec) const = 0;
    virtual QString Neni(const QString& strSloupec) const = 0;
    // The column that identifies a row of any of the six tables, in the order the rows were
    // added; the record sets never exchange it.
    virtual QString KlicRadku() const = 0;
    // What an INSERT ends with to give back the new row's key as its one result column.
    QString VratKlic() const { return QStringLiteral("RETURNING ") + KlicRadku(); }
};
