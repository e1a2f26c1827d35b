/*
 * Checks which books a report finds and how the main frame shows them, on nine books whose loans
 * each miss or meet a rule by a little. Sestava turns a report kind and its parameters into a
 * request, fills a model from it and returns the book codes, while naplneni sends a request
 * through CMainFrame and inspects the resulting view. The client and category ids are filled in by
 * initTestCase, which Qt Test runs before the data functions that read them. The expected codes,
 * counts and sums all follow from the loans entered there, so changing one loan can change several
 * rows.
 */
#include "PracovniDatabaze.h"
#include "app/MainFrame.h"
#include "reports/ModelSestavy.h"
#include "reports/PozadavekSestavy.h"
#include "reports/SestavaView.h"
#include "sluzby/Prikazy.h"
#include "support/Fixtura.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QSqlQuery>
#include <QTest>
#include <memory>

// Lets addColumn and QFETCH carry the parameters as a test column; the macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(SParametrySestavy)

namespace {

constexpr qint32 nDen = 20240315; // the day the overdue reports count to

// Keeps the order of the model's rows, so comparing the lists checks the sorting as well as the
// selection.
QStringList Kody(const CModelSestavy& model) {
    QStringList kody;
    for (int i = 0; i < model.rowCount(); ++i) {
        kody.append(model.Text(i, CModelSestavy::KOD));
    }
    return kody;
}

} // namespace

// Each report on a small library that tells the right queries from near misses.
class CTestDruhySestav : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniDatabaze> m_pDatabaze;
    // The clients serve both as the source of the inserted rows and as report parameters, so the
    // two cannot drift apart. Each nId stays -1 until initTestCase stores the id of the inserted
    // row.
    SKlientSestavy m_novak{-1, QStringLiteral("K001"), QStringLiteral("Jan"),
                           QStringLiteral("Novák")};
    SKlientSestavy m_mala{-1, QStringLiteral("K002"), QStringLiteral("Eva"),
                          QStringLiteral("Malá & spol")};
    SKlientSestavy m_stary{-1, QStringLiteral("K009"), QStringLiteral("Petr"),
                           QStringLiteral("Starý")};
    qint32 m_nBeletrie = -1;
    qint32 m_nVeda = -1;

    // A failed fill comes back as the single entry "chyba", which matches no book code, so it
    // shows up as a difference rather than as an empty report.
    QStringList Sestava(int nDruh, const SParametrySestavy& parametry) {
        const PozadavekPohledu pozadavek = PozadavekSestavy(nDruh, parametry);
        CModelSestavy model;
        const auto vysledek = model.Napln(m_pDatabaze->Db(), pozadavek.strSQL, pozadavek.aHodnoty);
        return vysledek == CModelSestavy::EVysledek::Nacteno ? Kody(model) : QStringList{"chyba"};
    }

private Q_SLOTS:
    void initTestCase() {
        m_pDatabaze =
            std::make_unique<CPracovniDatabaze>(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        CDatabaze& db = m_pDatabaze->Db();
        m_nBeletrie = PridejKategorii(db, QStringLiteral("Beletrie"));
        m_nVeda = PridejKategorii(db, QStringLiteral("Věda"));
        m_novak.nId = PridejKlienta(db, m_novak.strKod, m_novak.strJmeno, m_novak.strPrijmeni);
        m_mala.nId = PridejKlienta(db, m_mala.strKod, m_mala.strJmeno, m_mala.strPrijmeni);
        m_stary.nId =
            PridejKlienta(db, m_stary.strKod, m_stary.strJmeno, m_stary.strPrijmeni, false);

        // The entry at index 0 is a filler, so that k[2] is the id of B02 and the indexes below
        // read like the codes.
        QList<qint32> k{-1};
        for (int i = 1; i <= 9; ++i) {
            // B01 to B08 cost 100 each and belong to "Beletrie"; B09 alone is in "Věda" and costs
            // 7.90. The code pattern has room for one digit only.
            k.append(PridejKnihu(db, {.strKod = QStringLiteral("B0%1").arg(i),
                                      .nKategorie = i == 9 ? m_nVeda : m_nBeletrie,
                                      .fCena = i == 9 ? 7.9f : 100.0f}));
        }
        Pujc(db, m_novak.nId, {k[2]}, 20240301, nDen - 1); // overdue on the day
        Pujc(db, m_novak.nId, {k[3]}, 20240301, nDen);     // due on the day: not yet
        // Once overdue with Novák and back; now with Malá until May.
        Pujc(db, m_novak.nId, {k[4]}, 20231201, 20240101);
        VratKnihu(db, k[4]);
        // B04 has an old overdue loan with one client and a current loan in time with another, so
        // a query that mixes up loans of the same book would report it.
        Pujc(db, m_mala.nId, {k[4]}, 20240301, 20240501);
        // Due on 10 March, so overdue like B02, but with another client: it counts in the report
        // of all overdue books and not in Novák's.
        Pujc(db, m_mala.nId, {k[5]}, 20240301, 20240310);
        // Novák borrowed it once; it has been discarded since.
        Pujc(db, m_novak.nId, {k[6]}, 20240101, 20240110);
        VratKnihu(db, k[6]);
        // Returned but discarded, so B06 must not appear among the books in the library.
        db.Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = 1 WHERE ID_KNIHY_KNIHY = ?"), {k[6]});
        // Twice to Novák, the second time without a limit.
        Pujc(db, m_novak.nId, {k[7]}, 20240101, 20240110);
        VratKnihu(db, k[7]);
        // As a number the limit -1 lies below nDen, yet B07 must not count as overdue.
        Pujc(db, m_novak.nId, {k[7]}, 20240201, -1);
        // The removed client's only loan, long returned.
        Pujc(db, m_stary.nId, {k[8]}, 20230101, 20230201);
        // Once returned, B08 is back in the library although its only borrower has been removed.
        VratKnihu(db, k[8]);
    }

    void cleanupTestCase() { m_pDatabaze.reset(); }

    // The report view's list shows the books a report's query finds, in ascending order of
    // their codes; the queries' rules themselves are the operations' tests.
    void druhy_data() {
        QTest::addColumn<int>("nDruh");
        QTest::addColumn<SParametrySestavy>("parametry");
        QTest::addColumn<QStringList>("kody");
        SParametrySestavy prodleniNovak;
        prodleniNovak.nDatum = nDen;
        prodleniNovak.klient = m_novak;
        // B02 to B05 and B07 are on loan and B06 is discarded, which leaves B01, B08 and B09.
        QTest::newRow("v knihovně") << 7 << SParametrySestavy{} << QStringList{"B01", "B08", "B09"};
        // Of Novák's current loans B02 was due on 14 March, one day before nDen. B03 is due on the
        // day itself and B07 has no limit, so neither is listed.
        QTest::newRow("prodlení klienta") << 9 << prodleniNovak << QStringList{"B02"};
    }
    void druhy() {
        QFETCH(int, nDruh);
        QFETCH(SParametrySestavy, parametry);
        QFETCH(QStringList, kody);
        QCOMPARE(Sestava(nDruh, parametry), kody);
    }

    // The request carries the report's query, values and heading to the report view, with its
    // kind; a kind without a fixed report asks for nothing.
    void pozadavek() {
        // All parameters are set at once, so the loop can pass the same object to each of the nine
        // kinds.
        SParametrySestavy parametry;
        parametry.nIdKategorie = m_nVeda;
        parametry.strKategorie = QStringLiteral("Věda");
        parametry.nDatum = nDen;
        parametry.strDatum = QStringLiteral("15. 3.2024");
        parametry.klient = m_mala;
        for (int nDruh = 1; nDruh <= 9; ++nDruh) {
            const PozadavekPohledu pozadavek = PozadavekSestavy(nDruh, parametry);
            // The request is compared with DotazSestavy for the same kind and parameters, not with
            // fixed texts, so a reworded query passes as long as both still agree.
            const SDotazSestavy dotaz = DotazSestavy(nDruh, parametry);
            QVERIFY(!dotaz.strSQL.isEmpty());
            QCOMPARE(pozadavek.strSQL, dotaz.strSQL);
            QCOMPARE(pozadavek.aHodnoty, dotaz.aHodnoty);
            QCOMPARE(pozadavek.strNadpis, dotaz.strNadpis);
            QCOMPARE(pozadavek.nDruhSestavy, nDruh);
            QCOMPARE(pozadavek.nPohled, 1);
        }
        const PozadavekPohledu zadny = PozadavekSestavy(SESTAVA_VYHLEDAVANI, parametry);
        QCOMPARE(zadny.nPohled, int(PozadavekPohledu::ZADAVANI));
        QVERIFY(zadny.strSQL.isEmpty());
    }

    // The view shows a report as the frame hands it over, and every failure of the fill leaves
    // an empty list and an empty summary under the heading.
    void naplneni_data() {
        QTest::addColumn<QString>("strSQL");
        QTest::addColumn<QVariantList>("hodnoty");
        QTest::addColumn<int>("nRadku");
        QTest::addColumn<QString>("strSouhrn");
        QTest::addColumn<QList<int>>("zpravy");

        // Only the query text is taken from here; the values bound to it come from each row's own
        // column.
        const QString strKategorie = PozadavekSestavy(SESTAVA_KATEGORIE).strSQL;
        QTest::newRow("jedna kniha")
            << strKategorie << QVariantList{m_nVeda} << 1
            << QStringLiteral("Nalezeno 1 knih v celkové hodnotě 7.90 Kč") << QList<int>{};
        // The view must cope with a query it did not get from a report, as long as it selects
        // whole book rows.
        QTest::newRow("jiný výběr celých řádků")
            << QStringLiteral("SELECT KNIHY.* FROM KNIHY WHERE KNIHY.ID_KATEGORIE_KNIHY = ? ORDER "
                              "BY KNIHY.KOD DESC")
            << QVariantList{m_nVeda} << 1
            << QStringLiteral("Nalezeno 1 knih v celkové hodnotě 7.90 Kč") << QList<int>{};
        // B02 and B05 are the two overdue books, 2 * 100 = 200.00.
        QTest::newRow("dvě") << PozadavekSestavy(SESTAVA_PRODLENI).strSQL << QVariantList{nDen} << 2
                             << QStringLiteral("Nalezeno 2 knih v celkové hodnotě 200.00 Kč")
                             << QList<int>{};
        // No category has the id -5. An empty result is not a failure: there is no message and the
        // summary is a sentence, whereas the failures below leave it blank.
        QTest::newRow("žádná") << strKategorie << QVariantList{-5} << 0
                               << QStringLiteral("Nebyla nalezena žádná odpovídající kniha")
                               << QList<int>{};
        // Finds X1, whose category 999 does not exist, so the query itself succeeds and the fill
        // fails afterwards with message 94.
        QTest::newRow("chybí kategorie") << QStringLiteral("SELECT * FROM KNIHY WHERE KOD = 'X1'")
                                         << QVariantList{} << 0 << QString() << QList<int>{94};
        // There is no table NENI, so here the query already fails, with message 34.
        QTest::newRow("chyba databáze") << QStringLiteral("SELECT * FROM NENI ORDER BY KOD")
                                        << QVariantList{} << 0 << QString() << QList<int>{34};
    }
    void naplneni() {
        QFETCH(QString, strSQL);
        QFETCH(QVariantList, hodnoty);
        QFETCH(int, nRadku);
        QFETCH(QString, strSouhrn);
        QFETCH(QList<int>, zpravy);

        // A book whose category row is gone, found only by the row that asks for it.
        PridejKnihu(m_pDatabaze->Db(), {.strKod = QStringLiteral("X1"), .nKategorie = 999});
        // Created before the frame, so that messages shown while the view is being filled are
        // caught.
        CZaznamZprav zaznam;
        CMainFrame ram(nullptr);
        // The kind is 0, which the view must hand back unchanged from DruhSestavy() below.
        PozadavekPohledu pozadavek{1, strSQL, QStringLiteral("Nadpis"), 0, hodnoty};
        ram.PrepniPohled(pozadavek);
        // The cast gives null if the frame has switched to some other kind of view.
        auto* pSestava = dynamic_cast<CSestavaView*>(ram.AktivniPohled());
        QVERIFY(pSestava != nullptr);
        // Removed before the comparisons, since a failed one returns at once and X1 would stay for
        // the next row. The view has read its rows by now, so the delete does not change what is
        // checked.
        m_pDatabaze->Db().Proved(QStringLiteral("DELETE FROM KNIHY WHERE KOD = 'X1'"));

        QCOMPARE(zaznam.Cisla(), zpravy);
        QCOMPARE(pSestava->Model().rowCount(), nRadku);
        QCOMPARE(pSestava->Souhrn(), strSouhrn);
        QCOMPARE(pSestava->Nadpis(), QStringLiteral("Nadpis"));
        QCOMPARE(pSestava->DruhSestavy(), 0);
        // The first row is selected after a successful fill; -1 means that there is none to
        // select.
        QCOMPARE(pSestava->VybranyRadek(), nRadku > 0 ? 0 : -1);
        for (const int nId :
             {ID_NAVIGACE_ZACATEK, ID_NAVIGACE_KONEC, ID_NAVIGACE_DALSI, ID_NAVIGACE_PREDCHOZI,
              ID_NAVIGACE_STRANKA_VPRED, ID_NAVIGACE_STRANKA_VZAD}) {
            // With the first row selected, ZACATEK, PREDCHOZI and STRANKA_VPRED have nowhere to
            // go, so they stay off. The other three need a second row: in the row "dvě" they are
            // on, with one book or none all six are off.
            QCOMPARE(ram.Akce(nId)->isEnabled(), nRadku > 1 && nId != ID_NAVIGACE_ZACATEK &&
                                                     nId != ID_NAVIGACE_PREDCHOZI &&
                                                     nId != ID_NAVIGACE_STRANKA_VPRED);
        }
    }
};

TESMAR_TEST(CTestDruhySestav)
#include "tst_DruhySestav.moc"
