/*
 * Reuses the overdue date dialog unchanged except for its title, label and help page, which are
 * set after the base constructor has built the controls.
 */
#include "reports/DlgDenUpominek.h"

namespace {

// The help of the notices.
constexpr int nKontextUpominek = 15;

} // namespace

CDlgDenUpominek::CDlgDenUpominek(QWidget* pRodic)
    : CDlgDatumProdleni(pRodic) {
    NastavTexty(QStringLiteral("Zadejte den, ke kterému se upomínky vystaví"),
                QStringLiteral("Vystavit upomínky na knihy vypůjčené s prodlením ke dni"));
    NastavKontextNapovedy(nKontextUpominek);
}
