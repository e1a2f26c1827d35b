#include "desk/DlgVyberKnihy.h"

CDlgVyberKnihy::CDlgVyberKnihy(QWidget* pParent)
    : QDialog(pParent) {}

CDlgVyberKnihy::~CDlgVyberKnihy() = default;
