#include "desk/RazenySeznam.h"

#include <QCollator>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace {

constexpr int nRoleKlice = Qt::UserRole + 1000;

QString TypickaHodnota(CRazenySeznam::EObsah eObsah) {
    switch (eObsah) {
    case CRazenySeznam::EObsah::Kod:
        return QStringLiteral("KN0123");
    case CRazenySeznam::EObsah::Datum:
        return QStringLiteral(" 17. 1.2027");
    case CRazenySeznam::EObsah::Cislo:
        return QStringLiteral("888");
    case CRazenySeznam::EObsah::Text:
        break;
    }
    return {};
}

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

void CRazenySeznam::NastavSirkySloupcu(std::initializer_list<SSloupec> sloupce) {
    setColumnCount(std::max(columnCount(), static_cast<int>(sloupce.size())));
    int nSloupec = 0;
    int nCelkem = 0;
    for (const SSloupec& sloupec : sloupce) {
        int nSirka = std::max(sloupec.nSirka, horizontalHeader()->sectionSizeHint(nSloupec));
        if (sloupec.eObsah != EObsah::Text) {
            nSirka = std::max(nSirka, SirkaBunky(TypickaHodnota(sloupec.eObsah)));
        }
        setColumnWidth(nSloupec++, nSirka);
        nCelkem += nSirka;
    }
    setMinimumWidth(nCelkem + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
}

int CRazenySeznam::SirkaBunky(const QString& strText) const {
    QStyleOptionViewItem volby;
    initViewItemOption(&volby);
    volby.features |= QStyleOptionViewItem::HasDisplay;
    volby.text = strText;
    const int nMrizka = showGrid() ? 1 : 0;
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &volby, QSize(), this).width() +
           nMrizka;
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
