/*
 * Gives the password dialog a second button, "  Storno", which rejects it and so ends it as
 * cancelled.
 */
#include "settings/DlgKontrolaHesla.h"

#include "controls/xShadeButton.h"

CDlgKontrolaHesla::CDlgKontrolaHesla(CNastaveni& nastaveni, QWidget* pParent)
    : CDlgOvereniHesla(nastaveni, QStringLiteral("  Storno"), pParent) {
    connect(DruheTlacitko(), &QPushButton::clicked, this, &QDialog::reject);
}

CDlgKontrolaHesla::~CDlgKontrolaHesla() = default;
