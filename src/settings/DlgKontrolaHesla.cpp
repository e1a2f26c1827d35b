#include "settings/DlgKontrolaHesla.h"

CDlgKontrolaHesla::CDlgKontrolaHesla(QWidget* pParent)
    : QDialog(pParent) {}

CDlgKontrolaHesla::~CDlgKontrolaHesla() = default;
