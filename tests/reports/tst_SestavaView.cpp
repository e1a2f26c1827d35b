/*
 * Drives the report view inside a shown frame: a test switches to a report, runs a command or
 * clicks a header, and reads back the rows, the selection, the title and which commands are
 * enabled. Thirty books in one database serve all tests, so a test that changes a book by SQL puts
 * it back itself. The frame is new for each test, so sorting and selection do not carry over.
 * Modal dialogs are handled by functions set up before the command that opens them.
 */
#include "PracovniDatabaze.h"
#include "app/MainFrame.h"
#include "app/Tesmar2App.h"
#include "catalogue/DlgDetailKnihy.h"
#include "common/Zpravy.h"
#include "controls/Seznam.h"
#include "desk/Sheet.h"
#include "desk/ViewZadavani.h"
#include "reports/ModelSestavy.h"
#include "reports/PozadavekSestavy.h"
#include "reports/SestavaView.h"
#include "sluzby/Prikazy.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace {

// navigace_data writes the last row as the number 29, so the two must change together.
constexpr int nKnih = 30;

// The titles and prices of the first books, the others are "Kniha nn" at 50.
const QStringList nazvy = {QStringLiteral("Hrad"), QStringLiteral("Chata"), QStringLiteral("Čáp"),
                           QStringLiteral("Cukr")};
// Chosen so that numbers and texts sort differently: as text 10.00 and 100.00 would come before
// 9.50.
const QList<float> ceny = {100.0f, 9.5f, 10.0f, 100.0f};

// Reads the first nRadku rows in their present order. The caller must not ask for more rows than
// the model has.
QStringList Sloupec(const CModelSestavy& model, int nSloupec, int nRadku) {
    QStringList texty;
    for (int i = 0; i < nRadku; ++i) {
        texty.append(model.Text(i, nSloupec));
    }
    return texty;
}

} // namespace

class CTestSestavaView : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniDatabaze> m_pDatabaze;
    // Owns the views. Pointers from Sestava() are valid only within one test.
    std::unique_ptr<CMainFrame> m_pRam;

    CSestavaView* Sestava() const {
        return dynamic_cast<CSestavaView*>(m_pRam->Pohled(PozadavekPohledu::SESTAVA));
    }
    // The default parameters suffice for the fixed reports; a category report needs its id.
    void Ukaz(int nDruh, const SParametrySestavy& parametry = {}) {
        PozadavekPohledu pozadavek = PozadavekSestavy(nDruh, parametry);
        m_pRam->PrepniPohled(pozadavek);
    }

private Q_SLOTS:
    void initTestCase() {
        m_pDatabaze =
            std::make_unique<CPracovniDatabaze>(QDateTime(QDate(2005, 3, 5), QTime(10, 0)));
        CDatabaze& db = m_pDatabaze->Db();
        for (int i = 1; i <= nKnih; ++i) {
            // Books count from 1 and the lists from 0: i = 4 gives N04, "Cukr" at 100, and i = 5
            // is past both lists and gives "Kniha 5" at 50.
            const int n = i - 1;
            PridejKnihu(
                db, {.strKod = QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')),
                     .strNazev = n < nazvy.size() ? nazvy.at(n) : QStringLiteral("Kniha %1").arg(i),
                     .fCena = n < ceny.size() ? ceny.at(n) : 50.0f});
        }
    }
    void init() {
        m_pRam = std::make_unique<CMainFrame>(nullptr);
        // The frame is really shown, because keyboard focus and the maximised state are tested on
        // it.
        m_pRam->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pRam.get()));
    }
    void cleanup() { m_pRam.reset(); }
    void cleanupTestCase() { m_pDatabaze.reset(); }

    void navigace_data() {
        QTest::addColumn<int>("nOd");
        // The values below are cast to int because a test table accepts only the exact type of its
        // column.
        QTest::addColumn<int>("nPrikaz");
        QTest::addColumn<int>("nNa");
        // VPRED moves toward row 0 and VZAD toward row 29. The page steps are expected to reach
        // the end even from row 29 or 5, so a step past the list has to stop at its first or last
        // row.
        QTest::newRow("o stránku k začátku") << 25 << int(ID_NAVIGACE_STRANKA_VPRED) << 0;
        QTest::newRow("o stránku ke konci") << 25 << int(ID_NAVIGACE_STRANKA_VZAD) << 29;
        QTest::newRow("o stránku od konce") << 29 << int(ID_NAVIGACE_STRANKA_VPRED) << 0;
        QTest::newRow("o stránku přes konec") << 5 << int(ID_NAVIGACE_STRANKA_VZAD) << 29;
        QTest::newRow("předchozí") << 25 << int(ID_NAVIGACE_PREDCHOZI) << 24;
        QTest::newRow("další") << 25 << int(ID_NAVIGACE_DALSI) << 26;
        QTest::newRow("začátek") << 25 << int(ID_NAVIGACE_ZACATEK) << 0;
        QTest::newRow("konec") << 3 << int(ID_NAVIGACE_KONEC) << 29;
    }
    void navigace() {
        QFETCH(int, nOd);
        QFETCH(int, nPrikaz);
        QFETCH(int, nNa);
        Ukaz(SESTAVA_VSECHNY);
        Sestava()->VyberRadek(nOd);
        // A disabled action ignores trigger(), so the states must first be brought up to date with
        // the row just selected.
        m_pRam->AktualizujPrikazy();
        QVERIFY(m_pRam->Akce(nPrikaz)->isEnabled());
        m_pRam->Akce(nPrikaz)->trigger();
        QCOMPARE(Sestava()->VybranyRadek(), nNa);
        // At the ends the steps toward them are disabled.
        const bool bZacatek = nNa == 0;
        // No refresh is asked for after the step: the states must have followed it by themselves.
        // In a middle row such as 24 all six stay enabled.
        QCOMPARE(m_pRam->Akce(ID_NAVIGACE_ZACATEK)->isEnabled(), !bZacatek);
        QCOMPARE(m_pRam->Akce(ID_NAVIGACE_PREDCHOZI)->isEnabled(), !bZacatek);
        QCOMPARE(m_pRam->Akce(ID_NAVIGACE_STRANKA_VPRED)->isEnabled(), !bZacatek);
        const bool bKonec = nNa == nKnih - 1;
        QCOMPARE(m_pRam->Akce(ID_NAVIGACE_KONEC)->isEnabled(), !bKonec);
        QCOMPARE(m_pRam->Akce(ID_NAVIGACE_DALSI)->isEnabled(), !bKonec);
        QCOMPARE(m_pRam->Akce(ID_NAVIGACE_STRANKA_VZAD)->isEnabled(), !bKonec);
    }

    void sirkySloupcu_data() {
        QTest::addColumn<int>("nSirka");
        QTest::addColumn<QList<int>>("sirky"); // columns 0 to 3
        // 688 and 689 stand on both sides of a change. The first four columns are the same, 591
        // together, but the price column is 60 below 689 and takes the remaining width from there
        // on.
        QTest::newRow("688") << 688 << QList<int>{67, 244, 140, 140};
        QTest::newRow("689") << 689 << QList<int>{67, 244, 140, 140};
        QTest::newRow("1000") << 1000 << QList<int>{98, 357, 205, 205};
    }
    void sirkySloupcu() {
        QFETCH(int, nSirka);
        QFETCH(QList<int>, sirky);
        // The view stands alone without a frame, so its width is exactly the one tested.
        CSestavaView pohled(*Aplikace());
        pohled.resize(nSirka, 400);
        pohled.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pohled));
        const QList<int> vsechny = pohled.SirkySloupcu();
        QCOMPARE(vsechny.mid(0, 4), sirky);
        if (nSirka < 689) {
            QCOMPARE(vsechny.at(4), 60);
        } else {
            // The price column takes the rest: the five fill the list exactly.
            int nSoucet = 0;
            for (const int n : vsechny) {
                nSoucet += n;
            }
            // Measured on the viewport, which leaves out the list's border and any scroll bar.
            QCOMPARE(nSoucet, pohled.Seznam()->viewport()->width());
        }
        QCOMPARE(pohled.Seznam()->geometry().left(), 10);
        // A margin of 10 on each side: a view 1000 wide has a list of 980.
        QCOMPARE(pohled.Seznam()->width(), nSirka - 20);
    }

    // Czech order with "ch" after "h", and prices as numbers, not as texts.
    void razeni() {
        Ukaz(SESTAVA_VSECHNY);
        // The reference stays good for the whole test, also across the second Ukaz, because the
        // frame keeps the view and only refills it.
        CModelSestavy& model = Sestava()->Model();
        QCOMPARE(model.Text(0, CModelSestavy::KOD), QStringLiteral("N01"));
        Sestava()->VyberRadek(2); // Čáp
        // Emitting the header's signal stands for a mouse click on the column.
        Sestava()->Seznam()->horizontalHeader()->sectionClicked(CModelSestavy::NAZEV);
        // By plain character codes Chata would come first and Čáp last. Every "Kniha" sorts after
        // "Chata", so the four named books fill the top.
        QCOMPARE(Sloupec(model, CModelSestavy::NAZEV, 4),
                 (QStringList{"Cukr", "Čáp", "Hrad", "Chata"}));
        // Čáp moved from row 2 to row 1 and the selection moved with it.
        QCOMPARE(Sestava()->VybranyRadek(), 1); // the selection stays on its book
        // A second click does not reverse it.
        Sestava()->Seznam()->horizontalHeader()->sectionClicked(CModelSestavy::NAZEV);
        QCOMPARE(model.Text(0, CModelSestavy::NAZEV), QStringLiteral("Cukr"));

        Sestava()->Seznam()->horizontalHeader()->sectionClicked(CModelSestavy::CENA);
        // The third row is the first of the 26 books at 50.
        QCOMPARE(Sloupec(model, CModelSestavy::CENA, 3), (QStringList{"9.50", "10.00", "50.00"}));
        QCOMPARE(model.Text(nKnih - 1, CModelSestavy::CENA), QStringLiteral("100.00"));
        // Equal prices are allowed side by side, since 26 books cost 50 and two cost 100.
        for (int i = 1; i < nKnih; ++i) {
            QVERIFY(model.Cena(i - 1) <= model.Cena(i));
        }
        // A new report shows the fill's order again.
        Ukaz(SESTAVA_V_KNIHOVNE);
        QCOMPARE(model.Text(0, CModelSestavy::KOD), QStringLiteral("N01"));
    }

    void povoleni_data() {
        QTest::addColumn<int>("nDruh");
        QTest::addColumn<int>("nZakazana"); // the fixed report disabled, 0 none
        // The kinds stand here as plain numbers, so the test also holds the values of the
        // constants behind the menu commands in place.
        QTest::newRow("v knihovně") << 7 << int(ID_SESTAVA_V_KNIHOVNE);
        QTest::newRow("vypůjčené") << 5 << int(ID_SESTAVA_VYPUJCENE);
        QTest::newRow("všechny") << 8 << int(ID_SESTAVA_VSECHNY);
        QTest::newRow("vyřazené") << 6 << int(ID_SESTAVA_VYRAZENE);
        QTest::newRow("kategorie") << 2 << 0;
    }
    void povoleni() {
        QFETCH(int, nDruh);
        QFETCH(int, nZakazana);
        SParametrySestavy parametry;
        parametry.nIdKategorie = 1;
        Ukaz(nDruh, parametry);
        m_pRam->AktualizujPrikazy();
        for (const int nId : {ID_SESTAVA_V_KNIHOVNE, ID_SESTAVA_VYPUJCENE, ID_SESTAVA_VSECHNY,
                              ID_SESTAVA_VYRAZENE}) {
            // With 0 as nZakazana no command matches, so the category report leaves all four
            // enabled.
            QCOMPARE(m_pRam->Akce(nId)->isEnabled(), nId != nZakazana);
        }
        // These do not depend on which report is shown. The message carries the command's number,
        // because the failing line is the same for all of them.
        for (const int nId :
             {ID_SESTAVA_KATEGORIE, ID_SESTAVA_PRODLENI, ID_SESTAVA_VYPUJCKY_KLIENTA,
              ID_SESTAVA_HISTORIE_KLIENTA, ID_SESTAVA_PRODLENI_KLIENTA, ID_POHLED_ZADAVANI,
              ID_TISK_SESTAVA, ID_NAHLED_SESTAVA, ID_TISK_SESTAVA_HTML, ID_TISK_PROTOKOL_PUJCKA,
              ID_NAHLED_PROTOKOL_VRACENI}) {
            QVERIFY2(m_pRam->Akce(nId)->isEnabled(), qPrintable(QString::number(nId)));
        }
        // Editing clients, categories and text has no place in the report view, whatever its kind.
        for (const int nId :
             {ID_NOVY_KLIENT, ID_OPRAVA_KLIENTA, ID_ODSTRANENI_KLIENTA, ID_NOVA_KATEGORIE,
              ID_PRESUN_KATEGORIE, ID_SEZNAM_KLIENTU, ID_UPRAVY_KOPIROVAT, ID_UPRAVY_VLOZIT,
              ID_UPRAVY_ZPET, ID_UPRAVY_HISTORIE}) {
            QVERIFY2(!m_pRam->Akce(nId)->isEnabled(), qPrintable(QString::number(nId)));
        }
    }

    // "Knihy vyřazené" chosen twice: the second time from the report view itself, where it
    // is disabled while it is shown.
    void vyrazeneDvakrat() {
        // Proved runs the command directly in the frame and not through its action. No refresh is
        // called before the checks, so the switch itself must update the states.
        m_pRam->Proved(ID_SESTAVA_VYRAZENE);
        QCOMPARE(m_pRam->AktivniPohled(), Sestava());
        QCOMPARE(Sestava()->DruhSestavy(), 6);
        QVERIFY(!m_pRam->Akce(ID_SESTAVA_VYRAZENE)->isEnabled());
        // Changing to another report releases the first command and disables its own.
        m_pRam->Proved(ID_SESTAVA_V_KNIHOVNE);
        QCOMPARE(Sestava()->DruhSestavy(), 7);
        QVERIFY(m_pRam->Akce(ID_SESTAVA_VYRAZENE)->isEnabled());
        QVERIFY(!m_pRam->Akce(ID_SESTAVA_V_KNIHOVNE)->isEnabled());
    }

    void zadavaciPohled() {
        // In the entry view the report commands are there, the report's print and HTML not.
        for (const int nId :
             {ID_SESTAVA_V_KNIHOVNE, ID_SESTAVA_KATEGORIE, ID_SESTAVA_PRODLENI_KLIENTA}) {
            // A new frame starts in the entry view, so this needs no switch first.
            QVERIFY(m_pRam->Akce(nId)->isEnabled());
        }
        for (const int nId : {ID_TISK_SESTAVA, ID_NAHLED_SESTAVA, ID_TISK_SESTAVA_HTML}) {
            QVERIFY(!m_pRam->Akce(nId)->isEnabled());
        }
        // Seen from the report view and back, the hidden report view holds no rows.
        m_pRam->Proved(ID_SESTAVA_VSECHNY);
        QCOMPARE(Sestava()->Model().rowCount(), nKnih);
        m_pRam->Proved(ID_POHLED_ZADAVANI);
        QCOMPARE(m_pRam->AktivniPohled()->CisloPohledu(), 2);
        // The view itself still exists and can be asked, but it gave up its rows when hidden;
        // showing a report fills it again.
        QCOMPARE(Sestava()->Model().rowCount(), 0);
        // Switching must also bring the keyboard focus into the view, on its window or a widget
        // inside it.
        QVERIFY(m_pRam->AktivniPohled()->Okno()->isAncestorOf(QApplication::focusWidget()) ||
                m_pRam->AktivniPohled()->Okno() == QApplication::focusWidget());
    }

    // The search view's result: a query of its own with its values, kind 0.
    void vysledekVyhledavani() {
        // In order: the view's number, the query, the title, the kind and the values for the
        // placeholders.
        PozadavekPohledu pozadavek{1,
                                   QStringLiteral("SELECT * FROM KNIHY WHERE 1 AND KNIHY.NAZEV "
                                                  "LIKE ? ORDER BY KNIHY.KOD DESC"),
                                   QStringLiteral("Výsledek pokročilého vyhledávání"), 0,
                                   QVariantList{QStringLiteral("c%")}};
        m_pRam->PrepniPohled(pozadavek);
        QCOMPARE(Sestava()->Nadpis(), QStringLiteral("Výsledek pokročilého vyhledávání"));
        QCOMPARE(Sestava()->DruhSestavy(), 0);
        // "Č" is a letter of its own, not a "c".
        QCOMPARE(Sestava()->Model().rowCount(), 2);
        // The query sorts by descending code, which gives Cukr (N04) before Chata (N02). The rows
        // are expected the other way round, so the model shows the query's order reversed.
        QCOMPARE(Sloupec(Sestava()->Model(), CModelSestavy::NAZEV, 2),
                 (QStringList{"Chata", "Cukr"}));
        for (const int nId : {ID_SESTAVA_V_KNIHOVNE, ID_SESTAVA_VYPUJCENE, ID_SESTAVA_VSECHNY,
                              ID_SESTAVA_VYRAZENE}) {
            // Kind 0 is none of the fixed reports, so none of their commands is disabled.
            QVERIFY(m_pRam->Akce(nId)->isEnabled());
        }
    }

    // After the data changed the same report runs again, with its values and its kind.
    void obnova() {
        SParametrySestavy parametry;
        parametry.nIdKategorie = 1;
        parametry.strKategorie = QStringLiteral("Beletrie");
        Ukaz(SESTAVA_KATEGORIE, parametry);
        // The books were added without a category and all are expected in category 1.
        QCOMPARE(Sestava()->Model().rowCount(), nKnih);
        auto* pZadavani = dynamic_cast<CViewZadavani*>(m_pRam->Pohled(PozadavekPohledu::ZADAVANI));
        // Puts the entry view on another page first, so that finding it on the loans page at the
        // end proves the refresh moved it.
        pZadavani->Sheet()->NastavAktivniStranku(CViewZadavani::STRANKA_VRACENI);

        CDatabaze& db = m_pDatabaze->Db();
        // A discarded book drops out of the category report, which leaves 29 of the 30.
        db.Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = 1 WHERE KOD = 'N30'"));
        CZaznamZprav zaznam;
        Sestava()->Obnov(TextZpravy(ETextZpravy::ObnovaPoZruseniVyrazeni));
        // Put back before the first check, because a failed QCOMPARE leaves the test at once and
        // the other tests count on N30. The report keeps the rows it has already loaded.
        db.Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = 0 WHERE KOD = 'N30'"));

        QCOMPARE(zaznam.m_zpravy.size(), 1);
        QCOMPARE(zaznam.m_zpravy.at(0).nDruh, int(ZPRAVA_INFORMACE));
        QCOMPARE(zaznam.m_zpravy.at(0).strText,
                 QStringLiteral("Vzhledem k tomu, že bylo zrušeno vyřazení některé knihy, budou "
                                "data aktualizovány.\nTato akce může chvíli trvat!"));
        QCOMPARE(Sestava()->Model().rowCount(), nKnih - 1);
        QCOMPARE(Sestava()->Nadpis(), QStringLiteral("Knihy v kategorii: Beletrie"));
        QCOMPARE(Sestava()->DruhSestavy(), 2);
        // The bound value survives the refresh: the category id of 1 is used again.
        QCOMPARE(Sestava()->Hodnoty(), QVariantList{1});
        QCOMPARE(pZadavani->Sheet()->AktivniIndex(), int(CViewZadavani::STRANKA_VYPUJCKY));
    }

    // An undone discard from the report view: the same report runs again on the new data;
    // a dialog that undid nothing leaves the report as it was.
    void zruseniVyrazeni_data() {
        QTest::addColumn<bool>("bZrusit");
        QTest::newRow("zrušeno") << true;
        QTest::newRow("storno") << false;
    }
    void zruseniVyrazeni() {
        QFETCH(bool, bZrusit);
        // Two books are discarded and only one is restored in the dialog, so the report still has
        // a row to show afterwards.
        m_pDatabaze->Db().Proved(
            QStringLiteral("UPDATE KNIHY SET VYRAZENO = 1, DATUM_VYRAZENI = 20050301 WHERE KOD IN "
                           "('N29', 'N30')"));
        Ukaz(SESTAVA_VYRAZENE);
        QCOMPARE(Sestava()->Model().rowCount(), 2);
        auto* pZadavani = dynamic_cast<CViewZadavani*>(m_pRam->Pohled(PozadavekPohledu::ZADAVANI));
        // As in obnova, a page other than the loans, so a move to the loans page can be seen.
        pZadavani->Sheet()->NastavAktivniStranku(CViewZadavani::STRANKA_VRACENI);
        CZaznamZprav zaznam;
        PriModalnimDialogu([bZrusit](QWidget* pDialog) {
            if (bZrusit) {
                // The order matters: the code is entered, the search looks up the book, then a
                // category is chosen and OK confirms.
                pDialog->findChild<QLineEdit*>(QStringLiteral("editKodKnihy"))
                    ->setText(QStringLiteral("N30"));
                pDialog->findChild<QAbstractButton*>(QStringLiteral("btnHledat"))->click();
                pDialog->findChild<QComboBox*>(QStringLiteral("comboKategorie"))
                    ->setCurrentIndex(0);
                pDialog->findChild<QAbstractButton*>(QStringLiteral("btnOK"))->click();
            }
            // Runs in both cases. After OK the dialog is still open and has to be closed, or the
            // command would never return.
            pDialog->findChild<QAbstractButton*>(QStringLiteral("btnStorno"))->click();
        });
        m_pRam->Proved(ID_ZRUSENI_VYRAZENI);
        // Restored before the checks for the tests that follow; the report on screen does not
        // change with it.
        m_pDatabaze->Db().Proved(
            QStringLiteral("UPDATE KNIHY SET VYRAZENO = 0, DATUM_VYRAZENI = -1 WHERE KOD IN "
                           "('N29', 'N30')"));

        QCOMPARE(zaznam.m_zpravy.size(), bZrusit ? 1 : 0);
        if (bZrusit) {
            QCOMPARE(zaznam.m_zpravy.at(0).strText,
                     TextZpravy(ETextZpravy::ObnovaPoZruseniVyrazeni));
        }
        // After N30 was restored only N29 is left; after a plain cancel both remain.
        QCOMPARE(Sloupec(Sestava()->Model(), CModelSestavy::KOD, Sestava()->Model().rowCount()),
                 bZrusit ? QStringList{"N29"} : (QStringList{"N29", "N30"}));
        QCOMPARE(Sestava()->DruhSestavy(), 6);
        // The entry view moves to the loans page only together with the refresh.
        QCOMPARE(pZadavani->Sheet()->AktivniIndex(), bZrusit ? int(CViewZadavani::STRANKA_VYPUJCKY)
                                                             : int(CViewZadavani::STRANKA_VRACENI));
    }

    // Enter opens the selected book; the focus comes back to the list.
    void detail() {
        Ukaz(SESTAVA_VSECHNY);
        Sestava()->VyberRadek(3);
        const qint32 nOcekavane = Sestava()->Model().IdKnihy(3);
        // No book has this id, so a dialog that never opened cannot match.
        qint32 nOtevrena = -1;
        PriModalnimDialogu([&](QWidget* pDialog) {
            if (auto* pDetail = qobject_cast<CDlgDetailKnihy*>(pDialog)) {
                nOtevrena = pDetail->m_nIdKnihy;
            }
            // Any dialog is closed, also one of another type, so the test cannot hang in its event
            // loop.
            pDialog->close();
        });
        QTest::keyClick(Sestava()->Seznam(), Qt::Key_Return);
        // Waits for the value instead of reading it once, so the dialog may also open after the
        // key has been handled.
        QTRY_COMPARE(nOtevrena, nOcekavane);
        QTRY_COMPARE(m_pRam->focusWidget(), static_cast<QWidget*>(Sestava()->Seznam()));
    }

    // "Vždy na celou obrazovku": the report view always comes maximised; the entry view gets
    // back the size it had.
    void celaObrazovka() {
        // The setting belongs to the application and outlives this frame, so its value is kept and
        // put back at the end.
        const int nPredtim = Aplikace()->m_Nastaveni.nZobrazeniSestavy;
        Aplikace()->m_Nastaveni.nZobrazeniSestavy = 1;
        // A known starting state: the frame must not be maximised before the report appears.
        m_pRam->showNormal();
        Ukaz(SESTAVA_VSECHNY);
        QVERIFY(m_pRam->isMaximized());
        m_pRam->Proved(ID_POHLED_ZADAVANI);
        QVERIFY(!m_pRam->isMaximized());
        // A second visit with another kind of report: the frame is maximised each time the view
        // comes, not only the first.
        Ukaz(SESTAVA_VYRAZENE);
        QVERIFY(m_pRam->isMaximized());
        Aplikace()->m_Nastaveni.nZobrazeniSestavy = nPredtim;
    }

    void napoveda() {
        Ukaz(SESTAVA_VSECHNY);
        QCOMPARE(m_pRam->AktivniPohled()->KontextNapovedy(), 5);
    }
};

TESMAR_TEST(CTestSestavaView)
#include "tst_SestavaView.moc"
