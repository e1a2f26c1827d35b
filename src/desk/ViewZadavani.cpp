/*
 * Builds the entry view around the sheet and connects it to the rest of the program. Menu
 * commands, change notices, help and focus all arrive at the view, which asks the sheet for its
 * active page at that moment and hands them on; that page can be null, so the handlers test it. A
 * restore is the exception among the notices, as it reaches every page made so far. The sheet lies
 * in no layout, so its size and position are worked out here whenever the area under it changes.
 */
#include "desk/ViewZadavani.h"

#include "backup/PrikazyZalohy.h"
#include "catalogue/DlgZruseniVyrazeni.h"
#include "common/HistoriePoli.h"
#include "desk/Page.h"
#include "desk/PrikazyUprav.h"
#include "desk/Sheet.h"
#include "registers/PrikazyRegistru.h"
#include "reports/PrikazyProtokolu.h"
#include "reports/PrikazySestav.h"
#include "sluzby/Oznameni.h"
#include "sluzby/PrepinacPohledu.h"
#include "sluzby/Prikazy.h"
#include "sluzby/Sluzby.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <optional>

namespace {

// The sheet keeps this much of the view's background around it when it does not fit.
constexpr int nOkrajVlevo = 4;
constexpr int nOkrajNahore = 2;

// The browsing page's commands, in the order of the menu's command numbers.
std::optional<ENavigace> Navigace(int nId) {
    // The command names and the ENavigace names run in opposite directions for the 40-record
    // steps, so the crossed pairs are intended and must not be straightened. The callers
    // dereference the result without a test, so an id registered for browsing needs its case here.
    switch (nId) {
    case ID_NAVIGACE_ZACATEK:
        return ENavigace::Prvni;
    case ID_NAVIGACE_KONEC:
        return ENavigace::Posledni;
    case ID_NAVIGACE_STRANKA_VPRED: // 32808: 40 records toward the first
        return ENavigace::StrankaZpet;
    case ID_NAVIGACE_STRANKA_VZAD: // 32809: 40 records toward the last
        return ENavigace::StrankaVpred;
    case ID_NAVIGACE_PREDCHOZI:
        return ENavigace::Predchozi;
    case ID_NAVIGACE_DALSI:
        return ENavigace::Dalsi;
    default:
        return std::nullopt;
    }
}

// The first field of the page that takes the focus from the Tab key, in the page's tab order.
QWidget* PrvniPole(QWidget* pStranka) {
    // The focus chain is a ring, and the walk ends at the first widget outside the page. It also
    // ends on coming round to the page itself, since a widget is not its own ancestor.
    for (QWidget* pPole = pStranka->nextInFocusChain(); pStranka->isAncestorOf(pPole);
         pPole = pPole->nextInFocusChain()) {
        // The policy is a set of bits: StrongFocus (11) contains TabFocus (1) and passes,
        // ClickFocus (2) does not. Visibility is measured up to the page only, so a field counts
        // even while the page itself is not on screen.
        if ((pPole->focusPolicy() & Qt::TabFocus) && pPole->isEnabled() &&
            pPole->isVisibleTo(pStranka)) {
            return pPole;
        }
    }
    return nullptr;
}

} // namespace

// The view keeps only a reference to the services, so they must outlive it. m_pPlocha must stay
// declared before m_pSheet, because members are initialised in the order of declaration and the
// sheet takes it as its parent.
CViewZadavani::CViewZadavani(CSluzby& sluzby, const QList<SStranka>& stranky, QWidget* pParent)
    : COknoPohledu(pParent)
    , m_sluzby(sluzby)
    , m_pOblast(new QScrollArea(this))
    , m_pPlocha(new QWidget)
    , m_pSheet(new CSheet(m_pPlocha)) {
    auto* pRozvrzeni = new QVBoxLayout(this);
    pRozvrzeni->setContentsMargins(0, 0, 0, 0);
    pRozvrzeni->addWidget(m_pOblast);

    m_pOblast->setFrameShape(QFrame::NoFrame);
    m_pOblast->setWidgetResizable(true);
    m_pPlocha->setBackgroundRole(QPalette::Button);
    m_pPlocha->setAutoFillBackground(true);
    // With no layout to place the sheet, the events of the area are what tells the view to place
    // it again.
    m_pPlocha->installEventFilter(this);
    // The scroll area becomes the owner of m_pPlocha here, and with it of the sheet.
    m_pOblast->setWidget(m_pPlocha);

    // Only the first page is needed to open the program; each other page is made when it is
    // first entered.
    for (qsizetype i = 0; i < stranky.size(); ++i) {
        const SStranka& stranka = stranky.at(i);
        if (i == 0) {
            m_pSheet->PridejStranku(stranka.fnVytvor(sluzby));
        } else {
            // The maker is copied into the lambda because it may run long after the caller's list
            // is gone; the services are held by reference.
            m_pSheet->PridejStranku(stranka.strTitulek, [&sluzby, fnVytvor = stranka.fnVytvor] {
                return fnVytvor(sluzby);
            });
        }
    }
    // Comes after the pages, because the sheet's size hint depends on its tabs and contents.
    UmistiSheet();
    connect(m_pSheet, &CSheet::PrikazyZmeneny, this,
            [this] { m_sluzby.Pohledy().AktualizujPrikazy(); });
    PridejPrikazy();
    PrijimejOznameni();
}

CViewZadavani::~CViewZadavani() = default;

CSheet* CViewZadavani::Sheet() const {
    return m_pSheet;
}

void CViewZadavani::NaPrvniStranku() {
    // The sheet may refuse the change, and then the page at work simply stays.
    m_pSheet->NastavAktivniStranku(STRANKA_VYPUJCKY);
}

void CViewZadavani::PrijimejOznameni() {
    const COznameni* pOznameni = &m_sluzby.Oznameni();
    connect(pOznameni, &COznameni::NastaveniZmeneno, this, &CViewZadavani::NastaveniZmeneno);
    connect(pOznameni, &COznameni::DataObnovena, this, &CViewZadavani::DataObnovena);
    connect(pOznameni, &COznameni::KlientPridan, this, &CViewZadavani::KlientPridan);
    connect(pOznameni, &COznameni::KlientOpraven, this, &CViewZadavani::KlientOpraven);
    connect(pOznameni, &COznameni::KlientOdstranen, this, &CViewZadavani::KlientOdstranen);
    connect(pOznameni, &COznameni::KategorieZmeneny, this, &CViewZadavani::KategorieZmeneny);
    // The answer returns through bPrijato, a reference into the sender's variable, so this must
    // remain a direct call and not a queued one.
    connect(pOznameni, &COznameni::KategoriePridana, this,
            [this](int nId, const QString& strNazev, bool& bPrijato) {
                // The page is called on the left of && so that it hears the change even when
                // bPrijato is already false. A refusal from an earlier receiver is kept: with
                // false coming in, the result is false whatever the page answers.
                bPrijato = KategoriePridana(nId, strNazev) && bPrijato;
            });
    connect(pOznameni, &COznameni::KategoriePrejmenovana, this,
            [this](int nId, const QString& strStary, const QString& strNovy, bool& bPrijato) {
                bPrijato = KategoriePrejmenovana(nId, strStary, strNovy) && bPrijato;
            });
    connect(pOznameni, &COznameni::KategorieOdebrana, this,
            [this](int nId, const QString& strNazev, bool& bPrijato) {
                bPrijato = KategorieOdebrana(nId, strNazev) && bPrijato;
            });
}

int CViewZadavani::KontextNapovedy() const {
    const CPage* pStranka = m_pSheet->AktivniStranka();
    return pStranka != nullptr ? pStranka->KontextNapovedy() : CSheet::nKontextNapovedy;
}

const QWidget* CViewZadavani::FormularNapovedy() const {
    const CPage* pStranka = m_pSheet->AktivniStranka();
    return pStranka != nullptr ? static_cast<const QWidget*>(pStranka) : m_pSheet;
}

// The sheet keeps its own size; the area it lies on grows with the view, and never below the
// sheet and its margins, where the scroll area's bars take over.
void CViewZadavani::UmistiSheet() {
    // The hint can be smaller than the least size the contents accept, so the larger of the two is
    // taken in each direction.
    const QSize velikost = m_pSheet->sizeHint().expandedTo(m_pSheet->minimumSizeHint());
    m_pSheet->resize(velikost);
    m_pPlocha->setMinimumSize(velikost.width() + 2 * nOkrajVlevo,
                              velikost.height() + 2 * nOkrajNahore);
    // Read only after the new minimum is set, since raising it enlarges an area that was smaller.
    const QSize plocha = m_pPlocha->size();
    // For a sheet 600 wide the area is at least 608. At 800 the sheet starts at (800 - 600) / 2 =
    // 100; at 608 there is nothing to share out and it starts at 4. The height follows the same
    // rule with a margin of 2.
    const int nX = plocha.width() > velikost.width() + 2 * nOkrajVlevo
                       ? (plocha.width() - velikost.width()) / 2
                       : nOkrajVlevo;
    const int nY = plocha.height() > velikost.height() + 2 * nOkrajNahore
                       ? (plocha.height() - velikost.height()) / 2
                       : nOkrajNahore;
    m_pSheet->move(nX, nY);
}

bool CViewZadavani::eventFilter(QObject* pObjekt, QEvent* pUdalost) {
    // LayoutRequest matters beside Resize because the sheet's size hints can change while the area
    // keeps its size. The event is only watched here and goes on to the base class.
    if (pObjekt == m_pPlocha &&
        (pUdalost->type() == QEvent::Resize || pUdalost->type() == QEvent::LayoutRequest)) {
        UmistiSheet();
    }
    return COknoPohledu::eventFilter(pObjekt, pUdalost);
}

void CViewZadavani::showEvent(QShowEvent* pUdalost) {
    COknoPohledu::showEvent(pUdalost);
    UmistiSheet();
}

void CViewZadavani::focusInEvent(QFocusEvent* pUdalost) {
    COknoPohledu::focusInEvent(pUdalost);
    CPage* pStranka = m_pSheet->AktivniStranka();
    // Inside a page focusWidget gives the field that last had the focus, so returning to the view
    // resumes there. Failing that the first Tab field is used, and then the sheet itself.
    QWidget* pPole = pStranka != nullptr ? pStranka->focusWidget() : nullptr;
    if (pPole == nullptr && pStranka != nullptr) {
        pPole = PrvniPole(pStranka);
    }
    if (pPole != nullptr) {
        // The original reason is passed along because fields may act on it; a line edit, for one,
        // selects its text when reached by Tab.
        pPole->setFocus(pUdalost->reason());
    } else {
        m_pSheet->setFocus(pUdalost->reason());
    }
}

QWidget* CViewZadavani::PoleSFokusem() const {
    QWidget* pPole = QApplication::focusWidget();
    // Neither the view itself nor a field in a dialog opened over it counts, since isAncestorOf
    // looks only at descendants in the same window.
    return pPole != nullptr && isAncestorOf(pPole) ? pPole : nullptr;
}

CPage* CViewZadavani::StrankaSHistorii(QWidget* pPole, int& nCislo) const {
    const int nIndex = m_pSheet->AktivniIndex();
    if (pPole == nullptr || (nIndex != STRANKA_NOVE_KNIHY && nIndex != STRANKA_OPRAVY)) {
        // nCislo is left untouched on this way out, so callers set it beforehand.
        return nullptr;
    }
    CPage* pStranka = m_pSheet->AktivniStranka();
    // History numbers start at 1; zero or less means that the field keeps no history.
    nCislo = pStranka != nullptr ? pStranka->CisloHistorie(pPole) : 0;
    return nCislo > 0 ? pStranka : nullptr;
}

void CViewZadavani::PridejPrikazy() {
    // The field is handed over as a function, so it is looked up when a command needs it and not
    // once at construction.
    PridejPrikazyUprav(m_prikazy, [this] { return PoleSFokusem(); });
    PridejPrikazyProtokolu(m_prikazy, m_sluzby, this);
    PridejPrikazySestav(m_prikazy, m_sluzby, this);
    PridejPrikazyRegistru(m_prikazy, m_sluzby, this);
    // Export and import start on the loans page, and only when the sheet may turn to it.
    PridejPrikazyZalohy(m_prikazy, m_sluzby, this,
                        [this] { return m_pSheet->NastavAktivniStranku(STRANKA_VYPUJCKY); }, {});
    m_prikazy.Pridej(ID_ZRUSENI_VYRAZENI, [this](int) {
        CDlgZruseniVyrazeni dialog(m_sluzby, this);
        dialog.exec();
    });
    m_prikazy.Pridej(ID_POHLED_VYHLEDAVANI, [this](int) {
        PozadavekPohledu pozadavek;
        pozadavek.nPohled = PozadavekPohledu::VYHLEDAVANI;
        m_sluzby.Pohledy().PrepniPohled(pozadavek);
    });
    // The first function carries the command out, the second says whether it is enabled. Both
    // check that the browsing page is active, as the commands belong to that page alone. The ids
    // listed must match the cases of Navigace.
    m_prikazy.Pridej(
        {ID_NAVIGACE_ZACATEK, ID_NAVIGACE_KONEC, ID_NAVIGACE_STRANKA_VPRED,
         ID_NAVIGACE_STRANKA_VZAD, ID_NAVIGACE_PREDCHOZI, ID_NAVIGACE_DALSI},
        [this](int nId) {
            CPage* pStranka = m_pSheet->AktivniStranka();
            if (m_pSheet->AktivniIndex() == STRANKA_PROHLIZENI && pStranka != nullptr) {
                pStranka->Navigace(*Navigace(nId));
            }
        },
        [this](int nId) {
            CPage* pStranka = m_pSheet->AktivniStranka();
            return m_pSheet->AktivniIndex() == STRANKA_PROHLIZENI && pStranka != nullptr &&
                   pStranka->NavigacePovolena(*Navigace(nId));
        });
    // Only as enabled: an empty slot would wipe the field.
    m_prikazy.Pridej(
        ID_UPRAVY_HISTORIE,
        [this](int nId) {
            QWidget* pPole = PoleSFokusem();
            int nCislo = 0;
            CPage* pStranka = StrankaSHistorii(pPole, nCislo);
            if (pStranka != nullptr && PrikazPovolen(nId)) {
                QString strHodnota;
                m_sluzby.HistoriePoli().Nacti(strHodnota, nCislo);
                pStranka->VlozHistorii(pPole, strHodnota);
            }
        },
        [this](int) {
            QWidget* pPole = PoleSFokusem();
            int nCislo = 0;
            // The order matters: a page comes back only for a field that is not null, so pPole can
            // be used on the right of the ||.
            if (StrankaSHistorii(pPole, nCislo) == nullptr || !pPole->isEnabled()) {
                return false;
            }
            QString strHodnota;
            m_sluzby.HistoriePoli().Nacti(strHodnota, nCislo);
            // An empty history value keeps the command disabled, which the handler above relies on
            // before it overwrites the field.
            return !strHodnota.isEmpty();
        });
}

void CViewZadavani::DataObnovena() {
    // A page not made yet holds nothing, and will read the new data when it is made.
    for (CPage* pStranka : m_pSheet->Stranky()) {
        pStranka->DataNahrazeny();
    }
    // The pages have forgotten their data by now, so the one being left is asked with nothing of
    // the old database in hand.
    m_pSheet->NastavAktivniStranku(STRANKA_VYPUJCKY);
}

void CViewZadavani::KategorieZmeneny() {
    // Only the page at work is told. The pages built on CStrankaPripravenychKnih lose nothing by
    // that, because they are cleared whenever they are entered.
    if (CPage* pStranka = m_pSheet->AktivniStranka()) {
        pStranka->KategorieZmeneny();
    }
}

bool CViewZadavani::KategoriePridana(int nIdKategorie, const QString& strNazev) {
    CPage* pStranka = m_pSheet->AktivniStranka();
    return pStranka == nullptr || pStranka->KategoriePridana(nIdKategorie, strNazev);
}

bool CViewZadavani::KategoriePrejmenovana(int nIdKategorie, const QString& strStary,
                                          const QString& strNovy) {
    CPage* pStranka = m_pSheet->AktivniStranka();
    return pStranka == nullptr || pStranka->KategoriePrejmenovana(nIdKategorie, strStary, strNovy);
}

bool CViewZadavani::KategorieOdebrana(int nIdKategorie, const QString& strNazev) {
    CPage* pStranka = m_pSheet->AktivniStranka();
    return pStranka == nullptr || pStranka->KategorieOdebrana(nIdKategorie, strNazev);
}

void CViewZadavani::KlientPridan(int nIdKlienta, const QString& strKod, const QString& strPrijmeni,
                                 const QString& strJmeno) {
    if (CPage* pStranka = m_pSheet->AktivniStranka()) {
        pStranka->KlientPridan(nIdKlienta, strKod, strPrijmeni, strJmeno);
    }
}

void CViewZadavani::KlientOpraven(int nIdKlienta) {
    // The notice carries just the number, so a page that shows this client has to read the
    // corrected record itself.
    if (CPage* pStranka = m_pSheet->AktivniStranka()) {
        pStranka->KlientOpraven(nIdKlienta);
    }
}

void CViewZadavani::KlientOdstranen(int nIdKlienta) {
    if (CPage* pStranka = m_pSheet->AktivniStranka()) {
        pStranka->KlientOdstranen(nIdKlienta);
    }
}

void CViewZadavani::NastaveniZmeneno() {
    // The index decides whether the notice applies, and the page is still tested, because the
    // sheet is asked for the two separately.
    if (m_pSheet->AktivniIndex() == STRANKA_VYPUJCKY) {
        if (CPage* pStranka = m_pSheet->AktivniStranka()) {
            pStranka->NastaveniZmeneno();
        }
    }
}
