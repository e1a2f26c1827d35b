/*
 * Prints protocols of returned books onto a recording page of 1999 by 614 and compares the
 * recorded texts, rectangles, fonts and lines with numbers worked out by hand. initTestCase stores
 * returns 1 and 3 and builds one printer over the database; both are shared by the whole run.
 * Return 1 serves the layout cases and return 3 the page breaks. The cases on lateness and errors
 * add their own records under new numbers, so they leave those two returns as they are.
 */
#include "PracovniDatabaze.h"
#include "ZaznamovePlatno.h"
#include "reports/PismaTisku.h"
#include "reports/TiskProtokoluVraceni.h"
#include "support/Fixtura.h"
#include "support/Poskozeni.h"
#include "support/StrojSqlite.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <memory>

namespace {

// 1999 wide, so every column width is truncated on its own; 614 high, so that after ten rows
// exactly four line heights (23 each) remain below them.
constexpr int nW = 1999;
constexpr int nH = 614;
constexpr int nLh = 23;
// Average character width of the body font: the gap kept before the next column and, four times
// over, the distance from colon to value.
constexpr int nA = 9;
constexpr int nPrvniRadek = 292; // trunc(12.7 lh)

constexpr int nLeva = int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine;
constexpr int nNahore = int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextSingleLine;

} // namespace

class CTestTiskProtokoluVraceni : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniDatabaze> m_pDatabaze;
    qint32 m_nNovak = -1;
    qint32 m_nMala = -1;
    QStringList m_kodyVelke; // return 3, in ascending order of the book identifier
    // The last number handed out. It is raised before use, so the first case gets 11, clear of
    // returns 1 and 3, and no two data rows share a return.
    qint32 m_nDalsiCislo = 10;

    std::unique_ptr<CTiskProtokoluVraceni> m_pTisk;

    CTiskProtokoluVraceni& Tisk() { return *m_pTisk; }

    QList<SStranka> Vytiskni(qint32 nCislo) { return VytiskniProtokol(Tisk(), nCislo, nW, nH); }

private Q_SLOTS:
    void initTestCase() {
        m_pDatabaze =
            std::make_unique<CPracovniDatabaze>(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        CDatabaze& db = m_pDatabaze->Db();
        m_nNovak = PridejKlienta(db, QStringLiteral("K001"), QStringLiteral("Jan"),
                                 QStringLiteral("Novák"));
        m_nMala = PridejKlienta(db, QStringLiteral("K002"), QStringLiteral("Eva"),
                                QStringLiteral("Malá"));

        // Return 1: two books of two clients, the second one ten days late.
        const qint32 nPrvni = PridejKnihu(
            db, {.strKod = QStringLiteral("A1"), .strNazev = QStringLiteral("Babička")});
        const qint32 nDruha = PridejKnihu(
            db, {.strKod = QStringLiteral("A2"), .strNazev = QStringLiteral("Krakatit")});
        // The second book is stored first, so the row order expected in radkyKlientu cannot come
        // from the order of storing. It was due on 24 February and is back on 5 March: five days
        // to the 29th in the leap year 2024 and five more make 10. The other book is back before 1
        // April and gets a dash.
        ZapisVraceni(db, 1, nDruha, m_nMala, 20240305, 20240224, 20240110, true);
        ZapisVraceni(db, 1, nPrvni, m_nNovak, 20240305, 20240401, 20240105, true);

        // Return 3: 23 books whose codes fall as their identifiers rise.
        for (int i = 0; i < 23; ++i) {
            const QString strKod = QStringLiteral("V%1").arg(99 - i);
            ZapisVraceni(db, 3, PridejKnihu(db, {.strKod = strKod}), m_nNovak, 20240306, -1,
                         20240301, false);
            m_kodyVelke.append(strKod);
        }
        m_pTisk = std::make_unique<CTiskProtokoluVraceni>(db);
    }

    void cleanupTestCase() {
        m_pTisk.reset();
        m_pDatabaze.reset();
    }

    void hlavicka() {
        const SStranka stranka = Vytiskni(1).value(0);
        const QList<SKresba> obdelniky = Druhu(stranka, SKresba::Obdelnik);
        QCOMPARE(obdelniky.size(), 5);
        for (int i = 0; i < 5; ++i) {
            // Five nested frames, each one unit further in: the first is 0, 0, 1999, 69 and the
            // last 4, 4, 1995, 65, the same rectangle that the title must fill.
            QCOMPARE(obdelniky.at(i).obdelnik, (SObdelnik{i, i, nW - i, 3 * nLh - i}));
        }
        const SKresba titul = Najdi(stranka, QStringLiteral("Protokol o vrácení knih"));
        QCOMPARE(titul.obdelnik, (SObdelnik{4, 4, nW - 4, 3 * nLh - 4}));
        QCOMPARE(titul.pismo, pismoTitul);

        // Three bands at trunc(5.0, 6.3, 7.6, 8.9 lh); colons at the width of
        // "Datum vrácení XX" (16 heading characters of 10), values four body characters on.
        const QList<QStringList> pasy{{"Číslo vrácení", ":", "1"},
                                      {"Datum vrácení", ":", " 5. 3.2024"},
                                      {"Počet knih", ":", "2"}};
        const QList<int> hranice{115, 144, 174, 204};
        for (int i = 0; i < pasy.size(); ++i) {
            QCOMPARE(Texty(stranka, hranice.at(i)), pasy.at(i));
            const QList<int> x{4, 160, 160 + 4 * nA};
            for (int j = 0; j < 3; ++j) {
                const SKresba text = Najdi(stranka, pasy.at(i).at(j));
                // The colon reads the same in all three bands and the search goes by text alone,
                // so its rectangle is left out; that it is there is covered by the comparison of
                // the whole band above.
                if (j != 1) {
                    QCOMPARE(text.obdelnik,
                             (SObdelnik{x.at(j), hranice.at(i), nW - 4, hranice.at(i + 1)}));
                    QCOMPARE(text.nZarovnani, nLeva);
                    QCOMPARE(text.pismo, pismoNadpis);
                }
            }
        }
        QVERIFY(Texty(stranka, 204).isEmpty());

        // trunc(12.2 lh); page height - trunc(2.4 lh)
        QCOMPARE(Cary(stranka), Linky({280, nH - 55}, nW));
    }

    // Left edges are running sums of the truncated widths: 299 + 499 = 798, then 1097, 1596 and
    // 1795. Truncating the summed share instead, 40 % of 1999, would give 799. The last width
    // would end at 1994, but that cell runs on to the page edge.
    void sloupce_data() {
        QTest::addColumn<QString>("strNadpis");
        QTest::addColumn<int>("nLevy");
        QTest::addColumn<int>("nPravy");
        QTest::addColumn<QString>("strBunka");
        // 15, 25, 15, 25, 10 and 10 % of 1999, each truncated: 299, 499, 299, 499, 199, 199.
        // Every cell but the last stops one average character before the next column.
        QTest::newRow("kód knihy") << "Kód knihy" << 0 << 299 - nA << "A1";
        QTest::newRow("název") << "Název knihy" << 299 << 798 - nA << "Babička";
        QTest::newRow("kód klienta") << "Kód klienta" << 798 << 1097 - nA << "K001";
        QTest::newRow("jméno") << "Jméno klienta" << 1097 << 1596 - nA << "Novák Jan";
        QTest::newRow("půjčka") << "Půjčka" << 1596 << 1795 - nA << " 5. 1.2024";
        QTest::newRow("prodlení") << "Prodlení" << 1795 << nW << "---";
    }

    void sloupce() {
        QFETCH(QString, strNadpis);
        QFETCH(int, nLevy);
        QFETCH(int, nPravy);
        QFETCH(QString, strBunka);
        const SStranka stranka = Vytiskni(1).value(0);
        const SKresba nadpis = Najdi(stranka, strNadpis);
        QCOMPARE(nadpis.obdelnik, (SObdelnik{nLevy, 246, nW, nPrvniRadek})); // trunc(10.7 lh)
        QCOMPARE(nadpis.nZarovnani, nNahore);
        QCOMPARE(nadpis.pismo, pismoNadpis);
        const SKresba bunka = Najdi(stranka, strBunka);
        QCOMPARE(bunka.obdelnik, (SObdelnik{nLevy, nPrvniRadek, nPravy, nPrvniRadek + nLh}));
        QCOMPARE(bunka.nZarovnani, nNahore);
        QCOMPARE(bunka.pismo, pismoTelo);
    }

    // Each row carries its own client, as one return may hold books of several. Names are expected
    // surname first, and single-digit days and months padded with a blank.
    void radkyKlientu() {
        const SStranka stranka = Vytiskni(1).value(0);
        QCOMPARE(Texty(stranka, nPrvniRadek),
                 (QStringList{"A1", "Babička", "K001", "Novák Jan", " 5. 1.2024", "---"}));
        QCOMPARE(Texty(stranka, nPrvniRadek + nLh),
                 (QStringList{"A2", "Krakatit", "K002", "Malá Eva", "10. 1.2024", "10"}));
    }

    void paticka() {
        const SStranka stranka = Vytiskni(1).value(0);
        // A search without a match gives an empty text, so this asserts that a return has no
        // signature line, unlike the loan protocol.
        QVERIFY(Najdi(stranka, QStringLiteral("Podpis klienta:")).strText.isEmpty());
        const SKresba zpracovano =
            Najdi(stranka, QStringLiteral("Zpracováno programem TESMAR 2.0 dne 15. 3.2024"));
        QCOMPARE(zpracovano.obdelnik, (SObdelnik{0, nH - 2 * nLh, nW, nH}));
        QCOMPARE(zpracovano.pismo, pismoTitul);
        const SKresba strana = Najdi(stranka, QStringLiteral("strana 1 / 1"));
        // The page number starts 16 title characters of 12 before the right edge, at 1999 - 192 =
        // 1807, in the same band from 568 to 614 as the processing note.
        QCOMPARE(strana.obdelnik, (SObdelnik{nW - 16 * 12, nH - 2 * nLh, nW, nH}));
    }

    // From 31 January to 1 February is one day, while plain subtraction of the two date numbers
    // would give 70. The row without a limit passes -1 as the last day and expects the dash.
    void prodleni_data() {
        QTest::addColumn<qint32>("nDatumMax");
        QTest::addColumn<qint32>("nDatumVraceni");
        QTest::addColumn<bool>("bOmezovat");
        QTest::addColumn<QString>("strProdleni");
        // The counting rule is the return content's; here its number and its dash reach the
        // page.
        QTest::newRow("přes konec měsíce") << 20240131 << 20240201 << true << "1";
        QTest::newRow("bez omezení") << -1 << 20240201 << false << "---";
    }

    void prodleni() {
        QFETCH(qint32, nDatumMax);
        QFETCH(qint32, nDatumVraceni);
        QFETCH(bool, bOmezovat);
        QFETCH(QString, strProdleni);
        CDatabaze& db = m_pDatabaze->Db();
        const qint32 nCislo = ++m_nDalsiCislo;
        const qint32 nKniha = PridejKnihu(db, {.strKod = QStringLiteral("P%1").arg(nCislo)});
        ZapisVraceni(db, nCislo, nKniha, m_nNovak, nDatumVraceni, nDatumMax, 20240101, bOmezovat);
        QCOMPARE(Texty(Vytiskni(nCislo).value(0), nPrvniRadek).value(5), strProdleni);
    }

    // Splits 23 books into pages of 10, 10 and 3 and gathers the codes across them. The codes fall
    // from V99 to V77 as the identifiers rise, so sorting by code would give the reverse order.
    void strankovani() {
        const QList<SStranka> stranky = Vytiskni(3);
        QCOMPARE(stranky.size(), 3);
        QStringList kody;
        for (int i = 0; i < stranky.size(); ++i) {
            const SStranka& stranka = stranky.at(i);
            QVERIFY(!Najdi(stranka, QStringLiteral("Protokol o vrácení knih")).strText.isEmpty());
            QCOMPARE(Texty(stranka, 174), (QStringList{"Počet knih", ":", "23"}));
            QVERIFY(!Najdi(stranka, QStringLiteral("strana %1 / 3").arg(i + 1)).strText.isEmpty());
            // Ten rows fill a page: after them only four line heights remain.
            const int nRadku = i < 2 ? 10 : 3;
            for (int r = 0; r < nRadku; ++r) {
                const QStringList radek = Texty(stranka, nPrvniRadek + r * nLh);
                QCOMPARE(radek.size(), 6);
                kody.append(radek.first());
            }
            // The place just below the last row: 292 + 10 * 23 = 522 on a full page, 292 + 3 * 23
            // = 361 on the last one.
            QVERIFY(Texty(stranka, nPrvniRadek + nRadku * nLh).isEmpty());
        }
        QCOMPARE(kody, m_kodyVelke);
    }

    void chyby_data() {
        QTest::addColumn<QString>("strPoskozeni");
        QTest::addColumn<int>("nZprava");
        QTest::newRow("žádné vrácení") << "vraceni" << 116;
        QTest::newRow("chybí klient") << "klient" << 108;
        QTest::newRow("chybí kniha") << "kniha" << 108;
        QTest::newRow("chyba databáze") << "databaze" << 109;
    }

    void chyby() {
        QFETCH(QString, strPoskozeni);
        QFETCH(int, nZprava);
        CDatabaze& db = m_pDatabaze->Db();
        const qint32 nKlient = PridejKlienta(db, QStringLiteral("C-") + strPoskozeni,
                                             QStringLiteral("Eva"), QStringLiteral("Malá"));
        const qint32 nKniha = PridejKnihu(db, {.strKod = QStringLiteral("C-") + strPoskozeni});
        const qint32 nCislo = ++m_nDalsiCislo;
        // Without this step the number asked for has no books at all, which is the case that
        // expects message 116.
        if (strPoskozeni != QLatin1String("vraceni")) {
            ZapisVraceni(db, nCislo, nKniha, nKlient, 20240305, 20240401, 20240301, true);
        }
        QVERIFY(Poskod(db, strPoskozeni, nKlient, nKniha, QStringLiteral("LIDE")));

        CZaznamZprav zpravy;
        const QList<SStranka> stranky = Vytiskni(nCislo);
        // The repair comes before the checks on the result: a failed check leaves the function at
        // once and would hand the damaged database on to later data rows.
        QVERIFY(Oprav(db, strPoskozeni, QStringLiteral("LIDE")));
        QVERIFY(stranky.isEmpty());
        QCOMPARE(zpravy.Cisla(), QList<int>{nZprava});
        QCOMPARE(Tisk().Cislo(), -1);
    }
};

TESMAR_TEST(CTestTiskProtokoluVraceni)

#include "tst_TiskProtokoluVraceni.moc"
