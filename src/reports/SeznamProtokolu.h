#pragma once

#include "desk/RazenySeznam.h"
#include "reports/TextyProtokolu.h"

#include <QList>
#include <QString>

// The list of the protocol choice dialogs, one whole row selected. A click on a column heading
// sorts ascending by that column: text and code columns in Czech order, number and date
// columns by their value.
class CSeznamProtokolu : public CRazenySeznam {
    Q_OBJECT
public:
    struct SSloupecProtokolu {
        QString strNazev;
        int nSirka;
        EObsah eObsah;
        Qt::Alignment zarovnani = Qt::AlignLeft;
    };
    // A cell: its text and, in a number or date column, the value it sorts by.
    using SBunka = SBunkaProtokolu;

    explicit CSeznamProtokolu(QWidget* pParent = nullptr);

    void NastavSloupce(const QList<SSloupecProtokolu>& sloupce);
    // Appends a row carrying nData (a book identifier, a loan or return number).
    void PridejRadek(const QList<SBunka>& bunky, qint32 nData);
    qint32 Data(int nRadek) const;

private:
    QList<EObsah> m_obsahy;
};
