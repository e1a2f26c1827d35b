/*
 * Drives the lending page through its visible controls and checks the result in four places: the
 * texts and focus on the page, the recorded message numbers, the printed protocols and the rows in
 * the database. Each test starts from a fresh database and a clock fixed at 1 March 2005, both
 * made in init, so expected dates and loan counts are literal values. The usual path is to look up
 * a book, add it to the list, choose a client and press the lend button. Refusals are proved by
 * comparing a snapshot of the database from before the click with one from after it.
 */
#include "app/MainFrame.h"
#include "app/Tesmar2App.h"
#include "catalogue/DlgDetailKnihy.h"
#include "common/Hodiny.h"
#include "controls/ZREdit.h"
#include "controls/xShadeButton.h"
#include "data/Databaze.h"
#include "desk/PageVraceni.h"
#include "desk/PageVypujcky.h"
#include "desk/Sheet.h"
#include "reports/TiskProtokoluVypujcky.h"
#include "sluzby/PrepinacPohledu.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/OmezeniZapisu.h"
#include "support/OvladaniStranky.h"
#include "support/PracovniSlozka.h"
#include "support/Psani.h"
#include "support/StavDatabaze.h"
#include "support/StrojSqlite.h"
#include "support/TestMain.h"
#include "support/ZaznamTisku.h"
#include "support/ZaznamZprav.h"

#include "desk/RazenySeznam.h"
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <memory>

namespace {

using CStrankaVypujcky = CZaznamTisku<CPageVypujcky, CTiskProtokoluVypujcky>;
// The value m_nProtokol holds as long as no protocol was printed; the print tests compare against
// it.
constexpr qint32 nZadnyProtokol = CStrankaVypujcky::nZadnyProtokol;

} // namespace

// Qt Test calls init and cleanup around every test slot and again around every data row, so no
// test sees books, clients or messages left by another. A slot ending in _data only supplies the
// rows for the slot of the same name without that ending.
class CTestPageVypujcky : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pujcka_tri_knih_jednim_cislem();
    void pujcka_kontroluje_data_data();
    void pujcka_kontroluje_data();
    void pujcka_kontroluje_klienta_data();
    void pujcka_kontroluje_klienta();
    void pridat_odmita_data();
    void pridat_odmita();
    void hledani_knihy_data();
    void hledani_knihy();
    void chyba_databaze_pri_pujcce_vraci_vse();
    void kniha_vypujcena_jinde_pri_pujcce();
    void pujcka_nad_limit_velikosti_souboru();
    void pujcka_ctenkou_kodu();
    void vratit_do_sleduje_stav_prepinace();
    void pole_stranek_zacinaji_stejne();
    void protokol_podle_nastaveni_data();
    void protokol_podle_nastaveni();
    void vratit_do_podle_prepinace_a_nastaveni();
    void zmena_stranky_vyprazdni_seznam();
    void detail_knihy_ze_seznamu_data();
    void detail_knihy_ze_seznamu();
    void kategorie_se_obnovi();
    void klient_z_registru();
    void novy_klient_je_prikaz_ramu();

private:
    template <class T>
    T* Pole(const char* szJmeno) const {
        return Prvek<T>(*m_pStranka, szJmeno);
    }
    CZREdit* KodKnihy() const { return Pole<CZREdit>("editKodKnihy"); }
    CRazenySeznam* Seznam() const { return Pole<CRazenySeznam>("seznam"); }

    // Only looks the book up; the list stays as it is until the add button is pressed.
    void Hledej(const QString& strKod) { HledejKnihu(*m_pStranka, strKod); }
    // Looks the book up and adds it to the list. The free function shares its name with the one
    // that stores a book in the database; the page as first argument selects this overload.
    bool Pridej(const QString& strKod) { return PridejKnihu(*m_pStranka, strKod); }
    void ZvolKlienta(const QString& strKod);
    void NastavText(const char* szPole, const QString& strText);

    // The leading :: is needed in these wrappers: the member of the same name hides the free
    // function, and without it the call would not compile.
    QList<QVariantList> Dotaz(const QString& strSQL) const {
        return ::Dotaz(m_pSlozka->Db(), strSQL);
    }
    qint32 Cislo(const QString& strSQL) const { return ::Cislo(m_pSlozka->Db(), strSQL); }
    QStringList Snimek() const { return ::Snimek(m_pSlozka->Db()); }

    // Declared first so that it is destroyed last: the page and the application work with the
    // database it holds. cleanup releases the members in the same order.
    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    std::unique_ptr<CZaznamZprav> m_pZpravy;
    // The page lives in the desk sheet beside the returns page, as in the entry view.
    std::unique_ptr<CSheet> m_pSheet;
    // Plain pointers to the two pages put into the sheet. They are valid from init until cleanup
    // drops the sheet and sets them to null.
    CStrankaVypujcky* m_pStranka = nullptr;
    CPageVraceni* m_pVraceni = nullptr;
    qint32 m_nKlient = -1;
    // Maps a book's code to its database id. It is refilled for every test, as the ids belong to
    // that test's database.
    QMap<QString, qint32> m_knihy;
};

void CTestPageVypujcky::init() {
    // The clock must be set before the pages are made, because their default dates come from it:
    // lending on 1 March, and 31 March as the latest return after 30 days.
    CHodiny::Nastav(QDateTime(QDate(2005, 3, 1), QTime(10, 0)));
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    CDatabaze& db = m_pSlozka->Db();
    CTesmar2App* pAplikace = Aplikace();
    pAplikace->m_pDB = &db;
    // With 2 the page neither prints nor asks after a loan, so the message list of a successful
    // loan stays empty. Tests of printing set their own value.
    pAplikace->m_Nastaveni.nTiskPujcky = 2;
    pAplikace->m_Nastaveni.bCteckaKodu = 0;
    pAplikace->m_Nastaveni.bNeomezovat = 0;
    pAplikace->m_Nastaveni.nDnuVypujcky = 30;

    const qint32 nKategorie = PridejKategorii(db, QStringLiteral("Romány"));
    m_nKlient =
        PridejKlienta(db, QStringLiteral("K1"), QStringLiteral("Jan"), QStringLiteral("Novák"));
    PridejKlienta(db, QStringLiteral("K9"), QStringLiteral("Eva"), QStringLiteral("Stará"), false);
    m_knihy.clear();
    // A3 is stored before A1 and A2, so the order of ids differs from the order of codes and a
    // test cannot pass by mixing up the two.
    const QStringList kody{"A3", "A1", "A2", "NOVA", "PUJCENA", "VYRAZENA"};
    for (const QString& strKod : kody) {
        SKniha kniha{.strKod = strKod, .strNazev = "Titul " + strKod, .nKategorie = nKategorie};
        if (strKod == "NOVA") {
            // Four days after the fixed date, so that a loan on 4 March falls one day before this
            // book was acquired.
            kniha.nDatumPorizeni = 20050305;
        }
        m_knihy[strKod] = PridejKnihu(db, kniha);
    }
    // One open loan exists before any test begins. It serves the refusals of a lent book, and it
    // has to be counted wherever a test counts all open loans.
    Pujc(db, m_nKlient, {m_knihy["PUJCENA"]}, 20050201, -1);
    QSqlQuery(StrojSqlite(db).Spojeni())
        .exec(QStringLiteral("UPDATE KNIHY SET VYRAZENO = 1 WHERE KOD = 'VYRAZENA'"));

    m_pZpravy = std::make_unique<CZaznamZprav>();
    m_pSheet = std::make_unique<CSheet>();
    m_pStranka = new CStrankaVypujcky(*Aplikace());
    m_pVraceni = new CPageVraceni(*Aplikace());
    m_pSheet->PridejStranku(m_pStranka);
    m_pSheet->PridejStranku(m_pVraceni);
    m_pSheet->resize(m_pSheet->sizeHint());
    m_pSheet->show();
    m_pSheet->activateWindow();
    // The tests check QApplication::focusWidget(), which is set only while a window of the program
    // is active, so init waits for the activation and fails if it does not come.
    QVERIFY(QTest::qWaitForWindowActive(m_pSheet.get()));
    QVERIFY(m_pStranka->priAktivaci());
}

void CTestPageVypujcky::cleanup() {
    // The pages go first, while the database still exists. The application's pointer is cleared
    // before the database itself is released, so it does not dangle between tests.
    m_pSheet.reset();
    m_pStranka = nullptr;
    m_pVraceni = nullptr;
    m_pZpravy.reset();
    Aplikace()->m_pDB = nullptr;
    m_pSlozka.reset();
    // The clock is set by a static call and not held by any member, so the fixed time would
    // outlast the test without this.
    CHodiny::Obnov();
}

// Types the code and confirms it with Return, which makes the page look the client up. An empty
// string confirms an empty field, which the page answers with a message.
void CTestPageVypujcky::ZvolKlienta(const QString& strKod) {
    CZREdit* pPole = Pole<CZREdit>("editKodKlienta");
    pPole->clear();
    Napis(pPole, strKod);
    QTest::keyClick(pPole, Qt::Key_Return);
}

// Replaces the text without confirming it, so no lookup starts. The test of an overwritten client
// code depends on this difference from ZvolKlienta.
void CTestPageVypujcky::NastavText(const char* szPole, const QString& strText) {
    CZREdit* pPole = Pole<CZREdit>(szPole);
    pPole->clear();
    Napis(pPole, strText);
}

// Three books, the first with a changed latest return date, the second with the default, the
// third without one; the list is sorted before lending, and the rows still follow the order
// in which the books were added.
void CTestPageVypujcky::pujcka_tri_knih_jednim_cislem() {
    // The number the next loan should get. All three books must be stored under it, and the
    // counter must then move by one, not by three.
    const qint32 nCitac = Cislo("SELECT ID_VYPUJCKY_FIRSTFREE FROM IDS");

    Hledej("A3");
    NastavText("editVratitDo", "15.3.2005");
    QTest::keyClick(Pole<QWidget>("btnPridat"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), KodKnihy());
    // Adding a book puts the default date back: 1 March plus 30 days is 31 March, in place of the
    // 15 March typed for A3.
    QCOMPARE(Pole<CZREdit>("editVratitDo")->text(), QStringLiteral("31. 3.2005"));
    QVERIFY(Pridej("A1"));
    QVERIFY(Pole<QCheckBox>("chkVratitDo")->isChecked());
    Pole<QCheckBox>("chkVratitDo")->click();
    QVERIFY(!Pole<CZREdit>("editVratitDo")->isEnabled());
    QVERIFY(Pridej("A2"));
    QCOMPARE(Seznam()->PocetRadku(), 3);
    // The newest book stands on top, so A3, added first, is in row 2. Column 0 holds the code and
    // column 3 the latest return date.
    QCOMPARE(Seznam()->Text(0, 0), QStringLiteral("A2"));
    QCOMPARE(Seznam()->Text(2, 3), QStringLiteral("15. 3.2005"));
    QHeaderView* pHlavicka = Seznam()->horizontalHeader();
    // The click goes to the header's viewport, the widget that receives its mouse events, a few
    // pixels inside the first column. Sorting by code brings A1 to the top.
    QTest::mouseClick(pHlavicka->viewport(), Qt::LeftButton, {},
                      QPoint(pHlavicka->sectionViewportPosition(0) + 5, pHlavicka->height() / 2));
    QCOMPARE(Seznam()->Text(0, 0), QStringLiteral("A1"));

    // The surrounding spaces are typed on purpose: the page trims them and shows plain K1.
    ZvolKlienta("  K1 ");
    QCOMPARE(Pole<CZREdit>("editKodKlienta")->text(), QStringLiteral("K1"));
    QCOMPARE(Pole<QLineEdit>("editJmeno")->text(), QStringLiteral("Novák Jan"));
    QCOMPARE(QApplication::focusWidget(), Pole<QWidget>("editPujcitDne"));
    QCOMPARE(Pole<CZREdit>("editPujcitDne")->text(), QStringLiteral(" 1. 3.2005"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Pole<QWidget>("btnPujcit"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(m_pZpravy->Cisla(), QList<int>());
    QCOMPARE(Cislo("SELECT ID_VYPUJCKY_FIRSTFREE FROM IDS"), nCitac + 1);
    // Ordering by rowid gives the order in which the rows were written. It must be A3, A1, A2 as
    // added, although the list was showing A1 first when the loan was made.
    const QList<QVariantList> radky =
        Dotaz("SELECT ID_VYPUJCKY_VYPUJCKY, ID_LIDE_VYPUJCKY, ID_KNIHY_VYPUJCKY, VRACENO, "
              "DATUM_PUJCKY, OMEZOVAT, DATUM_MAX, DATUM_VRACENI FROM VYPUJCKY "
              "WHERE ID_VYPUJCKY_VYPUJCKY = " +
              QString::number(nCitac) + " ORDER BY rowid");
    // A2 was added with the box off, so its OMEZOVAT is 0 and its DATUM_MAX is -1. DATUM_VRACENI
    // is -1 in all three rows because the books are still out.
    const QList<QVariantList> ocekavane{
        {nCitac, m_nKlient, m_knihy["A3"], 0, 20050301, 1, 20050315, -1},
        {nCitac, m_nKlient, m_knihy["A1"], 0, 20050301, 1, 20050331, -1},
        {nCitac, m_nKlient, m_knihy["A2"], 0, 20050301, 0, -1, -1},
    };
    QCOMPARE(radky.size(), ocekavane.size());
    for (int i = 0; i < radky.size(); ++i) {
        for (int j = 0; j < ocekavane[i].size(); ++j) {
            QCOMPARE(radky[i][j].toInt(), ocekavane[i][j].toInt());
        }
    }
    // The loan is also recorded on the books themselves: each must carry the lent flag, the client
    // and the shared loan number.
    for (const char* szKod : {"A1", "A2", "A3"}) {
        const QVariantList kniha =
            Dotaz(QStringLiteral("SELECT VYPUJCENO, ID_LIDE_KNIHY, ID_VYPUJCKY_KNIHY FROM KNIHY "
                                 "WHERE KOD = '%1'")
                      .arg(szKod))
                .value(0);
        QCOMPARE(kniha.value(0).toInt(), 1);
        QCOMPARE(kniha.value(1).toInt(), m_nKlient);
        QCOMPARE(kniha.value(2).toInt(), nCitac);
    }
    QCOMPARE(Seznam()->PocetRadku(), 0);
    QVERIFY(Pole<CZREdit>("editKodKlienta")->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), KodKnihy());
}

void CTestPageVypujcky::pujcka_kontroluje_data_data() {
    QTest::addColumn<QString>("strKniha");
    QTest::addColumn<QString>("strVratitDo"); // empty: the check box off
    QTest::addColumn<QString>("strPujcitDne");
    QTest::addColumn<int>("nZprava"); // 0: the loan is stored

    // The two rows with a latest return date mark the boundary: 28 February is before the loan day
    // and gives 83, while the loan day itself is accepted.
    QTest::newRow("vrátit před půjčkou") << "A1"
                                         << "28.2.2005"
                                         << "1.3.2005" << 83;
    QTest::newRow("vrátit v den půjčky") << "A1"
                                         << "1.3.2005"
                                         << "1.3.2005" << 0;
    // Without a latest return date only the acquisition date can refuse this loan: NOVA was
    // acquired on 5 March and is to be lent on 4 March.
    QTest::newRow("pořízena po půjčce") << "NOVA"
                                        << ""
                                        << "4.3.2005" << 85;
    QTest::newRow("neplatné datum půjčky") << "A1"
                                           << ""
                                           << "31.2.2005" << 68;
}

// The dates are checked before anything is written; a refusal keeps the list for a retry.
void CTestPageVypujcky::pujcka_kontroluje_data() {
    QFETCH(QString, strKniha);
    QFETCH(QString, strVratitDo);
    QFETCH(QString, strPujcitDne);
    QFETCH(int, nZprava);

    Hledej(strKniha);
    if (strVratitDo.isEmpty()) {
        Pole<QCheckBox>("chkVratitDo")->click();
    } else {
        NastavText("editVratitDo", strVratitDo);
    }
    Pole<QPushButton>("btnPridat")->click();
    // Adding accepts even a latest return date before the loan day. The two dates are compared
    // only when the loan is made, since the loan date can still change.
    QCOMPARE(Seznam()->PocetRadku(), 1);
    ZvolKlienta("K1");
    NastavText("editPujcitDne", strPujcitDne);
    const QStringList pred = Snimek();
    Pole<QPushButton>("btnPujcit")->click();

    if (nZprava == 0) {
        QCOMPARE(m_pZpravy->Cisla(), QList<int>());
        QCOMPARE(Dotaz("SELECT * FROM VYPUJCKY WHERE ID_KNIHY_VYPUJCKY = " +
                       QString::number(m_knihy[strKniha]))
                     .size(),
                 1);
    } else {
        QCOMPARE(m_pZpravy->Cisla(), QList<int>{nZprava});
        QCOMPARE(Snimek(), pred);
        QCOMPARE(Seznam()->PocetRadku(), 1);
        // The focus goes to the loan date after each of the three refusals, including 83, where
        // the latest return date is involved as well.
        QCOMPARE(QApplication::focusWidget(), Pole<QWidget>("editPujcitDne"));
    }
}

void CTestPageVypujcky::pujcka_kontroluje_klienta_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<bool>("bHledat");
    QTest::addColumn<QList<int>>("zpravy");

    // Two numbers mean that the lookup reports first and the lend button second. An unknown code
    // gives 64 from the lookup, then 63 because no client is chosen.
    QTest::newRow("bez klienta") << "" << true << QList<int>{63, 63};
    QTest::newRow("neznámý") << "K7" << true << QList<int>{64, 63};
    QTest::newRow("zakázaný znak") << "K'1" << true << QList<int>{119, 63};
    // K9 is the code of a client stored by init, but it was only typed and not looked up. The page
    // must not lend to K1, chosen before, nor take K9 from the text.
    QTest::newRow("přepsaný kód bez hledání") << "K9" << false << QList<int>{63};
}

// A client that was not found, or whose code was typed over, is not lent to: "  Půjčit"
// asks for a client.
void CTestPageVypujcky::pujcka_kontroluje_klienta() {
    QFETCH(QString, strKod);
    QFETCH(bool, bHledat);
    QFETCH(QList<int>, zpravy);

    QVERIFY(Pridej("A1"));
    // A valid client is chosen first, so the test shows that the failed lookup or the overwriting
    // drops a client the page already had.
    ZvolKlienta("K1");
    if (bHledat) {
        ZvolKlienta(strKod);
        QCOMPARE(QApplication::focusWidget(), Pole<QWidget>("editKodKlienta"));
        QVERIFY(Pole<QLineEdit>("editJmeno")->text().isEmpty());
    } else {
        NastavText("editKodKlienta", strKod);
    }
    const QStringList pred = Snimek();
    Pole<QPushButton>("btnPujcit")->click();
    QCOMPARE(m_pZpravy->Cisla(), zpravy);
    QCOMPARE(Snimek(), pred);
}

void CTestPageVypujcky::pridat_odmita_data() {
    QTest::addColumn<QStringList>("kody"); // looked up and added in turn; "-": Add alone
    QTest::addColumn<QString>("strVratitDo");
    QTest::addColumn<int>("nZprava");
    QTest::addColumn<int>("nRadku");

    QTest::newRow("nic nenalezeno") << QStringList{"-"} << "" << 60 << 0;
    QTest::newRow("po neúspěšném hledání") << QStringList{"XX", "-"} << "" << 60 << 0;
    // The second code is in lower case: the lookup still finds A1, and the page recognises it as
    // already listed. One row remains.
    QTest::newRow("dvakrát tatáž") << QStringList{"A1", "a1"} << "" << 61 << 1;
    QTest::newRow("vypůjčená") << QStringList{"PUJCENA"} << "" << 62 << 0;
    QTest::newRow("neplatné vrátit do") << QStringList{"A1"} << "32.3.2005" << 66 << 0;
}

void CTestPageVypujcky::pridat_odmita() {
    QFETCH(QStringList, kody);
    QFETCH(QString, strVratitDo);
    QFETCH(int, nZprava);
    QFETCH(int, nRadku);

    for (const QString& strKod : kody) {
        if (strKod != "-") {
            Hledej(strKod);
        }
        if (!strVratitDo.isEmpty()) {
            NastavText("editVratitDo", strVratitDo);
        }
        // Clears the messages of the lookup and of earlier passes, so that only the last press of
        // the add button is checked. For XX the lookup's own message is dropped here and 60 must
        // come from the button.
        m_pZpravy->Vymaz();
        Pole<QPushButton>("btnPridat")->click();
    }
    QCOMPARE(m_pZpravy->Cisla(), QList<int>{nZprava});
    QCOMPARE(Seznam()->PocetRadku(), nRadku);
    if (nZprava == 66) {
        // Only the date is refused: the book stays looked up for another try.
        QCOMPARE(QApplication::focusWidget(), Pole<QWidget>("editVratitDo"));
        QCOMPARE(Pole<QLineEdit>("editNazev")->text(), QStringLiteral("Titul A1"));
    } else {
        QCOMPARE(QApplication::focusWidget(), KodKnihy());
        QVERIFY(Pole<QLineEdit>("editNazev")->text().isEmpty());
    }
}

// The expected code shows what each outcome leaves in the field: an unknown code is cleared, while
// one refused for a character stays, trimmed of its leading space.
void CTestPageVypujcky::hledani_knihy_data() {
    QTest::addColumn<QString>("strPsano");
    QTest::addColumn<QList<int>>("zpravy");
    QTest::addColumn<QString>("strKodPotom");
    QTest::addColumn<QString>("strNazev");

    QTest::newRow("s mezerami") << "  A1 \t" << QList<int>{} << "A1"
                                << "Titul A1";
    QTest::newRow("prázdný") << "   " << QList<int>{56} << ""
                             << "";
    QTest::newRow("neznámý") << "A9" << QList<int>{57} << ""
                             << "";
    QTest::newRow("apostrof") << " A1' OR ''='" << QList<int>{119} << "A1' OR ''='"
                              << "";
    QTest::newRow("hvězdička") << "A*" << QList<int>{119} << "A*"
                               << "";
}

void CTestPageVypujcky::hledani_knihy() {
    QFETCH(QString, strPsano);
    QFETCH(QList<int>, zpravy);
    QFETCH(QString, strKodPotom);
    QFETCH(QString, strNazev);

    Hledej(strPsano);
    QCOMPARE(m_pZpravy->Cisla(), zpravy);
    QCOMPARE(KodKnihy()->text(), strKodPotom);
    QCOMPARE(Pole<QLineEdit>("editNazev")->text(), strNazev);
    if (zpravy.isEmpty()) {
        QCOMPARE(Pole<QLineEdit>("editKategorie")->text(), QStringLiteral("Romány"));
        // After a successful lookup the focus is on the add button, so one more key press adds the
        // book. After a failure it returns to the code for another attempt.
        QCOMPARE(QApplication::focusWidget(), Pole<QWidget>("btnPridat"));
    } else {
        QCOMPARE(QApplication::focusWidget(), KodKnihy());
    }
}

// The failure comes after some rows were written; all of them go, the list and the client
// stay, and once the cause is gone the same loan number is given.
void CTestPageVypujcky::chyba_databaze_pri_pujcce_vraci_vse() {
    const QString strTabulka = QStringLiteral("VYPUJCKY");
    const QString strUdalost = QStringLiteral("INSERT");
    // Printing is set to always, so the zero count of prints below shows that a failed loan prints
    // nothing, and not merely that printing was off.
    Aplikace()->m_Nastaveni.nTiskPujcky = 0;
    QVERIFY(Pridej("A1"));
    QVERIFY(Pridej("A2"));
    QVERIFY(Pridej("A3"));
    ZvolKlienta("K1");
    // Differs from the default of 1 March, so the check after the failure can tell a kept date
    // from a reset one.
    NastavText("editPujcitDne", "2.3.2005");
    const qint32 nCitac = Cislo("SELECT ID_VYPUJCKY_FIRSTFREE FROM IDS");
    const QStringList pred = Snimek();
    // From here inserts into the loan table fail. The snapshot is taken before this, so it
    // describes the untouched data.
    ZakazZapis(m_pSlozka->Db(), strTabulka, strUdalost);

    Pole<QPushButton>("btnPujcit")->click();

    QCOMPARE(m_pZpravy->Cisla(), QList<int>{59});
    QCOMPARE(Snimek(), pred);
    QCOMPARE(m_pStranka->m_nTisku, 0);
    QCOMPARE(Seznam()->PocetRadku(), 3);
    QCOMPARE(Pole<CZREdit>("editKodKlienta")->text(), QStringLiteral("K1"));
    QCOMPARE(Pole<CZREdit>("editPujcitDne")->text(), QStringLiteral("2.3.2005"));
    QCOMPARE(QApplication::focusWidget(), KodKnihy());

    PovolZapis(m_pSlozka->Db(), strTabulka, strUdalost);
    m_pZpravy->Vymaz();
    // The same click with nothing entered again must now succeed, which proves that the page kept
    // all it needs. Three rows under nCitac show that the failed attempt used up no loan number.
    Pole<QPushButton>("btnPujcit")->click();
    QCOMPARE(m_pZpravy->Cisla(), QList<int>());
    QCOMPARE(Dotaz("SELECT * FROM VYPUJCKY WHERE ID_VYPUJCKY_VYPUJCKY = " + QString::number(nCitac))
                 .size(),
             3);
    QCOMPARE(m_pStranka->m_nProtokol, nCitac);
}

// A book another desk lent since it was put into the list: the page's message for a lent book,
// nothing of the loan stored, the list kept for the operator to take the book out.
void CTestPageVypujcky::kniha_vypujcena_jinde_pri_pujcce() {
    Aplikace()->m_Nastaveni.nTiskPujcky = 0;
    QVERIFY(Pridej("A1"));
    QVERIFY(Pridej("A2"));
    ZvolKlienta("K1");
    NastavText("editPujcitDne", "2.3.2005");
    // Lends A2 directly in the database after the page has listed it. The client is the same one,
    // so the refusal depends on the book being out and not on who has it.
    Pujc(m_pSlozka->Db(), m_nKlient, {m_knihy["A2"]}, 20050301, -1);
    // Taken after the other desk's loan, so that loan belongs to the expected state. An equal
    // snapshot also shows that A1, listed and free, was not lent alone.
    const QStringList pred = Snimek();

    Pole<QPushButton>("btnPujcit")->click();

    QCOMPARE(m_pZpravy->Cisla(), QList<int>{62});
    QCOMPARE(Snimek(), pred);
    QCOMPARE(m_pStranka->m_nTisku, 0);
    QCOMPARE(Seznam()->PocetRadku(), 2);
    QCOMPARE(QApplication::focusWidget(), KodKnihy());
}

// A file-size limit makes the loan's first journal write fail: the ordinary message, nothing
// stored, and the program goes on (the signal the kernel sends must not end it).
void CTestPageVypujcky::pujcka_nad_limit_velikosti_souboru() {
    QVERIFY(Pridej("A1"));
    QVERIFY(Pridej("A2"));
    ZvolKlienta("K1");
    const QStringList pred = Snimek();
    {
        COmezeniZapisu omezeni(1024);
        Pole<QPushButton>("btnPujcit")->click();
    }
    QCOMPARE(m_pZpravy->Cisla(), QList<int>{59});
    QCOMPARE(Snimek(), pred);
    QCOMPARE(Seznam()->PocetRadku(), 2);

    m_pZpravy->Vymaz();
    Pole<QPushButton>("btnPujcit")->click();
    QCOMPARE(m_pZpravy->Cisla(), QList<int>());
    // Three open loans: PUJCENA from init and the two books lent now.
    QCOMPARE(Cislo("SELECT COUNT(*) FROM VYPUJCKY WHERE NOT VRACENO"), 3);
}

// Scanner mode: each scan adds its book and leaves the focus for the next; a refused book
// shows its message and costs no later scan; the client's scan and one Enter lend.
void CTestPageVypujcky::pujcka_ctenkou_kodu() {
    Aplikace()->m_Nastaveni.bCteckaKodu = 1;
    QStringList kody{"A1", "A2", "A3"};
    for (int i = 1; i <= 7; ++i) {
        const QString strKod = QStringLiteral("S%1").arg(i);
        PridejKnihu(m_pSlozka->Db(), {.strKod = strKod});
        kody.append(strKod);
    }
    // Index 5 puts the lent book after A1, A2, A3, S1 and S2, so five scans come before the
    // refusal and five after it. All ten free books must reach the list.
    kody.insert(5, QStringLiteral("PUJCENA"));
    const qint32 nCislo = Cislo("SELECT ID_VYPUJCKY_FIRSTFREE FROM IDS");

    KodKnihy()->setFocus();
    for (const QString& strKod : kody) {
        Naskenuj(strKod);
    }
    QCOMPARE(m_pZpravy->Cisla(), QList<int>{62});
    QCOMPARE(Seznam()->PocetRadku(), 10);
    QCOMPARE(QApplication::focusWidget(), KodKnihy());

    Pole<QWidget>("editKodKlienta")->setFocus();
    Naskenuj(QStringLiteral("K1"));
    QCOMPARE(QApplication::focusWidget(), Pole<QWidget>("editPujcitDne"));
    // In scanner mode Return in the loan date field already lends, without a step to the button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    // Still only the message from the refused scan: the loan itself added none.
    QCOMPARE(m_pZpravy->Cisla(), QList<int>{62});
    QCOMPARE(Cislo("SELECT COUNT(*) FROM VYPUJCKY WHERE ID_VYPUJCKY_VYPUJCKY = " +
                   QString::number(nCislo)),
             10);
    QCOMPARE(Seznam()->PocetRadku(), 0);
}

// The field follows the box however it is switched: a screen reader's toggle action sets it
// without any click.
void CTestPageVypujcky::vratit_do_sleduje_stav_prepinace() {
    auto* pPrepinac = Pole<QCheckBox>("chkVratitDo");
    CZREdit* pDatum = Pole<CZREdit>("editVratitDo");
    pPrepinac->setChecked(false);
    QVERIFY(!pDatum->isEnabled());
    QCOMPARE(pDatum->text(), QString());
    pPrepinac->toggle();
    QVERIFY(pDatum->isEnabled());
    // Switching the box back on fills in the default again, 1 March plus 30 days, as switching it
    // off had emptied the field.
    QCOMPARE(pDatum->text(), QStringLiteral("31. 3.2005"));

    // With this setting the box starts switched off, and switching it on offers 1 March itself
    // rather than a date 30 days later. Adding a book accepts that date unchanged.
    Aplikace()->m_Nastaveni.bNeomezovat = 1;
    m_pStranka->NastaveniZmeneno();
    QVERIFY(!pPrepinac->isChecked());
    pPrepinac->setChecked(true);
    QVERIFY(pDatum->isEnabled());
    QCOMPARE(pDatum->text(), QStringLiteral(" 1. 3.2005"));
    QVERIFY(Pridej("A2"));
    QCOMPARE(m_pZpravy->Cisla(), QList<int>());
    QCOMPARE(Seznam()->Text(0, 3), QStringLiteral(" 1. 3.2005"));
}

// Switching the tab leaves the fields where they were: both pages' first fields start at
// the same place.
void CTestPageVypujcky::pole_stranek_zacinaji_stejne() {
    const int nVypujcky = KodKnihy()->x();
    m_pSheet->setCurrentWidget(m_pVraceni);
    // The positions on the returns page are read only once it is visible, as a layout may not have
    // placed the widgets of a hidden page yet.
    QTRY_VERIFY(m_pVraceni->isVisible());
    QCOMPARE(m_pVraceni->findChild<QWidget*>(QStringLiteral("editKodKnihy"))->x(), nVypujcky);
    QCOMPARE(m_pVraceni->findChild<QWidget*>(QStringLiteral("editNazev"))->x(),
             Pole<QWidget>("editNazev")->x());
}

// The setting has three values: 0 prints without asking, 1 asks first and 2 does neither. Only
// value 1 needs an answer, so it has a row for each reply.
void CTestPageVypujcky::protokol_podle_nastaveni_data() {
    QTest::addColumn<int>("nTisk");
    QTest::addColumn<int>("nOdpoved"); // 0: no question expected
    QTest::addColumn<bool>("bTiskne");

    QTest::newRow("tisknout vždy") << 0 << 0 << true;
    QTest::newRow("na vyžádání, ano") << 1 << int(IDANO) << true;
    QTest::newRow("na vyžádání, ne") << 1 << int(IDNE) << false;
    QTest::newRow("netisknout nikdy") << 2 << 0 << false;
}

void CTestPageVypujcky::protokol_podle_nastaveni() {
    QFETCH(int, nTisk);
    QFETCH(int, nOdpoved);
    QFETCH(bool, bTiskne);

    CTesmar2App* pAplikace = Aplikace();
    pAplikace->m_Nastaveni.nTiskPujcky = static_cast<quint16>(nTisk);
    QVERIFY(Pridej("A1"));
    ZvolKlienta("K1");
    const qint32 nCislo = Cislo("SELECT ID_VYPUJCKY_FIRSTFREE FROM IDS");
    if (nOdpoved != 0) {
        // The answer must be queued before the click, because the question appears while the click
        // is still being handled.
        m_pZpravy->Odpovidej({nOdpoved});
    }
    Pole<QPushButton>("btnPujcit")->click();

    // The loan must be stored in every row, also when the answer is no: the question decides only
    // about the printing.
    QCOMPARE(Dotaz("SELECT * FROM VYPUJCKY WHERE ID_VYPUJCKY_VYPUJCKY = " + QString::number(nCislo))
                 .size(),
             1);
    if (nOdpoved != 0) {
        QCOMPARE(m_pZpravy->m_zpravy.size(), 1);
        const SZpravaBox& otazka = m_pZpravy->m_zpravy.first();
        QCOMPARE(otazka.strText,
                 QStringLiteral("Přejete si vytisknout protokol o právě provedené výpůjčce?"));
        QCOMPARE(otazka.nDruh, int(ZPRAVA_INFORMACE));
        QCOMPARE(otazka.nTlacitka, int(TLACITKA_ANO_NE));
    } else {
        QCOMPARE(m_pZpravy->m_zpravy.size(), 0);
    }
    QCOMPARE(m_pStranka->m_nTisku, bTiskne ? 1 : 0);
    // The printed protocol must carry the number of the loan just made, which was read from the
    // counter before the click.
    QCOMPARE(m_pStranka->m_nProtokol, bTiskne ? nCislo : nZadnyProtokol);
}

// Follows the latest return date through three states of the settings: 30 days, 14 days and no
// limit. The page takes up a changed setting when NastaveniZmeneno is called.
void CTestPageVypujcky::vratit_do_podle_prepinace_a_nastaveni() {
    CNastaveni& nastaveni = Aplikace()->m_Nastaveni;
    CZREdit* pVratitDo = Pole<CZREdit>("editVratitDo");
    QCheckBox* pPrepinac = Pole<QCheckBox>("chkVratitDo");

    QVERIFY(pPrepinac->isChecked());
    QCOMPARE(pVratitDo->text(), QStringLiteral("31. 3.2005"));
    pPrepinac->click();
    QVERIFY(pVratitDo->text().isEmpty());
    QVERIFY(!pVratitDo->isEnabled());

    nastaveni.nDnuVypujcky = 14;
    ZvolKlienta("K1");
    m_pStranka->NastaveniZmeneno();
    // The box was switched off by hand just before; the new settings switch it on again and give 1
    // March plus 14 days, 15 March. The chosen client is kept.
    QVERIFY(pPrepinac->isChecked());
    QCOMPARE(pVratitDo->text(), QStringLiteral("15. 3.2005"));
    QCOMPARE(Pole<QLineEdit>("editJmeno")->text(), QStringLiteral("Novák Jan"));

    nastaveni.bNeomezovat = 1;
    m_pStranka->NastaveniZmeneno();
    QVERIFY(!pPrepinac->isChecked());
    QVERIFY(!pVratitDo->isEnabled());
    QVERIFY(Pridej("A1"));
    QCOMPARE(Seznam()->Text(0, 3), QString());
    // Adding a book resets the date to the default, which without a limit is the box switched off.
    // The book is listed with an empty date.
    QVERIFY(!pPrepinac->isChecked());
    pPrepinac->click();
    QVERIFY(pVratitDo->isEnabled());
    QCOMPARE(pVratitDo->text(), QStringLiteral(" 1. 3.2005"));
}

// Leaving the page for the returns tab and coming back, through the sheet.
void CTestPageVypujcky::zmena_stranky_vyprazdni_seznam() {
    QVERIFY(!Pole<QPushButton>("btnNovyKlient")->isEnabled());
    QVERIFY(Pridej("A1"));
    ZvolKlienta("K1");
    // Leaves a book looked up but not added, so the page has a list, a client and a found book to
    // lose.
    Hledej("A2");
    QCOMPARE(Seznam()->PocetRadku(), 1);

    // Page 1 is the returns page and page 0 the lending page, in the order init added them.
    QVERIFY(m_pSheet->NastavAktivniStranku(1));
    QCOMPARE(QApplication::focusWidget(), m_pVraceni->findChild<QWidget*>("editKodKnihy"));
    QVERIFY(m_pSheet->NastavAktivniStranku(0));
    QCOMPARE(QApplication::focusWidget(), KodKnihy());

    QCOMPARE(Seznam()->PocetRadku(), 0);
    QVERIFY(Pole<CZREdit>("editKodKlienta")->text().isEmpty());
    QVERIFY(Pole<QLineEdit>("editNazev")->text().isEmpty());
    m_pZpravy->Vymaz();
    Pole<QPushButton>("btnPujcit")->click();
    // The client is gone too, yet only 67 appears: the empty list is reported before the missing
    // client.
    QCOMPARE(m_pZpravy->Cisla(), QList<int>{67});
    m_pZpravy->Vymaz();
    // Message 60 shows that the page forgot the found book itself and did not just clear its
    // title.
    Pole<QPushButton>("btnPridat")->click();
    QCOMPARE(m_pZpravy->Cisla(), QList<int>{60});
}

void CTestPageVypujcky::detail_knihy_ze_seznamu_data() {
    QTest::addColumn<bool>("bEnter");
    QTest::newRow("Enter") << true;
    QTest::newRow("dvojklik") << false;
}

void CTestPageVypujcky::detail_knihy_ze_seznamu() {
    QFETCH(bool, bEnter);

    QVERIFY(Pridej("A1"));
    QVERIFY(Pridej("A2"));
    QVERIFY(Pridej("A3"));
    CRazenySeznam* pSeznam = Seznam();
    pSeznam->setFocus();
    // Row 1 is the middle of three rows, so it holds A2, and opening the first or the last row by
    // mistake would give another id.
    pSeznam->selectRow(1);
    // No expected id equals this start value, so the check fails if no book detail opens.
    qint32 nIdKnihy = -2;
    // This must be set up before the key or the click, as those calls do not return until the
    // modal dialog is closed. Closing whatever dialog comes up keeps a wrong one from blocking the
    // run.
    PriModalnimDialogu([&nIdKnihy](QWidget* pDialog) {
        if (auto* pDetail = qobject_cast<CDlgDetailKnihy*>(pDialog)) {
            nIdKnihy = pDetail->m_nIdKnihy;
        }
        pDialog->close();
    });
    if (bEnter) {
        QTest::keyClick(pSeznam, Qt::Key_Return);
    } else {
        const QRect obdelnik = pSeznam->visualRect(pSeznam->model()->index(1, 1));
        QTest::mouseClick(pSeznam->viewport(), Qt::LeftButton, {}, obdelnik.center());
        QTest::mouseDClick(pSeznam->viewport(), Qt::LeftButton, {}, obdelnik.center());
    }
    QCOMPARE(nIdKnihy, m_knihy["A2"]);
    QCOMPARE(pSeznam->PocetRadku(), 3);
}

// The category is renamed directly in the database, so the page can learn of it only through
// KategorieZmeneny. It must read the new name without losing the book already looked up.
void CTestPageVypujcky::kategorie_se_obnovi() {
    Hledej("A1");
    QVERIFY(QSqlQuery(StrojSqlite(m_pSlozka->Db()).Spojeni())
                .exec("UPDATE KATEGORIE SET NAZEV = 'Poezie'"));
    m_pStranka->KategorieZmeneny();
    QCOMPARE(Pole<QLineEdit>("editKategorie")->text(), QStringLiteral("Poezie"));
    QCOMPARE(Pole<QLineEdit>("editNazev")->text(), QStringLiteral("Titul A1"));
}

// The client registers hand a new client to the page, and take a removed one away.
void CTestPageVypujcky::klient_z_registru() {
    QVERIFY(Pridej("A1"));
    // The arguments are the id, the code, the surname and then the first name; the page shows the
    // last two joined as Novák Jan.
    m_pStranka->NastavKlienta(m_nKlient, "K1", "Novák", "Jan");
    QCOMPARE(Pole<CZREdit>("editKodKlienta")->text(), QStringLiteral("K1"));
    QCOMPARE(Pole<QLineEdit>("editJmeno")->text(), QStringLiteral("Novák Jan"));
    QCOMPARE(QApplication::focusWidget(), Pole<QWidget>("editPujcitDne"));
    QCOMPARE(m_pStranka->IdKlienta(), m_nKlient);

    m_pStranka->ZapomenKlienta();
    QVERIFY(Pole<CZREdit>("editKodKlienta")->text().isEmpty());
    // With the client forgotten the loan is refused with 63, but the listed book stays, so handing
    // the client over again is enough to lend it.
    Pole<QPushButton>("btnPujcit")->click();
    QCOMPARE(m_pZpravy->Cisla(), QList<int>{63});
    QCOMPARE(Seznam()->PocetRadku(), 1);

    m_pZpravy->Vymaz();
    m_pStranka->NastavKlienta(m_nKlient, "K1", "Novák", "Jan");
    Pole<QPushButton>("btnPujcit")->click();
    QCOMPARE(m_pZpravy->Cisla(), QList<int>());
    QCOMPARE(Cislo("SELECT ID_LIDE_KNIHY FROM KNIHY WHERE KOD = 'A1'"), m_nKlient);
}

// "Nový klient" follows the frame's command: disabled while nothing serves it, and a click
// issues it.
void CTestPageVypujcky::novy_klient_je_prikaz_ramu() {
    // This test needs the real frame with its commands, so it works with the page inside the frame
    // and not with the one init put into the sheet.
    CMainFrame ram;
    ram.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ram));
    CPageVypujcky* pStranka = ram.findChild<CPageVypujcky*>();
    QVERIFY(pStranka != nullptr);
    QPushButton* pTlacitko = pStranka->findChild<QPushButton*>("btnNovyKlient");
    QAction* pAkce = Aplikace()->Pohledy().AkcePrikazu(32799);
    QVERIFY(pAkce != nullptr);

    // The action is switched both ways, since a button that merely started in the right state
    // would pass a single check.
    pAkce->setEnabled(false);
    QVERIFY(!pTlacitko->isEnabled());
    pAkce->setEnabled(true);
    QVERIFY(pTlacitko->isEnabled());
    QSignalSpy spusteni(pAkce, &QAction::triggered);
    bool bDialog = false;
    // Set up before the click, because the command opens a modal dialog and the click does not
    // return until that is closed. Rejecting it ends the command without entering a client.
    PriModalnimDialogu([&bDialog](QWidget* pDialog) {
        bDialog = true;
        static_cast<QDialog*>(pDialog)->reject();
    });
    pTlacitko->click();
    // The button must issue the command exactly once; the flag then shows that the command really
    // opened its dialog.
    QCOMPARE(spusteni.count(), 1);
    QVERIFY(bDialog);
}

TESMAR_TEST(CTestPageVypujcky)
#include "tst_pagevypujcky.moc"
