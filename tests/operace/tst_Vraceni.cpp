/*
 * Tests the lookup of a book for return and the return itself by message number, by the structures
 * filled and by what the tables hold afterwards. HledejKnihuKVraceni turns a code and a date into
 * an SKnihaKVraceni, Radek copies that into an SVracenaKniha, and VratKnihy writes a list of those
 * under one number. The refusal tests compare a Snimek taken before the call with one taken after
 * it. Radek needs a lookup that succeeds, so a test prepares its rows first and only then deletes
 * data, blocks writes or returns a book elsewhere.
 */
#include "data/Databaze.h"
#include "operace/VraceniKnih.h"
#include "support/Fixtura.h"
#include "support/Poskozeni.h"
#include "support/PracovniSlozka.h"
#include "support/StavDatabaze.h"
#include "support/TestMain.h"

#include <QTest>
#include <memory>

// Two clients: K1 has B1 and B2 from loan 1 (1.2.2005, return by 1.3.2005), K2 has B3 from
// loan 2 (10.2.2005, no limit). B4 is in the library.
class CTestVraceni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup around each data row as well, so damage done by one row does
    // not reach the next.
    void init();
    void cleanup();

    // A slot named with _data feeds the slot of the same name without it; the pair is matched by
    // name alone, so both must be renamed together.
    void hledani_data();
    void hledani();
    void prodleni_data();
    void prodleni();
    void vraceni_knih_ruznych_klientu_jednim_cislem();
    void bez_knih();
    void chyba_databaze_vraci_vse_data();
    void chyba_databaze_vraci_vse();
    void chybejici_vypujcka_vraci_vse();
    void vracena_mezitim_vraci_vse();

private:
    // Valid only between init and cleanup, because outside them m_pSlozka is null.
    CDatabaze& Db() { return m_pSlozka->Db(); }
    // Reads the number the next return will get; a successful return uses it and moves it up by
    // one.
    qint32 Citac() { return Cislo(Db(), QStringLiteral("SELECT ID_VRACENI_FIRSTFREE FROM IDS")); }
    // The row of the list for a book looked up as the returns page looks it up.
    SVracenaKniha Radek(const QString& strKod, const QDate& datum);
    // What each kind of fault takes away: the book's category, client or loan row, the book
    // itself (discarded), or a whole table (its name in capitals).
    void Poskod(const QString& strPoskozeni);

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    // Book identifiers under the codes in capitals. Reading an unknown code with [] would quietly
    // add it with identifier 0.
    QMap<QString, qint32> m_knihy;
    qint32 m_nK1 = -1;
    qint32 m_nK2 = -1;
    qint32 m_nKategorie = -1;
};

// The order matters: the books need the category's identifier, and the loans need the identifiers
// of both clients and books. One test object serves all the tests, so the map from the previous
// run is cleared before it is filled again.
void CTestVraceni::init() {
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    CDatabaze& db = Db();
    m_nKategorie = PridejKategorii(db, QStringLiteral("Naučná"));
    m_nK1 = PridejKlienta(db, QStringLiteral("K1"), QStringLiteral("Jan"), QStringLiteral("Novák"));
    m_nK2 =
        PridejKlienta(db, QStringLiteral("K2"), QStringLiteral("Eva"), QStringLiteral("Dvořáková"));
    m_knihy.clear();
    for (const char* szKod : {"B1", "B2", "B3", "B4"}) {
        const QString strKod = QLatin1String(szKod);
        m_knihy[strKod] = PridejKnihu(
            db, {.strKod = strKod, .strNazev = "Titul " + strKod, .nKategorie = m_nKategorie});
    }
    // Dates are whole numbers built as year, month, day, so 20050201 is 1.2.2005; -1 as the last
    // value means no limit.
    Pujc(db, m_nK1, {m_knihy["B1"], m_knihy["B2"]}, 20050201, 20050301);
    Pujc(db, m_nK2, {m_knihy["B3"]}, 20050210, -1);
}

void CTestVraceni::cleanup() {
    m_pSlozka.reset();
}

// Stops the program when the lookup refuses, because QCOMPARE leaves by a plain return and cannot
// stand in a function that returns a value.
SVracenaKniha CTestVraceni::Radek(const QString& strKod, const QDate& datum) {
    SKnihaKVraceni nalez;
    if (HledejKnihuKVraceni(Db(), strKod, datum, nalez) != 0) {
        qFatal("lookup of %s failed", qPrintable(strKod));
    }
    // The values are matched by position: three identifiers, then the return, limit and loan
    // dates, then the switch. Swapped neighbours of the same type would still compile.
    return {nalez.kniha.nIdKnihy, nalez.kniha.nIdKlienta, nalez.kniha.nIdVypujcky,
            nalez.nDatumVraceni,  nalez.nDatumMax,        nalez.nDatumPujcky,
            nalez.bOmezovat};
}

// Lower-case words choose a prepared fault and an empty text does nothing. Any other text is taken
// for a table name, so a new kind of fault needs its branch before the last one.
void CTestVraceni::Poskod(const QString& strPoskozeni) {
    CDatabaze& db = Db();
    // Works on B4 whatever code the data row looks up, so a row using this fault has to ask for
    // B4.
    if (strPoskozeni == QLatin1String("vyrazena")) {
        db.Proved(
            QStringLiteral("UPDATE KNIHY SET VYRAZENO = TRUE, DATUM_VYRAZENI = 20050301 WHERE "
                           "KOD = 'B4'"));
    } else if (strPoskozeni == QLatin1String("kategorie")) {
        db.Proved(QStringLiteral("DELETE FROM KATEGORIE"));
    } else if (strPoskozeni == QLatin1String("klient")) {
        // The leading :: calls the support function; without it the member of the same name would
        // be found instead.
        QVERIFY(::Poskod(db, strPoskozeni, m_nK1, -1, {}));
    } else if (strPoskozeni == QLatin1String("vypujcka")) {
        // Only the loan row goes; the row of B1 still names that loan, which is what the lookup
        // stumbles over.
        db.Proved(QStringLiteral("DELETE FROM VYPUJCKY WHERE ID_KNIHY_VYPUJCKY = ?"),
                  {m_knihy["B1"]});
    } else if (!strPoskozeni.isEmpty()) {
        QVERIFY(::Poskod(db, QStringLiteral("databaze"), -1, -1, strPoskozeni));
    }
}

// The rows without a date show the order of the checks. An unknown book (70) and a missing
// category (71) win over the missing date (73), while the missing date wins over a missing client.
// nPrijate is therefore -1 for a refusal up to the date check and 20050310 for a later one.
void CTestVraceni::hledani_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<QDate>("datum"); // invalid: the field held no valid date
    QTest::addColumn<QString>("strPoskozeni");
    QTest::addColumn<int>("nZprava");
    QTest::addColumn<QString>("strKlient");
    QTest::addColumn<qint32>("nDatumPujcky");
    QTest::addColumn<qint32>("nPrijate"); // the return date accepted

    const QDate dnes(2005, 3, 10);
    QTest::newRow("vypůjčená") << "B2" << dnes << "" << 0 << "K1  (Novák Jan)" << 20050201
                               << 20050310;
    QTest::newRow("kód jinými písmeny")
        << "b3" << dnes << "" << 0 << "K2  (Dvořáková Eva)" << 20050210 << 20050310;
    // A book that is not lent is no refusal here: the message is 0, with an empty client and -1 as
    // the loan date.
    QTest::newRow("v knihovně") << "B4" << dnes << "" << 0 << "" << -1 << 20050310;
    QTest::newRow("neznámá") << "B9" << dnes << "" << 70 << "" << -1 << -1;
    QTest::newRow("vyřazená") << "B4" << dnes << "vyrazena" << 70 << "" << -1 << -1;
    QTest::newRow("neznámá, bez data") << "B9" << QDate() << "" << 70 << "" << -1 << -1;
    QTest::newRow("bez data") << "B1" << QDate() << "" << 73 << "" << -1 << -1;
    QTest::newRow("chybí kategorie") << "B1" << dnes << "kategorie" << 71 << "" << -1 << -1;
    QTest::newRow("chybí kategorie, bez data")
        << "B1" << QDate() << "kategorie" << 71 << "" << -1 << -1;
    QTest::newRow("chybí klient") << "B1" << dnes << "klient" << 71 << "" << -1 << 20050310;
    QTest::newRow("chybí klient, bez data") << "B1" << QDate() << "klient" << 73 << "" << -1 << -1;
    QTest::newRow("chybí výpůjčka") << "B1" << dnes << "vypujcka" << 71 << "" << -1 << 20050310;
    QTest::newRow("chyba databáze u knihy") << "B1" << dnes << "KNIHY" << 72 << "" << -1 << -1;
    // The loan is read after the date was accepted, so this failure gives the same 72 as the row
    // above but keeps 20050310.
    QTest::newRow("chyba databáze u výpůjčky")
        << "B1" << dnes << "VYPUJCKY" << 72 << "" << -1 << 20050310;
}

// The refusals come in their order; the return date counts as accepted once its check passed,
// even when a later step refuses.
void CTestVraceni::hledani() {
    QFETCH(QString, strKod);
    QFETCH(QDate, datum);
    QFETCH(QString, strPoskozeni);
    QFETCH(int, nZprava);
    QFETCH(QString, strKlient);
    QFETCH(qint32, nDatumPujcky);
    QFETCH(qint32, nPrijate);

    Poskod(strPoskozeni);
    SKnihaKVraceni nalez;
    QCOMPARE(HledejKnihuKVraceni(Db(), strKod, datum, nalez), nZprava);
    // These three are compared before the early return below because they are defined for refused
    // lookups too.
    QCOMPARE(nalez.nDatumVraceni, nPrijate);
    QCOMPARE(nalez.strKlient, strKlient);
    QCOMPARE(nalez.nDatumPujcky, nDatumPujcky);
    // A refusal must leave the book part as it was constructed, so that a caller cannot take a
    // half-filled book for a found one.
    if (nZprava != 0) {
        QCOMPARE(nalez.kniha.nIdKnihy, -1);
        QVERIFY(nalez.kniha.strNazev.isEmpty());
        return;
    }
    // The map keys and the titles use capitals, so the row that asks for "b3" is compared with B3.
    const QString strUlozeny = strKod.toUpper();
    QCOMPARE(nalez.kniha.nIdKnihy, m_knihy[strUlozeny]);
    QCOMPARE(nalez.kniha.strNazev, "Titul " + strUlozeny);
    QCOMPARE(nalez.kniha.strKategorie, QStringLiteral("Naučná"));
    QCOMPARE(nalez.kniha.nIdKategorie, m_nKategorie);
    // Comparing two truth values checks both directions: a lent book must have a client and a
    // loan, and B4 must have neither.
    QCOMPARE(nalez.kniha.nIdKlienta == -1, strKlient.isEmpty());
    QCOMPARE(nalez.kniha.nIdVypujcky == -1, strKlient.isEmpty());
}

// The delay is counted in calendar days from the limit 1.3.2005. For 2.4.2005 that is 30 days to
// 31.3. and 2 more, so 32, where subtracting the date numbers would give 101. On the limit or
// before it the result is 0, not a negative number.
void CTestVraceni::prodleni_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<int>("nProdleni");

    QTest::newRow("9 dní po termínu") << "B1" << QDate(2005, 3, 10) << 9;
    QTest::newRow("přes konec měsíce") << "B1" << QDate(2005, 4, 2) << 32;
    QTest::newRow("v den termínu") << "B1" << QDate(2005, 3, 1) << 0;
    QTest::newRow("před termínem") << "B1" << QDate(2005, 2, 20) << 0;
    QTest::newRow("bez omezení") << "B3" << QDate(2006, 3, 10) << 0;
}

void CTestVraceni::prodleni() {
    QFETCH(QString, strKod);
    QFETCH(QDate, datum);
    QFETCH(int, nProdleni);

    SKnihaKVraceni nalez;
    QCOMPARE(HledejKnihuKVraceni(Db(), strKod, datum, nalez), 0);
    QCOMPARE(nalez.nProdleni, nProdleni);
    // Only B1 is expected to have a limit here, so a row for B2, which has one too, would need
    // both conditions widened.
    QCOMPARE(nalez.bOmezovat, strKod == QLatin1String("B1"));
    QCOMPARE(nalez.nDatumMax, strKod == QLatin1String("B1") ? 20050301 : -1);
}

// B1 (K1, overdue), B3 (K2, no limit) and B2 (K1): one return number, the rows in the order
// given, each with its own client and loan dates; the loans closed, the books back.
void CTestVraceni::vraceni_knih_ruznych_klientu_jednim_cislem() {
    const QDate dnes(2005, 3, 10);
    // B3 stands between the two books of K1, so rows grouped by client or sorted by book would not
    // match the expected order.
    const QList<SVracenaKniha> knihy{Radek("B1", dnes), Radek("B3", dnes), Radek("B2", dnes)};
    const qint32 nCitac = Citac();
    // -7 differs from the counter and from the -1 used for "none", so the tests can tell whether
    // the number was written.
    qint32 nCislo = -7;
    QCOMPARE(VratKnihy(Db(), knihy, nCislo), 0);
    QCOMPARE(nCislo, nCitac);
    QCOMPARE(Citac(), nCitac + 1);
    const QList<QVariantList> ocekavane{
        {nCitac, m_knihy["B1"], m_nK1, 20050310, 20050301, 20050201, 1},
        {nCitac, m_knihy["B3"], m_nK2, 20050310, -1, 20050210, 0},
        {nCitac, m_knihy["B2"], m_nK1, 20050310, 20050301, 20050201, 1},
    };
    // The three rows share one return number, so only the row key of the database dialect can show
    // the order in which they were inserted.
    QCOMPARE(Dotaz(Db(), QStringLiteral("SELECT ID_VRACENI_VRACENI, ID_KNIHY_VRACENI, "
                                        "ID_LIDE_VRACENI, DATUM_VRACENI, DATUM_VRACENI_MAX, "
                                        "DATUM_PUJCKY, OMEZOVAT FROM VRACENI ORDER BY %1")
                             .arg(Db().Dialekt().KlicRadku())),
             ocekavane);
    // No sorting is needed because the three expected rows are equal.
    QCOMPARE(Dotaz(Db(), QStringLiteral("SELECT VRACENO, DATUM_VRACENI FROM VYPUJCKY")),
             (QList<QVariantList>{{1, 20050310}, {1, 20050310}, {1, 20050310}}));
    // Looks for a book with any trace of a loan left; the flag, the client and the loan must all
    // be reset, so no row may come back.
    QCOMPARE(Dotaz(Db(), QStringLiteral("SELECT * FROM KNIHY WHERE VYPUJCENO OR ID_LIDE_KNIHY "
                                        "<> -1 OR ID_VYPUJCKY_KNIHY <> -1")),
             QList<QVariantList>());
}

// An empty list is refused with 78 before a number is used up: the counter belongs to the
// snapshot, and nCislo keeps its -7.
void CTestVraceni::bez_knih() {
    const QStringList pred = Snimek(Db());
    qint32 nCislo = -7;
    QCOMPARE(VratKnihy(Db(), {}, nCislo), 78);
    QCOMPARE(nCislo, -7);
    QCOMPARE(Snimek(Db()), pred);
}

// Each row blocks one of the four tables a return writes to, so the rollback is tried from
// different depths of the work.
void CTestVraceni::chyba_databaze_vraci_vse_data() {
    QTest::addColumn<QString>("strTabulka");
    QTest::addColumn<QString>("strUdalost");

    QTest::newRow("počítadlo") << "IDS"
                               << "UPDATE";
    QTest::newRow("první výpůjčka") << "VYPUJCKY"
                                    << "UPDATE";
    QTest::newRow("první kniha, po výpůjčce") << "KNIHY"
                                              << "UPDATE";
    QTest::newRow("první vrácení, po knize") << "VRACENI"
                                             << "INSERT";
}

// The failure comes after some rows were written; all of them go, and once the cause is gone
// the same return number is given.
void CTestVraceni::chyba_databaze_vraci_vse() {
    QFETCH(QString, strTabulka);
    QFETCH(QString, strUdalost);

    const QDate datum(2005, 3, 8);
    const QList<SVracenaKniha> knihy{Radek("B1", datum), Radek("B2", datum), Radek("B3", datum)};
    const qint32 nCitac = Citac();
    const QStringList pred = Snimek(Db());
    ZakazZapis(Db(), strTabulka, strUdalost);
    qint32 nCislo = -7;
    QCOMPARE(VratKnihy(Db(), knihy, nCislo), 72);
    QCOMPARE(Snimek(Db()), pred);
    QCOMPARE(nCislo, -7);
    // A transaction left open would still be there when the same list is returned again below.
    QVERIFY(!Db().JeTransakce());

    PovolZapis(Db(), strTabulka, strUdalost);
    QCOMPARE(VratKnihy(Db(), knihy, nCislo), 0);
    QCOMPARE(nCislo, nCitac);
    QCOMPARE(Cislo(Db(), QStringLiteral("SELECT COUNT(*) FROM VRACENI WHERE ID_VRACENI_VRACENI = "
                                        "%1 AND DATUM_VRACENI = 20050308")
                             .arg(nCitac)),
             3);
}

// A loan row gone since the lookup is a failure of the whole return, after the first book was
// written already.
void CTestVraceni::chybejici_vypujcka_vraci_vse() {
    const QDate dnes(2005, 3, 10);
    // Both rows are prepared while the loan of B2 exists; after the deletion the lookup would
    // refuse with 71 and Radek would stop the program.
    const QList<SVracenaKniha> knihy{Radek("B1", dnes), Radek("B2", dnes)};
    Db().Proved(QStringLiteral("DELETE FROM VYPUJCKY WHERE ID_KNIHY_VYPUJCKY = ?"),
                {m_knihy["B2"]});
    // Taken after the deletion, so that only what VratKnihy does can make a difference.
    const QStringList pred = Snimek(Db());
    qint32 nCislo = -7;
    QCOMPARE(VratKnihy(Db(), knihy, nCislo), 72);
    QCOMPARE(Snimek(Db()), pred);
    QVERIFY(!Db().JeTransakce());
}

// A book another desk took back since it was prepared gives the page's message for a book not
// lent; nothing of this return is kept, the book returned before it in the list included.
void CTestVraceni::vracena_mezitim_vraci_vse() {
    const QDate dnes(2005, 3, 10);
    // Both rows describe their books as lent, and the row of B2 is out of date after the next
    // return.
    const QList<SVracenaKniha> knihy{Radek("B1", dnes), Radek("B2", dnes)};
    qint32 nJinde = -1;
    QCOMPARE(VratKnihy(Db(), {Radek("B2", dnes)}, nJinde), 0);
    const qint32 nCitac = Citac();
    const QStringList pred = Snimek(Db());
    qint32 nCislo = -7;
    // A loan already closed gives 75, whereas a loan row that is gone gives 72 in the test above.
    QCOMPARE(VratKnihy(Db(), knihy, nCislo), 75);
    QCOMPARE(nCislo, -7);
    QCOMPARE(Snimek(Db()), pred);
    QCOMPARE(Citac(), nCitac);
    QVERIFY(!Db().JeTransakce());
}

// The class with Q_OBJECT is declared in this source file, so its moc file has to be included
// after it.
TESMAR_TEST(CTestVraceni)
#include "tst_Vraceni.moc"
