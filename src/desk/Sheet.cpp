#include "desk/Sheet.h"

#include "desk/Page.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <algorithm>
#include <utility>
#include <vector>

CSheet::CSheet(QWidget* pParent)
    : QTabWidget(pParent) {
    tabBar()->installEventFilter(this);
    connect(this, &QTabWidget::currentChanged, this, &CSheet::PriZmeneBezKontroly);
}

// The pages go with the sheet's base class, which changes the current tab as it removes them:
// nothing of this class may run by then.
CSheet::~CSheet() {
    disconnect(this, &QTabWidget::currentChanged, this, &CSheet::PriZmeneBezKontroly);
    tabBar()->removeEventFilter(this);
}

namespace {

// The tab of a page not made yet holds this, with the call that makes the page.
class CZastupce : public QWidget {
public:
    explicit CZastupce(std::function<CPage*()> fnVytvor)
        : m_fnVytvor(std::move(fnVytvor)) {}

    std::function<CPage*()> m_fnVytvor;
};

// The labels in the first column of a page's grid; nullptr for a page laid out otherwise.
QGridLayout* MrizkaStranky(QWidget* pStranka, int& nSirkaPopisku) {
    auto* pMrizka = qobject_cast<QGridLayout*>(pStranka->layout());
    if (pMrizka == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < pMrizka->count(); ++i) {
        int nRadek = 0;
        int nSloupec = 0;
        int nRadku = 0;
        int nSloupcu = 0;
        pMrizka->getItemPosition(i, &nRadek, &nSloupec, &nRadku, &nSloupcu);
        if (auto* pPopisek = qobject_cast<QLabel*>(pMrizka->itemAt(i)->widget());
            pPopisek != nullptr && nSloupec == 0 && nSloupcu == 1) {
            nSirkaPopisku = std::max(nSirkaPopisku, pPopisek->sizeHint().width());
        }
    }
    return pMrizka;
}

} // namespace

void CSheet::PridejStranku(CPage* pStranka) {
    m_bMenim = true;
    addTab(pStranka, pStranka->Titulek());
    m_bMenim = false;
    m_pAktivni = currentWidget();
    ZarovnejPopisky();
}

void CSheet::PridejStranku(const QString& strTitulek, std::function<CPage*()> fnVytvor) {
    // The page the sheet opens on is needed at once.
    if (count() == 0) {
        PridejStranku(fnVytvor());
        return;
    }
    m_bMenim = true;
    addTab(new CZastupce(std::move(fnVytvor)), strTitulek);
    m_bMenim = false;
}

QWidget* CSheet::widget(int nIndex) {
    return dynamic_cast<CZastupce*>(QTabWidget::widget(nIndex)) != nullptr
               ? Vytvor(nIndex)
               : QTabWidget::widget(nIndex);
}

QList<CPage*> CSheet::Stranky() const {
    QList<CPage*> stranky;
    for (int i = 0; i < count(); ++i) {
        if (auto* pStranka = qobject_cast<CPage*>(QTabWidget::widget(i))) {
            stranky.append(pStranka);
        }
    }
    return stranky;
}

QWidget* CSheet::Vytvor(int nIndex) {
    auto* pZastupce = static_cast<CZastupce*>(QTabWidget::widget(nIndex));
    CPage* pStranka = pZastupce->m_fnVytvor();
    const bool bAktualni = currentIndex() == nIndex;
    const bool bPovolena = isTabEnabled(nIndex);
    m_bMenim = true;
    insertTab(nIndex, pStranka, tabText(nIndex));
    setTabEnabled(nIndex, bPovolena);
    removeTab(nIndex + 1);
    if (bAktualni) {
        setCurrentIndex(nIndex);
    }
    m_bMenim = false;
    delete pZastupce;
    ZarovnejPopisky();
    return pStranka;
}

// The pages' fields start at one edge, so that they do not jump when the tab changes.
void CSheet::ZarovnejPopisky() {
    int nSirka = 0;
    std::vector<QGridLayout*> mrizky;
    for (int i = 0; i < count(); ++i) {
        if (QGridLayout* pMrizka = MrizkaStranky(QTabWidget::widget(i), nSirka)) {
            mrizky.push_back(pMrizka);
        }
    }
    for (QGridLayout* pMrizka : mrizky) {
        pMrizka->setColumnMinimumWidth(0, nSirka);
    }
}

CPage* CSheet::AktivniStranka() const {
    return qobject_cast<CPage*>(currentWidget());
}

int CSheet::AktivniIndex() const {
    return currentIndex();
}

bool CSheet::NastavAktivniStranku(int nIndex) {
    if (nIndex == currentIndex()) {
        return true;
    }
    QWidget* pCil = QTabWidget::widget(nIndex);
    if (qobject_cast<CPage*>(pCil) == nullptr && dynamic_cast<CZastupce*>(pCil) == nullptr) {
        return false;
    }
    CPage* pStara = AktivniStranka();
    if (pStara != nullptr && !pStara->priDeaktivaci()) {
        return false;
    }
    // A page not made yet is made as it is entered.
    CPage* pNova = qobject_cast<CPage*>(widget(nIndex));
    const bool bVstoupeno = pNova->priAktivaci();
    if (bVstoupeno) {
        m_bMenim = true;
        setCurrentIndex(nIndex);
        m_bMenim = false;
        m_pAktivni = pNova;
    } else if (pStara != nullptr) {
        pStara->priAktivaci();
    }
    // The pages tell the frame while they are entered, when the sheet still shows the page
    // being left; now the sheet shows the page at work.
    ObnovPrikazyRamu();
    return bVstoupeno;
}

void CSheet::tabInserted(int nIndex) {
    QTabWidget::tabInserted(nIndex);
    if (auto* pStranka = qobject_cast<CPage*>(QTabWidget::widget(nIndex))) {
        connect(pStranka, &CPage::NavigaceZmenena, this, &CSheet::ObnovPrikazyRamu,
                Qt::UniqueConnection);
    }
}

// Whichever page spoke, the frame asks the active one.
void CSheet::ObnovPrikazyRamu() {
    Q_EMIT PrikazyZmeneny();
}

// A change that bypassed NastavAktivniStranku (the mouse wheel over the tabs, a tab
// mnemonic, a direct setCurrentIndex): undo it before anything paints, then ask the pages.
// Tabs inserted or removed before the active one only move its index; a removed active page
// leaves the sheet where the tab widget put it.
void CSheet::PriZmeneBezKontroly(int nIndex) {
    if (m_bMenim || currentWidget() == m_pAktivni) {
        return;
    }
    const int nPuvodni = m_pAktivni != nullptr ? indexOf(m_pAktivni) : -1;
    if (nPuvodni < 0) {
        m_pAktivni = currentWidget();
        return;
    }
    m_bMenim = true;
    setCurrentIndex(nPuvodni);
    m_bMenim = false;
    NastavAktivniStranku(nIndex);
}

int CSheet::DalsiPovolena(int nOd, int nKrok, bool bDokola) const {
    const int nPocet = count();
    int nIndex = nOd;
    for (int nKolo = 0; nKolo < nPocet; ++nKolo) {
        nIndex += nKrok;
        if (nIndex < 0 || nIndex >= nPocet) {
            if (!bDokola) {
                return -1;
            }
            nIndex = (nIndex + nPocet) % nPocet;
        }
        if (isTabEnabled(nIndex) && isTabVisible(nIndex)) {
            return nIndex;
        }
    }
    return -1;
}

bool CSheet::eventFilter(QObject* pObjekt, QEvent* pUdalost) {
    if (pObjekt != tabBar()) {
        return QTabWidget::eventFilter(pObjekt, pUdalost);
    }
    if (pUdalost->type() == QEvent::MouseButtonPress ||
        pUdalost->type() == QEvent::MouseButtonDblClick) {
        auto* pMys = static_cast<QMouseEvent*>(pUdalost);
        const int nIndex = tabBar()->tabAt(pMys->position().toPoint());
        if (pMys->button() == Qt::LeftButton && nIndex >= 0 && nIndex != currentIndex()) {
            if (isTabEnabled(nIndex)) {
                NastavAktivniStranku(nIndex);
            }
            return true;
        }
    } else if (pUdalost->type() == QEvent::KeyPress) {
        auto* pKlavesa = static_cast<QKeyEvent*>(pUdalost);
        if (pKlavesa->key() == Qt::Key_Left || pKlavesa->key() == Qt::Key_Right) {
            const bool bZpet = (pKlavesa->key() == Qt::Key_Left) != isRightToLeft();
            const int nIndex = DalsiPovolena(currentIndex(), bZpet ? -1 : 1, false);
            if (nIndex >= 0) {
                NastavAktivniStranku(nIndex);
            }
            return true;
        }
    }
    return QTabWidget::eventFilter(pObjekt, pUdalost);
}

void CSheet::keyPressEvent(QKeyEvent* pUdalost) {
    const int nKlavesa = pUdalost->key();
    const bool bCtrl = pUdalost->modifiers() & Qt::ControlModifier;
    const bool bTab = nKlavesa == Qt::Key_Tab || nKlavesa == Qt::Key_Backtab;
    const bool bStrana = nKlavesa == Qt::Key_PageUp || nKlavesa == Qt::Key_PageDown;
    if (!bCtrl || !(bTab || bStrana) || count() < 2) {
        QTabWidget::keyPressEvent(pUdalost);
        return;
    }
    const bool bZpet = nKlavesa == Qt::Key_Backtab || nKlavesa == Qt::Key_PageUp;
    const int nIndex = DalsiPovolena(currentIndex(), bZpet ? -1 : 1, !pUdalost->isAutoRepeat());
    if (nIndex >= 0) {
        NastavAktivniStranku(nIndex);
    }
}

// The sheet opens on its first page, which is entered as the sheet first appears.
void CSheet::showEvent(QShowEvent* pUdalost) {
    QTabWidget::showEvent(pUdalost);
    if (!m_bAktivovano) {
        m_bAktivovano = true;
        if (CPage* pStranka = AktivniStranka()) {
            pStranka->priAktivaci();
            ObnovPrikazyRamu();
        }
    }
}
