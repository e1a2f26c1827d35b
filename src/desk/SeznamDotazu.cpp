/*
 * Joins the table view to its own CModelDotazu and leaves column widths to CVzhledSeznamu.
 */
#include "desk/SeznamDotazu.h"

#include <QItemSelectionModel>

CSeznamDotazu::CSeznamDotazu(QWidget* pParent)
    : QTableView(pParent)
    , m_pModel(new CModelDotazu(this)) {
    setModel(m_pModel);
    m_pVzhled = new CVzhledSeznamu(this);
}

void CSeznamDotazu::NastavSirkySloupcu(std::initializer_list<SSloupec> sloupce) {
    m_pVzhled->NastavSirkySloupcu(sloupce);
}

int CSeznamDotazu::VybranyRadek() const {
    const QModelIndexList vybrane = selectionModel()->selectedRows();
    return vybrane.isEmpty() ? -1 : vybrane.front().row();
}

void CSeznamDotazu::VyberRadek(int nRadek) {
    // The current index moves first, so the keyboard continues from this row; the explicit select
    // then replaces any earlier selection with the whole row.
    setCurrentIndex(m_pModel->index(nRadek, 0));
    selectionModel()->select(m_pModel->index(nRadek, 0),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
