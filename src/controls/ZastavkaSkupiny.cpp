/*
 * Recomputes the focus policy of a group's buttons at every toggle.
 */
#include "controls/ZastavkaSkupiny.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace {

void ObnovZastavku(const QButtonGroup* pSkupina) {
    const QAbstractButton* pZvolene = pSkupina->checkedButton();
    for (QAbstractButton* pTlacitko : pSkupina->buttons()) {
        const bool bZastavka = pZvolene == nullptr || pTlacitko == pZvolene;
        pTlacitko->setFocusPolicy(bZastavka ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

} // namespace

void NastavZastavkuSkupiny(QButtonGroup* pSkupina) {
    // The group is also the context object, so the connection ends with it.
    QObject::connect(pSkupina, &QButtonGroup::buttonToggled, pSkupina,
                     [pSkupina] { ObnovZastavku(pSkupina); });
    // Covers the time before any toggle; the buttons must already be in the group.
    ObnovZastavku(pSkupina);
}
