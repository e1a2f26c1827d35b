#pragma once

#include "desk/RazenySeznam.h"

#include <QList>
#include <QVariant>
#include <memory>
#include <vector>

class CSluzby;

// The books a desk page collects for one operation: each new row goes to the top and carries
// its book and the page's data for it. Several rows can be selected; Enter or a double click
// on a row shows the book's details.
class CSeznamPripravenychKnih : public CRazenySeznam {
    Q_OBJECT
public:
    explicit CSeznamPripravenychKnih(QWidget* pParent = nullptr);

    // The services the details dialog opens with, handed by the page right after its form is
    // set up; without them a row shows no details.
    void NastavSluzby(CSluzby& sluzby) { m_pSluzby = &sluzby; }

    // Takes the cells, in column order, as the new top row.
    void VlozRadek(qint32 nIdKnihy, const QVariant& data,
                   std::vector<std::unique_ptr<QStandardItem>> bunky);
    bool ObsahujeKnihu(qint32 nIdKnihy) const;
    // False when no row is selected.
    bool OdeberVybrane();

    // The rows' data in the order the books were added, whatever the list's sorting.
    template <typename TRadek>
    QList<TRadek> RadkyVPoradiPridani() const {
        QList<TRadek> radky;
        for (const QVariant& data : DataVPoradiPridani()) {
            radky.append(data.value<TRadek>());
        }
        return radky;
    }

private:
    QVariantList DataVPoradiPridani() const;
    void ZobrazDetail(int nRadek);

    CSluzby* m_pSluzby = nullptr;
    // Numbers the rows as they are added.
    int m_nPoradi = 0;
};
