#include "desk/PageVypujcky.h"

CPageVypujcky::CPageVypujcky(QWidget* pParent)
    : CPage(pParent) {}

CPageVypujcky::~CPageVypujcky() = default;

bool CPageVypujcky::PoleEnter(CZREdit*) {
    return false;
}
