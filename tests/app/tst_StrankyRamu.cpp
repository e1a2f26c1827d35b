#include "app/MainFrame.h"
#include "app/Tesmar2App.h"
#include "app/TovarnaPohledu.h"
#include "desk/Sheet.h"
#include "desk/ViewZadavani.h"
#include "sluzby/PrepinacPohledu.h"
#include "sluzby/Prikazy.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/PracovniSlozka.h"
#include "support/Psani.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

// The commands of the browsing page, as the toolbar shows them.
const QList<int> prikazyKeZacatku = {ID_NAVIGACE_ZACATEK, ID_NAVIGACE_STRANKA_VPRED,
                                     ID_NAVIGACE_PREDCHOZI};
const QList<int> prikazyKKonci = {ID_NAVIGACE_KONEC, ID_NAVIGACE_STRANKA_VZAD, ID_NAVIGACE_DALSI};

// The controls a page lays out itself, on the page or on a form it holds; not the inner
// parts of a list or a text box.
QList<QWidget*> PrvkyStranky(QWidget* pStranka) {
    QList<QWidget*> prvky;
    for (QWidget* pPrvek : pStranka->findChildren<QWidget*>()) {
        const QWidget* pRodic = pPrvek->parentWidget();
        const bool bRozlozeny = pRodic == pStranka ||
                                (pRodic->parentWidget() == pStranka && pRodic->layout() != nullptr);
        if (bRozlozeny && pPrvek->isVisible()) {
            prvky.append(pPrvek);
        }
    }
    return prvky;
}

enum class EVstup { KlikNaZalozku, CtrlTab, CtrlShiftTabDokola };

} // namespace

Q_DECLARE_METATYPE(EVstup)

// The entry view in the frame as the program opens it: at the frame's first size every page
// of the sheet fits the view whole, and the toolbar follows the page at work.
class TestStrankyRamu : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    std::unique_ptr<CZaznamZprav> m_pZpravy;
    std::unique_ptr<CMainFrame> m_pRam;

    CViewZadavani* View() const { return static_cast<CViewZadavani*>(m_pRam->Pohled(2)); }
    CSheet* Sheet() const { return View()->Sheet(); }
    QScrollArea* Oblast() const { return View()->findChild<QScrollArea*>(); }
    bool Povolen(int nId) const { return m_pRam->Akce(nId)->isEnabled(); }
    void OtevriStranku(int nIndex) {
        QVERIFY(Sheet()->NastavAktivniStranku(nIndex));
        // The layouts settle in posted events.
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase() {
        m_pSlozka = std::make_unique<CPracovniSlozka>();
        CDatabaze& db = m_pSlozka->Db();
        Aplikace()->m_pDB = &db;
        // Long texts wherever a field or a list could take its width from what it shows.
        const QString strDlouhy = QStringLiteral("Velmi dlouhý název ").repeated(6);
        const qint32 nKategorie = PridejKategorii(db, strDlouhy.left(60));
        const qint32 nKlient = PridejKlienta(db, QStringLiteral("K1"), QStringLiteral("Jana"),
                                             QStringLiteral("Nováková"));
        qint32 nPosledni = -1;
        for (const char* szKod : {"B1", "B2", "B3"}) {
            nPosledni = PridejKnihu(db, {.strKod = QLatin1String(szKod),
                                         .strNazev = strDlouhy,
                                         .strAutor = strDlouhy,
                                         .nKategorie = nKategorie});
        }
        db.Proved(QStringLiteral("UPDATE KNIHY SET IS_KLICOVESLOVO = 1, KLICOVA_SLOVA = ?, "
                                 "IS_ANOTACE = 1, ANOTACE = ?"),
                  {QStringLiteral("~%1~~slovo~").arg(strDlouhy), strDlouhy});
        Pujc(db, nKlient, {nPosledni}, 20240102, -1);
        m_pZpravy = std::make_unique<CZaznamZprav>();
        m_pRam = std::make_unique<CMainFrame>(nullptr, CTovarnaPohledu::Program());
        m_pRam->show();
        m_pRam->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_pRam.get()));
    }
    void cleanupTestCase() {
        m_pRam.reset();
        m_pZpravy.reset();
        Aplikace()->m_pDB = nullptr;
        m_pSlozka.reset();
    }
    void init() {
        m_pRam->resize(CMainFrame::Umisteni(QSize(1280, 1024)).size());
        OtevriStranku(CViewZadavani::STRANKA_VYPUJCKY);
    }
    void cleanup() { QCOMPARE(m_pZpravy->Cisla(), QList<int>()); }

    void strankaSeVejde_data() {
        QTest::addColumn<int>("nStranka");
        QTest::newRow("Výpůjčky") << int(CViewZadavani::STRANKA_VYPUJCKY);
        QTest::newRow("Vrácení") << int(CViewZadavani::STRANKA_VRACENI);
        QTest::newRow("Nové knihy") << int(CViewZadavani::STRANKA_NOVE_KNIHY);
        QTest::newRow("Vyřazení") << int(CViewZadavani::STRANKA_VYRAZENI);
        QTest::newRow("Opravy") << int(CViewZadavani::STRANKA_OPRAVY);
        QTest::newRow("Prohlížení") << int(CViewZadavani::STRANKA_PROHLIZENI);
    }
    // At the frame's first size the view needs no scroll bar, and every control of the page
    // (each button above all) lies whole inside it.
    void strankaSeVejde() {
        QFETCH(int, nStranka);
        OtevriStranku(nStranka);
        QScrollArea* pOblast = Oblast();
        QVERIFY(!pOblast->horizontalScrollBar()->isVisible());
        QVERIFY(!pOblast->verticalScrollBar()->isVisible());

        QWidget* pViewport = pOblast->viewport();
        QWidget* pStranka = Sheet()->widget(nStranka);
        const QList<QWidget*> prvky = PrvkyStranky(pStranka);
        QVERIFY(std::any_of(prvky.cbegin(), prvky.cend(), [](const QWidget* pPrvek) {
            return qobject_cast<const QAbstractButton*>(pPrvek) != nullptr;
        }));
        for (const QWidget* pPrvek : prvky) {
            const QRect obdelnik(pPrvek->mapTo(pViewport, QPoint(0, 0)), pPrvek->size());
            QVERIFY2(pViewport->rect().contains(obdelnik), qPrintable(pPrvek->objectName()));
        }
    }

    // A window made smaller by hand keeps the sheet's size and scrolls.
    void mensiOknoPosouva() {
        const QSize sheet = Sheet()->size();
        m_pRam->resize(500, 400);
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(Sheet()->size(), sheet);
        QVERIFY(Oblast()->horizontalScrollBar()->isVisible());
        QVERIFY(Oblast()->verticalScrollBar()->isVisible());
    }

    // The code field and its two buttons stand in the same place on the pages that look a
    // book up by its code, so nothing shifts when the tab changes.
    void radekKoduNaMiste() {
        QList<QList<QRect>> polohy;
        for (const int nStranka : {CViewZadavani::STRANKA_VYPUJCKY, CViewZadavani::STRANKA_VRACENI,
                                   CViewZadavani::STRANKA_VYRAZENI}) {
            OtevriStranku(nStranka);
            QList<QRect> poloha;
            for (const char* szPrvek : {"editKodKnihy", "btnOkKnihy", "btnNalistovatKnihu"}) {
                const QWidget* pPrvek = Sheet()->widget(nStranka)->findChild<QWidget*>(szPrvek);
                QVERIFY(pPrvek != nullptr);
                poloha.append(QRect(pPrvek->mapTo(View(), QPoint(0, 0)), pPrvek->size()));
            }
            polohy.append(poloha);
        }
        QCOMPARE(polohy.at(1), polohy.at(0));
        QCOMPARE(polohy.at(2), polohy.at(0));
    }

    void prikazyPoVstupuNaProhlizeni_data() {
        QTest::addColumn<EVstup>("vstup");
        QTest::newRow("klik na záložku") << EVstup::KlikNaZalozku;
        QTest::newRow("Ctrl+Tab") << EVstup::CtrlTab;
        QTest::newRow("Ctrl+Shift+Tab dokola") << EVstup::CtrlShiftTabDokola;
    }
    // Entering the browsing page enables the toolbar's navigation at once, by the book shown
    // (the newest, so only the way back), and leaving it disables it again. The focus moves
    // while the sheet still shows the page being left, so it cannot be what tells the frame.
    void prikazyPoVstupuNaProhlizeni() {
        QFETCH(EVstup, vstup);
        const int nOdkud = vstup == EVstup::CtrlTab ? CViewZadavani::STRANKA_OPRAVY
                                                    : CViewZadavani::STRANKA_VYPUJCKY;
        OtevriStranku(nOdkud);
        QWidget* pFokus = QApplication::focusWidget();
        for (const int nId : prikazyKeZacatku + prikazyKKonci) {
            QVERIFY(!Povolen(nId));
        }
        switch (vstup) {
        case EVstup::KlikNaZalozku:
            QTest::mouseClick(
                Sheet()->tabBar(), Qt::LeftButton, {},
                Sheet()->tabBar()->tabRect(CViewZadavani::STRANKA_PROHLIZENI).center());
            break;
        case EVstup::CtrlTab:
            QTest::keyClick(pFokus, Qt::Key_Tab, Qt::ControlModifier);
            break;
        case EVstup::CtrlShiftTabDokola:
            QTest::keyClick(pFokus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        }
        QCOMPARE(Sheet()->AktivniIndex(), int(CViewZadavani::STRANKA_PROHLIZENI));
        for (const int nId : prikazyKeZacatku) {
            QVERIFY2(Povolen(nId), qPrintable(QString::number(nId)));
        }
        for (const int nId : prikazyKKonci) {
            QVERIFY2(!Povolen(nId), qPrintable(QString::number(nId)));
        }

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(Sheet()->AktivniIndex(), int(CViewZadavani::STRANKA_OPRAVY));
        for (const int nId : prikazyKeZacatku + prikazyKKonci) {
            QVERIFY2(!Povolen(nId), qPrintable(QString::number(nId)));
        }
    }

    // "Jdi na ..." moves the page to another book without a command of the frame: the
    // toolbar follows the book it lands on.
    void prikazyPoSkokuNaKnihu() {
        OtevriStranku(CViewZadavani::STRANKA_PROHLIZENI);
        QVERIFY(Povolen(ID_NAVIGACE_PREDCHOZI));
        QVERIFY(!Povolen(ID_NAVIGACE_DALSI));
        PriModalnimDialogu([](QWidget* pDialog) {
            auto* pKod = pDialog->findChild<QLineEdit*>(QStringLiteral("editKod"));
            Napis(pKod, QStringLiteral("B1"));
            QTest::keyClick(pKod, Qt::Key_Return);
        });
        auto* pJdiNa =
            Sheet()->currentWidget()->findChild<QAbstractButton*>(QStringLiteral("btnJdiNa"));
        QTest::mouseClick(pJdiNa, Qt::LeftButton);
        QCOMPARE(
            Sheet()->currentWidget()->findChild<QLineEdit*>(QStringLiteral("editKodKnihy"))->text(),
            QStringLiteral("B1"));
        for (const int nId : prikazyKeZacatku) {
            QVERIFY2(!Povolen(nId), qPrintable(QString::number(nId)));
        }
        for (const int nId : prikazyKKonci) {
            QVERIFY2(Povolen(nId), qPrintable(QString::number(nId)));
        }
    }
};

TESMAR_TEST(TestStrankyRamu)
#include "tst_StrankyRamu.moc"
