#pragma once

#include "data/Schema.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>

// A column as a table source holds it: its type when it is one of the four the record sets
// exchange, else none, and in both cases the source's own name of the type, for messages.
struct SSloupecZdroje {
    QString strJmeno;
    std::optional<ETypSloupce> typ;
    QString strNazevTypu;
};

// The rows of one table, read once from the first to the last. Each row holds the asked
// columns in the asked order: qint32 for Long, QString for Text, bool for Bool, float for
// Single, and an invalid QVariant where the source holds NULL (also a NULL text, which is
// not an empty one).
class CCteniTabulky {
public:
    virtual ~CCteniTabulky() = default;
    // The number of rows the table says it holds: a Jet table's header may be off, so the
    // rows read are what counts.
    virtual qint64 PocetRadku() const = 0;
    // The next row into radek; false after the last one. Throws CChybaJet when it cannot read.
    virtual bool Dalsi(QVariantList& radek) = 0;
};

// Tables with typed columns: a Jet file, or tables held in memory. Failures throw CChybaJet.
class CZdrojTabulek {
public:
    virtual ~CZdrojTabulek() = default;
    virtual QStringList Tabulky() const = 0;
    virtual QList<SSloupecZdroje> Sloupce(const QString& strTabulka) const = 0;
    // The columns must be of the table and each of one of the four types; any other is refused
    // by its name and its type's name.
    virtual std::unique_ptr<CCteniTabulky> Cti(const QString& strTabulka,
                                               const QStringList& sloupce) const = 0;
};
