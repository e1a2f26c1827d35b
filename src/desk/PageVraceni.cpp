#include "desk/PageVraceni.h"

CPageVraceni::CPageVraceni(QWidget* pParent)
    : CPage(pParent) {}

CPageVraceni::~CPageVraceni() = default;

bool CPageVraceni::PoleEnter(CZREdit*) {
    return false;
}
