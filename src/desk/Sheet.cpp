#include "desk/Sheet.h"

#include "desk/Page.h"

CSheet::CSheet(QWidget* pParent)
    : QTabWidget(pParent) {}

CSheet::~CSheet() = default;

void CSheet::PridejStranku(CPage* pStranka) {
    addTab(pStranka, pStranka->Titulek());
}

CPage* CSheet::AktivniStranka() const {
    return qobject_cast<CPage*>(currentWidget());
}

int CSheet::AktivniIndex() const {
    return currentIndex();
}

bool CSheet::NastavAktivniStranku(int nIndex) {
    setCurrentIndex(nIndex);
    return currentIndex() == nIndex;
}
