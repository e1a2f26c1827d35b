#include "desk/RazenySeznam.h"

#include "desk/RazeniSeznamu.h"

#include <QCollator>
#include <algorithm>

namespace {

constexpr int nRoleKlice = Qt::UserRole + 1000;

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
        return RazeniSeznamu().compare(text(), jina.text()) < 0;
    }
};

} // namespace

CRazenySeznam::CRazenySeznam(QWidget* pParent)
    : QTableWidget(pParent)
    , m_pVzhled(new CVzhledSeznamu(this)) {}

void CRazenySeznam::NastavSirkySloupcu(std::initializer_list<SSloupec> sloupce) {
    setColumnCount(std::max(columnCount(), static_cast<int>(sloupce.size())));
    m_pVzhled->NastavSirkySloupcu(sloupce);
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
