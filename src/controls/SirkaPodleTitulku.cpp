#include "controls/SirkaPodleTitulku.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace {

// The icon and three buttons, each about as wide as the bar is high.
constexpr int nMistNaTlacitka = 4;

} // namespace

void RozsirPodleTitulku(QWidget* pOkno) {
    QFont pismo = pOkno->font();
    pismo.setBold(true);
    const QFontMetrics metriky(pismo);
    const int nVyskaListy = metriky.height() + 16;
    const int nSirka =
        metriky.horizontalAdvance(pOkno->windowTitle()) + nMistNaTlacitka * nVyskaListy;
    pOkno->setMinimumWidth(std::max(pOkno->minimumWidth(), nSirka));
}
