/*
 * Looks up a command's row by its id and calls the handlers stored there; a group of commands gets
 * a separate copy of the handlers under each id.
 */
#include "sluzby/TabulkaPrikazu.h"

void CTabulkaPrikazu::Pridej(std::initializer_list<int> prikazy, const FnProved& fnProved,
                             const FnPovolen& fnPovolen) {
    for (const int nId : prikazy) {
        Pridej(nId, fnProved, fnPovolen);
    }
}

void CTabulkaPrikazu::Pridej(int nId, const FnProved& fnProved, const FnPovolen& fnPovolen) {
    m_radky.insert(nId, {fnProved, fnPovolen});
}

bool CTabulkaPrikazu::Povolen(int nId) const {
    const auto it = m_radky.constFind(nId);
    return it != m_radky.cend() && (!it->fnPovolen || it->fnPovolen(nId));
}

void CTabulkaPrikazu::Proved(int nId) const {
    const auto it = m_radky.constFind(nId);
    if (it != m_radky.cend()) {
        // Povolen is not asked here, and fnProved must not be empty, since calling an empty
        // std::function throws.
        it->fnProved(nId);
    }
}
