/*
 * Keeps a small table in its own QStandardItemModel and sorts it through the cells' operator<.
 * Bunka makes the cells, with or without a numeric key, VlozRadek hands them to the model, and
 * SeradPodle sorts on request. NastavZahlavi has to come first: it sets up the columns and the
 * alignment list that the other methods index and measure by.
 */
#include "desk/RazenySeznam.h"

#include "desk/RazeniSeznamu.h"

#include <QCollator>
#include <QStandardItemModel>

namespace {

// Kept far above Qt::UserRole, clear of the low roles that CSeznamPripravenychKnih puts on the
// same cells.
constexpr int nRoleKlice = Qt::UserRole + 1000;

class CBunka : public QStandardItem {
public:
    explicit CBunka(const QString& strText)
        : QStandardItem(strText) {
        setEditable(false);
    }

    // Without this a cloned cell would be a plain QStandardItem and lose the comparison below.
    QStandardItem* clone() const override { return new CBunka(*this); }

    // Keys count only when both cells have one, otherwise the texts decide. With keys 9 sorts
    // before 10; as plain texts "10" would come first.
    bool operator<(const QStandardItem& jina) const override {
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
    : CSeznam(pParent)
    , m_pModel(new QStandardItemModel(this)) {
    setModel(m_pModel);
}

void CRazenySeznam::NastavZahlavi(const QStringList& zahlavi) {
    m_pModel->clear();
    m_zarovnani = QList<Qt::Alignment>(zahlavi.size(), Qt::AlignLeft);
    m_pModel->setColumnCount(static_cast<int>(zahlavi.size()));
    m_pModel->setHorizontalHeaderLabels(zahlavi);
}

// nSloupec must be an existing column, as the alignment list is indexed directly.
void CRazenySeznam::ZarovnejSloupec(int nSloupec, Qt::Alignment zarovnani) {
    m_zarovnani[nSloupec] = zarovnani;
    m_pModel->setHeaderData(nSloupec, Qt::Horizontal,
                            QVariant::fromValue(zarovnani | Qt::AlignVCenter),
                            Qt::TextAlignmentRole);
}

QStandardItem* CRazenySeznam::Bunka(const QString& strText) {
    return new CBunka(strText);
}

QStandardItem* CRazenySeznam::Bunka(const QString& strText, qint64 nKlic) {
    auto* pBunka = new CBunka(strText);
    pBunka->setData(nKlic, nRoleKlice);
    return pBunka;
}

void CRazenySeznam::VlozRadek(int nRadek, const QList<QStandardItem*>& bunky) {
    // Alignment is applied while a row goes in, so rows already present keep theirs.
    for (qsizetype i = 0; i < bunky.size() && i < m_zarovnani.size(); ++i) {
        if (bunky.at(i) != nullptr && m_zarovnani.at(i) != Qt::AlignLeft) {
            bunky.at(i)->setTextAlignment(m_zarovnani.at(i) | Qt::AlignVCenter);
        }
    }
    m_pModel->insertRow(nRadek, bunky);
}

void CRazenySeznam::OdeberRadek(int nRadek) {
    m_pModel->removeRow(nRadek);
}

void CRazenySeznam::Vyprazdni() {
    // Drops the rows but keeps the headings, which clear() would remove as well.
    m_pModel->setRowCount(0);
}

QStandardItem* CRazenySeznam::Polozka(int nRadek, int nSloupec) const {
    return m_pModel->item(nRadek, nSloupec);
}

QString CRazenySeznam::Text(int nRadek, int nSloupec) const {
    const QStandardItem* pBunka = Polozka(nRadek, nSloupec);
    return pBunka == nullptr ? QString() : pBunka->text();
}

void CRazenySeznam::SeradPodle(int nSloupec) {
    m_pModel->sort(nSloupec, Qt::AscendingOrder);
}
