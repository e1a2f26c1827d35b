#include "desk/ViewZadavani.h"

#include "app/MainFrame.h"
#include "app/Tesmar2App.h"
#include "backup/PrikazyZalohy.h"
#include "catalogue/DlgZruseniVyrazeni.h"
#include "catalogue/PageNoveknihy.h"
#include "catalogue/PageOpravy.h"
#include "catalogue/PageProhlizeni.h"
#include "catalogue/PageVyrazeni.h"
#include "desk/PageVraceni.h"
#include "desk/PageVypujcky.h"
#include "desk/PrikazyUprav.h"
#include "desk/Sheet.h"
#include "registers/PrikazyRegistru.h"
#include "reports/PrikazyProtokolu.h"
#include "reports/PrikazySestav.h"
#include "sluzby/Prikazy.h"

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
    for (QWidget* pPole = pStranka->nextInFocusChain(); pStranka->isAncestorOf(pPole);
         pPole = pPole->nextInFocusChain()) {
        if ((pPole->focusPolicy() & Qt::TabFocus) && pPole->isEnabled() &&
            pPole->isVisibleTo(pStranka)) {
            return pPole;
        }
    }
    return nullptr;
}

} // namespace

CViewZadavani::CViewZadavani(QWidget* pParent)
    : CPohled(pParent)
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
    m_pPlocha->installEventFilter(this);
    m_pOblast->setWidget(m_pPlocha);

    m_pSheet->PridejStranku(new CPageVypujcky);
    m_pSheet->PridejStranku(new CPageVraceni);
    m_pSheet->PridejStranku(new CPageNoveknihy);
    m_pSheet->PridejStranku(new CPageVyrazeni);
    m_pSheet->PridejStranku(new CPageOpravy);
    m_pSheet->PridejStranku(new CPageProhlizeni);
    UmistiSheet();

    if (CTesmar2App* pAplikace = Aplikace()) {
        connect(pAplikace, &CTesmar2App::NastaveniZmeneno, this, &CViewZadavani::NastaveniZmeneno);
        connect(pAplikace, &CTesmar2App::DataObnovena, this, &CViewZadavani::DataObnovena);
    }
}

CViewZadavani::~CViewZadavani() = default;

CSheet* CViewZadavani::Sheet() const {
    return m_pSheet;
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
    const QSize velikost = m_pSheet->sizeHint().expandedTo(m_pSheet->minimumSizeHint());
    m_pSheet->resize(velikost);
    m_pPlocha->setMinimumSize(velikost.width() + 2 * nOkrajVlevo,
                              velikost.height() + 2 * nOkrajNahore);
    const QSize plocha = m_pPlocha->size();
    const int nX = plocha.width() > velikost.width() + 2 * nOkrajVlevo
                       ? (plocha.width() - velikost.width()) / 2
                       : nOkrajVlevo;
    const int nY = plocha.height() > velikost.height() + 2 * nOkrajNahore
                       ? (plocha.height() - velikost.height()) / 2
                       : nOkrajNahore;
    m_pSheet->move(nX, nY);
}

bool CViewZadavani::eventFilter(QObject* pObjekt, QEvent* pUdalost) {
    if (pObjekt == m_pPlocha &&
        (pUdalost->type() == QEvent::Resize || pUdalost->type() == QEvent::LayoutRequest)) {
        UmistiSheet();
    }
    return CPohled::eventFilter(pObjekt, pUdalost);
}

void CViewZadavani::showEvent(QShowEvent* pUdalost) {
    CPohled::showEvent(pUdalost);
    UmistiSheet();
}

void CViewZadavani::focusInEvent(QFocusEvent* pUdalost) {
    CPohled::focusInEvent(pUdalost);
    CPage* pStranka = m_pSheet->AktivniStranka();
    QWidget* pPole = pStranka != nullptr ? pStranka->focusWidget() : nullptr;
    if (pPole == nullptr && pStranka != nullptr) {
        pPole = PrvniPole(pStranka);
    }
    if (pPole != nullptr) {
        pPole->setFocus(pUdalost->reason());
    } else {
        m_pSheet->setFocus(pUdalost->reason());
    }
}

QWidget* CViewZadavani::PoleSFokusem() const {
    QWidget* pPole = QApplication::focusWidget();
    return pPole != nullptr && isAncestorOf(pPole) ? pPole : nullptr;
}

CPage* CViewZadavani::StrankaSHistorii(QWidget* pPole, int& nCislo) const {
    const int nIndex = m_pSheet->AktivniIndex();
    if (pPole == nullptr || (nIndex != STRANKA_NOVE_KNIHY && nIndex != STRANKA_OPRAVY)) {
        return nullptr;
    }
    CPage* pStranka = m_pSheet->AktivniStranka();
    nCislo = pStranka != nullptr ? pStranka->CisloHistorie(pPole) : 0;
    return nCislo > 0 ? pStranka : nullptr;
}

bool CViewZadavani::ObsluhujePrikaz(int nId) const {
    return Navigace(nId).has_value() || JePrikazUprav(nId) || nId == ID_UPRAVY_HISTORIE ||
           nId == ID_ZRUSENI_VYRAZENI || JePrikazProtokolu(nId) || JePrikazSestavy(nId) ||
           nId == ID_EXPORT_DAT || nId == ID_IMPORT_DAT || nId == ID_POHLED_VYHLEDAVANI ||
           JePrikazRegistru(nId);
}

bool CViewZadavani::PrikazPovolen(int nId) const {
    if (const std::optional<ENavigace> navigace = Navigace(nId)) {
        CPage* pStranka = m_pSheet->AktivniStranka();
        return m_pSheet->AktivniIndex() == STRANKA_PROHLIZENI && pStranka != nullptr &&
               pStranka->NavigacePovolena(*navigace);
    }
    if (JePrikazUprav(nId)) {
        return PrikazUpravPovolen(nId, PoleSFokusem());
    }
    if (nId == ID_UPRAVY_HISTORIE) {
        QWidget* pPole = PoleSFokusem();
        int nCislo = 0;
        if (StrankaSHistorii(pPole, nCislo) == nullptr || !pPole->isEnabled()) {
            return false;
        }
        QString strHodnota;
        Aplikace()->m_HistoriePoli.Nacti(strHodnota, nCislo);
        return !strHodnota.isEmpty();
    }
    return nId == ID_ZRUSENI_VYRAZENI || JePrikazProtokolu(nId) || JePrikazSestavy(nId) ||
           nId == ID_EXPORT_DAT || nId == ID_IMPORT_DAT || nId == ID_POHLED_VYHLEDAVANI ||
           JePrikazRegistru(nId);
}

void CViewZadavani::ProvedPrikaz(int nId) {
    if (const std::optional<ENavigace> navigace = Navigace(nId)) {
        CPage* pStranka = m_pSheet->AktivniStranka();
        if (m_pSheet->AktivniIndex() == STRANKA_PROHLIZENI && pStranka != nullptr) {
            pStranka->Navigace(*navigace);
        }
    } else if (JePrikazUprav(nId)) {
        ProvedPrikazUprav(nId, PoleSFokusem());
    } else if (nId == ID_UPRAVY_HISTORIE) {
        // Only as enabled: an empty slot would wipe the field.
        QWidget* pPole = PoleSFokusem();
        int nCislo = 0;
        CPage* pStranka = StrankaSHistorii(pPole, nCislo);
        if (pStranka != nullptr && PrikazPovolen(nId)) {
            QString strHodnota;
            Aplikace()->m_HistoriePoli.Nacti(strHodnota, nCislo);
            pStranka->VlozHistorii(pPole, strHodnota);
        }
    } else if (nId == ID_ZRUSENI_VYRAZENI) {
        CDlgZruseniVyrazeni dialog(this);
        dialog.exec();
    } else if (JePrikazProtokolu(nId)) {
        ProvedPrikazProtokolu(nId, this);
    } else if (nId == ID_EXPORT_DAT || nId == ID_IMPORT_DAT) {
        SpustZalohovani(nId);
    } else if (JePrikazSestavy(nId)) {
        ProvedPrikazSestavy(nId, this);
    } else if (nId == ID_POHLED_VYHLEDAVANI) {
        if (auto* pRam = qobject_cast<CMainFrame*>(window())) {
            PozadavekPohledu pozadavek;
            pozadavek.nPohled = PozadavekPohledu::VYHLEDAVANI;
            pRam->PrepniPohled(pozadavek);
        }
    } else if (JePrikazRegistru(nId)) {
        ProvedPrikazRegistru(nId, *this);
    }
}

void CViewZadavani::SpustZalohovani(int nId) {
    if (!m_pSheet->NastavAktivniStranku(STRANKA_VYPUJCKY)) {
        return;
    }
    ProvedPrikazZalohy(nId, this);
}

void CViewZadavani::DataObnovena() {
    for (int i = 0; i < m_pSheet->count(); ++i) {
        if (auto* pStranka = qobject_cast<CPage*>(m_pSheet->widget(i))) {
            pStranka->DataNahrazeny();
        }
    }
    m_pSheet->NastavAktivniStranku(STRANKA_VYPUJCKY);
}

void CViewZadavani::TiskniProtokolIhned() {
    TiskniProtokol(this, false);
}

void CViewZadavani::KategorieZmeneny() {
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

void CViewZadavani::KlientOpraven(int nIdKlienta) {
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
    if (m_pSheet->AktivniIndex() == STRANKA_VYPUJCKY) {
        if (CPage* pStranka = m_pSheet->AktivniStranka()) {
            pStranka->NastaveniZmeneno();
        }
    }
}
