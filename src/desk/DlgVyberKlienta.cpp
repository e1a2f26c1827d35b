#include "desk/DlgVyberKlienta.h"

CDlgVyberKlienta::CDlgVyberKlienta(QWidget* pParent)
    : QDialog(pParent) {}

CDlgVyberKlienta::~CDlgVyberKlienta() = default;
