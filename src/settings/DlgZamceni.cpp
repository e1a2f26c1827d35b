#include "settings/DlgZamceni.h"

CDlgZamceni::CDlgZamceni(QWidget* pParent)
    : QDialog(pParent) {}

CDlgZamceni::~CDlgZamceni() = default;
