#include "settings/DlgNastaveni.h"

CDlgNastaveni::CDlgNastaveni(QWidget* pParent)
    : QDialog(pParent) {}

CDlgNastaveni::~CDlgNastaveni() = default;
