#include "reports/SeznamProtokolu.h"

#include <QCollator>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>

namespace {

class CPolozka : public QTableWidgetItem {
public:
    CPolozka(const QString& strText, CSeznamProtokolu::ERazeni razeni, qint64 nKlic)
        : QTableWidgetItem(strText)
        , m_razeni(razeni)
        , m_nKlic(nKlic) {}

    bool operator<(const QTableWidgetItem& jina) const override {
        const auto& druha = static_cast<const CPolozka&>(jina);
        if (m_razeni == CSeznamProtokolu::ERazeni::Cislo) {
            return m_nKlic < druha.m_nKlic;
        }
        static const QCollator razeni{QLocale(QLocale::Czech)};
        return razeni.compare(text(), druha.text()) < 0;
    }

private:
    CSeznamProtokolu::ERazeni m_razeni;
    qint64 m_nKlic;
};

} // namespace

CSeznamProtokolu::CSeznamProtokolu(QWidget* pParent)
    : QTableWidget(pParent) {
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int nSloupec) { sortItems(nSloupec, Qt::AscendingOrder); });
}

void CSeznamProtokolu::NastavSloupce(const QList<SSloupec>& sloupce) {
    m_sloupce = sloupce;
    setColumnCount(static_cast<int>(sloupce.size()));
    int nCelkem = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int i = 0; i < sloupce.size(); ++i) {
        auto* pNadpis = new QTableWidgetItem(sloupce.at(i).strNazev);
        pNadpis->setTextAlignment(sloupce.at(i).zarovnani | Qt::AlignVCenter);
        setHorizontalHeaderItem(i, pNadpis);
        // The widths were set for a smaller dialog font: a heading is never cut.
        const int nNadpis =
            horizontalHeader()->fontMetrics().horizontalAdvance(sloupce.at(i).strNazev) + 16;
        setColumnWidth(i, qMax(sloupce.at(i).nSirka, nNadpis));
        nCelkem += columnWidth(i);
    }
    // Every column in view without scrolling sideways.
    setMinimumWidth(qMax(minimumWidth(), nCelkem));
}

void CSeznamProtokolu::PridejRadek(const QList<SBunka>& bunky, qint32 nData) {
    const int nRadek = rowCount();
    insertRow(nRadek);
    for (int i = 0; i < m_sloupce.size(); ++i) {
        const SBunka bunka = bunky.value(i);
        auto* pPolozka = new CPolozka(bunka.strText, m_sloupce.at(i).razeni, bunka.nKlic);
        pPolozka->setTextAlignment(m_sloupce.at(i).zarovnani | Qt::AlignVCenter);
        if (i == 0) {
            pPolozka->setData(Qt::UserRole, nData);
        }
        setItem(nRadek, i, pPolozka);
    }
}

void CSeznamProtokolu::Vyprazdni() {
    clearContents();
    setRowCount(0);
}

qint32 CSeznamProtokolu::Data(int nRadek) const {
    const QTableWidgetItem* pPolozka = item(nRadek, 0);
    return pPolozka == nullptr ? -1 : pPolozka->data(Qt::UserRole).toInt();
}

int CSeznamProtokolu::VybranyRadek() const {
    const QModelIndexList vybrane = selectionModel()->selectedRows();
    return vybrane.isEmpty() ? -1 : vybrane.first().row();
}
