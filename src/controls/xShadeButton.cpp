#include "controls/xShadeButton.h"

CxShadeButton::CxShadeButton(QWidget* pParent)
    : QPushButton(pParent) {}

void CxShadeButton::SetIcon(int, int, int, int) {}

void CxShadeButton::SetShade(int, int, int, int, unsigned) {}
