/*
 * Works the page where books are returned: a code is looked up, the book found is added to a list,
 * and one button writes the whole list under a single return number. The tests type, click and
 * press keys as a user would, then check messages, focus, the page's fields and the stored rows.
 * init() fixes the clock and the data and then activates the page, so dates and overdue days have
 * known values. The first lookup locks the return date, so a test that needs another date must
 * enter it before that.
 */
#include "app/Tesmar2App.h"
#include "catalogue/DlgDetailKnihy.h"
#include "common/Hodiny.h"
#include "controls/ZREdit.h"
#include "data/Databaze.h"
#include "desk/PageVraceni.h"
#include "reports/TiskProtokoluVraceni.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/OvladaniStranky.h"
#include "support/PracovniSlozka.h"
#include "support/Psani.h"
#include "support/StavDatabaze.h"
#include "support/TestMain.h"
#include "support/ZaznamTisku.h"
#include "support/ZaznamZprav.h"

#include "desk/RazenySeznam.h"
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

using CStrankaVraceni = CZaznamTisku<CPageVraceni, CTiskProtokoluVraceni>;
// The value m_nProtokol is expected to hold when nothing was printed.
constexpr qint32 nZadnyProtokol = CStrankaVraceni::nZadnyProtokol;

} // namespace

// Two clients: K1 has B1 and B2 from loan 1 (1.2.2005, return by 1.3.2005), K2 has B3 from
// loan 2 (10.2.2005, no limit). B4 is in the library. Today is 10.3.2005.
class CTestPageVraceni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void vraceni_ctenkou_kodu();

    void vraceni_knih_ruznych_klientu_jednim_cislem();
    void prodleni_data();
    void prodleni();
    void pridat_odmita_data();
    void pridat_odmita();
    void hledani_knihy_data();
    void hledani_knihy();
    void datum_vraceni_plati_pro_celou_davku();
    void chyba_databaze_pri_vraceni_vraci_vse();
    void protokol_podle_nastaveni_data();
    void protokol_podle_nastaveni();
    void razeni_podle_prodleni();
    void detail_knihy_ze_seznamu();

private:
    template <class T>
    T* Pole(const char* szJmeno) const {
        // Widgets are found by object name, so these strings must change together with the names
        // on the page.
        return Prvek<T>(*m_pStranka, szJmeno);
    }
    CZREdit* KodKnihy() const { return Pole<CZREdit>("editKodKnihy"); }
    CZREdit* VratitDne() const { return Pole<CZREdit>("editVratitDne"); }
    CRazenySeznam* Seznam() const { return Pole<CRazenySeznam>("seznam"); }
    QString Text(const char* szPole) const { return Pole<QLineEdit>(szPole)->text(); }

    // Hledej() stops after the lookup, leaving the book's details in the fields to be read;
    // Pridej() goes on and puts the book in the list. The PridejKnihu() called here takes the
    // page, whereas the one in init() takes the database and creates a book.
    void Hledej(const QString& strKod) { HledejKnihu(*m_pStranka, strKod); }
    bool Pridej(const QString& strKod) { return PridejKnihu(*m_pStranka, strKod); }
    void ZadejDatum(const QString& strDatum);

    QList<QVariantList> Dotaz(const QString& strSQL) const {
        // The member function hides the free one of the same name, so the leading :: is required
        // here and in the two wrappers below.
        return ::Dotaz(m_pSlozka->Db(), strSQL);
    }
    qint32 Cislo(const QString& strSQL) const { return ::Cislo(m_pSlozka->Db(), strSQL); }
    QStringList Snimek() const { return ::Snimek(m_pSlozka->Db()); }

    // The page is declared after the workspace and the recorder, so it is destroyed before them
    // even without cleanup().
    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    std::unique_ptr<CZaznamZprav> m_pZpravy;
    std::unique_ptr<CStrankaVraceni> m_pStranka;
    qint32 m_nK1 = -1;
    qint32 m_nK2 = -1;
    qint32 m_nPujcka1 = -1;
    qint32 m_nPujcka2 = -1;
    // Book code to row id, filled by init() and used to build the rows expected in the database.
    QMap<QString, qint32> m_knihy;
};

void CTestPageVraceni::init() {
    // Sets the page's preset return date and with it the overdue days: a book due on 1.3.2005 is 9
    // days late on 10.3.2005.
    CHodiny::Nastav(QDateTime(QDate(2005, 3, 10), QTime(9, 30)));
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    CDatabaze& db = m_pSlozka->Db();
    CTesmar2App* pAplikace = Aplikace();
    pAplikace->m_pDB = &db;
    // 2 means that no protocol is printed and no question asked, so most tests can return books
    // without an answer prepared. Tests about printing set their own value.
    pAplikace->m_Nastaveni.nTiskVraceni = 2;
    pAplikace->m_Nastaveni.bCteckaKodu = 0;

    const qint32 nKategorie = PridejKategorii(db, QStringLiteral("Naučná"));
    m_nK1 = PridejKlienta(db, QStringLiteral("K1"), QStringLiteral("Jan"), QStringLiteral("Novák"));
    m_nK2 =
        PridejKlienta(db, QStringLiteral("K2"), QStringLiteral("Eva"), QStringLiteral("Dvořáková"));
    m_knihy.clear();
    for (const char* szKod : {"B1", "B2", "B3", "B4"}) {
        const QString strKod = QLatin1String(szKod);
        m_knihy[strKod] = PridejKnihu(
            db, {.strKod = strKod, .strNazev = "Titul " + strKod, .nKategorie = nKategorie});
    }
    m_nPujcka1 = Pujc(db, m_nK1, {m_knihy["B1"], m_knihy["B2"]}, 20050201, 20050301);
    m_nPujcka2 = Pujc(db, m_nK2, {m_knihy["B3"]}, 20050210, -1);

    m_pZpravy = std::make_unique<CZaznamZprav>();
    m_pStranka = std::make_unique<CStrankaVraceni>(*Aplikace());
    m_pStranka->resize(m_pStranka->sizeHint());
    m_pStranka->show();
    m_pStranka->activateWindow();
    // Without an active window QApplication::focusWidget() gives null, and the focus checks and
    // keys in the tests depend on it.
    QVERIFY(QTest::qWaitForWindowActive(m_pStranka.get()));
    QVERIFY(m_pStranka->priAktivaci());
}

void CTestPageVraceni::cleanup() {
    // The page goes first, while the recorder and the database it works with still exist; the
    // application's pointer is cleared before the database itself is destroyed.
    m_pStranka.reset();
    m_pZpravy.reset();
    Aplikace()->m_pDB = nullptr;
    m_pSlozka.reset();
    CHodiny::Obnov();
}

void CTestPageVraceni::ZadejDatum(const QString& strDatum) {
    // The field comes filled with today's date, so the typed date would otherwise mix with the old
    // text.
    VratitDne()->clear();
    Napis(VratitDne(), strDatum);
}

// Scanner mode: each scan adds its book with the focus left in the code field; a book not
// lent is refused with its message and the scans after it are added.
void CTestPageVraceni::vraceni_ctenkou_kodu() {
    // Switched on after init() has already activated the page, so the page has to follow the
    // setting as it stands when a code is scanned.
    Aplikace()->m_Nastaveni.bCteckaKodu = 1;
    KodKnihy()->setFocus();
    for (const char* szKod : {"B1", "B4", "B3", "B2"}) {
        Naskenuj(QLatin1String(szKod));
    }
    // The single 75 belongs to B4; the other three scans must leave no message.
    QCOMPARE(m_pZpravy->Cisla(), QList<int>{75});
    QCOMPARE(Seznam()->PocetRadku(), 3);
    QCOMPARE(QApplication::focusWidget(), KodKnihy());
}

// B1 (K1, overdue), B3 (K2, no limit) and B2 (K1): one return number, the rows in the order
// the books were added, each with its own client and loan dates.
void CTestPageVraceni::vraceni_knih_ruznych_klientu_jednim_cislem() {
    // Read before the return, which moves the counter on by one. This is the number the new rows
    // must carry.
    const qint32 nCitac = Cislo("SELECT ID_VRACENI_FIRSTFREE FROM IDS");

    QVERIFY(Pridej("B1"));
    QCOMPARE(QApplication::focusWidget(), KodKnihy());
    QVERIFY(Pridej("B3"));
    QVERIFY(Pridej("B2"));
    QCOMPARE(Seznam()->PocetRadku(), 3);
    // New rows go to the top: after B1, B3 and B2 were added, B1 is in row 2, B3 in row 1 and B2
    // in row 0.
    QCOMPARE(Seznam()->Text(2, 0), QStringLiteral("B1"));
    QCOMPARE(Seznam()->Text(2, 3), QStringLiteral("9"));
    QCOMPARE(Seznam()->Text(1, 3), QString());
    // Checks the keyboard path from the code field: the return button is the sixth stop. A
    // focusable control added between them, or a change in which ones are enabled, changes the
    // number of Tabs.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Pole<QWidget>("btnVratit"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(m_pZpravy->Cisla(), QList<int>());
    QCOMPARE(Cislo("SELECT ID_VRACENI_FIRSTFREE FROM IDS"), nCitac + 1);
    const QList<QVariantList> radky =
        Dotaz("SELECT ID_VRACENI_VRACENI, ID_KNIHY_VRACENI, ID_LIDE_VRACENI, DATUM_VRACENI, "
              "DATUM_VRACENI_MAX, DATUM_PUJCKY, OMEZOVAT FROM VRACENI ORDER BY rowid");
    // Sorted by rowid, so this is the order of writing, B1, B3, B2, which is the reverse of the
    // list from top to bottom. Dates are numbers in the form yyyymmdd. A loan without a limit has
    // -1 as its latest return date and 0 in OMEZOVAT.
    const QList<QVariantList> ocekavane{
        {nCitac, m_knihy["B1"], m_nK1, 20050310, 20050301, 20050201, 1},
        {nCitac, m_knihy["B3"], m_nK2, 20050310, -1, 20050210, 0},
        {nCitac, m_knihy["B2"], m_nK1, 20050310, 20050301, 20050201, 1},
    };
    QCOMPARE(radky.size(), ocekavane.size());
    for (int i = 0; i < radky.size(); ++i) {
        for (int j = 0; j < ocekavane[i].size(); ++j) {
            // Both sides go through toInt(), so the integer type the database returns makes no
            // difference.
            QCOMPARE(radky[i][j].toInt(), ocekavane[i][j].toInt());
        }
    }
    const QList<QVariantList> vypujcky =
        Dotaz("SELECT VRACENO, DATUM_VRACENI FROM VYPUJCKY ORDER BY rowid");
    // There are two loans but three rows, one for each lent book, and each is closed with the date
    // of the return.
    QCOMPARE(vypujcky.size(), 3);
    for (const QVariantList& vypujcka : vypujcky) {
        QCOMPARE(vypujcka.value(0).toInt(), 1);
        QCOMPARE(vypujcka.value(1).toInt(), 20050310);
    }
    // No book may still be marked as lent or point to a client or a loan; -1 stands for none in
    // both columns.
    QCOMPARE(Dotaz("SELECT * FROM KNIHY WHERE VYPUJCENO OR ID_LIDE_KNIHY <> -1 OR "
                   "ID_VYPUJCKY_KNIHY <> -1")
                 .size(),
             0);
    QCOMPARE(Seznam()->PocetRadku(), 0);
    // The next batch can have a date of its own, so the field locked by the first lookup is open
    // again.
    QVERIFY(VratitDne()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), KodKnihy());
}

void CTestPageVraceni::prodleni_data() {
    QTest::addColumn<QString>("strKniha");
    QTest::addColumn<QString>("strVratitDne");
    QTest::addColumn<QString>("strProdleni");

    QTest::newRow("9 dní po termínu") << "B1"
                                      << "10.3.2005"
                                      << "9";
    // The last permitted day does not count as overdue, and the field is left empty instead of
    // showing 0.
    QTest::newRow("v den termínu") << "B1"
                                   << "1.3.2005"
                                   << "";
    // Without a limit even a date a year later gives no overdue days.
    QTest::newRow("bez omezení") << "B3"
                                 << "10.3.2006"
                                 << "";
}

void CTestPageVraceni::prodleni() {
    QFETCH(QString, strKniha);
    QFETCH(QString, strVratitDne);
    QFETCH(QString, strProdleni);

    // Has to come before the lookup, which locks the date.
    ZadejDatum(strVratitDne);
    Hledej(strKniha);
    QCOMPARE(m_pZpravy->Cisla(), QList<int>());
    QCOMPARE(Text("editProdleni"), strProdleni);
    // Days and months under 10 are padded with a space, so the text starts with one for 1.2.2005
    // but not for 10.2.2005.
    QCOMPARE(Text("editPujcka"),
             strKniha == "B1" ? QStringLiteral(" 1. 2.2005") : QStringLiteral("10. 2.2005"));
    QCOMPARE(Text("editKlient"), strKniha == "B1" ? QStringLiteral("K1  (Novák Jan)")
                                                  : QStringLiteral("K2  (Dvořáková Eva)"));
    // After a successful lookup the focus is on the Add button, so Enter adds the book; the list
    // must then show the same overdue text as the field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Seznam()->Text(0, 3), strProdleni);
}

void CTestPageVraceni::pridat_odmita_data() {
    QTest::addColumn<QString>("strVratitDne");
    QTest::addColumn<QStringList>("kody"); // looked up and added in turn; "-": Add alone
    QTest::addColumn<int>("nZprava");
    QTest::addColumn<int>("nRadku");

    QTest::newRow("nic nenalezeno") << "" << QStringList{"-"} << 74 << 0;
    // A failed lookup must leave no book behind for the Add button to take.
    QTest::newRow("po neúspěšném hledání") << "" << QStringList{"X", "-"} << 74 << 0;
    QTest::newRow("kniha v knihovně") << "" << QStringList{"B4"} << 75 << 0;
    // B1 was lent on 1.2.2005, so 31.1. is one day too early. The next case shows that a return on
    // the day of the loan is accepted.
    QTest::newRow("vrácení před půjčkou") << "31.1.2005" << QStringList{"B1"} << 84 << 0;
    QTest::newRow("v den půjčky lze") << "1.2.2005" << QStringList{"B1"} << 0 << 1;
    // The second attempt is refused and the row from the first stays, hence one row together with
    // a message.
    QTest::newRow("dvakrát tatáž") << "" << QStringList{"B1", "B1"} << 77 << 1;
}

void CTestPageVraceni::pridat_odmita() {
    QFETCH(QString, strVratitDne);
    QFETCH(QStringList, kody);
    QFETCH(int, nZprava);
    QFETCH(int, nRadku);

    if (!strVratitDne.isEmpty()) {
        ZadejDatum(strVratitDne);
    }
    for (const QString& strKod : kody) {
        if (strKod != "-") {
            Hledej(strKod);
        }
        // Drops messages from the lookup and from earlier rounds, so just the last press of Add is
        // judged. An unknown code such as "X" has already raised a message of its own by this
        // point.
        m_pZpravy->Vymaz();
        Pole<QPushButton>("btnPridat")->click();
    }
    QCOMPARE(m_pZpravy->Cisla(), nZprava == 0 ? QList<int>() : QList<int>{nZprava});
    QCOMPARE(Seznam()->PocetRadku(), nRadku);
    // Holds for a refused book as well as an accepted one: the page is ready for another code and
    // the details are emptied.
    QCOMPARE(QApplication::focusWidget(), KodKnihy());
    QVERIFY(Text("editNazev").isEmpty());
}

void CTestPageVraceni::hledani_knihy_data() {
    QTest::addColumn<QString>("strPsano");
    QTest::addColumn<QList<int>>("zpravy");
    QTest::addColumn<QString>("strKodPotom");
    QTest::addColumn<QString>("strNazev");
    QTest::addColumn<QString>("strKlient");

    // The spaces around the code are dropped, both for the search and in the field afterwards.
    QTest::newRow("vypůjčená") << " B2 " << QList<int>{} << "B2"
                               << "Titul B2"
                               << "K1  (Novák Jan)";
    // A book that is not lent is still found and shown without a client; it is refused only when
    // added, with message 75.
    QTest::newRow("v knihovně") << "B4" << QList<int>{} << "B4"
                                << "Titul B4"
                                << "";
    QTest::newRow("prázdný") << "" << QList<int>{69} << ""
                             << ""
                             << "";
    // An unknown code is cleared from the field, while the one with a forbidden character below
    // stays there to be corrected.
    QTest::newRow("neznámý") << "B9" << QList<int>{70} << ""
                             << ""
                             << "";
    QTest::newRow("zakázaný znak") << "B]" << QList<int>{119} << "B]"
                                   << ""
                                   << "";
}

void CTestPageVraceni::hledani_knihy() {
    QFETCH(QString, strPsano);
    QFETCH(QList<int>, zpravy);
    QFETCH(QString, strKodPotom);
    QFETCH(QString, strNazev);
    QFETCH(QString, strKlient);

    // Fills the fields with B1 first, so that the second lookup has something to replace or clear.
    // Details of B1 left behind after a failed lookup would be caught.
    Hledej("B1");
    Hledej(strPsano);
    QCOMPARE(m_pZpravy->Cisla(), zpravy);
    QCOMPARE(KodKnihy()->text(), strKodPotom);
    QCOMPARE(Text("editNazev"), strNazev);
    QCOMPARE(Text("editKlient"), strKlient);
    if (zpravy.isEmpty()) {
        QCOMPARE(Text("editKategorie"), QStringLiteral("Naučná"));
        QCOMPARE(QApplication::focusWidget(), Pole<QWidget>("btnPridat"));
    } else {
        QVERIFY(Text("editPujcka").isEmpty());
        QCOMPARE(QApplication::focusWidget(), KodKnihy());
    }
}

// The first lookup fixes the return date of the batch; an invalid one is refused before
// any book is taken, and "  Storno" opens the date again.
void CTestPageVraceni::datum_vraceni_plati_pro_celou_davku() {
    QCOMPARE(VratitDne()->text(), QStringLiteral("10. 3.2005"));
    // There is no 30 February, so the lookup must stop at the date: the focus goes to that field,
    // which stays open for a correction.
    ZadejDatum("30.2.2005");
    Hledej("B1");
    QCOMPARE(m_pZpravy->Cisla(), QList<int>{73});
    QCOMPARE(QApplication::focusWidget(), VratitDne());
    QVERIFY(VratitDne()->isEnabled());
    QVERIFY(Text("editNazev").isEmpty());

    m_pZpravy->Vymaz();
    ZadejDatum("5.3.2005");
    QVERIFY(Pridej("B1"));
    QVERIFY(!VratitDne()->isEnabled());
    QCOMPARE(VratitDne()->text(), QStringLiteral(" 5. 3.2005"));
    // From 1.3. to 5.3.2005 is 4 days, counted from the date entered and not from today's.
    QCOMPARE(Seznam()->Text(0, 3), QStringLiteral("4"));
    QVERIFY(Pridej("B3"));
    QCOMPARE(m_pZpravy->Cisla(), QList<int>());

    Pole<QPushButton>("btnStorno")->click();
    QCOMPARE(Seznam()->PocetRadku(), 0);
    QVERIFY(VratitDne()->isEnabled());
    QCOMPARE(VratitDne()->text(), QStringLiteral("10. 3.2005"));
    QCOMPARE(QApplication::focusWidget(), KodKnihy());
    Hledej("B1");
    // "  Storno" has put today's date back, so the same book is 9 days late again and not 4.
    QCOMPARE(Text("editProdleni"), QStringLiteral("9"));

    // Leaving the page and coming back discards a lookup in progress: B1 was found just above, yet
    // its details are gone and the date is open.
    QVERIFY(m_pStranka->priDeaktivaci());
    QVERIFY(m_pStranka->priAktivaci());
    QVERIFY(VratitDne()->isEnabled());
    QVERIFY(Text("editNazev").isEmpty());
}

// The failure comes after some rows were written; all of them go, the list and the batch's
// date stay, and once the cause is gone the same return number is given.
void CTestPageVraceni::chyba_databaze_pri_vraceni_vraci_vse() {
    const QString strTabulka = QStringLiteral("VRACENI");
    const QString strUdalost = QStringLiteral("INSERT");
    // 0 prints after each return without asking, so the zero m_nTisku below proves that a failed
    // return prints nothing.
    Aplikace()->m_Nastaveni.nTiskVraceni = 0;
    ZadejDatum("8.3.2005");
    QVERIFY(Pridej("B1"));
    QVERIFY(Pridej("B2"));
    QVERIFY(Pridej("B3"));
    const qint32 nCitac = Cislo("SELECT ID_VRACENI_FIRSTFREE FROM IDS");
    // Taken before writing is blocked. It covers IDS too, so comparing it also shows that the
    // return counter did not move.
    const QStringList pred = Snimek();
    ZakazZapis(m_pSlozka->Db(), strTabulka, strUdalost);

    Pole<QPushButton>("btnVratit")->click();

    QCOMPARE(m_pZpravy->Cisla(), QList<int>{72});
    QCOMPARE(Snimek(), pred);
    QCOMPARE(m_pStranka->m_nTisku, 0);
    QCOMPARE(Seznam()->PocetRadku(), 3);
    // The list still holds the batch, so its date has to stay locked.
    QVERIFY(!VratitDne()->isEnabled());
    QCOMPARE(VratitDne()->text(), QStringLiteral(" 8. 3.2005"));
    QCOMPARE(QApplication::focusWidget(), KodKnihy());

    PovolZapis(m_pSlozka->Db(), strTabulka, strUdalost);
    m_pZpravy->Vymaz();
    // The books are not added again: the second press works with the rows kept in the list.
    Pole<QPushButton>("btnVratit")->click();
    QCOMPARE(m_pZpravy->Cisla(), QList<int>());
    // The rows must carry the date entered, 8.3.2005, not the 10.3.2005 of the test's clock, and
    // the number read before the failed attempt.
    QCOMPARE(Dotaz("SELECT * FROM VRACENI WHERE ID_VRACENI_VRACENI = " + QString::number(nCitac) +
                   " AND DATUM_VRACENI = 20050308")
                 .size(),
             3);
    QCOMPARE(m_pStranka->m_nProtokol, nCitac);
}

void CTestPageVraceni::protokol_podle_nastaveni_data() {
    // The setting's value: 0 prints each time, 1 asks first, 2 does not print.
    QTest::addColumn<int>("nTisk");
    QTest::addColumn<int>("nOdpoved"); // 0: no question expected
    QTest::addColumn<bool>("bTiskne");

    QTest::newRow("tisknout vždy") << 0 << 0 << true;
    QTest::newRow("na vyžádání, ano") << 1 << int(IDANO) << true;
    QTest::newRow("na vyžádání, ne") << 1 << int(IDNE) << false;
    QTest::newRow("netisknout nikdy") << 2 << 0 << false;
}

void CTestPageVraceni::protokol_podle_nastaveni() {
    QFETCH(int, nTisk);
    QFETCH(int, nOdpoved);
    QFETCH(bool, bTiskne);

    CTesmar2App* pAplikace = Aplikace();
    pAplikace->m_Nastaveni.nTiskVraceni = static_cast<quint16>(nTisk);
    QVERIFY(Pridej("B3"));
    // Read before the return uses it up; both the stored row and the printed protocol are compared
    // with this number.
    const qint32 nCislo = Cislo("SELECT ID_VRACENI_FIRSTFREE FROM IDS");
    if (nOdpoved != 0) {
        // The answer must be ready before the click, because the question is asked while the click
        // is being handled.
        m_pZpravy->Odpovidej({nOdpoved});
    }
    Pole<QPushButton>("btnVratit")->click();

    // The return is stored whatever the setting or the answer; those decide only about printing.
    QCOMPARE(
        Dotaz("SELECT * FROM VRACENI WHERE ID_VRACENI_VRACENI = " + QString::number(nCislo)).size(),
        1);
    if (nOdpoved != 0) {
        QCOMPARE(m_pZpravy->m_zpravy.size(), 1);
        const SZpravaBox& otazka = m_pZpravy->m_zpravy.first();
        QCOMPARE(otazka.strText, QStringLiteral("Přejete si vytisknout protokol o právě "
                                                "provedeném vrácení knih?"));
        QCOMPARE(otazka.nDruh, int(ZPRAVA_INFORMACE));
        QCOMPARE(otazka.nTlacitka, int(TLACITKA_ANO_NE));
    } else {
        QCOMPARE(m_pZpravy->m_zpravy.size(), 0);
    }
    QCOMPARE(m_pStranka->m_nTisku, bTiskne ? 1 : 0);
    QCOMPARE(m_pStranka->m_nProtokol, bTiskne ? nCislo : nZadnyProtokol);
}

// "Prodlení" sorts by days, not by text: 32 after 9, the empty ones first.
void CTestPageVraceni::razeni_podle_prodleni() {
    CDatabaze& db = m_pSlozka->Db();
    const qint32 nB5 = PridejKnihu(db, {.strKod = "B5"});
    // Due on 6.2.2005, which is 22 days to the end of February and 10 more in March, 32 in all. As
    // text "32" would come before "9", so the two ways of sorting give different results.
    Pujc(db, m_nK2, {nB5}, 20050101, 20050206);
    QVERIFY(Pridej("B1"));
    QVERIFY(Pridej("B5"));
    // New rows go to the top, so before the click the order is B3, B5, B1, which differs from the
    // sorted one.
    QVERIFY(Pridej("B3"));

    QHeaderView* pHlavicka = Seznam()->horizontalHeader();
    QTest::mouseClick(pHlavicka->viewport(), Qt::LeftButton, {},
                      QPoint(pHlavicka->sectionViewportPosition(3) + 5, pHlavicka->height() / 2));
    QStringList poradi;
    for (int nRadek = 0; nRadek < Seznam()->PocetRadku(); ++nRadek) {
        poradi.append(Seznam()->Text(nRadek, 0) + "=" + Seznam()->Text(nRadek, 3));
    }
    QCOMPARE(poradi, (QStringList{"B3=", "B1=9", "B5=32"}));
}

void CTestPageVraceni::detail_knihy_ze_seznamu() {
    QVERIFY(Pridej("B1"));
    QVERIFY(Pridej("B3"));
    CRazenySeznam* pSeznam = Seznam();
    pSeznam->setFocus();
    // Row 1 is B1, as B3 was added later and lies above it.
    pSeznam->selectRow(1);
    // Keeps -2 if no dialog opens or if it is of another type, so the comparison at the end fails
    // in both cases.
    qint32 nIdKnihy = -2;
    PriModalnimDialogu([&nIdKnihy](QWidget* pDialog) {
        if (auto* pDetail = qobject_cast<CDlgDetailKnihy*>(pDialog)) {
            nIdKnihy = pDetail->m_nIdKnihy;
        }
        // Closes whatever dialog came up, even an unexpected one, because the key press below
        // returns only when the dialog is gone.
        pDialog->close();
    });
    QTest::keyClick(pSeznam, Qt::Key_Enter);
    QCOMPARE(nIdKnihy, m_knihy["B1"]);
}

TESMAR_TEST(CTestPageVraceni)
#include "tst_pagevraceni.moc"
