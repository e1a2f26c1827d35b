/*
 * Turns the menu table into actions keyed by command id and sends each triggered one through
 * Proved, which offers it to the active view first and to the frame's own command table otherwise.
 * Views are made on first request, kept in a hash and shown one at a time in a stacked widget; a
 * switch readies the view, sets the window size, hands over the request and then activates it.
 * Enabled and checked states are recomputed after each command, focus change, menu opening and
 * activation. The menu must be built before the toolbar, which reuses its actions.
 */
#include "app/MainFrame.h"

#include "app/NabidkaRamu.h"
#include "app/OknoNapovedy.h"
#include "app/StavovyRadek.h"
#include "app/Tesmar2App.h"
#include "app/Tesmar2Doc.h"
#include "common/MessageBox.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "desk/DlgProdlouzeniVypujcky.h"
#include "settings/DlgNastaveni.h"
#include "settings/DlgOProgramu.h"
#include "settings/DlgZamceni.h"
#include "sluzby/Napoveda.h"
#include "sluzby/Pohled.h"
#include "sluzby/Prikazy.h"
#include "sluzby/SluzbaTisku.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QToolBar>
#include <vector>

namespace {

constexpr int nSirkaRamu = 710;
constexpr int nVyskaRamu = 590;
constexpr int nKontextNabidky = 7;
constexpr int nKontextProgramu = 1;

// Set at the end of the constructor, so it never points to a half-built frame.
CMainFrame* s_pHlavni = nullptr;

} // namespace

// The application object must exist by now: its services are bound here by reference.
CMainFrame::CMainFrame(CTesmar2Doc* pDokument, CTovarnaPohledu tovarna, QWidget* pRodic)
    : QMainWindow(pRodic)
    , m_sluzby(*Aplikace())
    , m_pDokument(pDokument)
    , m_tovarna(std::move(tovarna))
    , m_pZasobnik(new QStackedWidget(this))
    , m_pStavovyRadek(new CStavovyRadek(this)) {
    setWindowTitle(QStringLiteral("Tesmar 2.0"));
    const QScreen* pObrazovka = QGuiApplication::primaryScreen();
    const QRect umisteni = Umisteni(pObrazovka ? pObrazovka->geometry().size() : QSize());
    resize(umisteni.size());
    move(umisteni.topLeft()); // the window's outer corner, as the frame was placed
    // Keeps out Qt's own popup for switching toolbars on and off.
    setContextMenuPolicy(Qt::NoContextMenu);

    // This order matters: the toolbar looks up actions that the menu creates, and
    // AktualizujPrikazy needs both.
    PridejPrikazyRamu();
    VytvorNabidku();
    VytvorPanelNastroju();
    setStatusBar(m_pStavovyRadek);
    // Without this the background role chosen in Aktivuj would not be painted.
    m_pZasobnik->setAutoFillBackground(true);
    setCentralWidget(m_pZasobnik);

    // Belongs to no menu, so it must be added to the window for its shortcut to work.
    auto* pKlavesaNapovedy = new QAction(this);
    pKlavesaNapovedy->setShortcut(Qt::Key_F1);
    addAction(pKlavesaNapovedy);
    connect(pKlavesaNapovedy, &QAction::triggered, this, [this] {
        if (m_pAktivni != nullptr) {
            OtevriNapovedu(m_pAktivni->KontextNapovedy(), this,
                           OddilNapovedy(m_pAktivni->FormularNapovedy()));
        } else {
            Napoveda(nKontextProgramu);
        }
    });

    // The standard print key prints again the document last prepared for printing.
    auto* pKlavesaTisku = new QAction(this);
    pKlavesaTisku->setShortcut(QKeySequence::Print);
    addAction(pKlavesaTisku);
    connect(pKlavesaTisku, &QAction::triggered, this,
            [this] { m_sluzby.Tisk().TiskniPosledni(this); });

    // An unchanged request means the entry view. If that cannot be made ready, the frame opens
    // with no active view and m_pAktivni stays null.
    PozadavekPohledu pozadavek;
    if (CPohled* pZadavani = PripravenyPohled(pozadavek)) {
        Aktivuj(pZadavani);
    }
    connect(qApp, &QApplication::focusChanged, this, &CMainFrame::AktualizujPrikazy);
    // Needed for the case where no view was activated above.
    AktualizujPrikazy();
    s_pHlavni = this;
}

// The views go first, while the database they may still read is open; then the document
// closes it, whatever closed the window.
CMainFrame::~CMainFrame() {
    // A frame made later may have taken the pointer over; only its own entry is cleared.
    if (s_pHlavni == this) {
        s_pHlavni = nullptr;
    }
    // Deleting the views moves the focus, which would otherwise call the update during teardown.
    disconnect(qApp, &QApplication::focusChanged, this, &CMainFrame::AktualizujPrikazy);
    m_pAktivni = nullptr;
    m_pohledy.clear();
    // The views' windows are children of the stack and go with it; the hash held only plain
    // pointers.
    delete m_pZasobnik;
    if (m_pDokument) {
        m_pDokument->OnCloseDocument();
    }
}

CMainFrame* CMainFrame::Hlavni() {
    return s_pHlavni;
}

// Integer division toward zero, also for a negative edge.
QRect CMainFrame::Umisteni(const QSize& obrazovka) {
    // On 1920 x 1080 this gives (605, 245); on 640 x 480 it gives (-35, -55), so the frame
    // overlaps each edge equally.
    return QRect((obrazovka.width() - nSirkaRamu) / 2, (obrazovka.height() - nVyskaRamu) / 2,
                 nSirkaRamu, nVyskaRamu);
}

// Splits the prompt at its first line break: the part before it becomes the status tip, the rest
// the tooltip.
QAction* CMainFrame::VytvorAkci(int nId, const QString& strText, const char* szVyzva) {
    auto* pAkce = new QAction(strText, this);
    pAkce->setData(nId);
    if (szVyzva) {
        const QString strVyzva = QString::fromUtf8(szVyzva);
        const qsizetype nKonecRadku = strVyzva.indexOf(u'\n');
        // With no line break the index is -1, and left(-1) returns the whole text.
        pAkce->setStatusTip(strVyzva.left(nKonecRadku));
        if (nKonecRadku >= 0) {
            pAkce->setToolTip(strVyzva.mid(nKonecRadku + 1));
        }
    }
    if (nId == ID_PANEL_NASTROJU || nId == ID_STAVOVY_RADEK) {
        pAkce->setCheckable(true);
        pAkce->setChecked(true);
    }
    connect(pAkce, &QAction::triggered, this, [this, nId] { Proved(nId); });
    // An id inserted twice would leave only its last action to be found by Akce.
    m_akce.insert(nId, pAkce);
    return pAkce;
}

// Walks the flat table with a stack of open submenus; the last one receives the next entry. A
// command or separator outside a submenu would reach back() on an empty stack.
void CMainFrame::VytvorNabidku() {
    std::vector<QMenu*> otevrene;
    for (const SPolozkaNabidky& polozka : NabidkaRamu()) {
        switch (polozka.eDruh) {
        case SPolozkaNabidky::Podnabidka: {
            const QString strText = QString::fromUtf8(polozka.szText);
            QMenu* pNabidka =
                otevrene.empty() ? menuBar()->addMenu(strText) : otevrene.back()->addMenu(strText);
            // State can change without the focus moving, so the commands are refreshed just before
            // the menu shows.
            connect(pNabidka, &QMenu::aboutToShow, this, &CMainFrame::AktualizujPrikazy);
            // Lets eventFilter see the help key and the mouse over disabled items.
            pNabidka->installEventFilter(this);
            otevrene.push_back(pNabidka);
            break;
        }
        case SPolozkaNabidky::Prikaz:
            otevrene.back()->addAction(
                VytvorAkci(polozka.nId, QString::fromUtf8(polozka.szText), polozka.szVyzva));
            break;
        case SPolozkaNabidky::Oddelovac:
            otevrene.back()->addSeparator();
            break;
        case SPolozkaNabidky::Konec:
            otevrene.pop_back();
            break;
        }
    }
}

void CMainFrame::VytvorPanelNastroju() {
    m_pPanel = addToolBar(QStringLiteral("Panel nástrojů"));
    m_pPanel->setObjectName(QStringLiteral("PanelNastroju"));
    m_pPanel->setIconSize(QSize(32, 32));
    m_pPanel->setAllowedAreas(Qt::AllToolBarAreas);
    for (const int nId : PanelNastrojuRamu()) {
        if (nId == 0) {
            m_pPanel->addSeparator();
            continue;
        }
        // The same action serves menu and button, so both are enabled together. An id absent from
        // the menu would give nullptr here.
        QAction* pAkce = Akce(nId);
        pAkce->setIcon(IkonaPrikazu(nId));
        pAkce->setIconVisibleInMenu(false);
        m_pPanel->addAction(pAkce);
    }
}

void CMainFrame::Proved(int nId) {
    // A command that the view serves but does not allow now is dropped; it does not fall through
    // to the frame.
    if (m_pAktivni && m_pAktivni->ObsluhujePrikaz(nId)) {
        // A button may still look enabled while the state it depends on has just changed.
        if (m_pAktivni->PrikazPovolen(nId)) {
            m_pAktivni->ProvedPrikaz(nId);
        }
    } else {
        m_prikazyRamu.Proved(nId);
    }
    // Comes last because the command may have switched the view or changed its state.
    AktualizujPrikazy();
}

void CMainFrame::AktualizujPrikazy() {
    for (auto it = m_akce.cbegin(); it != m_akce.cend(); ++it) {
        const int nId = it.key();
        const bool bPohled = m_pAktivni && m_pAktivni->ObsluhujePrikaz(nId);
        it.value()->setEnabled(bPohled ? m_pAktivni->PrikazPovolen(nId)
                                       : m_prikazyRamu.Povolen(nId));
    }
    // Asks isHidden rather than !isVisible: before the window is first shown its bars are not
    // visible, yet nobody has hidden them.
    Akce(ID_PANEL_NASTROJU)->setChecked(!m_pPanel->isHidden());
    Akce(ID_STAVOVY_RADEK)->setChecked(!m_pStavovyRadek->isHidden());
}

// The commands no view serves in its place, in every view alike.
void CMainFrame::PridejPrikazyRamu() {
    m_prikazyRamu.Pridej(ID_UZAMCENI, [this](int) { Uzamkni(); });
    m_prikazyRamu.Pridej(ID_NASTAVENI_PROGRAMU, [this](int) {
        CDlgNastaveni dlgNastaveni(m_sluzby.Nastaveni(), m_sluzby.Oznameni(), this);
        dlgNastaveni.exec();
    });
    m_prikazyRamu.Pridej(ID_O_PROGRAMU, [this](int) {
        CDlgOProgramu dlgOProgramu(this);
        dlgOProgramu.exec();
    });
    m_prikazyRamu.Pridej(ID_NAPOVEDA, [this](int) { Napoveda(nKontextProgramu); });
    m_prikazyRamu.Pridej(ID_NAPOVEDA_TEMATA,
                         [this](int) { Napoveda(CNapovedaOkno::nKontextObsah); });
    m_prikazyRamu.Pridej(ID_NASTAVENI_TISKU, [this](int) { NastaveniTisku(); });
    // Closes the window as its close button does, rather than quitting the application directly.
    m_prikazyRamu.Pridej(ID_KONEC, [this](int) { close(); });
    m_prikazyRamu.Pridej(ID_PANEL_NASTROJU,
                         [this](int) { m_pPanel->setVisible(m_pPanel->isHidden()); });
    m_prikazyRamu.Pridej(ID_STAVOVY_RADEK,
                         [this](int) { m_pStavovyRadek->setVisible(m_pStavovyRadek->isHidden()); });
    m_prikazyRamu.Pridej(ID_PRODLOUZENI_VYPUJCKY, [this](int) {
        CDlgProdlouzeniVypujcky dlgProdlouzeni(m_sluzby, this);
        dlgProdlouzeni.exec();
    });
}

void CMainFrame::Uzamkni() {
    // Guarded, because the focused widget may be deleted while the dialog or message is open.
    const QPointer<QWidget> pFokus = QApplication::focusWidget();
    if (m_sluzby.Nastaveni().bZamykani) {
        CDlgZamceni dlgZamceni(m_sluzby.Nastaveni(), this);
        // Leaving through the dialog's exit closes the frame, so no focus is given back.
        if (dlgZamceni.exec() == CDlgZamceni::IDKONEC) {
            close();
            return;
        }
    } else {
        ZRMessageBox(QString(), TextZpravy(ETextZpravy::ZamykaniVypnuto), ZPRAVA_INFORMACE,
                     TLACITKA_OK);
    }
    if (pFokus) {
        pFokus->setFocus();
    }
}

void CMainFrame::NastaveniTisku() {
    // The dialog edits the print service's own printer, not a copy.
    QPageSetupDialog dlgTiskarna(&m_sluzby.Tisk().Tiskarna(), this);
    dlgTiskarna.exec();
}

void CMainFrame::Napoveda(int nKontext) {
    OtevriNapovedu(nKontext, this);
}

// The help key over an open menu asks for the help on the menu, not on what lies below it.
bool CMainFrame::eventFilter(QObject* pObjekt, QEvent* pUdalost) {
    if (pUdalost->type() == QEvent::KeyPress && qobject_cast<QMenu*>(pObjekt) &&
        static_cast<QKeyEvent*>(pUdalost)->key() == Qt::Key_F1) {
        // Nested submenus are separate popups, so they are hidden one by one until none is left.
        while (QWidget* pOtevrena = QApplication::activePopupWidget()) {
            pOtevrena->hide();
        }
        Napoveda(nKontextNabidky);
        // Consumed, so that the menu does not handle the key as well.
        return true;
    }
    // Qt gives the prompt only to items that can be chosen; a disabled one says what it
    // would do too, as the desktop's menus always did.
    if (pUdalost->type() == QEvent::MouseMove) {
        if (auto* pNabidka = qobject_cast<QMenu*>(pObjekt)) {
            const QAction* pAkce =
                pNabidka->actionAt(static_cast<QMouseEvent*>(pUdalost)->position().toPoint());
            if (pAkce != nullptr && !pAkce->isEnabled() && !pAkce->statusTip().isEmpty()) {
                QStatusTipEvent vyzva(pAkce->statusTip());
                // Sent to the frame, which shows the text in its status bar just as for an enabled
                // item.
                QApplication::sendEvent(this, &vyzva);
            }
        }
    }
    return QMainWindow::eventFilter(pObjekt, pUdalost);
}

void CMainFrame::PrepniPohled(PozadavekPohledu& pozadavek) {
    const CCekaciKurzor kurzor;
    // On failure the window size stays as it was, though a view that failed to get ready has
    // already been dropped.
    CPohled* pNovy = PripravenyPohled(pozadavek);
    if (!pNovy) {
        return;
    }
    // Must read the state before the calls below change it.
    m_pametVelikosti.Zapamatuj(isMaximized());
    // Set early, so that a command update caused by the resizing already asks the new view.
    m_pAktivni = pNovy;
    // Read only now, since PripravenyPohled may have replaced the request with the entry view's.
    const bool bSestava = pozadavek.nPohled == PozadavekPohledu::SESTAVA;
    const bool bVzdyNaCelouObrazovku = m_sluzby.Nastaveni().nZobrazeniSestavy == 1;
    if (m_pametVelikosti.Maximalizovat(bSestava, bVzdyNaCelouObrazovku)) {
        showMaximized();
    } else {
        showNormal();
    }
    // Given before activation, so that the command refresh in Aktivuj sees the view with its
    // request taken.
    pNovy->PrevezmiPozadavek(pozadavek);
    Aktivuj(pNovy);
}

// The view of the request, created the first time and made ready; a view that cannot be
// made ready is dropped and the request becomes the entry view.
CPohled* CMainFrame::PripravenyPohled(PozadavekPohledu& pozadavek) {
    CPohled* pPohled = m_pohledy.value(pozadavek.nPohled);
    if (!pPohled) {
        pPohled = m_tovarna.Vytvor(pozadavek.nPohled, m_sluzby, m_pZasobnik);
        // A number the factory makes no view for leaves the current view in place.
        if (!pPohled) {
            return nullptr;
        }
        m_pZasobnik->addWidget(pPohled->Okno());
        m_pohledy.insert(pozadavek.nPohled, pPohled);
    }
    // Asked on each switch, also for a view that already exists.
    if (pPohled->PripravZobrazeni()) {
        return pPohled;
    }

    // Forgotten here, so the next request for this number creates a new view.
    m_pohledy.remove(pozadavek.nPohled);
    m_pZasobnik->removeWidget(pPohled->Okno());
    pPohled->Okno()->hide();
    if (m_pAktivni == pPohled) {
        m_pAktivni = nullptr;
    }
    // Later: the view itself may have asked for this switch and still be running.
    pPohled->Okno()->deleteLater();
    // Ends the recursion: there is nothing left to fall back to when the entry view itself fails.
    if (pozadavek.nPohled == PozadavekPohledu::ZADAVANI) {
        return nullptr;
    }
    // A failed search request becomes the default one and is tried once more; the caller sees the
    // change through the reference.
    pozadavek = PozadavekPohledu{};
    return PripravenyPohled(pozadavek);
}

void CMainFrame::Aktivuj(CPohled* pPohled) {
    m_pAktivni = pPohled;
    const bool bVyhledavani = pPohled->CisloPohledu() == PozadavekPohledu::VYHLEDAVANI;
    m_pZasobnik->setFrameShape(bVyhledavani ? QFrame::NoFrame : QFrame::StyledPanel);
    m_pZasobnik->setBackgroundRole(bVyhledavani ? QPalette::Button : QPalette::Window);
    // The page is made current before it gets the focus, since a hidden page cannot take it at
    // once.
    m_pZasobnik->setCurrentWidget(pPohled->Okno());
    pPohled->Okno()->setFocus();
    // Called directly because setFocus signals no change while the window is inactive.
    AktualizujPrikazy();
}

void CMainFrame::ZadavaniNaPrvniStranku() {
    // Only looks the view up; one not yet created is left alone.
    if (CPohled* pZadavani = Pohled(PozadavekPohledu::ZADAVANI)) {
        pZadavani->NaPrvniStranku();
    }
}
