#pragma once

#include "jet/ZdrojTabulek.h"

#include <QList>
#include <QString>
#include <QVariantList>

// Tables held in memory, given row by row: the importer's source where no Jet file is at
// hand, as in the tests and the benchmarks, which cannot write one.
class CPametovyZdroj : public CZdrojTabulek {
public:
    void PridejTabulku(const QString& strJmeno, const QList<SSloupecZdroje>& sloupce);
    // The values in the table's column order, typed as CCteniTabulky gives them; a row of
    // another length is refused.
    void PridejRadek(const QString& strTabulka, const QVariantList& radek);

    QStringList Tabulky() const override;
    QList<SSloupecZdroje> Sloupce(const QString& strTabulka) const override;
    std::unique_ptr<CCteniTabulky> Cti(const QString& strTabulka,
                                       const QStringList& sloupce) const override;

private:
    struct STabulkaZdroje {
        QString strJmeno;
        QList<SSloupecZdroje> sloupce;
        QList<QVariantList> radky;
    };
    const STabulkaZdroje& Tabulka(const QString& strJmeno) const;

    QList<STabulkaZdroje> m_tabulky;
};
