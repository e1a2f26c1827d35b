/*
 * Checks the printed protocol of a loan on a recording page of 1999 by 621. initTestCase stores
 * three loans and builds the one printer that the cases share: the loan of a single book shows the
 * layout, the pair without a limit the dash, and the seventeen books the page breaks. The cases
 * print through Vytiskni, except strankyNezavisle, which drives the printer step by step to draw
 * pages out of order. The error cases work on a client, a book and a loan of their own.
 */
#include "PracovniDatabaze.h"
#include "ZaznamovePlatno.h"
#include "reports/PismaTisku.h"
#include "reports/TiskProtokoluVypujcky.h"
#include "support/Fixtura.h"
#include "support/Poskozeni.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QTest>
#include <memory>

namespace {

// The recorder's page: 1999 wide, so every column width is truncated on its own; 621 high,
// so that after seven rows exactly six line heights remain below them (23 each).
constexpr int nW = 1999;
constexpr int nH = 621;
constexpr int nLh = 23;
constexpr int nA = 9; // average character width of the body font

constexpr int nLeva = int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine;
constexpr int nNahore = int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextSingleLine;

} // namespace

class CTestTiskProtokoluVypujcky : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniDatabaze> m_pDatabaze;
    qint32 m_nKlient = -1;
    qint32 m_nJedna = -1;     // one book, last day of return 1 April 2024
    qint32 m_nBezLimitu = -1; // two books without a limit
    qint32 m_nVelka = -1;     // seventeen books
    QStringList m_kodyVelke;  // in ascending order of the book identifier

    // Declared after the database it is built on, so that implicit destruction, which runs in
    // reverse order, also takes the printer first, as cleanupTestCase does.
    std::unique_ptr<CTiskProtokoluVypujcky> m_pTisk;

    CTiskProtokoluVypujcky& Tisk() { return *m_pTisk; }

    // A failed print is expected to give an empty list. Callers therefore take the first page with
    // value(0), which then yields a blank page and a failed comparison instead of an index out of
    // range.
    QList<SStranka> Vytiskni(qint32 nCislo) { return VytiskniProtokol(Tisk(), nCislo, nW, nH); }

private Q_SLOTS:
    void initTestCase() {
        m_pDatabaze =
            std::make_unique<CPracovniDatabaze>(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        CDatabaze& db = m_pDatabaze->Db();
        m_nKlient = PridejKlienta(db, QStringLiteral("K001"), QStringLiteral("Jan"),
                                  QStringLiteral("Novák"));
        const qint32 nKniha = PridejKnihu(db, {.strKod = QStringLiteral("A1"),
                                               .strNazev = QStringLiteral("Babička"),
                                               .strAutor = QStringLiteral("Němcová")});
        m_nJedna = Pujc(db, m_nKlient, {nKniha}, 20240310, 20240401);
        const qint32 nDruha = PridejKnihu(db, {.strKod = QStringLiteral("B1")});
        const qint32 nTreti = PridejKnihu(db, {.strKod = QStringLiteral("B2")});
        // The later book is passed first, yet bezLimitu expects B1 above B2, by identifier. The -1
        // stands for no last day of return.
        m_nBezLimitu = Pujc(db, m_nKlient, {nTreti, nDruha}, 20240311, -1);

        // Codes that fall as the identifiers rise: the rows must follow the identifiers.
        QList<qint32> knihy;
        for (int i = 0; i < 17; ++i) {
            const QString strKod = QStringLiteral("V%1").arg(99 - i);
            // Prepending hands the loan its books in falling order of identifier, while the
            // expected codes are gathered in rising order, so rows printed in the order of lending
            // would fail.
            knihy.prepend(PridejKnihu(db, {.strKod = strKod}));
            m_kodyVelke.append(strKod);
        }
        m_nVelka = Pujc(db, m_nKlient, knihy, 20240312, 20240412);
        m_pTisk = std::make_unique<CTiskProtokoluVypujcky>(db);
    }

    void cleanupTestCase() {
        m_pTisk.reset();
        m_pDatabaze.reset();
    }

    void ramecATitul() {
        const SStranka stranka = Vytiskni(m_nJedna).value(0);
        const QList<SKresba> obdelniky = Druhu(stranka, SKresba::Obdelnik);
        QCOMPARE(obdelniky.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(obdelniky.at(i).obdelnik, (SObdelnik{i, i, nW - i, 3 * nLh - i}));
            QCOMPARE(obdelniky.at(i).pero, SPero{});
        }
        const SKresba titul = Najdi(stranka, QStringLiteral("Protokol o výpůjčce"));
        QCOMPARE(titul.obdelnik, (SObdelnik{4, 4, nW - 4, 3 * nLh - 4}));
        QCOMPARE(titul.pismo, pismoTitul);
        QCOMPARE(titul.nZarovnani, int(Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine));
    }

    // Qt Test calls a data function just before its test and after initTestCase, so m_nJedna
    // already holds the number of the stored loan. The last edge is 10.2 * 23 = 234.6, cut to 234.
    void popisky_data() {
        QTest::addColumn<QString>("strPopisek");
        QTest::addColumn<int>("nHorni");
        QTest::addColumn<int>("nDolni");
        QTest::addColumn<QString>("strHodnota");
        // Bands from trunc(5.0, 6.3, 7.6, 8.9, 10.2 line heights).
        QTest::newRow("číslo") << "Číslo výpůjčky" << 115 << 144 << QString::number(m_nJedna);
        QTest::newRow("klient") << "Klient" << 144 << 174 << "K001  (Novák Jan)";
        QTest::newRow("datum") << "Provedeno dne" << 174 << 204 << "10. 3.2024";
        QTest::newRow("počet") << "Počet knih" << 204 << 234 << "1";
    }

    // Picks the texts of a band by their top edge, not by content, since the colon recurs in each
    // band and the loan number may read the same as the book count. The three are then compared in
    // drawing order: label at 4, colon at 160, value at 196.
    void popisky() {
        QFETCH(QString, strPopisek);
        QFETCH(int, nHorni);
        QFETCH(int, nDolni);
        QFETCH(QString, strHodnota);
        const SStranka stranka = Vytiskni(m_nJedna).value(0);

        // The colons stand at the width of "Provedeno dne XX" (16 characters of 10), the
        // values four average body characters further.
        const QList<SKresba> pas = [&] {
            QList<SKresba> texty;
            for (const SKresba& kresba : Druhu(stranka, SKresba::Text)) {
                if (kresba.obdelnik.nHorni == nHorni) {
                    texty.append(kresba);
                }
            }
            return texty;
        }();
        QCOMPARE(pas.size(), 3);
        const QList<QPair<QString, int>> ocekavane{
            {strPopisek, 4}, {QStringLiteral(":"), 160}, {strHodnota, 160 + 4 * nA}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(pas.at(i).strText, ocekavane.at(i).first);
            QCOMPARE(pas.at(i).obdelnik,
                     (SObdelnik{ocekavane.at(i).second, nHorni, nW - 4, nDolni}));
            QCOMPARE(pas.at(i).pismo, pismoNadpis);
            QCOMPARE(pas.at(i).nZarovnani, nLeva);
        }
    }

    // Left edges add up the truncated widths: 299 + 799 = 1098 and 1098 + 599 = 1697. The last
    // cell also stops one character short, at 1697 + 299 - 9 = 1987, where the return protocol
    // runs to the page edge.
    void sloupce_data() {
        QTest::addColumn<QString>("strNadpis");
        QTest::addColumn<int>("nLevy");
        QTest::addColumn<int>("nSirka");
        QTest::addColumn<QString>("strBunka");
        // 15, 40, 30 and 15 % of 1999, each truncated: 299, 799, 599, 299.
        QTest::newRow("kód") << "Kód" << 0 << 299 << "A1";
        QTest::newRow("název") << "Název" << 299 << 799 << "Babička";
        QTest::newRow("autor") << "Autor" << 1098 << 599 << "Němcová";
        QTest::newRow("vrátit do") << "Vrátit do" << 1697 << 299 << " 1. 4.2024";
    }

    void sloupce() {
        QFETCH(QString, strNadpis);
        QFETCH(int, nLevy);
        QFETCH(int, nSirka);
        QFETCH(QString, strBunka);
        const SStranka stranka = Vytiskni(m_nJedna).value(0);

        const SKresba nadpis = Najdi(stranka, strNadpis);
        // The heading's rectangle runs to the page edge and from 276 down to 322, where the first
        // row begins; the line checked in linky, at 310, crosses its lower part.
        QCOMPARE(nadpis.obdelnik, (SObdelnik{nLevy, 12 * nLh, nW, 14 * nLh}));
        QCOMPARE(nadpis.pismo, pismoNadpis);
        QCOMPARE(nadpis.nZarovnani, nNahore);

        // The first row at 14 line heights, kept one average character off the next column.
        const SKresba bunka = Najdi(stranka, strBunka);
        QCOMPARE(bunka.obdelnik, (SObdelnik{nLevy, 14 * nLh, nLevy + nSirka - nA, 15 * nLh}));
        QCOMPARE(bunka.pismo, pismoTelo);
        QCOMPARE(bunka.nZarovnani, nNahore);
    }

    void linky() {
        const SStranka stranka = Vytiskni(m_nJedna).value(0);
        // Under the column headings at trunc(13.5 lh) = 310, over the footer at
        // 621 - trunc(2.4 lh) = 566.
        QCOMPARE(Cary(stranka), Linky({310, 566}, nW));
    }

    // The signature begins at 621 - 92 = 529, above the footer line at 566 and the processing note
    // at 575. A full page of rows ends at 483, which leaves two line heights free above the
    // signature.
    void paticka() {
        const SStranka stranka = Vytiskni(m_nJedna).value(0);
        const SKresba podpis = Najdi(stranka, QStringLiteral("Podpis klienta:"));
        QCOMPARE(podpis.obdelnik.nHorni, nH - 4 * nLh);
        QCOMPARE(podpis.obdelnik.nLevy, 0);
        QCOMPARE(podpis.pismo, pismoNadpis);

        const SKresba zpracovano =
            Najdi(stranka, QStringLiteral("Zpracováno programem TESMAR 2.0 dne 15. 3.2024"));
        QCOMPARE(zpracovano.obdelnik, (SObdelnik{0, nH - 2 * nLh, nW, nH}));
        QCOMPARE(zpracovano.pismo, pismoTitul);
        QCOMPARE(zpracovano.nZarovnani, nNahore);

        // Right-aligned from the width of "strana XXX / XXX" (16 title characters of 12).
        const SKresba strana = Najdi(stranka, QStringLiteral("strana 1 / 1"));
        QCOMPARE(strana.obdelnik, (SObdelnik{nW - 16 * 12, nH - 2 * nLh, nW, nH}));
        QCOMPARE(strana.nZarovnani, int(Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine));
    }

    // Both books are created with a code only, so the name and author expected here are the texts
    // that the fixture fills in.
    void bezLimitu() {
        const SStranka stranka = Vytiskni(m_nBezLimitu).value(0);
        QCOMPARE(Texty(stranka, 14 * nLh), (QStringList{"B1", "Název", "Autor", "---"}));
        QCOMPARE(Texty(stranka, 15 * nLh), (QStringList{"B2", "Název", "Autor", "---"}));
    }

    void strankovani() {
        const QList<SStranka> stranky = Vytiskni(m_nVelka);
        QCOMPARE(stranky.size(), 3);
        QStringList kody;
        for (int i = 0; i < stranky.size(); ++i) {
            const SStranka& stranka = stranky.at(i);
            // Each page repeats the whole header with the same values, and the footer.
            QVERIFY(!Najdi(stranka, QStringLiteral("Protokol o výpůjčce")).strText.isEmpty());
            QCOMPARE(Texty(stranka, 204), (QStringList{"Počet knih", ":", "17"}));
            QVERIFY(!Najdi(stranka, QStringLiteral("Podpis klienta:")).strText.isEmpty());
            QVERIFY(!Najdi(stranka, QStringLiteral("strana %1 / 3").arg(i + 1)).strText.isEmpty());
            // Seven rows fill a page: after them only six line heights remain.
            const int nRadku = i < 2 ? 7 : 3;
            for (int r = 0; r < nRadku; ++r) {
                const QStringList radek = Texty(stranka, (14 + r) * nLh);
                QCOMPARE(radek.size(), 4);
                kody.append(radek.first());
            }
            // No row may follow the expected ones: the place checked is 322 + 7 * 23 = 483 on a
            // full page and 322 + 3 * 23 = 391 on the last.
            QVERIFY(Texty(stranka, (14 + nRadku) * nLh).isEmpty());
        }
        QCOMPARE(kody, m_kodyVelke);
    }

    // A preview draws pages in any order, any number of times.
    void strankyNezavisle() {
        // The printing sequence by hand: reset, set the number, start, then prepare and draw each
        // page as a pair, and end the print last.
        Tisk().Reset();
        Tisk().NastavCislo(m_nVelka);
        CZaznamovePlatno platno(nW, nH);
        QVERIFY(Tisk().ZacniTisk(platno));
        Tisk().PripravStranku(3);
        Tisk().KresliStranku();
        Tisk().PripravStranku(1);
        Tisk().KresliStranku();
        // Dropping what was drawn so far leaves just the second drawing of page 3, so texts from
        // page 1 or from the first pass cannot satisfy the checks.
        platno.m_kresby.clear();
        Tisk().PripravStranku(3);
        Tisk().KresliStranku();
        // Two full pages hold 14 rows, so page 3 must open with index 14, code V85; a row position
        // carried over from page 1 would show another code.
        QCOMPARE(Texty(platno.m_kresby, 14 * nLh).value(0), m_kodyVelke.at(14));
        QVERIFY(!Najdi(platno.m_kresby, QStringLiteral("strana 3 / 3")).strText.isEmpty());
        Tisk().UkonciTisk();
    }

    void chyby_data() {
        QTest::addColumn<QString>("strPoskozeni");
        QTest::addColumn<int>("nZprava");
        QTest::newRow("žádná výpůjčka") << "vypujcka" << 107;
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
        qint32 nCislo = Pujc(db, nKlient, {nKniha}, 20240301, -1);
        // The loan itself is stored, but the number asked for lies 1000 above it, so no loan is
        // found and message 107 is due.
        if (strPoskozeni == QLatin1String("vypujcka")) {
            nCislo += 1000;
        }
        QVERIFY(Poskod(db, strPoskozeni, nKlient, nKniha, QStringLiteral("KNIHY")));

        CZaznamZprav zpravy;
        const QList<SStranka> stranky = Vytiskni(nCislo);
        QVERIFY(Oprav(db, strPoskozeni, QStringLiteral("KNIHY")));
        QVERIFY(stranky.isEmpty());
        // The whole list is compared, so a second message about the same failure would fail the
        // case too.
        QCOMPARE(zpravy.Cisla(), QList<int>{nZprava});
        QCOMPARE(Tisk().Cislo(), -1);
    }
};

// A Q_OBJECT class defined in a source file needs the output of moc included there, below the
// complete class.
TESMAR_TEST(CTestTiskProtokoluVypujcky)

#include "tst_TiskProtokoluVypujcky.moc"
