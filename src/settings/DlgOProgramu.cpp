#include "settings/DlgOProgramu.h"

CDlgOProgramu::CDlgOProgramu(QWidget* pParent)
    : QDialog(pParent) {}

CDlgOProgramu::~CDlgOProgramu() = default;
