/*
 * Tests the entry view from the inside out: the sheet of pages and how it asks them before a
 * change, the making of pages on first entry, the placing of the sheet in the view, the passing of
 * focus, and the commands the view serves. CTestovaciStranka stands in for real pages; it counts
 * what it is asked and can refuse. DoplnStranky() swaps such pages into a real view, after which a
 * test enters one by its index, sends a command and reads the page's counters. Tests that depend
 * on the focus also need the window active, which Aktivuj() sees to.
 */
#include "app/Tesmar2App.h"
#include "app/TovarnaPohledu.h"
#include "desk/Page.h"
#include "desk/PrikazyUprav.h"
#include "desk/Sheet.h"
#include "desk/ViewZadavani.h"
#include "sluzby/Oznameni.h"
#include "sluzby/Prikazy.h"
#include "support/ModalniDialog.h"
#include "support/PracovniSlozka.h"
#include "support/TestMain.h"

#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace {

// A page that records what the sheet and the view ask of it.
class CTestovaciStranka : public CPage {
public:
    explicit CTestovaciStranka(QString strTitulek = QStringLiteral("Test"))
        : CPage(*Aplikace())
        , m_strTitulek(std::move(strTitulek))
        , m_pPole(new QLineEdit(this))
        , m_pDalsiPole(new QLineEdit(this)) {
        auto* pRozvrzeni = new QVBoxLayout(this);
        pRozvrzeni->addWidget(m_pPole);
        pRozvrzeni->addWidget(m_pDalsiPole);
    }

    QString Titulek() const override { return m_strTitulek; }
    // Counted before the answer, so a refused entry shows in the counter as well.
    bool priAktivaci() override {
        ++m_nVstupu;
        return !m_bOdmitniVstup;
    }
    // Counts the asking, not the leaving: a refusal raises it too.
    bool priDeaktivaci() override {
        ++m_nOdchodu;
        return !m_bOdmitniOdchod;
    }
    void Navigace(ENavigace navigace) override { m_posledniNavigace = navigace; }
    // Allows one kind of navigation at a time, so a test can tell that the view asked about the
    // right one.
    bool NavigacePovolena(ENavigace navigace) const override { return navigace == m_povolena; }
    void KategorieZmeneny() override { ++m_nZmenKategorii; }
    void NastaveniZmeneno() override { ++m_nZmenNastaveni; }
    // Of the two fields just the first has a history; 0 for the other means none.
    int CisloHistorie(const QWidget* pPole) const override {
        return pPole == m_pPole ? m_nCisloHistorie : 0;
    }
    void VlozHistorii(QWidget* pPole, const QString& strHodnota) override {
        // The cast holds because both fields of this page are line edits.
        static_cast<QLineEdit*>(pPole)->setText(strHodnota);
    }
    int KontextNapovedy() const override { return m_nKontext; }

    QString m_strTitulek;
    QLineEdit* m_pPole;
    QLineEdit* m_pDalsiPole;
    bool m_bOdmitniVstup = false;
    bool m_bOdmitniOdchod = false;
    int m_nVstupu = 0;
    int m_nOdchodu = 0;
    int m_nZmenKategorii = 0;
    int m_nZmenNastaveni = 0;
    // The number under which historie() stores its value in the application.
    int m_nCisloHistorie = 9;
    int m_nKontext = 3;
    ENavigace m_povolena = ENavigace::Prvni;
    // Empty until Navigace() is called, so "not asked" differs from every real value.
    std::optional<ENavigace> m_posledniNavigace;
};

// The ways a user or the code can change the page; the sheet tests send each of them through the
// same checks.
enum class ECesta { Volani, KlikNaZalozku, CtrlTab, SetCurrentIndex };

// The view with test pages in place of its own from index 2 up to the given index.
std::vector<CTestovaciStranka*> DoplnStranky(CViewZadavani& view, int nDoIndexu) {
    // The page at sheet index n ends up at position n - 2 of this list. The sheet owns the pages;
    // the list just points at them.
    std::vector<CTestovaciStranka*> stranky;
    for (int nIndex = 2; nIndex <= nDoIndexu; ++nIndex) {
        stranky.push_back(new CTestovaciStranka);
        // Takes over the view's own page, as removeTab() takes a page out without deleting it. The
        // page is deleted at the end of each pass, when it is already out of the sheet.
        std::unique_ptr<QWidget> pVlastni(view.Sheet()->widget(nIndex));
        view.Sheet()->removeTab(nIndex);
        // Put back at the same index, so the pages behind keep their numbers, on which the view's
        // commands depend.
        view.Sheet()->insertTab(nIndex, stranky.back(), stranky.back()->Titulek());
    }
    return stranky;
}

// Waits until the window is active, since setFocus() has its full effect only there.
void Aktivuj(QWidget& okno) {
    okno.show();
    okno.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
}

} // namespace

// The test tables carry values as QVariant, so the enum has to be known as a metatype.
Q_DECLARE_METATYPE(ECesta)

class CTestViewZadavani : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The clipboard is shared by all the tests, and the rows that count on an empty one would
    // otherwise see text left by an earlier test.
    void init() { QGuiApplication::clipboard()->clear(); }

    void sheetOdmitnutiDrziStranku_data() {
        QTest::addColumn<ECesta>("cesta");
        QTest::addColumn<bool>("bOdmitniOdchod");
        QTest::addColumn<bool>("bOdmitniVstup");
        QTest::addColumn<int>("nOcekavanyIndex");
        const std::pair<const char*, ECesta> cesty[] = {
            {"volání", ECesta::Volani},
            {"klik", ECesta::KlikNaZalozku},
            {"Ctrl+Tab", ECesta::CtrlTab},
            {"setCurrentIndex", ECesta::SetCurrentIndex},
        };
        // Each way gets three rows: both pages agree and the sheet ends on 1, the old one refuses,
        // or the new one refuses, and the sheet stays on 0.
        for (const auto& [szCesta, cesta] : cesty) {
            QTest::addRow("%s, obě svolí", szCesta) << cesta << false << false << 1;
            QTest::addRow("%s, stará nepustí", szCesta) << cesta << true << false << 0;
            QTest::addRow("%s, nová nepřijme", szCesta) << cesta << false << true << 0;
        }
    }
    void sheetOdmitnutiDrziStranku() {
        QFETCH(ECesta, cesta);
        QFETCH(bool, bOdmitniOdchod);
        QFETCH(bool, bOdmitniVstup);
        QFETCH(int, nOcekavanyIndex);

        CSheet sheet;
        auto* pPrvni = new CTestovaciStranka(QStringLiteral("První"));
        auto* pDruha = new CTestovaciStranka(QStringLiteral("Druhá"));
        sheet.PridejStranku(pPrvni);
        sheet.PridejStranku(pDruha);
        sheet.show();
        // Showing the sheet enters the first page. The refusals are set after this, so that this
        // entry is not affected by them.
        QCOMPARE(pPrvni->m_nVstupu, 1);
        pPrvni->m_bOdmitniOdchod = bOdmitniOdchod;
        pDruha->m_bOdmitniVstup = bOdmitniVstup;

        switch (cesta) {
        case ECesta::Volani:
            // The result tells whether the page was really changed.
            QCOMPARE(sheet.NastavAktivniStranku(1), nOcekavanyIndex == 1);
            break;
        case ECesta::KlikNaZalozku:
            QTest::mouseClick(sheet.tabBar(), Qt::LeftButton, {},
                              sheet.tabBar()->tabRect(1).center());
            break;
        case ECesta::CtrlTab:
            // The key goes to a field inside the page, where the operator would be typing, and not
            // to the sheet itself.
            QTest::keyClick(pPrvni->m_pPole, Qt::Key_Tab, Qt::ControlModifier);
            break;
        case ECesta::SetCurrentIndex:
            sheet.setCurrentIndex(1);
            break;
        }

        QCOMPARE(sheet.AktivniIndex(), nOcekavanyIndex);
        // After a refusal the page that stays must still be visible, not just be the current one.
        QCOMPARE(sheet.currentWidget()->isVisible(), true);
        // The old page is asked exactly once, whichever way the change came.
        QCOMPARE(pPrvni->m_nOdchodu, 1);
        // The old page is asked first; if it refuses, the new one hears nothing.
        QCOMPARE(pDruha->m_nVstupu, bOdmitniOdchod ? 0 : 1);
        // A page left and then kept because the new one refused is entered again.
        QCOMPARE(pPrvni->m_nVstupu, bOdmitniVstup ? 2 : 1);
    }

    void sheetCtrlTabDokola() {
        CSheet sheet;
        auto* pPrvni = new CTestovaciStranka;
        auto* pDruha = new CTestovaciStranka;
        sheet.PridejStranku(pPrvni);
        sheet.PridejStranku(pDruha);
        sheet.show();
        // Shift with Tab arrives in Qt as Key_Backtab. Going back from the first page leads to the
        // last.
        QTest::keyClick(pPrvni->m_pPole, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(sheet.AktivniIndex(), 1);
        // Ctrl+PageDown works as a second way forward, and from the last page it leads to the
        // first.
        QTest::keyClick(pDruha->m_pPole, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(sheet.AktivniIndex(), 0);
    }

    // A page added by its maker is made only when it is entered, by whichever way, and once;
    // a change the page being left refuses makes nothing.
    void sheetStrankaAzPriVstupu_data() {
        QTest::addColumn<ECesta>("cesta");
        QTest::addColumn<bool>("bOdmitniOdchod");
        const std::pair<const char*, ECesta> cesty[] = {
            {"volání", ECesta::Volani},
            {"klik", ECesta::KlikNaZalozku},
            {"Ctrl+Tab", ECesta::CtrlTab},
            {"setCurrentIndex", ECesta::SetCurrentIndex},
        };
        // Two rows for each way, with the page being left agreeing and refusing.
        for (const auto& [szCesta, cesta] : cesty) {
            QTest::addRow("%s", szCesta) << cesta << false;
            QTest::addRow("%s, stará nepustí", szCesta) << cesta << true;
        }
    }
    void sheetStrankaAzPriVstupu() {
        QFETCH(ECesta, cesta);
        QFETCH(bool, bOdmitniOdchod);

        CSheet sheet;
        auto* pPrvni = new CTestovaciStranka(QStringLiteral("První"));
        sheet.PridejStranku(pPrvni);
        int nVyrobeno = 0;
        CTestovaciStranka* pDruha = nullptr;
        // The title is given apart from the maker, so the tab can be labelled while the page does
        // not exist yet.
        sheet.PridejStranku(QStringLiteral("Druhá"), [&] {
            ++nVyrobeno;
            pDruha = new CTestovaciStranka(QStringLiteral("Druhá"));
            return pDruha;
        });
        sheet.show();
        // Both tabs are there, while Stranky() lists just the page already made.
        QCOMPARE(sheet.count(), 2);
        QCOMPARE(sheet.tabText(1), QStringLiteral("Druhá"));
        QCOMPARE(sheet.Stranky(), QList<CPage*>{pPrvni});
        pPrvni->m_bOdmitniOdchod = bOdmitniOdchod;

        switch (cesta) {
        case ECesta::Volani:
            sheet.NastavAktivniStranku(1);
            break;
        case ECesta::KlikNaZalozku:
            QTest::mouseClick(sheet.tabBar(), Qt::LeftButton, {},
                              sheet.tabBar()->tabRect(1).center());
            break;
        case ECesta::CtrlTab:
            QTest::keyClick(pPrvni->m_pPole, Qt::Key_Tab, Qt::ControlModifier);
            break;
        case ECesta::SetCurrentIndex:
            sheet.setCurrentIndex(1);
            break;
        }

        QCOMPARE(nVyrobeno, bOdmitniOdchod ? 0 : 1);
        QCOMPARE(sheet.AktivniIndex(), bOdmitniOdchod ? 0 : 1);
        // Putting the real page in place of the empty one must not change the label.
        QCOMPARE(sheet.tabText(1), QStringLiteral("Druhá"));
        if (!bOdmitniOdchod) {
            QCOMPARE(sheet.currentWidget(), pDruha);
            QVERIFY(pDruha->isVisible());
            QCOMPARE(pDruha->m_nVstupu, 1);
            QCOMPARE(sheet.Stranky(), (QList<CPage*>{pPrvni, pDruha}));
            // Leaving the page and coming back finds the same one; the maker is not called again.
            QVERIFY(sheet.NastavAktivniStranku(0));
            QVERIFY(sheet.NastavAktivniStranku(1));
            QCOMPARE(nVyrobeno, 1);
        }
        // Asked for by its index, the page is there whether it was entered or not.
        QWidget* pStranka = sheet.widget(1);
        QCOMPARE(nVyrobeno, 1);
        QCOMPARE(pStranka, pDruha);
    }

    // The entry view opens with the loans page alone; a page made later that needs more room
    // than the sheet had gets it.
    void viewDelaStrankyAzPriVstupu() {
        // Outlives the view, which sits in the inner block, so the pages are gone before the
        // application's pointer is emptied and the database closes.
        CPracovniSlozka slozka;
        Aplikace()->m_pDB = &slozka.Db();
        {
            CViewZadavani view{*Aplikace(), StrankyZadavani()};
            view.resize(900, 700);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            CSheet* pSheet = view.Sheet();
            // Six tabs, though a single page has been made so far.
            QCOMPARE(pSheet->count(), 6);
            QCOMPARE(pSheet->tabText(CViewZadavani::STRANKA_OPRAVY), QStringLiteral("Opravy"));
            QCOMPARE(pSheet->Stranky().size(), 1);
            QCOMPARE(pSheet->Stranky().front()->metaObject()->className(), "CPageVypujcky");

            // The first entry makes the page, which raises the number of made pages from 1 to 2.
            QVERIFY(pSheet->NastavAktivniStranku(CViewZadavani::STRANKA_OPRAVY));
            QCOMPARE(pSheet->Stranky().size(), 2);
            QCOMPARE(pSheet->AktivniStranka()->metaObject()->className(), "CPageOpravy");
            // A change of layout is carried out through posted events; they have to be handled
            // before the sizes are compared.
            QTest::qWait(0);
            QCoreApplication::processEvents();
            // The page's own wish, which the space it was given must reach in both directions.
            const QSize potreba = pSheet->AktivniStranka()->sizeHint();
            QVERIFY2(pSheet->currentWidget()->width() >= potreba.width() &&
                         pSheet->currentWidget()->height() >= potreba.height(),
                     qPrintable(QStringLiteral("%1x%2 for %3x%4")
                                    .arg(pSheet->currentWidget()->width())
                                    .arg(pSheet->currentWidget()->height())
                                    .arg(potreba.width())
                                    .arg(potreba.height())));
        }
        Aplikace()->m_pDB = nullptr;
    }

    void umisteniSheetu_data() {
        // Each row gives the size of the view and says for each direction whether the sheet fits
        // into it with room to spare.
        QTest::addColumn<QSize>("velikostPohledu");
        QTest::addColumn<bool>("bSirsiNezSheet");
        QTest::addColumn<bool>("bVyssiNezSheet");
        QTest::newRow("větší v obou směrech") << QSize(900, 700) << true << true;
        QTest::newRow("menší v obou směrech") << QSize(120, 90) << false << false;
        QTest::newRow("jen užší") << QSize(120, 700) << false << true;
        QTest::newRow("jen nižší") << QSize(900, 90) << true << false;
    }
    void umisteniSheetu() {
        QFETCH(QSize, velikostPohledu);
        QFETCH(bool, bSirsiNezSheet);
        QFETCH(bool, bVyssiNezSheet);

        CViewZadavani view{*Aplikace(), StrankyZadavani()};
        auto* pVelka = DoplnStranky(view, 2).front();
        // Gives the sheet a known least size, so that 900 by 700 is surely larger and 120 by 90
        // surely smaller. The page need not be the active one for that.
        pVelka->setMinimumSize(500, 350);
        view.resize(velikostPohledu);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* pOblast = view.findChild<QScrollArea*>();
        QVERIFY(pOblast != nullptr);
        const QWidget* pViewport = pOblast->viewport();
        const QSize sheet = view.Sheet()->size();
        QVERIFY(sheet.width() >= 500 && sheet.height() >= 350);

        // Taken relative to the viewport, so the scroll position is already part of it.
        const QPoint poloha = view.Sheet()->mapTo(pViewport, QPoint(0, 0));
        // With room the sheet is centred: a viewport of 900 and a sheet of 520 leave 190 on the
        // left. Without room it starts at a margin of 4 from the left, or 2 from the top.
        QCOMPARE(poloha.x(), bSirsiNezSheet ? (pViewport->width() - sheet.width()) / 2 : 4);
        QCOMPARE(poloha.y(), bVyssiNezSheet ? (pViewport->height() - sheet.height()) / 2 : 2);
        // A scroll bar shows just in the direction where the sheet does not fit.
        QCOMPARE(pOblast->horizontalScrollBar()->isVisible(), !bSirsiNezSheet);
        QCOMPARE(pOblast->verticalScrollBar()->isVisible(), !bVyssiNezSheet);
        const QImage obraz = view.grab().toImage();
        // A point sure to lie beside the sheet: halfway down the left strip when the sheet is
        // centred across, otherwise in the corner inside the margins of 4 and 2.
        const QPoint roh = bSirsiNezSheet ? QPoint(1, obraz.height() / 2) : QPoint(1, 1);
        QCOMPARE(obraz.pixelColor(roh), view.palette().color(QPalette::Button));

        // Scrolled to the end, the sheet's far edges keep the same margins.
        pOblast->horizontalScrollBar()->setValue(pOblast->horizontalScrollBar()->maximum());
        pOblast->verticalScrollBar()->setValue(pOblast->verticalScrollBar()->maximum());
        const QRect konec = QRect(view.Sheet()->mapTo(pViewport, QPoint(0, 0)), sheet);
        if (!bSirsiNezSheet) {
            // QRect::right() is the last pixel inside, hence the 1 taken off the width: with a
            // viewport of 100 and a sheet ending at pixel 95 the gap is 4.
            QCOMPARE(pViewport->width() - 1 - konec.right(), 4);
        }
        if (!bVyssiNezSheet) {
            QCOMPARE(pViewport->height() - 1 - konec.bottom(), 2);
        }
    }

    void fokusPrechaziNaPoleStranky() {
        QWidget okno;
        auto* pJinde = new QLineEdit(&okno);
        auto* pView = new CViewZadavani(*Aplikace(), StrankyZadavani(), &okno);
        auto* pRozvrzeni = new QVBoxLayout(&okno);
        pRozvrzeni->addWidget(pJinde);
        pRozvrzeni->addWidget(pView);
        auto* pStranka = DoplnStranky(*pView, 2).front();
        // The page is entered before the window is active, so the focus checked below comes from
        // the view's own setFocus() handling.
        QVERIFY(pView->Sheet()->NastavAktivniStranku(2));
        Aktivuj(okno);

        pJinde->setFocus();
        // The view does not keep the focus for itself but hands it to the first field of the
        // active page.
        pView->setFocus();
        QCOMPARE(QApplication::focusWidget(), pStranka->m_pPole);

        // The field the operator was in comes back, not the first one.
        pStranka->m_pDalsiPole->setFocus();
        pJinde->setFocus();
        pView->setFocus();
        QCOMPARE(QApplication::focusWidget(), pStranka->m_pDalsiPole);
    }

    void povoleniUprav_data() {
        // The kind of field, its text, whether the text is selected, whether the clipboard holds
        // text, the command, and whether it must be allowed.
        QTest::addColumn<QString>("strPole");
        QTest::addColumn<QString>("strText");
        QTest::addColumn<bool>("bVyber");
        QTest::addColumn<bool>("bSchranka");
        QTest::addColumn<int>("nPrikaz");
        QTest::addColumn<bool>("bPovolen");

        QTest::newRow("prázdné pole, vybrat vše")
            << "radek"
            << "" << false << false << int(ID_UPRAVY_VYBRAT_VSE) << false;
        QTest::newRow("pole s textem, vybrat vše")
            << "radek"
            << "abc" << false << false << int(ID_UPRAVY_VYBRAT_VSE) << true;
        QTest::newRow("bez výběru, kopírovat")
            << "radek"
            << "abc" << false << false << int(ID_UPRAVY_KOPIROVAT) << false;
        QTest::newRow("s výběrem, kopírovat")
            << "radek"
            << "abc" << true << false << int(ID_UPRAVY_KOPIROVAT) << true;
        QTest::newRow("s výběrem, vyjmout")
            << "radek"
            << "abc" << true << false << int(ID_UPRAVY_VYJMOUT) << true;
        QTest::newRow("s výběrem, odstranit")
            << "radek"
            << "abc" << true << false << int(ID_UPRAVY_ODSTRANIT) << true;
        QTest::newRow("prázdná schránka, vložit")
            << "radek"
            << "abc" << false << false << int(ID_UPRAVY_VLOZIT) << false;
        QTest::newRow("text ve schránce, vložit")
            << "radek"
            << "abc" << false << true << int(ID_UPRAVY_VLOZIT) << true;
        // Text given when a field is made does not count as an edit, so there is nothing to undo.
        QTest::newRow("nic k vrácení, zpět")
            << "radek"
            << "abc" << false << false << int(ID_UPRAVY_ZPET) << false;
        QTest::newRow("zakázané pole, vybrat vše")
            << "zakazane"
            << "abc" << false << false << int(ID_UPRAVY_VYBRAT_VSE) << false;
        // A read-only field still lets its text be copied; cutting and pasting, which would change
        // it, are refused in the next rows.
        QTest::newRow("pole jen pro čtení, kopírovat")
            << "cteni"
            << "abc" << true << false << int(ID_UPRAVY_KOPIROVAT) << true;
        QTest::newRow("pole jen pro čtení, vyjmout")
            << "cteni"
            << "abc" << true << false << int(ID_UPRAVY_VYJMOUT) << false;
        QTest::newRow("pole jen pro čtení, vložit")
            << "cteni"
            << "abc" << false << true << int(ID_UPRAVY_VLOZIT) << false;
        QTest::newRow("víceřádkové, vybrat vše")
            << "vicerad"
            << "a\nb" << false << false << int(ID_UPRAVY_VYBRAT_VSE) << true;
        QTest::newRow("prázdné víceřádkové, vybrat vše")
            << "vicerad"
            << "" << false << false << int(ID_UPRAVY_VYBRAT_VSE) << false;
        QTest::newRow("víceřádkové s výběrem, vyjmout")
            << "vicerad"
            << "a\nb" << true << false << int(ID_UPRAVY_VYJMOUT) << true;
        // A list with a current row is not an edit field, so even selecting all is refused.
        QTest::newRow("seznam, vybrat vše")
            << "seznam"
            << "" << false << false << int(ID_UPRAVY_VYBRAT_VSE) << false;
        // Text in the clipboard makes no difference to a button.
        QTest::newRow("tlačítko, kopírovat")
            << "tlacitko"
            << "" << false << true << int(ID_UPRAVY_KOPIROVAT) << false;
    }
    void povoleniUprav() {
        QFETCH(QString, strPole);
        QFETCH(QString, strText);
        QFETCH(bool, bVyber);
        QFETCH(bool, bSchranka);
        QFETCH(int, nPrikaz);
        QFETCH(bool, bPovolen);

        // The field is neither shown nor focused; the function judges the widget it is given.
        std::unique_ptr<QWidget> pPole;
        if (strPole == "vicerad") {
            auto* pText = new QPlainTextEdit(strText);
            if (bVyber) {
                pText->selectAll();
            }
            pPole.reset(pText);
        } else if (strPole == "seznam") {
            auto* pSeznam = new QListWidget;
            pSeznam->addItem(QStringLiteral("řádek"));
            pSeznam->setCurrentRow(0);
            pPole.reset(pSeznam);
        } else if (strPole == "tlacitko") {
            pPole = std::make_unique<QPushButton>(QStringLiteral("OK"));
        } else {
            auto* pRadek = new QLineEdit(strText);
            // One line edit serves three kinds: ordinary, read-only and disabled. An unknown name
            // would act as an ordinary one.
            pRadek->setReadOnly(strPole == "cteni");
            pRadek->setEnabled(strPole != "zakazane");
            if (bVyber) {
                pRadek->selectAll();
            }
            pPole.reset(pRadek);
        }
        // Otherwise the clipboard is empty, as init() left it.
        if (bSchranka) {
            QGuiApplication::clipboard()->setText(QStringLiteral("vložené"));
        }
        QCOMPARE(PrikazUpravPovolen(nPrikaz, pPole.get()), bPovolen);
    }

    void upravyNaKazdemDruhuPole_data() {
        QTest::addColumn<QString>("strPole");
        QTest::newRow("řádek") << "radek";
        QTest::newRow("prostý text") << "prosty";
        QTest::newRow("formátovaný text") << "text";
    }
    // Select all, delete and undo act on each kind of edit field.
    void upravyNaKazdemDruhuPole() {
        QFETCH(QString, strPole);
        std::unique_ptr<QWidget> pPole;
        // The classes have no common way to read their text, so each branch supplies its own. The
        // pointer it captures stays valid as long as pPole lives.
        std::function<QString()> fnText;
        if (strPole == "radek") {
            auto* pRadek = new QLineEdit(QStringLiteral("kniha"));
            fnText = [pRadek] { return pRadek->text(); };
            pPole.reset(pRadek);
        } else if (strPole == "prosty") {
            auto* pProsty = new QPlainTextEdit(QStringLiteral("kniha"));
            fnText = [pProsty] { return pProsty->toPlainText(); };
            pPole.reset(pProsty);
        } else {
            auto* pText = new QTextEdit;
            pText->setPlainText(QStringLiteral("kniha"));
            fnText = [pText] { return pText->toPlainText(); };
            pPole.reset(pText);
        }
        // Deleting acts on the selection, so everything has to be selected first; that selection
        // is also what allows the command in the next check.
        ProvedPrikazUprav(ID_UPRAVY_VYBRAT_VSE, pPole.get());
        QVERIFY(PrikazUpravPovolen(ID_UPRAVY_ODSTRANIT, pPole.get()));
        ProvedPrikazUprav(ID_UPRAVY_ODSTRANIT, pPole.get());
        QCOMPARE(fnText(), QString());
        // A single undo must bring the whole word back, so the deletion has to be one step and has
        // to go through the field's own undo record.
        ProvedPrikazUprav(ID_UPRAVY_ZPET, pPole.get());
        QCOMPARE(fnText(), QStringLiteral("kniha"));
    }

    // The view serves the edit commands on the field focused inside it, and only there.
    void upravyNaPoliSFokusem() {
        QWidget okno;
        auto* pVenku = new QLineEdit(QStringLiteral("venku"), &okno);
        auto* pView = new CViewZadavani(*Aplikace(), StrankyZadavani(), &okno);
        auto* pRozvrzeni = new QVBoxLayout(&okno);
        pRozvrzeni->addWidget(pVenku);
        pRozvrzeni->addWidget(pView);
        auto* pStranka = DoplnStranky(*pView, 2).front();
        QVERIFY(pView->Sheet()->NastavAktivniStranku(2));
        Aktivuj(okno);

        pVenku->setFocus();
        // The command is the view's even while it cannot be carried out. The field outside has
        // text that could be selected, so the refusal is due to where it stands.
        QVERIFY(pView->ObsluhujePrikaz(ID_UPRAVY_VYBRAT_VSE));
        QVERIFY(!pView->PrikazPovolen(ID_UPRAVY_VYBRAT_VSE));

        QLineEdit* pPole = pStranka->m_pPole;
        pPole->setFocus();
        // setText() leaves no selection, which is why copying is refused next while selecting all
        // is allowed.
        pPole->setText(QStringLiteral("kniha"));
        QVERIFY(!pView->PrikazPovolen(ID_UPRAVY_KOPIROVAT));
        QVERIFY(pView->PrikazPovolen(ID_UPRAVY_VYBRAT_VSE));
        pView->ProvedPrikaz(ID_UPRAVY_VYBRAT_VSE);
        QCOMPARE(pPole->selectedText(), QStringLiteral("kniha"));
        // Puts "kniha" into the clipboard, where it stays for the paste at the end.
        pView->ProvedPrikaz(ID_UPRAVY_VYJMOUT);
        QCOMPARE(pPole->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kniha"));
        QVERIFY(pView->PrikazPovolen(ID_UPRAVY_ZPET));
        pView->ProvedPrikaz(ID_UPRAVY_ZPET);
        QCOMPARE(pPole->text(), QStringLiteral("kniha"));
        // Selects "kn", so deleting leaves "iha" with the cursor at the start, and the paste then
        // gives "knihaiha".
        pPole->setSelection(0, 2);
        pView->ProvedPrikaz(ID_UPRAVY_ODSTRANIT);
        QCOMPARE(pPole->text(), QStringLiteral("iha"));
        pView->ProvedPrikaz(ID_UPRAVY_VLOZIT);
        QCOMPARE(pPole->text(), QStringLiteral("knihaiha"));
    }

    void historie_data() {
        QTest::addColumn<int>("nStranka");
        QTest::addColumn<QString>("strUlozeno");
        QTest::addColumn<bool>("bPoleSHistorii");
        QTest::addColumn<bool>("bPovolen");
        QTest::newRow("nové knihy") << 2 << "Babička" << true << true;
        QTest::newRow("opravy") << 4 << "Babička" << true << true;
        // The test page answers with the same history number at every index, so the refusal here
        // comes from the index of the page and not from its answer.
        QTest::newRow("vyřazení nemá historii") << 3 << "Babička" << true << false;
        QTest::newRow("prázdná historie") << 2 << "" << true << false;
        QTest::newRow("pole bez historie") << 2 << "Babička" << false << false;
    }
    void historie() {
        QFETCH(int, nStranka);
        QFETCH(QString, strUlozeno);
        QFETCH(bool, bPoleSHistorii);
        QFETCH(bool, bPovolen);

        CViewZadavani view{*Aplikace(), StrankyZadavani()};
        const auto stranky = DoplnStranky(view, 4);
        CTestovaciStranka* pStranka = stranky.at(nStranka - 2);
        QVERIFY(view.Sheet()->NastavAktivniStranku(nStranka));
        Aktivuj(view);
        // Stored under 9, the number the page gives for its first field. An empty value counts as
        // no history.
        Aplikace()->m_HistoriePoli.Uloz(strUlozeno, 9);
        QLineEdit* pPole = bPoleSHistorii ? pStranka->m_pPole : pStranka->m_pDalsiPole;
        // A text of its own, so that a value taken from the history can be told from a field left
        // alone.
        pPole->setText(QStringLiteral("původní"));
        pPole->setFocus();

        QVERIFY(view.ObsluhujePrikaz(ID_UPRAVY_HISTORIE));
        QCOMPARE(view.PrikazPovolen(ID_UPRAVY_HISTORIE), bPovolen);
        // Carried out even where it is not allowed, to show that the field then keeps its text.
        view.ProvedPrikaz(ID_UPRAVY_HISTORIE);
        QCOMPARE(pPole->text(), bPovolen ? strUlozeno : QStringLiteral("původní"));
        // The history belongs to the application, which outlives this view, so the value is
        // emptied for the tests that follow.
        Aplikace()->m_HistoriePoli.Uloz(QString(), 9);
    }

    void navigace_data() {
        QTest::addColumn<int>("nPrikaz");
        QTest::addColumn<ENavigace>("navigace");
        QTest::newRow("32806 první") << int(ID_NAVIGACE_ZACATEK) << ENavigace::Prvni;
        QTest::newRow("32807 poslední") << int(ID_NAVIGACE_KONEC) << ENavigace::Posledni;
        // The names run against each other here: the command ending in VPRED must arrive as
        // StrankaZpet, and in the next row VZAD as StrankaVpred. Anyone who changes either side
        // has to keep this crossing.
        QTest::newRow("32808 40 k první")
            << int(ID_NAVIGACE_STRANKA_VPRED) << ENavigace::StrankaZpet;
        QTest::newRow("32809 40 k poslední")
            << int(ID_NAVIGACE_STRANKA_VZAD) << ENavigace::StrankaVpred;
        QTest::newRow("32810 předchozí") << int(ID_NAVIGACE_PREDCHOZI) << ENavigace::Predchozi;
        QTest::newRow("32811 další") << int(ID_NAVIGACE_DALSI) << ENavigace::Dalsi;
    }
    void navigace() {
        QFETCH(int, nPrikaz);
        QFETCH(ENavigace, navigace);

        CViewZadavani view{*Aplikace(), StrankyZadavani()};
        const auto stranky = DoplnStranky(view, 5);
        // Every test page would allow the command, so a refusal further down means that the view
        // did not ask the page.
        for (CTestovaciStranka* pStranka : stranky) {
            pStranka->m_povolena = navigace;
        }
        QVERIFY(view.ObsluhujePrikaz(nPrikaz));
        // The sheet is still on its first page, where browsing makes no sense, though the view
        // already claims the command.
        QVERIFY(!view.PrikazPovolen(nPrikaz));

        // Only the browsing page, at index 5, is asked.
        QVERIFY(view.Sheet()->NastavAktivniStranku(4));
        QVERIFY(!view.PrikazPovolen(nPrikaz));
        view.ProvedPrikaz(nPrikaz);
        // Position 2 is the page at index 4: active, willing, and still not called.
        QVERIFY(!stranky.at(2)->m_posledniNavigace.has_value());

        QVERIFY(view.Sheet()->NastavAktivniStranku(5));
        QVERIFY(view.PrikazPovolen(nPrikaz));
        view.ProvedPrikaz(nPrikaz);
        QCOMPARE(stranky.at(3)->m_posledniNavigace, std::optional<ENavigace>(navigace));
        // Makes the page allow some other navigation, so the view must ask again and pass the new
        // answer on.
        stranky.at(3)->m_povolena =
            navigace == ENavigace::Prvni ? ENavigace::Dalsi : ENavigace::Prvni;
        QVERIFY(!view.PrikazPovolen(nPrikaz));
    }

    void zpravyAktivniStrance() {
        CViewZadavani view{*Aplikace(), StrankyZadavani()};
        auto* pNaNule = new CTestovaciStranka;
        // Pushes the view's own pages one place up; the two replaced next are those now at 2 and
        // 3, and back() is the one at 3.
        view.Sheet()->insertTab(0, pNaNule, pNaNule->Titulek());
        auto* pDalsi = DoplnStranky(view, 3).back();
        QVERIFY(view.Sheet()->NastavAktivniStranku(0));

        // The view hears of new settings through the application's signal, while the change of
        // categories is passed to it by a direct call.
        Q_EMIT Aplikace()->Oznameni().NastaveniZmeneno();
        view.KategorieZmeneny();
        QCOMPARE(pNaNule->m_nZmenNastaveni, 1);
        QCOMPARE(pNaNule->m_nZmenKategorii, 1);

        QVERIFY(view.Sheet()->NastavAktivniStranku(3));
        Q_EMIT Aplikace()->Oznameni().NastaveniZmeneno();
        view.KategorieZmeneny();
        // The two notices differ. Changed categories go to whichever page is active, here the one
        // at index 3. Changed settings reached the page at index 0 while it was active, but go
        // neither to it nor to the active page now.
        QCOMPARE(pNaNule->m_nZmenNastaveni, 1);
        QCOMPARE(pDalsi->m_nZmenNastaveni, 0);
        QCOMPARE(pDalsi->m_nZmenKategorii, 1);
    }

    // F1 in the entry view opens the help of the page at work: the sheet's for the desk
    // pages, a page's own where it has one.
    void napovedaAktivniStranky() {
        CViewZadavani view{*Aplikace(), StrankyZadavani()};
        auto* pVlastni = DoplnStranky(view, 2).front();
        pVlastni->m_nKontext = 12;
        QCOMPARE(view.KontextNapovedy(), 3);
        QVERIFY(view.Sheet()->NastavAktivniStranku(2));
        QCOMPARE(view.KontextNapovedy(), 12);
    }

    void prikazyMimoPohled_data() {
        QTest::addColumn<int>("nPrikaz");
        QTest::newRow("tisk sestavy") << int(ID_TISK_SESTAVA);
        QTest::newRow("náhled sestavy") << int(ID_NAHLED_SESTAVA);
    }
    void prikazyMimoPohled() {
        QFETCH(int, nPrikaz);
        CViewZadavani view{*Aplikace(), StrankyZadavani()};
        // The view must not claim these commands at all, which is more than just refusing them.
        QVERIFY(!view.ObsluhujePrikaz(nPrikaz));
    }

    // Export and import turn the sheet to the loans page first, and open their dialog only
    // when the page at work lets itself be left.
    void zalohovaniZacinaNaVypujckach_data() {
        QTest::addColumn<int>("nPrikaz");
        // The class name of the dialog expected, compared with what the open dialog says of
        // itself.
        QTest::addColumn<QString>("strDialog");
        QTest::newRow("export") << int(ID_EXPORT_DAT) << QStringLiteral("CDlgExportDat");
        QTest::newRow("import") << int(ID_IMPORT_DAT) << QStringLiteral("CDlgImportDat");
    }
    void zalohovaniZacinaNaVypujckach() {
        QFETCH(int, nPrikaz);
        QFETCH(QString, strDialog);
        CViewZadavani view{*Aplikace(), StrankyZadavani()};
        auto* pStranka = DoplnStranky(view, 2).front();
        QVERIFY(view.ObsluhujePrikaz(nPrikaz) && view.PrikazPovolen(nPrikaz));
        QVERIFY(view.Sheet()->NastavAktivniStranku(2));

        pStranka->m_bOdmitniOdchod = true;
        // The page will not be left, so the command has to end without a dialog and without a
        // change of page.
        view.ProvedPrikaz(nPrikaz);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(view.Sheet()->AktivniIndex(), 2);

        pStranka->m_bOdmitniOdchod = false;
        QString strOtevreny;
        int nStranka = -1;
        // Has to be set before the command, which does not return while its modal dialog is open.
        // The page index is read inside, while the dialog stands, to show that the sheet was
        // turned first; reject() then lets the command finish.
        PriModalnimDialogu([&](QWidget* pDialog) {
            strOtevreny = QString::fromLatin1(pDialog->metaObject()->className());
            nStranka = view.Sheet()->AktivniIndex();
            static_cast<QDialog*>(pDialog)->reject();
        });
        view.ProvedPrikaz(nPrikaz);
        QCOMPARE(strOtevreny, strDialog);
        // Would still be -1 if no dialog had opened.
        QCOMPARE(nStranka, 0);
    }
};

TESMAR_TEST(CTestViewZadavani)
#include "tst_view.moc"
