#include "settings/DlgZakladniNastaveni.h"

CDlgZakladniNastaveni::CDlgZakladniNastaveni(QWidget* pParent)
    : QDialog(pParent) {}

CDlgZakladniNastaveni::~CDlgZakladniNastaveni() = default;

bool CDlgZakladniNastaveni::Vytvor(CNastaveni&) {
    return false;
}

CNastaveni::SZakladniVolby CDlgZakladniNastaveni::Volby() const {
    return {};
}
