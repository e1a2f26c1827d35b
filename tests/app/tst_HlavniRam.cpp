/*
 * Checks the main frame from outside: its place on the screen, menus, toolbar, status bar, routing
 * of commands, locking, dialogs and help. Each case that needs a frame builds its own CMainFrame
 * over the factory of test views, and the hook given to that factory sets what a view serves or
 * enables before the frame receives it. The case then triggers an action, calls Proved or sends a
 * key, and compares the visible state with what the test view noted. The application's settings
 * and the help window outlive a single case, so the first are reset after each one and the second
 * is closed by the cases that open it.
 */
#include "TestovaciPohled.h"

#include "app/MainFrame.h"
#include "app/OknoNapovedy.h"
#include "app/StavovyRadek.h"
#include "app/Tesmar2App.h"
#include "sluzby/PrepinacPohledu.h"
#include "sluzby/Prikazy.h"
#include "sluzby/SluzbaTisku.h"
#include "support/ModalniDialog.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTest>
#include <QToolBar>

namespace {

// The cast is not checked at run time. It holds because the frames here are built with
// TestovaciTovarna, whose views are all CTestovaciPohled; a frame made with another factory must
// not be passed in.
CTestovaciPohled* Aktivni(const CMainFrame& ram) {
    return static_cast<CTestovaciPohled*>(ram.AktivniPohled());
}

// Walks down the menus by their titles, split at the slash: for "&Soubor/&Tisk" it finds "&Soubor"
// on the menu bar, then "&Tisk" among that menu's actions. Titles must match exactly, with their
// ampersands, and a title with a slash in it could not be reached. Gives nullptr when a step finds
// no such item.
QMenu* Nabidka(const CMainFrame& ram, const QString& strCesta) {
    QList<QAction*> akce = ram.menuBar()->actions();
    QMenu* pNabidka = nullptr;
    for (const QString& strCast : strCesta.split(u'/')) {
        const auto it = std::find_if(akce.cbegin(), akce.cend(), [&](const QAction* pAkce) {
            return pAkce->text() == strCast;
        });
        // The end test has to come first, as the iterator may be read only when something was
        // found. A plain command without a submenu ends the walk as well.
        if (it == akce.cend() || !(*it)->menu()) {
            return nullptr;
        }
        pNabidka = (*it)->menu();
        akce = pNabidka->actions();
    }
    return pNabidka;
}

// A separator becomes "-", so comparing the lists also checks where the groups of a menu begin and
// end.
QStringList Polozky(const QList<QAction*>& akce) {
    QStringList polozky;
    for (const QAction* pAkce : akce) {
        polozky.append(pAkce->isSeparator() ? QStringLiteral("-") : pAkce->text());
    }
    return polozky;
}

// Descends into submenus and appends only the commands at their ends, in menu order. An item that
// opens a submenu is not itself a command and is left out, as are separators.
void SebranePrikazy(const QList<QAction*>& akce, QList<QAction*>& prikazy) {
    for (QAction* pAkce : akce) {
        if (pAkce->menu()) {
            SebranePrikazy(pAkce->menu()->actions(), prikazy);
        } else if (!pAkce->isSeparator()) {
            prikazy.append(pAkce);
        }
    }
}

// Focus and shortcuts work only in the active window, and the window system may activate it some
// time after the request, hence the wait.
void Aktivuj(CMainFrame& ram) {
    ram.show();
    ram.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ram));
}

// Stands for a real box, which takes the focus while it is open.
class CZpravaBereFokus : public CZaznamZprav {
public:
    // The widget is only pointed to, not owned, so it must live at least until the last message is
    // shown.
    explicit CZpravaBereFokus(QWidget* pKam)
        : m_pKam(pKam) {}
    // The focus moves before the message is recorded and answered, so by the time the caller gets
    // its answer the focus has already left its old field.
    int Zobraz(const SZpravaBox& zprava) override {
        m_pKam->setFocus();
        return CZaznamZprav::Zobraz(zprava);
    }

private:
    QWidget* m_pKam;
};

} // namespace

// QTest runs each slot as a test of its own; a slot with a partner named with _data runs once for
// each row the partner adds, and QFETCH reads the columns by name and type.
class TestHlavniRam : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test and every data row. The settings belong to the application, so without
    // this the locking and password set by uzamceniKonec would still hold in the tests after it.
    void cleanup() { Aplikace()->m_Nastaveni = CNastaveni(); }

    // The frame is 710 by 590 and centred, with halves cut toward zero. On 1023 x 769 the spare
    // 313 and 179 give 156 and 89; on 639 x 479 the spare -71 and -111 give -35 and -55, where
    // rounding down would give -36 and -56.
    void umisteni_data() {
        QTest::addColumn<QSize>("obrazovka");
        QTest::addColumn<QRect>("ram");
        QTest::newRow("larger") << QSize(1280, 1024) << QRect(285, 217, 710, 590);
        QTest::newRow("odd size") << QSize(1023, 769) << QRect(156, 89, 710, 590);
        QTest::newRow("exact") << QSize(710, 590) << QRect(0, 0, 710, 590);
        QTest::newRow("smaller: off the edge, toward zero")
            << QSize(639, 479) << QRect(-35, -55, 710, 590);
    }
    void umisteni() {
        QFETCH(QSize, obrazovka);
        QFETCH(QRect, ram);
        QCOMPARE(CMainFrame::Umisteni(obrazovka), ram);
    }

    // Looks at the frame straight after construction: it already has its title, place and an
    // active view, number 2, but stays hidden until someone shows it.
    void ramNaObrazovce() {
        CMainFrame ram(nullptr, TestovaciTovarna());
        QCOMPARE(ram.windowTitle(), QStringLiteral("Tesmar 2.0"));
        // The size is that of the whole screen, not of the area left free by panels or docks, so
        // the expected place must be computed from the same geometry.
        QCOMPARE(ram.frameGeometry(),
                 CMainFrame::Umisteni(QGuiApplication::primaryScreen()->geometry().size()));
        QVERIFY(!ram.isVisible());
        QCOMPARE(Aktivni(ram)->CisloPohledu(), 2);
    }

    // Each row names a menu by its path and lists its items as they are written, with mnemonics
    // and the shortcut text after the tab. An empty path stands for the menu bar itself.
    void nabidka_data() {
        QTest::addColumn<QString>("strCesta");
        QTest::addColumn<QStringList>("polozky");
        QTest::newRow("menu bar") << QString()
                                  << QStringList{"&Soubor",    "Úpr&avy",   "&Zobrazení",
                                                 "Čís&elníky", "Na&vigace", "&Nápověda"};
        QTest::newRow("file")
            << "&Soubor"
            << QStringList{
                   "&Tisk",   "Náhled &před tiskem",    "Na&stavení tisku...", "-", "&Zálohování",
                   "S&lužby", "&Nastavení programu...", "&Uzamčení",           "-", "&Konec"};
        QTest::newRow("print") << "&Soubor/&Tisk" << QStringList{"&Sestava...",
                                                                 "Protokol o &půjčce...",
                                                                 "Protokol o &vrácení...",
                                                                 "&Upomínky...",
                                                                 "-",
                                                                 "&Sestava do HTML...",
                                                                 "Sestava do &CSV...",
                                                                 "Sestava do P&DF..."};
        QTest::newRow("preview") << "&Soubor/Náhled &před tiskem"
                                 << QStringList{"&Sestava...", "Protokol o &půjčce...",
                                                "Protokol o &vrácení...", "&Upomínky..."};
        QTest::newRow("services") << "&Soubor/S&lužby"
                                  << QStringList{"&Zrušení vyřazení knihy...",
                                                 "&Prodloužení výpůjčky..."};
        QTest::newRow("edit") << "Úpr&avy"
                              << QStringList{"&Zpět",
                                             "-",
                                             "&Vyjmout\tCtrl+X",
                                             "&Kopírovat\tCtrl+C",
                                             "V&ložit\tCtrl+V",
                                             "O&dstranit\tCtrl + Del",
                                             "-",
                                             "Vyb&rat vše",
                                             "-",
                                             "Vložit &Historii\tCtrl + '  '"};
        QTest::newRow("view") << "&Zobrazení"
                              << QStringList{"&Sestava", "&Zadávání",       "&Vyhledávání",
                                             "-",        "&Panel nástrojů", "S&tavový řádek"};
        QTest::newRow("reports") << "&Zobrazení/&Sestava"
                                 << QStringList{"Knihy v &knihovně",
                                                "Knihy &vypůjčené",
                                                "K&nihy v knihovně + vypůjčené",
                                                "Knihy vyřa&zené",
                                                "-",
                                                "Kn&ihy zvolené kategorie...",
                                                "Knihy s &prodlením...",
                                                "&Aktuální výpůjčky klienta...",
                                                "Knihy s prodlením klienta...",
                                                "Hist&orie klienta..."};
        QTest::newRow("registers") << "Čís&elníky"
                                   << QStringList{"&Nový klient...",
                                                  "&Přejmenování klienta...",
                                                  "&Odstranění klienta...",
                                                  "-",
                                                  "No&vá kategorie...",
                                                  "Př&ejmenování kategorie...",
                                                  "Odst&ranění kategorie...",
                                                  "Pře&sun mezi kategoriemi...",
                                                  "-",
                                                  "Sezn&am klientů",
                                                  "Seznam &kategorií"};
        QTest::newRow("navigation")
            << "Na&vigace" << QStringList{"Skok na &začátek",  "Skok na &konec",  "-",
                                          "O &stránku vpřed",  "O stránku vz&ad", "-",
                                          "&Předchozí záznam", "&Další záznam"};
        QTest::newRow("help") << "&Nápověda"
                              << QStringList{"&Nápověda pro TESMAR 2.0",
                                             "&Seznam témat pro TESMAR 2.0", "-",
                                             "&O této aplikaci..."};
    }
    void nabidka() {
        QFETCH(QString, strCesta);
        QFETCH(QStringList, polozky);
        const CMainFrame ram(nullptr, TestovaciTovarna());
        // The bar needs its own branch: splitting an empty path still yields one empty title,
        // which Nabidka would then look for among the items.
        if (strCesta.isEmpty()) {
            QCOMPARE(Polozky(ram.menuBar()->actions()), polozky);
            return;
        }
        const QMenu* pNabidka = Nabidka(ram, strCesta);
        QVERIFY(pNabidka);
        QCOMPARE(Polozky(pNabidka->actions()), polozky);
    }

    // The commands the program adds to the print menu take letters no other item there has,
    // so that their key opens them at once.
    void volnaPismenaDoplnku() {
        const CMainFrame ram(nullptr, TestovaciTovarna());
        const QMenu* pNabidka = Nabidka(ram, QStringLiteral("&Soubor/&Tisk"));
        QVERIFY(pNabidka);
        // One entry per action, separators included, so that an index in this list is also the
        // index in the menu's actions.
        QList<QChar> pismena;
        for (const QAction* pAkce : pNabidka->actions()) {
            const qsizetype nZnak = pAkce->text().indexOf(u'&');
            // Letters are compared in lower case, since a mnemonic ignores case. An item without
            // an ampersand adds a null character to keep the indexes in step.
            pismena.append(nZnak >= 0 ? pAkce->text().at(nZnak + 1).toLower() : QChar());
        }
        // Only these two commands are held to the rule: "&Sestava..." and "&Sestava do HTML..."
        // already share the letter s, while the CSV and PDF items must have c and d to themselves.
        for (const int nId : {ID_TISK_SESTAVA_CSV, ID_TISK_SESTAVA_PDF}) {
            QAction* pAkce = ram.Akce(nId);
            QVERIFY(pAkce);
            // The position found in the menu is used directly as an index, so both commands must
            // be in this very menu.
            const QChar pismeno = pismena.at(pNabidka->actions().indexOf(pAkce));
            QVERIFY2(!pismeno.isNull() && pismena.count(pismeno) == 1, qPrintable(pAkce->text()));
        }
    }

    // The texts are expected exactly as listed, even where the tooltip of the forward step says
    // "Předchozí stránka". An empty status text is compared like any other, but an empty tooltip
    // means that the tooltip is not checked.
    void vyzvy_data() {
        QTest::addColumn<int>("nId");
        QTest::addColumn<QString>("strCesta");
        QTest::addColumn<QString>("strText");
        QTest::addColumn<QString>("strStav");
        QTest::addColumn<QString>("strTip");
        QTest::newRow("status line and tooltip") << int(ID_NASTAVENI_TISKU) << "&Soubor"
                                                 << "Na&stavení tisku..."
                                                 << "Provede změnu nastavení tiskárny"
                                                 << "Změna nastavení tiskárny";
        QTest::newRow("tooltip kept as given") << int(ID_NAVIGACE_STRANKA_VPRED) << "Na&vigace"
                                               << "O &stránku vpřed"
                                               << "Přejde o 40 záznamů vpřed"
                                               << "Předchozí stránka";
        QTest::newRow("status line only") << int(ID_UPRAVY_ODSTRANIT) << "Úpr&avy"
                                          << "O&dstranit\tCtrl + Del"
                                          << "Odstraní vybraný text v editačním poli" << QString();
        QTest::newRow("no prompt") << int(ID_TISK_SESTAVA_HTML) << "&Soubor/&Tisk"
                                   << "&Sestava do HTML..." << QString() << QString();
        QTest::newRow("renewal") << int(ID_PRODLOUZENI_VYPUJCKY) << "&Soubor/S&lužby"
                                 << "&Prodloužení výpůjčky..."
                                 << "Prodlouží výpůjčku vypůjčené knihy o další dny"
                                 << "Prodloužení výpůjčky";
        QTest::newRow("backup") << int(ID_IMPORT_DAT) << "&Soubor/&Zálohování"
                                << "Import dat..."
                                << "Provede import dat z disku nebo z disket (kompletní obnova dat)"
                                << "Import dat";
    }
    void vyzvy() {
        QFETCH(int, nId);
        QFETCH(QString, strCesta);
        QFETCH(QString, strText);
        QFETCH(QString, strStav);
        QFETCH(QString, strTip);
        const CMainFrame ram(nullptr, TestovaciTovarna());
        QAction* pAkce = ram.Akce(nId);
        QVERIFY(pAkce);
        QVERIFY(Nabidka(ram, strCesta)->actions().contains(pAkce));
        QCOMPARE(pAkce->text(), strText);
        QCOMPARE(pAkce->statusTip(), strStav);
        // QAction makes up a tooltip from its text when none was set, so toolTip() would not be
        // empty for the rows that expect none.
        if (!strTip.isEmpty()) {
            QCOMPARE(pAkce->toolTip(), strTip);
        }
    }

    // Menu and toolbar share one action per command, and the view switch of the services finds it.
    void jednaAkceNaPrikaz() {
        const CMainFrame ram(nullptr, TestovaciTovarna());
        QList<QAction*> prikazy;
        SebranePrikazy(ram.menuBar()->actions(), prikazy);
        // Counts the commands at the ends of all the menus; adding or removing a menu command
        // means changing this number.
        QCOMPARE(prikazy.size(), 57);
        QSet<int> idcka;
        for (QAction* pAkce : prikazy) {
            // The action carries its command's id as its data. The set catches an id met twice,
            // which would mean that two menu items stand for one command.
            const int nId = pAkce->data().toInt();
            QVERIFY2(!idcka.contains(nId), qPrintable(pAkce->text()));
            idcka.insert(nId);
            QCOMPARE(ram.Akce(nId), pAkce);
            // Asks the application's own view switch, not the frame, and expects the very same
            // object, so a change of its enabled state or check mark shows wherever the command
            // appears.
            QCOMPARE(Aplikace()->Pohledy().AkcePrikazu(nId), pAkce);
        }
        // An id that none of the frame's actions has gives nullptr rather than some default
        // action.
        QCOMPARE(Aplikace()->Pohledy().AkcePrikazu(1), nullptr);
    }

    void panelNastroju() {
        const CMainFrame ram(nullptr, TestovaciTovarna());
        QList<int> tlacitka;
        for (const QAction* pAkce : ram.PanelNastroju()->actions()) {
            // Separators are written as 0, so the one list checks the buttons, their order and
            // their grouping: eleven commands and two separators. The ids are compared as plain
            // numbers, so a changed value of an id constant fails here too.
            tlacitka.append(pAkce->isSeparator() ? 0 : pAkce->data().toInt());
        }
        QCOMPARE(tlacitka, (QList<int>{32774, 32787, 32788, 32814, 0, 32806, 32808, 32810, 32811,
                                       32809, 32807, 0, 57665}));
        QCOMPARE(ram.PanelNastroju()->iconSize(), QSize(32, 32));
        QCOMPARE(ram.Akce(ID_UZAMCENI)->toolTip(), QStringLiteral("Uzamčení"));
    }

    void stavovyRadek() {
        CMainFrame ram(nullptr, TestovaciTovarna());
        Aktivuj(ram);
        // The labels come in the order in which they are children of the bar, and the first must
        // be the one with the ready text, as it is watched below.
        const QList<QLabel*> pole = ram.StavovyRadek()->findChildren<QLabel*>();
        QStringList texty;
        for (const QLabel* pPole : pole) {
            texty.append(pPole->text());
        }
        QCOMPARE(texty, (QStringList{"Připraven", "CAP", "NUM", "SCRL"}));

        // Sends the frame the same status tip event as pointing at the item would. QStatusBar
        // covers its ordinary widgets while a temporary message is shown, so the ready label must
        // vanish and come back once the message is cleared.
        ram.Akce(ID_UZAMCENI)->showStatusText(&ram);
        QCOMPARE(ram.StavovyRadek()->currentMessage(), QStringLiteral("Uzamkne program"));
        QVERIFY(!pole.first()->isVisible());
        ram.StavovyRadek()->clearMessage();
        QVERIFY(pole.first()->isVisible());

        // A disabled item under the mouse gives its prompt too.
        QMenu* pNabidka = nullptr;
        QAction* pZakazana = nullptr;
        // Opens the menus one after another until one holds a disabled item with a prompt. The
        // item's state is read only after popup(), as opening a menu refreshes it, and the loop
        // breaks with that menu still open because the mouse has to move inside it.
        for (QAction* pHlavni : ram.menuBar()->actions()) {
            pNabidka = pHlavni->menu();
            pNabidka->popup(ram.mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(pNabidka));
            for (QAction* pAkce : pNabidka->actions()) {
                if (!pAkce->isEnabled() && !pAkce->statusTip().isEmpty()) {
                    pZakazana = pAkce;
                }
            }
            if (pZakazana != nullptr) {
                break;
            }
            pNabidka->hide();
        }
        QVERIFY(pZakazana != nullptr);
        QTest::mouseMove(pNabidka, pNabidka->actionGeometry(pZakazana).center());
        QCOMPARE(ram.StavovyRadek()->currentMessage(), pZakazana->statusTip());
        pNabidka->hide();
    }

    // The view is asked before the frame. If it serves the command, its answer alone decides; the
    // last row has it take the toolbar command, so the view notes the id and the toolbar stays
    // visible. If it does not, the frame may serve the command itself, and when neither does, the
    // action is disabled and nothing runs.
    void smerovani_data() {
        QTest::addColumn<int>("nId");
        QTest::addColumn<bool>("bObsluhuje");
        QTest::addColumn<bool>("bPovoluje");
        QTest::addColumn<bool>("bPovoleno");
        QTest::addColumn<bool>("bProvedlPohled");
        QTest::addColumn<bool>("bPanelVidet"); // the frame's own command hides the toolbar
        const int nNavigace = ID_NAVIGACE_DALSI;
        const int nRam = ID_PANEL_NASTROJU;
        QTest::newRow("view serves, enabled") << nNavigace << true << true << true << true << true;
        QTest::newRow("view serves, disabled")
            << nNavigace << true << false << false << false << true;
        QTest::newRow("nobody serves") << nNavigace << false << false << false << false << true;
        QTest::newRow("view switch is the views' own")
            << int(ID_POHLED_VYHLEDAVANI) << false << false << false << false << true;
        QTest::newRow("frame serves") << nRam << false << false << true << false << false;
        QTest::newRow("view before frame") << nRam << true << true << true << true << true;
    }
    void smerovani() {
        QFETCH(int, nId);
        QFETCH(bool, bObsluhuje);
        QFETCH(bool, bPovoluje);
        QFETCH(bool, bPovoleno);
        QFETCH(bool, bProvedlPohled);
        QFETCH(bool, bPanelVidet);
        // The hook runs while the factory makes each view, before the frame gets hold of it, so
        // even the first refresh of the actions sees these answers. It reads the fetched values by
        // reference, which is why they are declared ahead of the frame.
        CMainFrame ram(nullptr, TestovaciTovarna([&](CTestovaciPohled* pPohled) {
                           if (bObsluhuje) {
                               pPohled->m_obsluhuje.insert(nId);
                           }
                           if (bPovoluje) {
                               pPohled->m_povolene.insert(nId);
                           }
                       }));
        // Without this the toolbar would count as hidden in every row, since a child of a hidden
        // window is never visible.
        ram.show();
        QCOMPARE(ram.Akce(nId)->isEnabled(), bPovoleno);

        // Run even where the action is disabled: the handler must still refuse.
        ram.Proved(nId);
        // The whole list is compared, so a command passed to the view twice would fail as well as
        // one not passed at all.
        QCOMPARE(Aktivni(ram)->m_provedene, bProvedlPohled ? QList<int>{nId} : QList<int>{});
        QCOMPARE(ram.PanelNastroju()->isVisible(), bPanelVidet);
        QCOMPARE(ram.Akce(ID_PANEL_NASTROJU)->isChecked(), bPanelVidet);
    }

    // The toolbar has no menu to open: its buttons follow the focus.
    void povoleniSledujeFokus() {
        CMainFrame ram(nullptr, TestovaciTovarna([](CTestovaciPohled* pPohled) {
                           pPohled->m_obsluhuje.insert(ID_UPRAVY_KOPIROVAT);
                       }));
        Aktivuj(ram);
        CTestovaciPohled* pPohled = Aktivni(ram);
        pPohled->m_pPole->setFocus();
        QVERIFY(!ram.Akce(ID_UPRAVY_KOPIROVAT)->isEnabled());

        // Changing the set tells the frame nothing. Only the move of the focus to the second field
        // of the same view makes it ask again, which is why the test view has two fields.
        pPohled->m_povolene.insert(ID_UPRAVY_KOPIROVAT);
        pPohled->m_pDruhePole->setFocus();
        QVERIFY(ram.Akce(ID_UPRAVY_KOPIROVAT)->isEnabled());
    }

    void povoleniPriOtevreniNabidky() {
        CMainFrame ram(nullptr, TestovaciTovarna([](CTestovaciPohled* pPohled) {
                           pPohled->m_obsluhuje.insert(ID_NAVIGACE_DALSI);
                       }));
        Aktivuj(ram);
        QVERIFY(!ram.Akce(ID_NAVIGACE_DALSI)->isEnabled());
        Aktivni(ram)->m_povolene.insert(ID_NAVIGACE_DALSI);

        QMenu* pNavigace = Nabidka(ram, QStringLiteral("Na&vigace"));
        // Opening the menu emits aboutToShow before popup() returns, so the new state can be
        // checked at once without waiting. The focus is left alone here, to show that opening the
        // menu is enough.
        pNavigace->popup(ram.mapToGlobal(QPoint(10, 10)));
        QVERIFY(ram.Akce(ID_NAVIGACE_DALSI)->isEnabled());
        pNavigace->hide();
    }

    // Triggers the status bar's command twice, so that both directions are seen and the check mark
    // is compared with the real visibility each time.
    void prepinacePanelu() {
        CMainFrame ram(nullptr, TestovaciTovarna());
        ram.show();
        ram.Akce(ID_STAVOVY_RADEK)->trigger();
        QVERIFY(!ram.StavovyRadek()->isVisible());
        QVERIFY(!ram.Akce(ID_STAVOVY_RADEK)->isChecked());
        ram.Akce(ID_STAVOVY_RADEK)->trigger();
        QVERIFY(ram.StavovyRadek()->isVisible());
        QVERIFY(ram.Akce(ID_STAVOVY_RADEK)->isChecked());

        // Hidden some other way (the toolbar's own menu), the check mark follows.
        ram.PanelNastroju()->hide();
        // Emitting the signal stands for opening the menu. The toolbar was hidden without its
        // command, so the check mark must be right by the time the operator could see it.
        Q_EMIT Nabidka(ram, QStringLiteral("&Zobrazení"))->aboutToShow();
        QVERIFY(!ram.Akce(ID_PANEL_NASTROJU)->isChecked());
    }

    // With the default settings locking is off, so the command only gives a notice and the frame
    // stays open. The recorder moves the focus to the second field as a box would, and the final
    // check wants it back in the first, where it was before the command.
    void uzamceniVypnute() {
        CMainFrame ram(nullptr, TestovaciTovarna());
        Aktivuj(ram);
        CTestovaciPohled* pPohled = Aktivni(ram);
        pPohled->m_pPole->setFocus();
        // Has to exist before the command is triggered, because it is the one that receives the
        // message and answers it.
        CZpravaBereFokus zaznam(pPohled->m_pDruhePole);

        ram.Akce(ID_UZAMCENI)->trigger();

        QCOMPARE(zaznam.m_zpravy.size(), 1);
        const SZpravaBox& zprava = zaznam.m_zpravy.first();
        QCOMPARE(zprava.strText,
                 QStringLiteral("Funkce zabezpečení za běhu není aktivována. Pokud ji chcete "
                                "využívat,\n zapněte ji v nastavení programu."));
        QCOMPARE(zprava.nDruh, int(ZPRAVA_INFORMACE));
        QCOMPARE(zprava.nTlacitka, int(TLACITKA_OK));
        QCOMPARE(QApplication::focusWidget(), pPohled->m_pPole);
        QVERIFY(ram.isVisible());
    }

    // Goes the other way, with locking on: the command opens the lock dialog, its second button
    // asks to end the program, the queued IDANO confirms that, and the frame closes.
    void uzamceniKonec() {
        Aplikace()->m_Nastaveni.bZamykani = 1;
        Aplikace()->m_Nastaveni.ZakodujHeslo(QStringLiteral("tajne"));
        CMainFrame ram(nullptr, TestovaciTovarna());
        Aktivuj(ram);
        CZaznamZprav zaznam;
        zaznam.Odpovidej({IDANO}); // "Chcete skutečně ukončit program?"
        QString strTrida;
        // The handler must be set before the trigger, which does not return until the dialog has
        // closed. The button is found by its object name, so renaming it in the dialog breaks this
        // test.
        PriModalnimDialogu([&strTrida](QWidget* pDialog) {
            strTrida = QString::fromLatin1(pDialog->metaObject()->className());
            pDialog->findChild<QAbstractButton*>(QStringLiteral("btnDruhe"))->click();
        });

        ram.Akce(ID_UZAMCENI)->trigger();

        QCOMPARE(strTrida, QStringLiteral("CDlgZamceni"));
        QVERIFY(!ram.isVisible());
    }

    void dialogyRamu_data() {
        QTest::addColumn<int>("nId");
        QTest::addColumn<QString>("strTrida");
        QTest::newRow("settings") << int(ID_NASTAVENI_PROGRAMU) << "CDlgNastaveni";
        QTest::newRow("about") << int(ID_O_PROGRAMU) << "CDlgOProgramu";
        QTest::newRow("print setup") << int(ID_NASTAVENI_TISKU) << "QPageSetupDialog";
    }
    // The handler notes the dialog's class while it is open and then rejects it, which lets the
    // trigger return. Only the print setup dialog has a printer to note; for the others the
    // pointer stays null and is not compared.
    void dialogyRamu() {
        QFETCH(int, nId);
        QFETCH(QString, strTrida);
        CMainFrame ram(nullptr, TestovaciTovarna());
        ram.show();
        QString strOtevreny;
        QPrinter* pTiskarna = nullptr;
        PriModalnimDialogu([&](QWidget* pDialog) {
            strOtevreny = QString::fromLatin1(pDialog->metaObject()->className());
            if (auto* pNastaveniTisku = qobject_cast<QPageSetupDialog*>(pDialog)) {
                pTiskarna = pNastaveniTisku->printer();
            }
            // The cast relies on each command in the table opening a QDialog; a new row must keep
            // to that.
            static_cast<QDialog*>(pDialog)->reject();
        });
        ram.Akce(nId)->trigger();
        QCOMPARE(strOtevreny, strTrida);
        // Print setup works on the printer every printout uses.
        if (nId == ID_NASTAVENI_TISKU) {
            QCOMPARE(pTiskarna, &Aplikace()->Tisk().Tiskarna());
        }
    }

    // The page is named after the help context: context 3 opens 3.html. The last two rows share
    // that view context and differ only in the open menu, which shows that the menu's page,
    // 7.html, takes precedence over the view's.
    void klavesaNapovedy_data() {
        QTest::addColumn<int>("nKontextPohledu");
        QTest::addColumn<bool>("bVNabidce");
        QTest::addColumn<QString>("strStranka");
        QTest::newRow("in the frame") << 1 << false << "1.html";
        QTest::newRow("the view's own context") << 3 << false << "3.html";
        QTest::newRow("over an open menu") << 3 << true << "7.html";
    }
    void klavesaNapovedy() {
        QFETCH(int, nKontextPohledu);
        QFETCH(bool, bVNabidce);
        QFETCH(QString, strStranka);
        CMainFrame ram(nullptr, TestovaciTovarna([&](CTestovaciPohled* pPohled) {
                           pPohled->m_nKontext = nKontextPohledu;
                       }));
        Aktivuj(ram);
        QWidget* pCil = Aktivni(ram)->m_pPole;
        QMenu* pNabidka = Nabidka(ram, QStringLiteral("Úpr&avy"));
        if (bVNabidce) {
            // An open menu takes the keyboard, so the key has to be sent to the menu itself and
            // not to the field beneath it.
            pNabidka->popup(ram.mapToGlobal(QPoint(10, 10)));
            QVERIFY(QTest::qWaitForWindowExposed(pNabidka));
            pCil = pNabidka;
        }

        QTest::keyClick(pCil, Qt::Key_F1);

        CNapovedaOkno* pNapoveda = CNapovedaOkno::Okno();
        QVERIFY(pNapoveda->isVisible());
        QCOMPARE(pNapoveda->Stranka().fileName(), strStranka);
        // The help key must also close the menu it was pressed over; an open popup would keep the
        // input from the help window.
        QVERIFY(!pNabidka->isVisible());
        // The next test would otherwise find the window already visible and could pass without its
        // key or command having opened it.
        pNapoveda->close();
    }

    void prikazyNapovedy_data() {
        QTest::addColumn<int>("nId");
        QTest::addColumn<QString>("strStranka");
        QTest::newRow("help") << int(ID_NAPOVEDA) << "1.html";
        QTest::newRow("topics") << int(ID_NAPOVEDA_TEMATA) << "obsah.html";
    }
    // The frame is not shown here: the help commands must open their page from a trigger alone,
    // without an active window or a focused field.
    void prikazyNapovedy() {
        QFETCH(int, nId);
        QFETCH(QString, strStranka);
        CMainFrame ram(nullptr, TestovaciTovarna());
        ram.Akce(nId)->trigger();
        CNapovedaOkno* pNapoveda = CNapovedaOkno::Okno();
        QVERIFY(pNapoveda->isVisible());
        QCOMPARE(pNapoveda->Stranka().fileName(), strStranka);
        pNapoveda->close();
    }
};

// The test class with Q_OBJECT is declared in a .cpp file, so the output of moc has to be included
// at the end under this source's name; without it the class would lack its meta-object and would
// not link.
TESMAR_TEST(TestHlavniRam)
#include "tst_HlavniRam.moc"
