/*
 * Keeps one text per numbered field and ignores numbers without a slot.
 */
#include "common/HistoriePoli.h"

namespace {

// Numbers index the array directly, so element 0 stays unused.
bool MaSlot(int nPole) {
    return nPole >= 1 && nPole <= 38 && !(nPole >= 19 && nPole <= 26);
}

} // namespace

void CHistoriePoli::Uloz(const QString& strText, int nPole) {
    if (MaSlot(nPole)) {
        m_aSloty[static_cast<size_t>(nPole)] = strText;
    }
}

void CHistoriePoli::Nacti(QString& strText, int nPole) const {
    if (MaSlot(nPole)) {
        strText = m_aSloty[static_cast<size_t>(nPole)];
    }
}
