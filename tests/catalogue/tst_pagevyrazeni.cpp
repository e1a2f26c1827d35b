/*
 * Checks the page that discards books: a book is looked up by its code, added to a list and, after
 * the date checks and a Yes to the question, marked as discarded in the database. init() stores
 * six books in different states and opens the page on them. The tests queue the answer to the
 * question before they press the button, then compare the message numbers, the list and the
 * database rows. Refused attempts are checked against a snapshot taken beforehand, and the failure
 * tests show which books were done and which stay listed.
 */
#include "PracovniKatalog.h"
#include "catalogue/PageVyrazeni.h"
#include "common/MessageBox.h"
#include "support/ModalniDialog.h"
#include "support/TestMain.h"

#include "desk/RazenySeznam.h"
#include <QDialog>
#include <QHeaderView>

namespace {

using CKatalog = CPracovniKatalog<CPageVyrazeni>;

} // namespace

// Holds one open page for each run, with stock prepared by init(). Tests that need other titles, a
// lent book or a failing update change the database directly and must mind when the page reads it.
class CTestPageVyrazeni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void vyrazeni_tri_knih();
    void hledani_a_pridani_odmita_data();
    void hledani_a_pridani_odmita();
    void kontroly_pred_vyrazenim_data();
    void kontroly_pred_vyrazenim();
    void odmitnuti_otazky_nic_nezmeni_data();
    void odmitnuti_otazky_nic_nezmeni();
    void selhani_uprostred_necha_zbytek();
    void kniha_pujcena_mezitim_se_nevyradi();
    void razeni_a_odebrani();
    void nalistovani_a_kategorie();

private:
    // Passes the lookup and adding to the shared helper of the same name and returns whether it
    // worked, so callers wrap it in QVERIFY and stop before testing a list that was never filled.
    bool Pridej(const QString& strKod) { return PridejKnihu(m_pK->Stranka(), strKod); }
    CRazenySeznam* Seznam() const { return m_pK->Pole<CRazenySeznam>("seznam"); }
    // Book codes in the order of the rows shown, top first; used to check both content and order
    // of the list.
    QStringList Kody() const;

    std::unique_ptr<CKatalog> m_pK;
    // Maps a book's code to its database key, for calls such as Pujc() that want the key.
    QMap<QString, qint32> m_knihy;
    qint32 m_nKlient = -1;
    qint32 m_nKategorie = -1;
};

void CTestPageVyrazeni::init() {
    m_pK = std::make_unique<CKatalog>();
    CDatabaze& db = m_pK->Db();
    m_nKategorie = PridejKategorii(db, QStringLiteral("Romány"));
    m_nKlient =
        PridejKlienta(db, QStringLiteral("K1"), QStringLiteral("Jan"), QStringLiteral("Novák"));
    m_knihy.clear();
    // A1, B2 and C3 are ordinary stock. The other three each serve one refusal: PUJCENA is lent,
    // NOVA is acquired on 5 March 2005 and STARA is already discarded.
    for (const char* szKod : {"A1", "B2", "C3", "PUJCENA", "NOVA", "STARA"}) {
        SKniha kniha{.strKod = szKod,
                     .strNazev = QStringLiteral("Titul ") + szKod,
                     .nKategorie = m_nKategorie};
        if (kniha.strKod == "NOVA") {
            kniha.nDatumPorizeni = 20050305;
        }
        m_knihy[szKod] = PridejKnihu(db, kniha);
    }
    // Lending and discarding are written before the page opens, so it starts with these states in
    // place.
    Pujc(db, m_nKlient, {m_knihy["PUJCENA"]}, 20050201, -1);
    db.Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = 1, DATUM_VYRAZENI = 20040101 "
                             "WHERE KOD = 'STARA'"));
    QVERIFY(m_pK->Otevri());
}

void CTestPageVyrazeni::cleanup() {
    m_pK.reset();
}

QStringList CTestPageVyrazeni::Kody() const {
    QStringList kody;
    for (int nRadek = 0; nRadek < Seznam()->PocetRadku(); ++nRadek) {
        kody.append(Seznam()->Text(nRadek, 0));
    }
    return kody;
}

// The new rows go to the top; after Yes each book is discarded on the date and the page
// starts again.
void CTestPageVyrazeni::vyrazeni_tri_knih() {
    // The page proposes the current day, which is 1 March 2005 in the working catalogue.
    QCOMPARE(m_pK->Pole<QLineEdit>("editVyraditDne")->text(), QStringLiteral(" 1. 3.2005"));
    // The blanks round the code must be trimmed for the lookup to succeed.
    m_pK->Napis("editKodKnihy", " A1 ");
    m_pK->Enter("editKodKnihy");
    QCOMPARE(m_pK->Pole<QLineEdit>("editNazev")->text(), QStringLiteral("Titul A1"));
    QCOMPARE(m_pK->Pole<QLineEdit>("editKategorie")->text(), QStringLiteral("Romány"));
    QCOMPARE(m_pK->Pole<QLineEdit>("editPrirustek")->text(), QStringLiteral("1"));
    // A successful lookup moves the focus to the add button, so a second Return adds the book. The
    // key goes to whichever widget has the focus, which tests that path as well.
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>("btnPridat"));
    QTest::keyClick(m_pK->Fokus(), Qt::Key_Return);
    QVERIFY(Pridej("B2"));
    QVERIFY(Pridej("C3"));
    QCOMPARE(Kody(), (QStringList{"C3", "B2", "A1"}));
    QCOMPARE(Seznam()->Text(0, 1), QStringLiteral("Titul C3"));

    m_pK->Napis("editVyraditDne", "2.3.2005");
    // The answer has to be queued before the press, because the question is asked and answered
    // while the press is still running.
    m_pK->Zpravy().Odpovidej({IDANO});
    m_pK->Stiskni("btnVyradit");
    // value(0) gives a default entry when no message came, so a missing question fails the
    // comparisons instead of reading past the end.
    const SZpravaBox otazka = m_pK->Zpravy().m_zpravy.value(0);
    QCOMPARE(otazka.nTlacitka, int(TLACITKA_ANO_NE_ZRUSIT));
    QCOMPARE(otazka.nDruh, int(ZPRAVA_VAROVANI));
    QCOMPARE(otazka.strText, QStringLiteral("Pozor, skutečně chcete vyřadit uvedené knihy?"));
    // The question is recorded as number 0 and is the only message, so three books are discarded
    // without any further report.
    QCOMPARE(m_pK->Cisla(), QList<int>{0});
    // The typed date "2.3.2005" is stored as 20050302, not the proposed day, and the lent flag
    // stays 0.
    for (const char* szKod : {"A1", "B2", "C3"}) {
        QCOMPARE(m_pK->Radek(QStringLiteral("SELECT VYRAZENO, DATUM_VYRAZENI, VYPUJCENO FROM KNIHY "
                                            "WHERE KOD = '%1'")
                                 .arg(QLatin1String(szKod))),
                 QStringLiteral("1|20050302|0"));
    }
    QCOMPARE(Seznam()->PocetRadku(), 0);
    QCOMPARE(m_pK->Pole<QLineEdit>("editVyraditDne")->text(), QStringLiteral(" 1. 3.2005"));
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>("editKodKnihy"));
    QCOMPARE(m_pK->Kontrola(), QStringList());

    // A discarded book is not found again.
    m_pK->Zpravy().Vymaz();
    m_pK->Napis("editKodKnihy", "A1");
    m_pK->Enter("editKodKnihy");
    QCOMPARE(m_pK->Cisla(), QList<int>{45});
}

void CTestPageVyrazeni::hledani_a_pridani_odmita_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<bool>("bDvakrat");
    QTest::addColumn<int>("nZprava");
    QTest::newRow("prázdný kód") << "" << false << 48;
    QTest::newRow("apostrof") << "A'1" << false << 119;
    QTest::newRow("neznámý") << "XX" << false << 45;
    QTest::newRow("vyřazená") << "STARA" << false << 45;
    QTest::newRow("půjčená") << "PUJCENA" << false << 53;
    QTest::newRow("podruhé") << "A1" << true << 51;
    // "-" is not a code but tells the test to skip the lookup and press the add button at once.
    QTest::newRow("nic nenalezeno") << "-" << false << 50;
}

void CTestPageVyrazeni::hledani_a_pridani_odmita() {
    QFETCH(QString, strKod);
    QFETCH(bool, bDvakrat);
    QFETCH(int, nZprava);
    // The first adding succeeds through the helper, so the same code is then refused as a
    // duplicate and the list keeps its one row.
    if (bDvakrat) {
        QVERIFY(Pridej(strKod));
    }
    if (strKod != QLatin1String("-")) {
        m_pK->Napis("editKodKnihy", strKod);
        m_pK->Enter("editKodKnihy");
    }
    m_pK->Stiskni("btnPridat");
    // Only the first number is compared, because the add button is pressed even after a failed
    // lookup and may then bring its own message that nothing was found.
    QCOMPARE(m_pK->Cisla().value(0), nZprava);
    QCOMPARE(Seznam()->PocetRadku(), bDvakrat ? 1 : 0);
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>("editKodKnihy"));
    // After an invalid character or a lent book the title field is left unchecked; the other
    // refusals must leave it empty.
    if (nZprava != 119 && nZprava != 53) {
        QCOMPARE(m_pK->Pole<QLineEdit>("editNazev")->text(), QString());
    }
}

void CTestPageVyrazeni::kontroly_pred_vyrazenim_data() {
    QTest::addColumn<QStringList>("kody");
    QTest::addColumn<QString>("strDatum");
    QTest::addColumn<int>("nZprava"); // 0: the question comes
    QTest::addColumn<QString>("strFokus");
    QTest::newRow("prázdný seznam") << QStringList() << "2.3.2005" << 54 << "editKodKnihy";
    // 30 February has the form of a date but does not exist, so it is refused before the question
    // comes.
    QTest::newRow("neplatné datum") << QStringList{"A1"} << "30.2.2005" << 55 << "editVyraditDne";
    // NOVA was acquired on 5 March. Discarding it on the 4th is refused with 86, and on the 5th it
    // is allowed, so the two rows fix the limit as "not before the day of acquisition".
    QTest::newRow("pořízena později")
        << QStringList{"A1", "NOVA"} << "4.3.2005" << 86 << "editVyraditDne";
    QTest::newRow("pořízena týž den")
        << QStringList{"A1", "NOVA"} << "5.3.2005" << 0 << "editKodKnihy";
}

void CTestPageVyrazeni::kontroly_pred_vyrazenim() {
    QFETCH(QStringList, kody);
    QFETCH(QString, strDatum);
    QFETCH(int, nZprava);
    QFETCH(QString, strFokus);
    for (const QString& strKod : kody) {
        QVERIFY(Pridej(strKod));
    }
    m_pK->Napis("editVyraditDne", strDatum);
    const QStringList pred = m_pK->Snimek();
    // Yes is queued for the refused rows too. If a check let the list through, the books would be
    // discarded and the snapshot would differ.
    m_pK->Zpravy().Odpovidej({IDANO});
    m_pK->Stiskni("btnVyradit");
    QCOMPARE(m_pK->Cisla(), QList<int>{nZprava});
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>(strFokus.toLatin1().constData()));
    if (nZprava != 0) {
        QCOMPARE(m_pK->Snimek(), pred);
        QCOMPARE(Seznam()->PocetRadku(), kody.size());
    } else {
        // Counts A1 and NOVA. STARA is discarded as well but carries another date.
        QCOMPARE(m_pK->Cislo("SELECT COUNT(*) FROM KNIHY WHERE VYRAZENO AND DATUM_VYRAZENI = "
                             "20050305"),
                 2);
    }
}

void CTestPageVyrazeni::odmitnuti_otazky_nic_nezmeni_data() {
    QTest::addColumn<int>("nOdpoved");
    // Both answers must behave alike: only Yes discards anything.
    QTest::newRow("ne") << int(IDNE);
    QTest::newRow("zrušit") << int(IDZRUSIT);
}

void CTestPageVyrazeni::odmitnuti_otazky_nic_nezmeni() {
    QFETCH(int, nOdpoved);
    QVERIFY(Pridej("A1"));
    QVERIFY(Pridej("B2"));
    m_pK->Napis("editVyraditDne", "3.3.2005");
    const QStringList pred = m_pK->Snimek();
    m_pK->Zpravy().Odpovidej({nOdpoved});
    m_pK->Stiskni("btnVyradit");
    QCOMPARE(m_pK->Snimek(), pred);
    QCOMPARE(Kody(), (QStringList{"B2", "A1"}));
    // The date stays exactly as typed, without the padding of the proposed one, so the page was
    // not started again.
    QCOMPARE(m_pK->Pole<QLineEdit>("editVyraditDne")->text(), QStringLiteral("3.3.2005"));
}

// The books go from the bottom row up, each in its own transaction: a failure on the second
// leaves the first discarded and exactly the other two listed, in their order.
void CTestPageVyrazeni::selhani_uprostred_necha_zbytek() {
    for (const char* szKod : {"A1", "B2", "C3"}) {
        QVERIFY(Pridej(QString::fromLatin1(szKod)));
    }
    // The trigger aborts the update of B2 alone. The rows are C3, B2, A1 from the top, so A1 is
    // done first, B2 fails and C3 is not reached.
    m_pK->Db().Proved(QStringLiteral("CREATE TEMP TRIGGER zakaz_b2 BEFORE UPDATE ON KNIHY "
                                     "WHEN OLD.KOD = 'B2' BEGIN SELECT RAISE(ABORT, 'x'); END"));
    m_pK->Zpravy().Odpovidej({IDANO});
    m_pK->Stiskni("btnVyradit");
    // 0 is the question and 47 the failure, reported once because the run stops at the first book
    // that fails.
    QCOMPARE(m_pK->Cisla(), (QList<int>{0, 47}));
    QCOMPARE(Kody(), (QStringList{"C3", "B2"}));
    // Two are A1 and STARA, which init() had already discarded.
    QCOMPARE(m_pK->Cislo("SELECT COUNT(*) FROM KNIHY WHERE VYRAZENO"), 2);
    QCOMPARE(m_pK->Cislo("SELECT VYRAZENO FROM KNIHY WHERE KOD = 'A1'"), 1);
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>("editKodKnihy"));
    QCOMPARE(m_pK->Kontrola(), QStringList());
}

// A book lent after it was put into the list (at another desk too) stays in stock, with the
// page's message for a lent book.
void CTestPageVyrazeni::kniha_pujcena_mezitim_se_nevyradi() {
    QVERIFY(Pridej("A1"));
    QVERIFY(Pridej("B2"));
    // Written straight to the database, so the page still lists B2 as it was when looked up. The
    // refusal can only come from checking the book again at the time of discarding.
    Pujc(m_pK->Db(), m_nKlient, {m_knihy["B2"]}, 20050301, -1);
    m_pK->Zpravy().Odpovidej({IDANO});
    m_pK->Stiskni("btnVyradit");
    QCOMPARE(m_pK->Cisla(), (QList<int>{0, 53}));
    QCOMPARE(m_pK->Radek("SELECT VYRAZENO, VYPUJCENO FROM KNIHY WHERE KOD = 'B2'"),
             QStringLiteral("0|1"));
    // A1 lies below B2 and is handled first, so it stays discarded even though B2 is then refused.
    QCOMPARE(m_pK->Cislo("SELECT VYRAZENO FROM KNIHY WHERE KOD = 'A1'"), 1);
    QCOMPARE(Kody(), QStringList{"B2"});
    QCOMPARE(m_pK->Kontrola(), QStringList());
}

void CTestPageVyrazeni::razeni_a_odebrani() {
    // The titles are changed before the books are added, since the list takes them at the lookup.
    // In Czech order čaj comes before hrad and hrad before Chata, because "ch" sorts after "h";
    // plain character order would give another result.
    m_pK->Db().Proved(QStringLiteral("UPDATE KNIHY SET NAZEV = 'čaj' WHERE KOD = 'A1'"));
    m_pK->Db().Proved(QStringLiteral("UPDATE KNIHY SET NAZEV = 'Chata' WHERE KOD = 'B2'"));
    m_pK->Db().Proved(QStringLiteral("UPDATE KNIHY SET NAZEV = 'hrad' WHERE KOD = 'C3'"));
    for (const char* szKod : {"B2", "A1", "C3"}) {
        QVERIFY(Pridej(QString::fromLatin1(szKod)));
    }
    QHeaderView* pHlavicka = Seznam()->horizontalHeader();
    // A point inside the header of the title column. The position is relative to the header's
    // viewport, so the click has to go there and not to the header itself.
    const QPoint bod(pHlavicka->sectionViewportPosition(1) + 5, pHlavicka->height() / 2);
    // The second click must give the same order again and not reverse it.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(pHlavicka->viewport(), Qt::LeftButton, {}, bod);
        QCOMPARE(Kody(), (QStringList{"A1", "C3", "B2"}));
    }
    // Nothing is selected yet, so the button only reports 52 and removes no row.
    m_pK->Stiskni("btnOdebrat");
    QCOMPARE(m_pK->Cisla(), QList<int>{52});
    // Row 1 is counted in the sorted order A1, C3, B2, so C3 has to go and not the book that stood
    // there before sorting.
    Seznam()->selectRow(1);
    m_pK->Stiskni("btnOdebrat");
    QCOMPARE(Kody(), (QStringList{"A1", "B2"}));
    m_pK->Stiskni("btnStorno");
    QCOMPARE(Seznam()->PocetRadku(), 0);
}

// "Nalistovat..." offers the books neither discarded nor lent; the category refreshes follow
// the looked-up book.
void CTestPageVyrazeni::nalistovani_a_kategorie() {
    QStringList nabidnute;
    // The handler is set before the press and must close the dialog itself, since the press does
    // not return while the dialog is open.
    PriModalnimDialogu([&nabidnute](QWidget* pDialog) {
        nabidnute = PrvniSloupec(pDialog);
        qobject_cast<QDialog*>(pDialog)->reject();
    });
    m_pK->Stiskni("btnNalistovatKnihu");
    // NOVA is offered although it is acquired after the proposed day; that date is checked only
    // when the books are discarded.
    QCOMPARE(nabidnute, (QStringList{"A1", "B2", "C3", "NOVA"}));

    m_pK->Napis("editKodKnihy", "A1");
    m_pK->Enter("editKodKnihy");
    // The name comes from the arguments, because the category row in the database keeps its old
    // one.
    QVERIFY(m_pK->Stranka().KategoriePrejmenovana(m_nKategorie, QStringLiteral("Romány"),
                                                  QStringLiteral("Próza")));
    QCOMPARE(m_pK->Pole<QLineEdit>("editKategorie")->text(), QStringLiteral("Próza"));
    const qint32 nJina = PridejKategorii(m_pK->Db(), QStringLiteral("Poezie"));
    m_pK->Db().Proved(QStringLiteral("UPDATE KNIHY SET ID_KATEGORIE_KNIHY = ? WHERE KOD = 'A1'"),
                      {nJina});
    // The looked-up book now belongs to another category, and the page has to read that from the
    // database.
    m_pK->Stranka().KategorieZmeneny();
    QCOMPARE(m_pK->Pole<QLineEdit>("editKategorie")->text(), QStringLiteral("Poezie"));
    // The renamed category is no longer the book's own, so the field must keep "Poezie" while the
    // call still returns true.
    QVERIFY(m_pK->Stranka().KategoriePrejmenovana(m_nKategorie, QStringLiteral("Próza"),
                                                  QStringLiteral("Jiná")));
    QCOMPARE(m_pK->Pole<QLineEdit>("editKategorie")->text(), QStringLiteral("Poezie"));
}

TESMAR_TEST(CTestPageVyrazeni)
#include "tst_pagevyrazeni.moc"
