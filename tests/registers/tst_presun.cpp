/*
 * Opens the dialog that moves books between two categories, works it through its widgets and
 * checks the lists, buttons, messages and the KNIHY table. Every test goes through Spust(), which
 * runs the dialog modally, hands it to the test's callback and counts in m_nZmen how often the
 * dialog reports a change. Moves wait in the dialog's two lists until "Použít" or OK writes them.
 * The lists are therefore checked inside the callback and the database after Spust() has returned.
 */
#include "OvladaniRegistru.h"
#include "Prostredi.h"
#include "app/Tesmar2App.h"
#include "controls/Seznam.h"
#include "controls/xShadeButton.h"
#include "registers/DlgPresunKategorie.h"
#include "registers/SeznamRadku.h"
#include "support/Fixtura.h"
#include "support/SledovaniZapisu.h"
#include "support/TestMain.h"

#include <QAccessible>
#include <QPushButton>

class CTestPresun : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_p.reset(); }

    void seznamy_vzestupne_bez_vyrazenych();
    void sipky_a_vyber();
    void tlacitka_pojmenovana_a_stejne_vysoka();
    void presun_nahoru_v_poradi_a_zapis();
    void tam_a_zpet_nic_nezapise();
    void chyba_u_druhe_knihy_nic_nezapise();
    void presun_odmitnuti_data();
    void presun_odmitnuti();
    void ok_zakazane_enter_nezavre();
    void knihy_nelze_nacist();

private:
    // Runs the dialog; fnAkce works on it while it is open, then it is cancelled if still open.
    bool Spust(const std::function<void(CDlgPresunKategorie&)>& fnAkce) {
        // Tells whether fnAkce itself got the dialog closed; it is read before the reject() below,
        // which would otherwise blur the answer.
        bool bZavren = false;
        // Must be set before exec(), which blocks until the dialog closes. The unchecked cast
        // relies on the next modal window being this dialog.
        PriModalnimDialogu([&](QWidget* pOkno) {
            auto* pDialog = static_cast<CDlgPresunKategorie*>(pOkno);
            fnAkce(*pDialog);
            bZavren = !pDialog->isVisible();
            // A failed check returns only from fnAkce and leaves the dialog open; without reject()
            // exec() would never come back.
            if (!bZavren) {
                pDialog->reject();
            }
        });
        // The dialog lives only until Spust() returns, so a callback must copy out whatever is
        // checked later.
        CDlgPresunKategorie dialog(*Aplikace(), &m_p->view);
        // Takes the place of the page that is told about changed categories.
        dialog.m_fnKategorieZmeneny = [this] { ++m_nZmen; };
        dialog.exec();
        return bZavren;
    }
    static CSeznam* Knihy(const QWidget& dialog, bool bLevy) {
        return Prvek<CSeznam>(dialog, bLevy ? "seznamLevy" : "seznamPravy");
    }
    static QStringList Kody(const QWidget& dialog, bool bLevy) {
        // Reads the rows from the list's model, where the first text is the code; a row with no
        // texts would give an empty string.
        QStringList kody;
        for (const CSeznamRadku::SRadek& radek :
             static_cast<const CSeznamRadku*>(Knihy(dialog, bLevy)->model())->Radky()) {
            kody.append(radek.texty.value(0));
        }
        return kody;
    }
    static void Vyber(const QWidget& dialog, bool bLevy, const QList<int>& radky) {
        CSeznam* pSeznam = Knihy(dialog, bLevy);
        // Clearing first makes radky the whole selection, and an empty radky selects nothing. The
        // numbers are current positions, which shift after every move.
        pSeznam->clearSelection();
        for (int nRadek : radky) {
            pSeznam->selectionModel()->select(pSeznam->model()->index(nRadek, 0),
                                              QItemSelectionModel::Select |
                                                  QItemSelectionModel::Rows);
        }
    }
    QStringList KodyKategorie(qint32 nKategorie) {
        // Asks the database, not the dialog, and includes discarded books, so AX turns up here
        // though no list offers it.
        QStringList kody;
        for (const QVariantList& radek :
             m_p->Radky(QStringLiteral("SELECT KOD FROM KNIHY WHERE ID_KATEGORIE_KNIHY = %1 "
                                       "ORDER BY KOD")
                            .arg(nKategorie))) {
            kody.append(radek.value(0).toString());
        }
        return kody;
    }

    std::unique_ptr<SProstredi> m_p;
    qint32 m_nA = -1;
    qint32 m_nB = -1;
    // One object runs all the tests, so init() has to set this back to 0.
    int m_nZmen = 0;
};

// Romány gets A1 to A4 in stock and the discarded AX, Poezie gets B1, and Stará is inactive. The
// row numbers used in the tests follow from this: row 0 of Romány is A1, row 2 is A3.
void CTestPresun::init() {
    m_p = std::make_unique<SProstredi>();
    m_nZmen = 0;
    CDatabaze& db = m_p->Db();
    m_nA = PridejKategorii(db, "Romány");
    m_nB = PridejKategorii(db, "Poezie");
    PridejKategorii(db, "Stará", false);
    // Added out of order, so an ascending list proves that the dialog sorts.
    for (const char* szKod : {"A3", "A1", "A4", "A2", "AX"}) {
        PridejKnihu(db, {szKod, QStringLiteral("Kniha %1").arg(szKod), "Autor", m_nA});
    }
    PridejKnihu(db, {"B1", "Báseň", "Autor", m_nB});
    db.Proved("UPDATE KNIHY SET VYRAZENO = 1 WHERE KOD = 'AX'");
}

// Both lists offer the active categories; a side lists its books in stock by ascending code.
void CTestPresun::seznamy_vzestupne_bez_vyrazenych() {
    Spust([](CDlgPresunKategorie& dialog) {
        auto* pLeva = Prvek<QComboBox>(dialog, "comboLeva");
        // Stará is left out, and Poezie comes first although it was added second.
        QCOMPARE(pLeva->count(), 2);
        QCOMPARE(pLeva->itemText(0), QStringLiteral("Poezie"));
        QCOMPARE(pLeva->currentIndex(), -1);
        QCOMPARE(Prvek<QComboBox>(dialog, "comboPrava")->count(), 2);
        ZvolPolozku(dialog, "comboLeva", "Romány");
        QCOMPARE(Kody(dialog, true), QStringList({"A1", "A2", "A3", "A4"}));
        ZvolPolozku(dialog, "comboPrava", "Poezie");
        QCOMPARE(Kody(dialog, false), QStringList({"B1"}));
        // Both sides may show the same category; only an arrow refuses it, with 93 in
        // presun_odmitnuti.
        ZvolPolozku(dialog, "comboLeva", "Poezie");
        QCOMPARE(Kody(dialog, true), QStringList({"B1"}));
    });
}

// An arrow works only while its list has a selection; "Invertovat výběr" with none selects
// all, and again selects none.
void CTestPresun::sipky_a_vyber() {
    Spust([](CDlgPresunKategorie& dialog) {
        auto* pDoprava = Prvek<QWidget>(dialog, "btnDoprava");
        auto* pDoleva = Prvek<QWidget>(dialog, "btnDoleva");
        QVERIFY(!pDoprava->isEnabled());
        // OK and "Použít" are enabled only once a move waits to be written.
        QVERIFY(!Prvek<QWidget>(dialog, "ok")->isEnabled());
        QVERIFY(!Prvek<QWidget>(dialog, "btnPouzit")->isEnabled());
        ZvolPolozku(dialog, "comboLeva", "Romány");
        // Choosing a category fills the list but selects nothing, so the arrow stays off.
        QVERIFY(!pDoprava->isEnabled());
        Klikni(dialog, "btnInvertovatLevy");
        QCOMPARE(Knihy(dialog, true)->VybraneRadky(), (QList<int>{0, 1, 2, 3}));
        QVERIFY(pDoprava->isEnabled());
        QVERIFY(!pDoleva->isEnabled());
        // The click on the button hands the focus back to the list.
        QCOMPARE(dialog.focusWidget(), Knihy(dialog, true));
        Klikni(dialog, "btnInvertovatLevy");
        QVERIFY(Knihy(dialog, true)->VybraneRadky().isEmpty());
        QVERIFY(!pDoprava->isEnabled());
        Vyber(dialog, true, {1});
        Klikni(dialog, "btnInvertovatLevy");
        // Row 1 of 0 to 3 was selected, so inverting leaves 0, 2 and 3.
        QCOMPARE(Knihy(dialog, true)->VybraneRadky(), (QList<int>{0, 2, 3}));
        Klikni(dialog, "btnVybratVseLevy");
        QCOMPARE(Knihy(dialog, true)->VybraneRadky(), (QList<int>{0, 1, 2, 3}));
    });
}

// The arrows, which show only an icon, say their direction to the pointer and to a screen
// reader; "Použít" stands in the row of OK and Storno as one of them.
void CTestPresun::tlacitka_pojmenovana_a_stejne_vysoka() {
    Spust([](CDlgPresunKategorie& dialog) {
        for (const auto& [szTlacitko, szSmer] :
             {std::pair{"btnDoprava", "Přesunout vybrané knihy doprava"},
              std::pair{"btnDoleva", "Přesunout vybrané knihy doleva"}}) {
            auto* pSipka = Prvek<QPushButton>(dialog, szTlacitko);
            QCOMPARE(pSipka->toolTip(), QString::fromUtf8(szSmer));
            // Asks for the name through the accessibility interface, the way a screen reader gets
            // it.
            QCOMPARE(QAccessible::queryAccessibleInterface(pSipka)->text(QAccessible::Name),
                     QString::fromUtf8(szSmer));
        }
        auto* pPouzit = Prvek<QPushButton>(dialog, "btnPouzit");
        QVERIFY(qobject_cast<CxShadeButton*>(pPouzit) != nullptr);
        for (const char* szTlacitko : {"ok", "storno"}) {
            const QWidget* pTlacitko = Prvek<QWidget>(dialog, szTlacitko);
            QCOMPARE(pPouzit->height(), pTlacitko->height());
            // y() is relative to the parent, so equal values mean one row only while the three
            // buttons share a parent.
            QCOMPARE(pPouzit->y(), pTlacitko->y());
        }
    });
}

// Moved rows go to the top of the other list in their order; the choices are fixed until
// the write, which touches only the moved books and tells the page once.
void CTestPresun::presun_nahoru_v_poradi_a_zapis() {
    // Created after init() has added its books, so only the dialog's own writes are counted.
    CSledovaniZapisu zapisy(m_p->Db(), {"KNIHY"});
    const bool bZavren = Spust([&](CDlgPresunKategorie& dialog) {
        ZvolPolozku(dialog, "comboLeva", "Romány");
        ZvolPolozku(dialog, "comboPrava", "Poezie");
        Vyber(dialog, true, {0, 2});
        Klikni(dialog, "btnDoprava");
        // A1 and A3 keep their order and go above B1, with no sorting by code.
        QCOMPARE(Kody(dialog, false), QStringList({"A1", "A3", "B1"}));
        QCOMPARE(Kody(dialog, true), QStringList({"A2", "A4"}));
        // While moves wait, another category must not be loaded under them.
        QVERIFY(!Prvek<QWidget>(dialog, "comboLeva")->isEnabled());
        QVERIFY(!Prvek<QWidget>(dialog, "comboPrava")->isEnabled());
        QVERIFY(Prvek<QWidget>(dialog, "ok")->isEnabled());
        // Writes A1 and A3, leaves the dialog open and frees the choices again.
        Klikni(dialog, "btnPouzit");
        QCOMPARE(m_nZmen, 1);
        QVERIFY(Prvek<QWidget>(dialog, "comboLeva")->isEnabled());
        QVERIFY(!Prvek<QWidget>(dialog, "btnPouzit")->isEnabled());
        // Written books are not written again.
        Vyber(dialog, false, {2});
        // Row 2 on the right is now B1, below A1 and A3.
        Klikni(dialog, "btnDoleva");
        Klikni(dialog, "ok");
    });
    QVERIFY(bZavren);
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>());
    QCOMPARE(KodyKategorie(m_nB), QStringList({"A1", "A3"}));
    QCOMPARE(KodyKategorie(m_nA), QStringList({"A2", "A4", "AX", "B1"}));
    // A1 and A3 by "Použít", then B1 by OK; writing the first two again would give 5. Each of the
    // two writes is one commit and one notice.
    QCOMPARE(zapisy.Zapisu("KNIHY"), 3);
    QCOMPARE(zapisy.Potvrzeni(), 2);
    QCOMPARE(m_nZmen, 2);
}

// There and back: no book written, yet the write goes through (no rollback) and the page is
// told once.
void CTestPresun::tam_a_zpet_nic_nezapise() {
    CSledovaniZapisu zapisy(m_p->Db(), {"KNIHY"});
    Spust([](CDlgPresunKategorie& dialog) {
        ZvolPolozku(dialog, "comboLeva", "Romány");
        ZvolPolozku(dialog, "comboPrava", "Poezie");
        Vyber(dialog, true, {1});
        Klikni(dialog, "btnDoprava");
        // A2 landed above B1, so it is row 0 here and goes back to where it came from.
        Vyber(dialog, false, {0});
        Klikni(dialog, "btnDoleva");
        Klikni(dialog, "ok");
    });
    QCOMPARE(zapisy.Zapisu("KNIHY"), 0);
    QCOMPARE(zapisy.Vraceni(), 0);
    // Even with no book to write, the transaction must have been ended.
    QVERIFY(!m_p->Db().JeTransakce());
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>());
    QCOMPARE(m_nZmen, 1);
}

// A failure at the second book writes nothing, empties both lists and clears both choices.
void CTestPresun::chyba_u_druhe_knihy_nic_nezapise() {
    // A1 is moved ahead of A3, so its update can already have gone through when the trigger fires.
    // ABORT undoes only the failing statement; the earlier one disappears only if the dialog rolls
    // the transaction back.
    m_p->Db().Proved("CREATE TEMP TRIGGER DRUHA BEFORE UPDATE ON KNIHY WHEN OLD.KOD = 'A3' "
                     "BEGIN SELECT RAISE(ABORT, 'x'); END");
    const QStringList pred = m_p->Stav();
    bool bZavren = false;
    Spust([&](CDlgPresunKategorie& dialog) {
        ZvolPolozku(dialog, "comboLeva", "Romány");
        ZvolPolozku(dialog, "comboPrava", "Poezie");
        Vyber(dialog, true, {0, 2});
        Klikni(dialog, "btnDoprava");
        Klikni(dialog, "btnPouzit");
        QVERIFY(dialog.isVisible());
        QVERIFY(Kody(dialog, true).isEmpty());
        QVERIFY(Kody(dialog, false).isEmpty());
        QCOMPARE(Prvek<QComboBox>(dialog, "comboLeva")->currentIndex(), -1);
        QCOMPARE(Prvek<QComboBox>(dialog, "comboPrava")->currentIndex(), -1);
        QVERIFY(Prvek<QWidget>(dialog, "comboLeva")->isEnabled());
        QVERIFY(!Prvek<QWidget>(dialog, "ok")->isEnabled());
        // "OK" closes even after a failed write.
        ZvolPolozku(dialog, "comboLeva", "Romány");
        ZvolPolozku(dialog, "comboPrava", "Poezie");
        // A3 again, this time alone, so the second write fails as well.
        Vyber(dialog, true, {2});
        Klikni(dialog, "btnDoprava");
        Klikni(dialog, "ok");
        bZavren = !dialog.isVisible();
    });
    QVERIFY(bZavren);
    // One message for "Použít" and one for OK.
    QCOMPARE(m_p->zpravy.Cisla(), (QList<int>{34, 34}));
    QCOMPARE(m_p->Stav(), pred);
    // The page hears nothing of a write that failed.
    QCOMPARE(m_nZmen, 0);
}

// An empty name means no choice on that side; strFokus is the choice the user is sent back to.
void CTestPresun::presun_odmitnuti_data() {
    QTest::addColumn<QString>("strLeva");
    QTest::addColumn<QString>("strPrava");
    QTest::addColumn<int>("nZprava");
    QTest::addColumn<QString>("strFokus");
    QTest::newRow("bez levé") << ""
                              << "Poezie" << 91 << "comboLeva";
    QTest::newRow("bez pravé") << "Romány"
                               << "" << 92 << "comboPrava";
    QTest::newRow("stejné") << "Romány"
                            << "Romány" << 93 << "comboLeva";
}

void CTestPresun::presun_odmitnuti() {
    QFETCH(QString, strLeva);
    QFETCH(QString, strPrava);
    QFETCH(int, nZprava);
    QFETCH(QString, strFokus);
    Spust([&](CDlgPresunKategorie& dialog) {
        ZvolPolozku(dialog, "comboLeva", strLeva);
        ZvolPolozku(dialog, "comboPrava", strPrava);
        // Starts from the side that has a category, as only a filled list can have a selection.
        // Without a left choice, B1 is sent from the right with btnDoleva.
        const bool bLevy = !strLeva.isEmpty();
        Vyber(dialog, bLevy, {0});
        // click() does nothing on a disabled button, so the message comes only because a row was
        // selected first.
        Prvek<QPushButton>(dialog, bLevy ? "btnDoprava" : "btnDoleva")->click();
        QCOMPARE(dialog.focusWidget()->objectName(), strFokus);
        // A refused move leaves nothing waiting to be written.
        QVERIFY(!Prvek<QWidget>(dialog, "ok")->isEnabled());
    });
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>{nZprava});
}

// With nothing to write, Enter does not close the dialog (it only beeps).
void CTestPresun::ok_zakazane_enter_nezavre() {
    const bool bZavren = Spust([](CDlgPresunKategorie& dialog) {
        ZvolPolozku(dialog, "comboLeva", "Romány");
        Knihy(dialog, true)->setFocus();
        // Enter is tried on the list and on the dialog itself; neither may close it.
        QTest::keyClick(Knihy(dialog, true), Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    QVERIFY(!bZavren);
    QCOMPARE(m_nZmen, 0);
}

// A side whose books cannot be read stays empty, with no category chosen.
void CTestPresun::knihy_nelze_nacist() {
    Spust([this](CDlgPresunKategorie& dialog) {
        ZvolPolozku(dialog, "comboPrava", "Poezie");
        // Comes after the right side has been read, so B1 stays listed there while the next read
        // of KNIHY fails.
        m_p->Db().Proved("ALTER TABLE KNIHY RENAME TO SKRYTA");
        ZvolPolozku(dialog, "comboLeva", "Romány");
        QVERIFY(Kody(dialog, true).isEmpty());
        QCOMPARE(Prvek<QComboBox>(dialog, "comboLeva")->currentIndex(), -1);
        QCOMPARE(Kody(dialog, false), QStringList({"B1"}));
        Vyber(dialog, false, {0});
        Klikni(dialog, "btnDoleva");
    });
    // 34 for the failed read, then 91, because the arrow finds no category chosen on the left.
    QCOMPARE(m_p->zpravy.Cisla(), (QList<int>{34, 91}));
}

TESMAR_TEST(CTestPresun)
#include "tst_presun.moc"
