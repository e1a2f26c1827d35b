/*
 * Builds one small library of nine books and three clients, then checks which books the query of
 * each report number finds, in which order, and what heading goes with it. The library is set up
 * once in initTestCase and only read afterwards, so a new loan or book there can change the
 * expected codes of several reports at once. DotazSestavy supplies the SQL, its values and the
 * heading; Sestava runs the first two on the database and reduces the result to book codes. The
 * heading tests and the test of other kinds need no database.
 */
#include "ZakladRegistru.h"
#include "data/SetKnihy.h"
#include "operace/DotazySestav.h"
#include "support/Fixtura.h"
#include "support/TestMain.h"

#include <QTest>

// Lets a whole set of report parameters travel as one column of test data; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(SParametrySestavy)

namespace {

// Dates are whole numbers written year, month, day, so they compare in calendar order. Subtracting
// 1 gives the day before only within a month, as here: 20240314.
constexpr qint32 nDen = 20240315; // the day the overdue reports count to

} // namespace

// Each report on a small library that tells the right queries from near misses.
class CTestDotazySestav : public QObject {
    Q_OBJECT

    CZakladRegistru m_z;
    // The id stays -1 until initTestCase stores the one the database gave. The texts serve twice,
    // for the inserted row and for the parameters of the reports.
    SKlientSestavy m_novak{-1, QStringLiteral("K001"), QStringLiteral("Jan"),
                           QStringLiteral("Novák")};
    SKlientSestavy m_mala{-1, QStringLiteral("K002"), QStringLiteral("Eva"),
                          QStringLiteral("Malá & spol")};
    SKlientSestavy m_stary{-1, QStringLiteral("K009"), QStringLiteral("Petr"),
                           QStringLiteral("Starý")};
    qint32 m_nBeletrie = -1;
    qint32 m_nVeda = -1;

    // The codes of the books the report's query finds, in its order.
    QStringList Sestava(int nDruh, const SParametrySestavy& parametry) {
        const SDotazSestavy dotaz = DotazSestavy(nDruh, parametry);
        CSetKnihy knihy(&m_z.Db());
        knihy.Open(dotaz.strSQL, dotaz.aHodnoty);
        // A query that finds nothing skips the loop and gives an empty list, which is what the row
        // without any overdue book expects.
        QStringList kody;
        for (; !knihy.IsEOF(); knihy.MoveNext()) {
            kody.append(knihy.m_KOD);
        }
        return kody;
    }

private Q_SLOTS:
    void initTestCase() {
        m_z.Zaloz();
        CDatabaze& db = m_z.Db();
        m_nBeletrie = PridejKategorii(db, QStringLiteral("Beletrie"));
        m_nVeda = PridejKategorii(db, QStringLiteral("Věda"));
        m_novak.nId = PridejKlienta(db, m_novak.strKod, m_novak.strJmeno, m_novak.strPrijmeni);
        m_mala.nId = PridejKlienta(db, m_mala.strKod, m_mala.strJmeno, m_mala.strPrijmeni);
        m_stary.nId =
            PridejKlienta(db, m_stary.strKod, m_stary.strJmeno, m_stary.strPrijmeni, false);

        // The -1 only fills index 0, so that k[n] is the id of book B0n.
        QList<qint32> k{-1};
        for (int i = 1; i <= 9; ++i) {
            k.append(PridejKnihu(db, {.strKod = QStringLiteral("B0%1").arg(i),
                                      .nKategorie = i == 9 ? m_nVeda : m_nBeletrie,
                                      .fCena = i == 9 ? 7.9f : 100.0f}));
        }
        Pujc(db, m_novak.nId, {k[2]}, 20240301, nDen - 1); // overdue on the day
        Pujc(db, m_novak.nId, {k[3]}, 20240301, nDen);     // due on the day: not yet
        // Once overdue with Novák and back; now with Malá until May.
        Pujc(db, m_novak.nId, {k[4]}, 20231201, 20240101);
        // The return comes before the next loan, so B04 leaves Novák's current loans (report 1)
        // and stays in his history (report 3).
        VratKnihu(db, k[4]);
        Pujc(db, m_mala.nId, {k[4]}, 20240301, 20240501);
        Pujc(db, m_mala.nId, {k[5]}, 20240301, 20240310);
        // Novák borrowed it once; it has been discarded since.
        Pujc(db, m_novak.nId, {k[6]}, 20240101, 20240110);
        VratKnihu(db, k[6]);
        // Out of all the reports below B06 may appear only in number 6. Novák's history leaves it
        // out although he once borrowed it.
        db.Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = TRUE WHERE ID_KNIHY_KNIHY = ?"),
                  {k[6]});
        // Twice to Novák, the second time without a limit.
        Pujc(db, m_novak.nId, {k[7]}, 20240101, 20240110);
        VratKnihu(db, k[7]);
        // Two loans of one book must give one line in the history. The -1 stands for no limit and
        // must not pass for a date before the day, or B07 would turn up among the overdue books.
        Pujc(db, m_novak.nId, {k[7]}, 20240201, -1);
        // The removed client's only loan, long returned.
        Pujc(db, m_stary.nId, {k[8]}, 20230101, 20230201);
        VratKnihu(db, k[8]);
    }

    void cleanupTestCase() { m_z.Zrus(); }

    // Qt Test calls this after initTestCase, so the category and client ids copied into the rows
    // are already the real ones.
    void druhy_data() {
        QTest::addColumn<int>("nDruh");
        QTest::addColumn<SParametrySestavy>("parametry");
        QTest::addColumn<QStringList>("kody");

        const auto kody = [](const char* szKody) {
            // Skipping empty parts makes kody("") an empty list; otherwise it would hold one empty
            // code and never equal an empty result.
            return QString::fromLatin1(szKody).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        };
        SParametrySestavy veda;
        veda.nIdKategorie = m_nVeda;
        SParametrySestavy beletrie;
        beletrie.nIdKategorie = m_nBeletrie;
        SParametrySestavy prodleni;
        prodleni.nDatum = nDen;
        SParametrySestavy novak;
        novak.klient = m_novak;
        SParametrySestavy stary;
        stary.klient = m_stary;
        SParametrySestavy prodleniNovak = prodleni;
        prodleniNovak.klient = m_novak;
        SParametrySestavy prodleniMala = prodleni;
        prodleniMala.klient = m_mala;

        // Of nine books, B02 to B05 and B07 are lent and B06 is discarded, which leaves B01, B08
        // and B09.
        QTest::newRow("v knihovně") << 7 << SParametrySestavy{} << kody("B09 B08 B01");
        QTest::newRow("vypůjčené") << 5 << SParametrySestavy{} << kody("B07 B05 B04 B03 B02");
        QTest::newRow("všechny") << 8 << SParametrySestavy{}
                                 << kody("B09 B08 B07 B05 B04 B03 B02 B01");
        QTest::newRow("vyřazené") << 6 << SParametrySestavy{} << kody("B06");
        QTest::newRow("kategorie") << 2 << veda << kody("B09");
        // The category report takes books on the shelf and lent ones alike, but not the discarded
        // B06.
        QTest::newRow("jiná kategorie") << 2 << beletrie << kody("B08 B07 B05 B04 B03 B02 B01");
        // Against 20240315, B02 (20240314) and B05 (20240310) are late; B03 is due that very day,
        // B04 in May, and B07 has no limit.
        QTest::newRow("s prodlením") << 4 << prodleni << kody("B05 B02");
        QTest::newRow("výpůjčky klienta") << 1 << novak << kody("B07 B03 B02");
        QTest::newRow("historie klienta") << 3 << novak << kody("B07 B04 B03 B02");
        // The client is removed and the book long back on the shelf, yet the history must still
        // show it.
        QTest::newRow("historie odebraného") << 3 << stary << kody("B08");
        QTest::newRow("prodlení klienta") << 9 << prodleniNovak << kody("B02");
        QTest::newRow("prodlení jiného klienta") << 9 << prodleniMala << kody("B05");
        // The date is set but no client is, so neither B02 nor B05 may be found although both are
        // late.
        QTest::newRow("bez prodlení") << 9 << prodleni << kody("");
    }
    // The books each query finds, newest code first.
    void druhy() {
        QFETCH(int, nDruh);
        QFETCH(SParametrySestavy, parametry);
        QFETCH(QStringList, kody);
        QCOMPARE(Sestava(nDruh, parametry), kody);
    }

    void nadpisy_data() {
        QTest::addColumn<int>("nDruh");
        QTest::addColumn<QString>("strNadpis");
        QTest::newRow("7") << 7 << QStringLiteral("Knihy právě přítomné v knihovně");
        QTest::newRow("5") << 5 << QStringLiteral("Knihy právě vypůjčené");
        QTest::newRow("8") << 8
                           << QStringLiteral("Knihy právě přítomné v knihovně a knihy právě "
                                             "vypůjčené");
        QTest::newRow("6") << 6 << QStringLiteral("Knihy vyřazené");
        QTest::newRow("2") << 2 << QStringLiteral("Knihy v kategorii: Věda");
        QTest::newRow("4") << 4
                           << QStringLiteral("Knihy vypůjčené s prodlením počítaným ke dni: "
                                             "15. 3.2024");
        QTest::newRow("1") << 1
                           << QStringLiteral("Aktuální výpůjčky klienta: K002  (Malá & spol Eva)");
        QTest::newRow("3") << 3
                           << QStringLiteral("Historie výpůjček klienta: K002  (Malá & spol Eva)");
        QTest::newRow("9") << 9
                           << QStringLiteral(
                                  "Knihy klienta: Malá & spol Eva, vypůjčené s prodlením "
                                  "ke dni: 15. 3.2024");
    }
    void nadpisy() {
        QFETCH(int, nDruh);
        QFETCH(QString, strNadpis);
        // The heading is made from ready texts: the numeric date and the category id stay at their
        // defaults here. The ampersand in Malá's surname has to come through unchanged.
        SParametrySestavy parametry;
        parametry.strKategorie = QStringLiteral("Věda");
        parametry.strDatum = QStringLiteral("15. 3.2024");
        parametry.klient = m_mala;
        QCOMPARE(DotazSestavy(nDruh, parametry).strNadpis, strNadpis);
    }

    // The search's own kind and any other have no fixed query.
    void jine_druhy() {
        // 10 is the first number after the last report, 9.
        for (const int nDruh : {int(SESTAVA_ZADNA), int(SESTAVA_VYHLEDAVANI), 10}) {
            const SDotazSestavy dotaz = DotazSestavy(nDruh);
            QVERIFY(dotaz.strSQL.isEmpty());
            QVERIFY(dotaz.aHodnoty.isEmpty());
            QVERIFY(dotaz.strNadpis.isEmpty());
        }
    }
};

TESMAR_TEST(CTestDotazySestav)
#include "tst_DotazySestav.moc"
