#include "app/TovarnaPohledu.h"

#include "desk/ViewZadavani.h"
#include "reports/SestavaView.h"
#include "search/Vyhledavani.h"
#include "sluzby/PozadavekPohledu.h"

CTovarnaPohledu CTovarnaPohledu::Program() {
    CTovarnaPohledu tovarna;
    tovarna.Registruj(PozadavekPohledu::ZADAVANI,
                      [](QWidget* pRodic) { return new CViewZadavani(pRodic); });
    tovarna.Registruj(PozadavekPohledu::SESTAVA,
                      [](QWidget* pRodic) { return new CSestavaView(pRodic); });
    tovarna.Registruj(PozadavekPohledu::VYHLEDAVANI,
                      [](QWidget* pRodic) { return new CVyhledavani(pRodic); });
    return tovarna;
}

void CTovarnaPohledu::Registruj(int nPohled, FnVytvor fnVytvor) {
    m_vyrobci.insert(nPohled, std::move(fnVytvor));
}

CPohled* CTovarnaPohledu::Vytvor(int nPohled, QWidget* pRodic) const {
    const auto it = m_vyrobci.constFind(nPohled);
    return it == m_vyrobci.cend() ? nullptr : (*it)(pRodic);
}
