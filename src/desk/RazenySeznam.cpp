#include "desk/RazenySeznam.h"

#include <QCollator>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int nRoleKlice = Qt::UserRole + 1000;

const QCollator& CeskeRazeni() {
    static const QCollator razeni(QLocale(QLocale::Czech));
    return razeni;
}

class CBunka : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;

    QTableWidgetItem* clone() const override { return new CBunka(*this); }

    bool operator<(const QTableWidgetItem& jina) const override {
        const QVariant klic = data(nRoleKlice);
        const QVariant jinyKlic = jina.data(nRoleKlice);
        if (klic.isValid() && jinyKlic.isValid()) {
            return klic.toLongLong() < jinyKlic.toLongLong();
        }
        return CeskeRazeni().compare(text(), jina.text()) < 0;
    }
};

} // namespace

CRazenySeznam::CRazenySeznam(QWidget* pParent)
    : QTableWidget(pParent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CRazenySeznam::SeradPodle);
}

void CRazenySeznam::NastavSirkySloupcu(std::initializer_list<int> sirky) {
    setColumnCount(std::max(columnCount(), static_cast<int>(sirky.size())));
    int nSloupec = 0;
    int nCelkem = 0;
    // A font wider than the one the widths were chosen for would clip the headings: those
    // columns grow to their heading.
    for (int nSirka : sirky) {
        const int nSkutecna = std::max(nSirka, horizontalHeader()->sectionSizeHint(nSloupec));
        setColumnWidth(nSloupec++, nSkutecna);
        nCelkem += nSkutecna;
    }
    setMinimumWidth(nCelkem + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
}

QTableWidgetItem* CRazenySeznam::Bunka(const QString& strText) {
    return new CBunka(strText);
}

QTableWidgetItem* CRazenySeznam::Bunka(const QString& strText, qint64 nKlic) {
    auto* pBunka = new CBunka(strText);
    pBunka->setData(nRoleKlice, nKlic);
    return pBunka;
}

void CRazenySeznam::SeradPodle(int nSloupec) {
    sortItems(nSloupec, Qt::AscendingOrder);
}

int CRazenySeznam::VybranyRadek() const {
    const QModelIndexList vybrane = selectionModel()->selectedRows();
    return vybrane.isEmpty() ? -1 : vybrane.front().row();
}

void CRazenySeznam::VyberRadek(int nRadek) {
    setCurrentCell(nRadek, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
