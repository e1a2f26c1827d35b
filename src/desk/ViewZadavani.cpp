#include "desk/ViewZadavani.h"

CViewZadavani::CViewZadavani(QWidget* pParent)
    : CPohled(pParent) {}

CViewZadavani::~CViewZadavani() = default;

bool CViewZadavani::ObsluhujePrikaz(int) const {
    return false;
}

bool CViewZadavani::PrikazPovolen(int) const {
    return false;
}

void CViewZadavani::ProvedPrikaz(int) {}

CSheet* CViewZadavani::Sheet() const {
    return nullptr;
}

void CViewZadavani::TiskniProtokolIhned() {}

void CViewZadavani::KategorieZmeneny() {}

void CViewZadavani::NastaveniZmeneno() {}
