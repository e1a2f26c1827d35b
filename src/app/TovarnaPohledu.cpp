/*
 * Ties view numbers to functions that build the views. Program() fills the table with one lambda
 * for each view, and Vytvor() looks the number up and runs what it finds, so registering builds
 * nothing. The entry view also gets a list of pages, each a title with a function that makes the
 * page from the services.
 */
#include "app/TovarnaPohledu.h"

#include "catalogue/PageNoveknihy.h"
#include "catalogue/PageOpravy.h"
#include "catalogue/PageProhlizeni.h"
#include "catalogue/PageVyrazeni.h"
#include "desk/PageVraceni.h"
#include "desk/PageVypujcky.h"
#include "reports/SestavaView.h"
#include "search/Vyhledavani.h"
#include "sluzby/PozadavekPohledu.h"

namespace {

// TStranka needs a static TitulekStranky() and a constructor taking CSluzby&. The title is read at
// once, the page is made only when the lambda is called.
template <class TStranka>
CViewZadavani::SStranka Stranka() {
    return {TStranka::TitulekStranky(), [](CSluzby& sluzby) { return new TStranka(sluzby); }};
}

} // namespace

CTovarnaPohledu CTovarnaPohledu::Program() {
    CTovarnaPohledu tovarna;
    tovarna.Registruj(PozadavekPohledu::ZADAVANI, [](CSluzby& sluzby, QWidget* pRodic) {
        return new CViewZadavani(sluzby, StrankyZadavani(), pRodic);
    });
    tovarna.Registruj(PozadavekPohledu::SESTAVA, [](CSluzby& sluzby, QWidget* pRodic) {
        return new CSestavaView(sluzby, pRodic);
    });
    tovarna.Registruj(PozadavekPohledu::VYHLEDAVANI, [](CSluzby& sluzby, QWidget* pRodic) {
        return new CVyhledavani(sluzby, pRodic);
    });
    return tovarna;
}

void CTovarnaPohledu::Registruj(int nPohled, FnVytvor fnVytvor) {
    // insert() replaces the value, so a number registered twice keeps the later function.
    m_vyrobci.insert(nPohled, std::move(fnVytvor));
}

CPohled* CTovarnaPohledu::Vytvor(int nPohled, CSluzby& sluzby, QWidget* pRodic) const {
    const auto it = m_vyrobci.constFind(nPohled);
    // A found number gives a new object on each call; the table keeps no pointer to it.
    return it == m_vyrobci.cend() ? nullptr : (*it)(sluzby, pRodic);
}

QList<CViewZadavani::SStranka> StrankyZadavani() {
    return {Stranka<CPageVypujcky>(), Stranka<CPageVraceni>(), Stranka<CPageNoveknihy>(),
            Stranka<CPageVyrazeni>(), Stranka<CPageOpravy>(),  Stranka<CPageProhlizeni>()};
}
