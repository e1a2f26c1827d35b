/*
 * Shows a CSeznamRadku as a table of whole rows and translates between the selection and row
 * numbers. The constructor sets the look and connects heading clicks to the model's sort();
 * NastavSloupce() then creates the model. The methods for rows and selection, and Seznam(), need
 * that model, so NastavSloupce() has to come before them.
 */
#include "registers/TabulkaRadku.h"

#include "registers/SeznamRadku.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QScrollBar>
#include <algorithm>

CTabulkaRadku::CTabulkaRadku(QWidget* pParent)
    : QTableView(pParent) {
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
    // The lambda reads m_pSeznam at the moment of the click, so it can be connected here while the
    // pointer is still null.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int nSloupec) { m_pSeznam->sort(nSloupec); });
}

void CTabulkaRadku::NastavSloupce(const QStringList& zahlavi, const QList<int>& sirky, bool bVice) {
    m_pSeznam = new CSeznamRadku(zahlavi, this);
    // The model has to be set before the widths, since the header has no sections to measure or
    // resize until then.
    setModel(m_pSeznam);
    setSelectionMode(bVice ? QAbstractItemView::ExtendedSelection
                           : QAbstractItemView::SingleSelection);
    int nCelkem = 0;
    for (int nSloupec = 0; nSloupec < sirky.size(); ++nSloupec) {
        // The larger value wins: a requested width of 40 with a heading that needs 55 gives 55.
        const int nSirka =
            std::max(sirky.at(nSloupec), horizontalHeader()->sectionSizeHint(nSloupec));
        setColumnWidth(nSloupec, nSirka);
        nCelkem += nSirka;
    }
    // Leaves room for all columns beside a vertical scroll bar. Columns of 100 and 60, a bar of 17
    // and a frame of 1 give 160 + 17 + 2 = 179.
    setMinimumWidth(nCelkem + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
}

QList<int> CTabulkaRadku::VybraneRadky() const {
    QList<int> radky;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        radky.append(index.row());
    }
    // The selection model does not promise rows in table order, hence the sort. VybranyRadek()
    // relies on it to return the topmost row when several are selected.
    std::sort(radky.begin(), radky.end());
    return radky;
}

int CTabulkaRadku::VybranyRadek() const {
    const QList<int> radky = VybraneRadky();
    return radky.isEmpty() ? -1 : radky.front();
}

void CTabulkaRadku::VyberRadek(int nRadek) {
    selectionModel()->setCurrentIndex(m_pSeznam->index(nRadek, 0),
                                      QItemSelectionModel::ClearAndSelect |
                                          QItemSelectionModel::Rows);
}

void CTabulkaRadku::VyberVse() {
    selectAll();
}

void CTabulkaRadku::InvertujVyber() {
    const int nRadku = m_pSeznam->rowCount();
    // An empty table has no last row from which to build the range below.
    if (nRadku == 0) {
        return;
    }
    const QItemSelection vse(m_pSeznam->index(0, 0),
                             m_pSeznam->index(nRadku - 1, m_pSeznam->columnCount() - 1));
    // With five rows of which 1 and 3 are selected, the toggle leaves 0, 2 and 4. The range spans
    // every column because selectedRows() reports only rows selected in full.
    selectionModel()->select(vse, QItemSelectionModel::Toggle);
}
