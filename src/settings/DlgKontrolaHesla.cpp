#include "settings/DlgKontrolaHesla.h"

#include "app/Tesmar2App.h"
#include "controls/xShadeButton.h"

CDlgKontrolaHesla::CDlgKontrolaHesla(QWidget* pParent)
    : CDlgKontrolaHesla(Aplikace()->m_Nastaveni, pParent) {}

CDlgKontrolaHesla::CDlgKontrolaHesla(CNastaveni& nastaveni, QWidget* pParent)
    : CDlgOvereniHesla(nastaveni, QStringLiteral("  Storno"), pParent) {
    connect(DruheTlacitko(), &QPushButton::clicked, this, &QDialog::reject);
}

CDlgKontrolaHesla::~CDlgKontrolaHesla() = default;
