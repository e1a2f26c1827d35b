/*
 * Collects books for one operation, storing each book's id, sequence number and page data in the
 * first cell of its row. Because the data travel with the cell, sorting or removing rows needs no
 * parallel list kept in step. DataVPoradiPridani restores the order of adding from the sequence
 * numbers, and ZobrazDetail opens the details by the stored id once NastavSluzby has supplied the
 * services.
 */
#include "desk/SeznamPripravenychKnih.h"

#include "catalogue/DlgDetailKnihy.h"

#include <QStandardItem>
#include <algorithm>

namespace {

// The first cell of a row carries the row's book, its place in the order of adding and the
// page's data.
constexpr int nRoleIdKnihy = Qt::UserRole + 1;
constexpr int nRolePoradi = Qt::UserRole + 2;
constexpr int nRoleData = Qt::UserRole + 3;

} // namespace

CSeznamPripravenychKnih::CSeznamPripravenychKnih(QWidget* pParent)
    : CRazenySeznam(pParent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    PotvrzujEnterem(true);
    connect(this, &CSeznam::RadekPotvrzen, this, &CSeznamPripravenychKnih::ZobrazDetail);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { ZobrazDetail(index.row()); });
}

void CSeznamPripravenychKnih::VlozRadek(qint32 nIdKnihy, const QVariant& data,
                                        std::vector<std::unique_ptr<QStandardItem>> bunky) {
    // At least one non-null cell is required, as the first one carries the row's data.
    QStandardItem& prvni = *bunky.front();
    prvni.setData(nIdKnihy, nRoleIdKnihy);
    // The counter is not turned back when rows are removed, so a later book still gets a higher
    // number than those listed.
    prvni.setData(++m_nPoradi, nRolePoradi);
    prvni.setData(data, nRoleData);
    QList<QStandardItem*> radek;
    radek.reserve(static_cast<qsizetype>(bunky.size()));
    for (std::unique_ptr<QStandardItem>& pBunka : bunky) {
        // Ownership leaves the unique_ptr here; the model owns the cells once the row is inserted.
        radek.append(pBunka.release());
    }
    CRazenySeznam::VlozRadek(0, radek);
}

bool CSeznamPripravenychKnih::ObsahujeKnihu(qint32 nIdKnihy) const {
    for (int nRadek = 0; nRadek < PocetRadku(); ++nRadek) {
        if (Polozka(nRadek, 0)->data(nRoleIdKnihy).toInt() == nIdKnihy) {
            return true;
        }
    }
    return false;
}

bool CSeznamPripravenychKnih::OdeberVybrane() {
    const QList<int> radky = VybraneRadky();
    // From the bottom up, so the rows still to go keep their numbers.
    for (auto it = radky.crbegin(); it != radky.crend(); ++it) {
        OdeberRadek(*it);
    }
    return !radky.isEmpty();
}

QVariantList CSeznamPripravenychKnih::DataVPoradiPridani() const {
    QList<const QStandardItem*> prvni;
    for (int nRadek = 0; nRadek < PocetRadku(); ++nRadek) {
        prvni.append(Polozka(nRadek, 0));
    }
    // Row positions cannot serve here, since new rows go to the top and the list may be sorted.
    // Books added as 1, 2, 3 stand as 3, 2, 1 and come out as 1, 2, 3.
    std::sort(prvni.begin(), prvni.end(), [](const QStandardItem* a, const QStandardItem* b) {
        return a->data(nRolePoradi).toInt() < b->data(nRolePoradi).toInt();
    });
    QVariantList data;
    for (const QStandardItem* pBunka : std::as_const(prvni)) {
        data.append(pBunka->data(nRoleData));
    }
    return data;
}

void CSeznamPripravenychKnih::ZobrazDetail(int nRadek) {
    const QStandardItem* pPrvni = Polozka(nRadek, 0);
    // A row number outside the list gives no cell, and the dialog cannot be built without the
    // services.
    if (pPrvni == nullptr || m_pSluzby == nullptr) {
        return;
    }
    CDlgDetailKnihy dialog(*m_pSluzby, this);
    dialog.m_nIdKnihy = pPrvni->data(nRoleIdKnihy).toInt();
    dialog.exec();
    // Returns the focus to the list after the dialog closes, so work by keyboard can go on.
    setFocus();
}
