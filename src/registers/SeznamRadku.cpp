/*
 * Supplies a table view with rows held in memory and keeps the view in step with changes to them.
 * Reads go through data() and headerData(), while Nastav(), VlozNahoru() and Odeber() wrap their
 * changes of m_radky in the matching begin and end calls. sort() physically reorders m_radky, so a
 * row number is valid only until the next sort, insertion, removal or replacement.
 */
#include "registers/SeznamRadku.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>

CSeznamRadku::CSeznamRadku(const QStringList& zahlavi, QObject* pParent)
    : QAbstractTableModel(pParent)
    , m_zahlavi(zahlavi) {}

int CSeznamRadku::rowCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : static_cast<int>(m_radky.size());
}

int CSeznamRadku::columnCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : static_cast<int>(m_zahlavi.size());
}

// The tooltip repeats the cell's text, which makes a text cut off by a narrow column readable. A
// row with fewer texts than columns yields an empty string for the rest.
QVariant CSeznamRadku::data(const QModelIndex& index, int nRole) const {
    if (!index.isValid() || index.row() >= m_radky.size() ||
        (nRole != Qt::DisplayRole && nRole != Qt::ToolTipRole)) {
        return {};
    }
    return m_radky.at(index.row()).texty.value(index.column());
}

QVariant CSeznamRadku::headerData(int nSekce, Qt::Orientation orientace, int nRole) const {
    if (orientace == Qt::Horizontal && nRole == Qt::DisplayRole) {
        return m_zahlavi.value(nSekce);
    }
    return QAbstractTableModel::headerData(nSekce, orientace, nRole);
}

void CSeznamRadku::sort(int nSloupec, Qt::SortOrder) {
    if (nSloupec < 0 || nSloupec >= m_zahlavi.size()) {
        return;
    }
    // This signal must precede any reordering, as views save their selection and current row as
    // persistent indexes in response; those are collected right after it.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList stare = persistentIndexList();
    QList<int> poradi(m_radky.size());
    std::iota(poradi.begin(), poradi.end(), 0);
    QCollator razeni{QLocale(QLocale::Czech)};
    razeni.setCaseSensitivity(Qt::CaseSensitive);
    // The sort works on row numbers and leaves m_radky untouched while comparing. Being stable, it
    // keeps rows with equal texts in their former order, so sorting by one column and then another
    // groups the second by the first.
    std::stable_sort(poradi.begin(), poradi.end(), [&](int a, int b) {
        return razeni.compare(m_radky.at(a).texty.value(nSloupec),
                              m_radky.at(b).texty.value(nSloupec)) < 0;
    });
    QList<SRadek> serazene;
    serazene.reserve(m_radky.size());
    QList<int> novyRadek(m_radky.size());
    for (int i = 0; i < poradi.size(); ++i) {
        serazene.append(std::move(m_radky[poradi.at(i)]));
        // This is the inverse of poradi. For the texts C, A, B, poradi is 1, 2, 0 and novyRadek
        // becomes 2, 0, 1, so an index on C moves from row 0 to row 2.
        novyRadek[poradi.at(i)] = i;
    }
    m_radky = std::move(serazene);
    QModelIndexList nove;
    nove.reserve(stare.size());
    for (const QModelIndex& index : stare) {
        nove.append(this->index(novyRadek.at(index.row()), index.column()));
    }
    changePersistentIndexList(stare, nove);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void CSeznamRadku::Vymaz() {
    Nastav({});
}

void CSeznamRadku::Nastav(QList<SRadek> radky) {
    beginResetModel();
    m_radky = std::move(radky);
    endResetModel();
}

void CSeznamRadku::VlozNahoru(const SRadek& radek) {
    beginInsertRows({}, 0, 0);
    m_radky.prepend(radek);
    endInsertRows();
}

CSeznamRadku::SRadek CSeznamRadku::Odeber(int nRadek) {
    // The row must exist, because takeAt() does not handle a number out of range.
    beginRemoveRows({}, nRadek, nRadek);
    SRadek radek = m_radky.takeAt(nRadek);
    endRemoveRows();
    return radek;
}
