#include "catalogue/DlgDetailKnihy.h"

CDlgDetailKnihy::CDlgDetailKnihy(QWidget* pParent)
    : QDialog(pParent) {}

CDlgDetailKnihy::~CDlgDetailKnihy() = default;
