/*
 * Holds the operator at the password prompt: reject() is empty, so exec() ends through the base's
 * accept() or through done(IDKONEC), which does not pass through reject().
 */
#include "settings/DlgZamceni.h"

#include "common/MessageBox.h"
#include "common/Zpravy.h"
#include "controls/xShadeButton.h"

CDlgZamceni::CDlgZamceni(CNastaveni& nastaveni, QWidget* pParent)
    : CDlgOvereniHesla(nastaveni, QStringLiteral("  Konec"), pParent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    connect(DruheTlacitko(), &QPushButton::clicked, this, &CDlgZamceni::PriKonec);
}

CDlgZamceni::~CDlgZamceni() = default;

void CDlgZamceni::reject() {}

void CDlgZamceni::PriKonec() {
    if (ZRMessageBox(QString(), TextZpravy(ETextZpravy::OtazkaKonecZamceni), ZPRAVA_OTAZKA,
                     TLACITKA_ANO_NE) == IDANO) {
        // A code of its own lets the caller tell leaving from a passed password.
        done(IDKONEC);
        return;
    }
    ZamerHeslo();
}
