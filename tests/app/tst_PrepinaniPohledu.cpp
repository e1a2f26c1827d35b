/*
 * Checks how the main frame moves between its numbered views: what a hidden view keeps, what size
 * the window takes, and what happens when the search view cannot be made ready. The tests build a
 * CMainFrame on a factory of test views, whose optional callback sees a view as it is made, then
 * send requests through PrepniPohled and read the outcome from the frame and from what the views
 * recorded. The settings in the application object are shared by the tests, so cleanup resets
 * them. Views the frame drops are deleted later, so tests that expect that run the deferred
 * deletions themselves.
 */
#include "TestovaciPohled.h"

#include "app/MainFrame.h"
#include "app/Tesmar2App.h"
#include "sluzby/Prikazy.h"
#include "support/TestMain.h"

#include <QPointer>
#include <QTest>

namespace {

// The cast is unchecked and holds only because the frames here get their views from
// TestovaciTovarna. A view that does not exist comes back as null.
CTestovaciPohled* Pohled(const CMainFrame& ram, int nPohled) {
    return static_cast<CTestovaciPohled*>(ram.Pohled(nPohled));
}

// PrepniPohled may rewrite the request it is given, so it needs a named variable. This helper
// drops the result; a test that wants to see it calls PrepniPohled directly.
void Prepni(CMainFrame& ram, int nPohled) {
    PozadavekPohledu pozadavek;
    pozadavek.nPohled = nPohled;
    ram.PrepniPohled(pozadavek);
}

// Objects released with deleteLater wait for an event loop, and these tests run none at that
// point. The null receiver means the pending deletions of all objects are carried out.
void OdlozeneMazani() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestPrepinaniPohledu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // velikostOkna changes the application's settings, which outlive the frame, so without this
    // the next test would start with them.
    void cleanup() { Aplikace()->m_Nastaveni = CNastaveni(); }

    // Entry, report, entry: the second switch finds the hidden entry view as it was left.
    void skrytyPohledSiPamatujeObsah() {
        // Collects view numbers in the order the factory makes them, to show at the end that
        // switching back reused the views.
        QList<int> vytvorene;
        CMainFrame ram(nullptr, TestovaciTovarna([&](CTestovaciPohled* pPohled) {
                           vytvorene.append(pPohled->CisloPohledu());
                       }));
        CTestovaciPohled* pZadavani = Pohled(ram, 2);
        // Unsaved text stands for the state that would be lost if the entry view were made anew.
        pZadavani->m_pPole->setText(QStringLiteral("rozepsáno"));

        PozadavekPohledu sestava{1, QStringLiteral("SELECT 1"), QStringLiteral("Nadpis"), 7, {}};
        ram.PrepniPohled(sestava);
        QCOMPARE(ram.AktivniPohled(), ram.Pohled(1));
        QVERIFY(ram.isVisible());
        QVERIFY(!pZadavani->isVisible());
        QCOMPARE(Pohled(ram, 1)->m_pozadavky.size(), 1);
        // The reference points into the view's own list, so it is read before the later switch to
        // view 1 adds a second request there.
        const PozadavekPohledu& prevzaty = Pohled(ram, 1)->m_pozadavky.first();
        QCOMPARE(prevzaty.strSQL, sestava.strSQL);
        QCOMPARE(prevzaty.strNadpis, sestava.strNadpis);
        QCOMPARE(prevzaty.nDruhSestavy, 7);

        Prepni(ram, 2);
        QCOMPARE(ram.AktivniPohled(), pZadavani);
        QVERIFY(pZadavani->isVisible());
        QVERIFY(!ram.Pohled(1)->Okno()->isVisible());
        QCOMPARE(pZadavani->m_pPole->text(), QStringLiteral("rozepsáno"));

        Prepni(ram, 1);
        // View 2 came with the frame and view 1 with the first switch; the two later switches made
        // nothing. The reused report view still received its second request, hence the size of 2
        // below.
        QCOMPARE(vytvorene, (QList<int>{2, 1}));
        QCOMPARE(Pohled(ram, 1)->m_pozadavky.size(), 2);
    }

    // The report view asks for another report while it is shown: it stays and takes it.
    void sestavaZeSestavy() {
        // Both switches name view 1. The second must neither hide the view nor be ignored as a
        // switch to itself, so two requests are expected.
        CMainFrame ram(nullptr, TestovaciTovarna());
        Prepni(ram, 1);
        Prepni(ram, 1);
        QCOMPARE(ram.AktivniPohled(), ram.Pohled(1));
        QVERIFY(ram.Pohled(1)->Okno()->isVisible());
        QCOMPARE(Pohled(ram, 1)->m_pozadavky.size(), 2);
    }

    // The first three columns are the setup, the last three the expected maximised state after
    // each switch: to the report, back to the entry view, and to the report again.
    void velikostOkna_data() {
        QTest::addColumn<int>("nZobrazeniSestavy");
        QTest::addColumn<bool>("bZadavaniMaximalni");
        QTest::addColumn<int>("nVSestave"); // 0 left alone, 1 maximised, 2 restored
        QTest::addColumn<bool>("bSestavaMaximalni");
        QTest::addColumn<bool>("bZadavaniPoNavratu");
        QTest::addColumn<bool>("bSestavaPodruhe");
        QTest::newRow("always full screen") << 1 << false << 0 << true << false << true;
        // With the setting at 1 the report opens maximised over a normal entry view. Restoring it
        // there does not stick: the entry view returns normal, and the second report is maximised
        // again.
        QTest::newRow("always full screen, restored in the report")
            << 1 << false << 2 << true << false << true;
        // Leaving the entry view, the report takes the entry view's size again.
        QTest::newRow("normal, maximised in the report")
            << 0 << false << 1 << false << false << false;
        // The entry view was maximised, so the report opens maximised too. Restoring it in the
        // report changes neither the entry view's size on return nor the report's next one.
        QTest::newRow("maximised entry, restored in the report")
            << 0 << true << 2 << true << true << true;
    }
    void velikostOkna() {
        QFETCH(int, nZobrazeniSestavy);
        QFETCH(bool, bZadavaniMaximalni);
        QFETCH(int, nVSestave);
        QFETCH(bool, bSestavaMaximalni);
        QFETCH(bool, bZadavaniPoNavratu);
        QFETCH(bool, bSestavaPodruhe);
        // Set before the frame is built, so the setting holds from the frame's start through all
        // the switches.
        Aplikace()->m_Nastaveni.nZobrazeniSestavy = quint16(nZobrazeniSestavy);
        CMainFrame ram(nullptr, TestovaciTovarna());
        if (bZadavaniMaximalni) {
            ram.showMaximized();
        } else {
            ram.showNormal();
        }

        Prepni(ram, 1);
        QCOMPARE(ram.isMaximized(), bSestavaMaximalni);
        // The size memory must know which side is active, because a change of size made now
        // belongs to the report and not to the entry view.
        QVERIFY(ram.PametVelikosti().m_bSestavaAktivni);
        // With 0 neither branch runs and the window stays as the switch left it.
        if (nVSestave == 1) {
            ram.showMaximized();
        } else if (nVSestave == 2) {
            ram.showNormal();
        }
        Prepni(ram, 2);
        QCOMPARE(ram.isMaximized(), bZadavaniPoNavratu);
        QVERIFY(!ram.PametVelikosti().m_bSestavaAktivni);
        Prepni(ram, 1);
        QCOMPARE(ram.isMaximized(), bSestavaPodruhe);
    }

    // The search view can refuse at two moments: as soon as it is made, or on a later showing
    // after it has already worked once.
    void vyhledavaniNelzePripravit_data() {
        QTest::addColumn<bool>("bUzExistuje");
        QTest::newRow("when created") << false;
        QTest::newRow("when shown again") << true;
    }
    void vyhledavaniNelzePripravit() {
        QFETCH(bool, bUzExistuje);
        int nVyhledavani = 0;
        CMainFrame ram(nullptr, TestovaciTovarna([&](CTestovaciPohled* pPohled) {
                           // In the first row the new view is unready from the start. In the
                           // second it starts ready and is made unready further down, while
                           // hidden.
                           if (pPohled->CisloPohledu() == 3) {
                               ++nVyhledavani;
                               pPohled->m_bPripravitelny = bUzExistuje;
                           }
                       }));
        CTestovaciPohled* pZadavani = Pohled(ram, 2);
        if (bUzExistuje) {
            Prepni(ram, 3);
            QCOMPARE(ram.AktivniPohled(), ram.Pohled(3));
            Prepni(ram, 2);
            Pohled(ram, 3)->m_bPripravitelny = false;
        }
        // A QPointer turns null when its widget is destroyed, which is how the test sees the
        // deletion. In the first row there is no view to watch yet.
        const QPointer<QWidget> pVyhledavani = bUzExistuje ? ram.Pohled(3)->Okno() : nullptr;

        // Every field gets a value other than its default, so that the clearing checked below is
        // visible.
        PozadavekPohledu pozadavek{3, QStringLiteral("x"), QStringLiteral("y"), 4, {}};
        ram.PrepniPohled(pozadavek);

        // The refused request is rewritten into a plain one for the entry view: number 2, empty
        // texts and report kind 0.
        QCOMPARE(pozadavek.nPohled, 2);
        QCOMPARE(pozadavek.strSQL, QString());
        QCOMPARE(pozadavek.strNadpis, QString());
        QCOMPARE(pozadavek.nDruhSestavy, 0);
        QCOMPARE(ram.AktivniPohled(), pZadavani);
        QVERIFY(pZadavani->isVisible());
        // The frame forgets the refused view at once, while the widget itself need only be gone
        // after the deferred deletions.
        QCOMPARE(ram.Pohled(3), nullptr);
        OdlozeneMazani();
        if (bUzExistuje) {
            QVERIFY(!pVyhledavani);
        }

        // The next request makes a new search view.
        Prepni(ram, 3);
        // Two in both rows: the refused view and its successor in the first, the view that worked
        // once and its successor in the second. In the first row the successor is unready again,
        // so only its making is checked.
        QCOMPARE(nVyhledavani, 2);
    }

    // The search view asks the switch to show itself again (after an import) and cannot be
    // made ready: it is still running, so it must outlive the switch.
    void vyhledavaniSePrepinaSamo() {
        // The lambda captures ram inside ram's own initialiser. That holds because ram is used
        // only in the command handler, which runs after the frame is complete.
        CMainFrame ram(nullptr, TestovaciTovarna([&ram](CTestovaciPohled* pPohled) {
                           if (pPohled->CisloPohledu() != 3) {
                               return;
                           }
                           pPohled->m_obsluhuje.insert(ID_IMPORT_DAT);
                           pPohled->m_povolene.insert(ID_IMPORT_DAT);
                           // The handler belongs to the view it switches away from. Deleting the
                           // view inside Prepni would also destroy this running lambda and its
                           // captures, so the deletion has to wait until the command has returned.
                           pPohled->m_fnPriPrikazu = [pPohled, &ram](int) {
                               pPohled->m_bPripravitelny = false;
                               const QPointer<QWidget> pSam = pPohled;
                               Prepni(ram, 3);
                               // A failed QVERIFY only returns from the lambda, so the property
                               // set next is what tells the test that the handler got to its end.
                               QVERIFY(pSam);
                               pSam->setProperty("po_prepnuti", true);
                           };
                       }));
        Prepni(ram, 3);
        const QPointer<QWidget> pVyhledavani = ram.Pohled(3)->Okno();

        ram.Proved(ID_IMPORT_DAT);

        QCOMPARE(ram.AktivniPohled(), ram.Pohled(2));
        QVERIFY(pVyhledavani && pVyhledavani->property("po_prepnuti").toBool());
        OdlozeneMazani();
        QVERIFY(!pVyhledavani);
    }

    // The action for the entry view starts disabled, as the active view 2 does not serve it.
    // Switching to view 1 must refresh its state with no further call.
    void prikazyPodlePohledu() {
        CMainFrame ram(nullptr, TestovaciTovarna([](CTestovaciPohled* pPohled) {
                           // Each view serves the other two views' commands only.
                           if (pPohled->CisloPohledu() != 2) {
                               pPohled->m_obsluhuje.insert(ID_POHLED_ZADAVANI);
                               pPohled->m_povolene.insert(ID_POHLED_ZADAVANI);
                           }
                       }));
        QVERIFY(!ram.Akce(ID_POHLED_ZADAVANI)->isEnabled());
        Prepni(ram, 1);
        QVERIFY(ram.Akce(ID_POHLED_ZADAVANI)->isEnabled());
    }
};

TESMAR_TEST(TestPrepinaniPohledu)
#include "tst_PrepinaniPohledu.moc"
