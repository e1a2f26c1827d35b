#include "desk/SeznamKlicovychSlov.h"

#include "common/Zpravy.h"
#include "controls/KontrolaZnaku.h"
#include "controls/ZREdit.h"
#include "desk/RazenySeznam.h"

#include <QItemSelectionModel>

#include <algorithm>
#include <functional>

namespace {

int ChybaSlova(const CRazenySeznam& seznam, const QString& strSlovo) {
    if (strSlovo.isEmpty()) {
        return 29;
    }
    if (strSlovo.contains(u'~')) {
        return 44;
    }
    for (int nRadek = 0; nRadek < seznam.rowCount(); ++nRadek) {
        if (seznam.item(nRadek, 0)->text().compare(strSlovo, Qt::CaseInsensitive) == 0) {
            return 39;
        }
    }
    return 0;
}

} // namespace

bool PridejKlicoveSlovo(CRazenySeznam& seznam, const QString& strSlovo, CZREdit* pPole) {
    // An empty word passes the character check, so the order of the two checks shows nowhere.
    if (!KontrolaZnaku(strSlovo, pPole)) {
        return false;
    }
    if (const int nZprava = ChybaSlova(seznam, strSlovo); nZprava != 0) {
        CZprava(nZprava).Zobraz();
        pPole->setFocus();
        return false;
    }
    const int nRadek = seznam.rowCount();
    seznam.insertRow(nRadek);
    seznam.setItem(nRadek, 0, CRazenySeznam::Bunka(strSlovo));
    seznam.SeradPodle(0);
    return true;
}

void OdeberKlicovaSlova(CRazenySeznam& seznam) {
    QList<int> radky;
    for (const QModelIndex& index : seznam.selectionModel()->selectedRows()) {
        radky.append(index.row());
    }
    if (radky.isEmpty()) {
        CZprava(30).Zobraz();
        return;
    }
    std::sort(radky.begin(), radky.end(), std::greater<>());
    for (const int nRadek : radky) {
        seznam.removeRow(nRadek);
    }
}
