#include "desk/SeznamPripravenychKnih.h"

#include "catalogue/DlgDetailKnihy.h"

#include <QKeyEvent>
#include <algorithm>
#include <functional>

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
    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this](int nRadek) { ZobrazDetail(nRadek); });
}

void CSeznamPripravenychKnih::VlozRadek(qint32 nIdKnihy, const QVariant& data,
                                        std::vector<std::unique_ptr<QTableWidgetItem>> bunky) {
    QTableWidgetItem& prvni = *bunky.front();
    prvni.setData(nRoleIdKnihy, nIdKnihy);
    prvni.setData(nRolePoradi, ++m_nPoradi);
    prvni.setData(nRoleData, data);
    insertRow(0);
    for (int nSloupec = 0; nSloupec < static_cast<int>(bunky.size()); ++nSloupec) {
        setItem(0, nSloupec, bunky[nSloupec].release());
    }
}

bool CSeznamPripravenychKnih::ObsahujeKnihu(qint32 nIdKnihy) const {
    for (int nRadek = 0; nRadek < rowCount(); ++nRadek) {
        if (item(nRadek, 0)->data(nRoleIdKnihy).toInt() == nIdKnihy) {
            return true;
        }
    }
    return false;
}

bool CSeznamPripravenychKnih::OdeberVybrane() {
    QList<int> radky;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        radky.append(index.row());
    }
    if (radky.isEmpty()) {
        return false;
    }
    std::sort(radky.begin(), radky.end(), std::greater<>());
    for (int nRadek : radky) {
        removeRow(nRadek);
    }
    return true;
}

QVariantList CSeznamPripravenychKnih::DataVPoradiPridani() const {
    QList<const QTableWidgetItem*> prvni;
    for (int nRadek = 0; nRadek < rowCount(); ++nRadek) {
        prvni.append(item(nRadek, 0));
    }
    std::sort(prvni.begin(), prvni.end(), [](const QTableWidgetItem* a, const QTableWidgetItem* b) {
        return a->data(nRolePoradi).toInt() < b->data(nRolePoradi).toInt();
    });
    QVariantList data;
    for (const QTableWidgetItem* pBunka : prvni) {
        data.append(pBunka->data(nRoleData));
    }
    return data;
}

void CSeznamPripravenychKnih::ZobrazDetail(int nRadek) {
    const QTableWidgetItem* pPrvni = item(nRadek, 0);
    if (pPrvni == nullptr) {
        return;
    }
    CDlgDetailKnihy dialog(this);
    dialog.m_nIdKnihy = pPrvni->data(nRoleIdKnihy).toInt();
    dialog.exec();
    setFocus();
}

// Enter is the list's own: it shows the current row's book when that row is selected.
void CSeznamPripravenychKnih::keyPressEvent(QKeyEvent* pUdalost) {
    if (pUdalost->key() != Qt::Key_Return && pUdalost->key() != Qt::Key_Enter) {
        CRazenySeznam::keyPressEvent(pUdalost);
        return;
    }
    const int nRadek = currentRow();
    if (nRadek >= 0 && item(nRadek, 0)->isSelected()) {
        ZobrazDetail(nRadek);
    }
}
