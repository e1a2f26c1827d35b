/*
 * Checks the renewal of a loan: a book is looked up by its code, and the last day of the open loan
 * found is moved to a new date. NajdiVypujcku hands over the loan with its identifiers;
 * ProdluzVypujcku takes it back with the date, and both answer with a message number, 0 for
 * success. The database may change between the two calls, and one test makes it do so. A new
 * database is built in init before each test and each data row, so a test need not repair what it
 * damages.
 */
#include "data/Databaze.h"
#include "operace/ObsahVypujcky.h"
#include "operace/ProdlouzeniVypujcky.h"
#include "support/Fixtura.h"
#include "support/Poskozeni.h"
#include "support/PracovniSlozka.h"
#include "support/StavDatabaze.h"
#include "support/TestMain.h"

#include <QTest>
#include <memory>

// K1 has B1 and B2 from loan 1 (1.2.2005, return by 1.3.2005), K2 has B3 from loan 2
// (10.2.2005, no limit); B4 is in the library, B5 is discarded. B1 was lent once before, to
// K2, and returned.
class CTestProdlouzeni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void najdi_data();
    void najdi();
    void prodlouzi_prave_jednu_vypujcku();
    void odmitnuti_data();
    void odmitnuti();
    void chyba_databaze_nic_nezmeni();
    void protokol_ukaze_nove_datum();

private:
    CDatabaze& Db() { return m_pSlozka->Db(); }
    SVypujckaKnihy Najdi(const QString& strKod);

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    // Loan 1, by which K1 has both B1 and B2.
    qint32 m_nPujcka1 = -1;
    qint32 m_nK1 = -1;
    // Identifiers of the books by their codes, B1 to B5.
    QMap<QString, qint32> m_knihy;
};

void CTestProdlouzeni::init() {
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    CDatabaze& db = Db();
    const qint32 nKategorie = PridejKategorii(db, QStringLiteral("Naučná"));
    m_nK1 = PridejKlienta(db, QStringLiteral("K1"), QStringLiteral("Jan"), QStringLiteral("Novák"));
    const qint32 nK2 =
        PridejKlienta(db, QStringLiteral("K2"), QStringLiteral("Eva"), QStringLiteral("Dvořáková"));
    // The test object lives on while init runs again, so the identifiers from the previous
    // database are dropped.
    m_knihy.clear();
    for (const char* szKod : {"B1", "B2", "B3", "B4", "B5"}) {
        const QString strKod = QLatin1String(szKod);
        m_knihy[strKod] = PridejKnihu(
            db, {.strKod = strKod, .strNazev = "Titul " + strKod, .nKategorie = nKategorie});
    }
    // The old loan of B1 is made first and alone, because the two updates below have no WHERE and
    // would mark the later loans returned as well.
    Pujc(db, nK2, {m_knihy["B1"]}, 20050101, 20050110);
    db.Proved(QStringLiteral("UPDATE VYPUJCKY SET VRACENO = TRUE, DATUM_VRACENI = 20050108"));
    // The book row repeats who has the book and under which loan, so these columns are reset
    // together with the flag.
    db.Proved(QStringLiteral("UPDATE KNIHY SET VYPUJCENO = FALSE, ID_LIDE_KNIHY = -1, "
                             "ID_VYPUJCKY_KNIHY = -1"));
    // One loan with two books makes two rows in VYPUJCKY with the same loan identifier; a single
    // row is found only by loan and book together.
    m_nPujcka1 = Pujc(db, m_nK1, {m_knihy["B1"], m_knihy["B2"]}, 20050201, 20050301);
    Pujc(db, nK2, {m_knihy["B3"]}, 20050210, -1);
    db.Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = TRUE, DATUM_VYRAZENI = 20050301 "
                             "WHERE KOD = 'B5'"));
}

void CTestProdlouzeni::cleanup() {
    m_pSlozka.reset();
}

SVypujckaKnihy CTestProdlouzeni::Najdi(const QString& strKod) {
    SVypujckaKnihy vypujcka;
    if (NajdiVypujcku(Db(), strKod, vypujcka) != 0) {
        // QCOMPARE cannot be used in a function that returns a value, and without the loan the
        // test has nothing to work with, so the whole run is stopped.
        qFatal("no loan of %s to renew", qPrintable(strKod));
    }
    return vypujcka;
}

void CTestProdlouzeni::najdi_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<QString>("strPoskozeni"); // as in Poskod, on the client K1 and the book B2
    QTest::addColumn<int>("nZprava");
    QTest::addColumn<QString>("strKlient");
    QTest::addColumn<QString>("strVratitDo"); // the loan's limit; "-" without one

    // B1 has two loan rows. The one expected is the open one, due on 1 March, and not the returned
    // one that was due on 10 January.
    QTest::newRow("vypůjčená") << "B1"
                               << "" << 0 << "K1  (Novák Jan)"
                               << "20050301";
    QTest::newRow("bez omezení, jinými písmeny") << "b3"
                                                 << "" << 0 << "K2  (Dvořáková Eva)"
                                                 << "-";
    // A missing client does not refuse the lookup: the answer is still 0 and just the name is
    // empty.
    QTest::newRow("klient chybí") << "B1"
                                  << "klient" << 0 << ""
                                  << "20050301";
    // 70 is the answer for a code that is unknown and, in the next row, for a book that is
    // discarded.
    QTest::newRow("neznámá") << "X9"
                             << "" << 70 << ""
                             << "";
    QTest::newRow("vyřazená") << "B5"
                              << "" << 70 << ""
                              << "";
    QTest::newRow("v knihovně") << "B4"
                                << "" << 201 << ""
                                << "";
    // The book row says lent, but its loan row is gone. This gives 204, the same as a database
    // failure, and not the 201 of a book in the library.
    QTest::newRow("vypůjčená bez výpůjčky") << "B2"
                                            << "vypujcka" << 204 << ""
                                            << "";
    QTest::newRow("chyba databáze") << "B1"
                                    << "databaze" << 204 << ""
                                    << "";
}

void CTestProdlouzeni::najdi() {
    QFETCH(QString, strKod);
    QFETCH(QString, strPoskozeni);
    QFETCH(int, nZprava);
    QFETCH(QString, strKlient);
    QFETCH(QString, strVratitDo);

    if (strPoskozeni == QLatin1String("vypujcka")) {
        // Only the loan row of B2 goes. B1 of the same loan and the lent mark in KNIHY stay, which
        // makes the two tables disagree.
        Db().Proved(QStringLiteral("DELETE FROM VYPUJCKY WHERE ID_KNIHY_VYPUJCKY = ?"),
                    {m_knihy["B2"]});
    } else {
        QVERIFY(Poskod(Db(), strPoskozeni, m_nK1, -1, QStringLiteral("VYPUJCKY")));
    }
    SVypujckaKnihy vypujcka;
    QCOMPARE(NajdiVypujcku(Db(), strKod, vypujcka), nZprava);
    if (nZprava != 0) {
        // A refused lookup hands over no identifiers, so there is nothing a later renewal could
        // use by mistake.
        QCOMPARE(vypujcka.nIdKnihy, -1);
        QCOMPARE(vypujcka.nIdVypujcky, -1);
        QVERIFY(vypujcka.strNazev.isEmpty());
        return;
    }
    // The codes are stored in capitals: b3 is asked for and B3 must come back.
    const QString strUlozeny = strKod.toUpper();
    QCOMPARE(vypujcka.nIdKnihy, m_knihy[strUlozeny]);
    QCOMPARE(vypujcka.strKod, strUlozeny);
    QCOMPARE(vypujcka.strNazev, "Titul " + strUlozeny);
    QCOMPARE(vypujcka.strKlient, strKlient);
    QCOMPARE(vypujcka.bOmezovat, strVratitDo != QLatin1String("-"));
    // The text 20050301 is compared as the number 20050301; a dash means no limit, with the flag
    // false and the date -1.
    QCOMPARE(vypujcka.nDatumMax, vypujcka.bOmezovat ? strVratitDo.toInt() : -1);
    // The rows that get this far ask for B1 or B3, so two loan dates are enough.
    QCOMPARE(vypujcka.nDatumPujcky, strUlozeny == QLatin1String("B1") ? 20050201 : 20050210);
    if (strUlozeny == QLatin1String("B1")) {
        QCOMPARE(vypujcka.nIdVypujcky, m_nPujcka1);
    }
}

// Only the open loan row of the book changes, and only its limit; the old returned loan of
// the same book, the other book of the same loan and every other table stay.
void CTestProdlouzeni::prodlouzi_prave_jednu_vypujcku() {
    const QStringList pred = Snimek(Db());
    QCOMPARE(ProdluzVypujcku(Db(), Najdi("B1"), QDate(2005, 3, 20)), 0);

    QStringList ocekavany = pred;
    // The row as Snimek writes it: the loan, the client, the book, 0 for not returned, the loan
    // date, 1 for limited, the limit and -1 for no day of return.
    const QString strRadek = QStringLiteral("VYPUJCKY: %1|%2|%3|0|20050201|1|20050301|-1")
                                 .arg(m_nPujcka1)
                                 .arg(m_nK1)
                                 .arg(m_knihy["B1"]);
    const qsizetype nIndex = ocekavany.indexOf(strRadek);
    // indexOf gives -1 when the text is not found, which must not be used as an index below; the
    // message shows the row that was looked for.
    QVERIFY2(nIndex >= 0, qPrintable(strRadek));
    // replace changes the string it is called on, and strRadek is const, so a copy is used. Just
    // 20050301 turns into 20050320; the other lines of the snapshot are expected as they were.
    ocekavany[nIndex] =
        QString(strRadek).replace(QStringLiteral("|1|20050301|"), QStringLiteral("|1|20050320|"));
    QCOMPARE(Snimek(Db()), ocekavany);
    // A transaction left open would take in the next operation on the same database.
    QVERIFY(!Db().JeTransakce());

    // A loan without a limit gets one.
    QCOMPARE(ProdluzVypujcku(Db(), Najdi("B3"), QDate(2005, 4, 1)), 0);
    // The flag has to be switched on along with the date: OMEZOVAT goes from 0 to 1 and DATUM_MAX
    // from -1 to 20050401.
    QCOMPARE(Dotaz(Db(), QStringLiteral("SELECT OMEZOVAT, DATUM_MAX FROM VYPUJCKY WHERE "
                                        "ID_KNIHY_VYPUJCKY = %1")
                             .arg(m_knihy["B3"])),
             (QList<QVariantList>{{1, 20050401}}));
}

void CTestProdlouzeni::odmitnuti_data() {
    QTest::addColumn<QDate>("datum"); // invalid: the field held no valid date
    QTest::addColumn<QString>("strMezitim");
    QTest::addColumn<int>("nZprava");

    QTest::newRow("neplatné datum") << QDate() << "" << 202;
    // B1 was lent on 1 February, so 31 January is refused. The day of the loan itself is accepted,
    // although it shortens the present limit of 1 March.
    QTest::newRow("před půjčkou") << QDate(2005, 1, 31) << "" << 203;
    QTest::newRow("v den půjčky lze") << QDate(2005, 2, 1) << "" << 0;
    // The date is judged before the loan: with both wrong the answer is 202, not 201.
    QTest::newRow("neplatné datum i po vrácení") << QDate() << "vracena" << 202;
    QTest::newRow("mezitím vrácená") << QDate(2005, 3, 20) << "vracena" << 201;
    QTest::newRow("mezitím vyřazená") << QDate(2005, 3, 20) << "vyrazena" << 201;
    // The book is still marked as lent, but under another loan than the one shown, so the renewal
    // is refused.
    QTest::newRow("mezitím pod jinou výpůjčkou") << QDate(2005, 3, 20) << "jina" << 201;
}

// The loan shown is read again before it is renewed: one that changed meanwhile is not.
void CTestProdlouzeni::odmitnuti() {
    QFETCH(QDate, datum);
    QFETCH(QString, strMezitim);
    QFETCH(int, nZprava);

    // Read before the changes below, so it keeps the state that was shown while the database moves
    // on.
    const SVypujckaKnihy vypujcka = Najdi("B1");
    if (strMezitim == QLatin1String("vracena")) {
        // Both identifiers are needed: by the loan alone B2 would be marked returned as well.
        Db().Proved(
            QStringLiteral("UPDATE VYPUJCKY SET VRACENO = TRUE WHERE ID_VYPUJCKY_VYPUJCKY = "
                           "? AND ID_KNIHY_VYPUJCKY = ?"),
            {vypujcka.nIdVypujcky, vypujcka.nIdKnihy});
        Db().Proved(QStringLiteral("UPDATE KNIHY SET VYPUJCENO = FALSE WHERE ID_KNIHY_KNIHY = ?"),
                    {vypujcka.nIdKnihy});
    } else if (strMezitim == QLatin1String("vyrazena")) {
        // VYPUJCENO stays true here, so the refusal has to come from the discarded flag.
        Db().Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = TRUE WHERE ID_KNIHY_KNIHY = ?"),
                    {vypujcka.nIdKnihy});
    } else if (strMezitim == QLatin1String("jina")) {
        Db().Proved(QStringLiteral("UPDATE KNIHY SET ID_VYPUJCKY_KNIHY = 99 WHERE "
                                   "ID_KNIHY_KNIHY = ?"),
                    {vypujcka.nIdKnihy});
    }
    // Taken after the change made meanwhile, so it shows that the refusal itself writes nothing.
    const QStringList pred = Snimek(Db());
    QCOMPARE(ProdluzVypujcku(Db(), vypujcka, datum), nZprava);
    QVERIFY(!Db().JeTransakce());
    if (nZprava != 0) {
        QCOMPARE(Snimek(Db()), pred);
        return;
    }
    // NOT VRACENO keeps out the old returned loan, which has a row for the same book.
    QCOMPARE(Cislo(Db(), QStringLiteral("SELECT DATUM_MAX FROM VYPUJCKY WHERE NOT VRACENO AND "
                                        "ID_KNIHY_VYPUJCKY = %1")
                             .arg(vypujcka.nIdKnihy)),
             20050201);
}

void CTestProdlouzeni::chyba_databaze_nic_nezmeni() {
    const SVypujckaKnihy vypujcka = Najdi("B2");
    const QStringList pred = Snimek(Db());
    // Blocked only after the loan has been found, so the failure falls on the write and not on the
    // lookup.
    ZakazZapis(Db(), QStringLiteral("VYPUJCKY"), QStringLiteral("UPDATE"));
    QCOMPARE(ProdluzVypujcku(Db(), vypujcka, QDate(2005, 3, 20)), 204);
    QCOMPARE(Snimek(Db()), pred);
    QVERIFY(!Db().JeTransakce());

    // The same request goes through once the fault is gone.
    PovolZapis(Db(), QStringLiteral("VYPUJCKY"), QStringLiteral("UPDATE"));
    // The loan found before the failure is used again as it is; the failed attempt changed
    // nothing, so it still agrees with the database.
    QCOMPARE(ProdluzVypujcku(Db(), vypujcka, QDate(2005, 3, 20)), 0);
    // B2 was lent just once, so no condition on VRACENO is needed to get a single row.
    QCOMPARE(Cislo(Db(), QStringLiteral("SELECT DATUM_MAX FROM VYPUJCKY WHERE "
                                        "ID_KNIHY_VYPUJCKY = %1")
                             .arg(m_knihy["B2"])),
             20050320);
}

// The loan protocol printed again reads the renewed date.
void CTestProdlouzeni::protokol_ukaze_nove_datum() {
    QCOMPARE(ProdluzVypujcku(Db(), Najdi("B2"), QDate(2005, 3, 25)), 0);
    SObsahVypujcky obsah;
    QCOMPARE(NactiVypujcku(Db(), m_nPujcka1, obsah), ENacteniProtokolu::Nacteno);
    QMap<qint32, qint32> vratitDo;
    for (const SKnihaVypujcky& kniha : std::as_const(obsah.knihy)) {
        // Kept by book, because after a renewal the books of one loan can have different limits:
        // here B2 has 25 March and B1 still 1 March.
        vratitDo[kniha.nIdKnihy] = kniha.nVratitDo;
    }
    // value() gives 0 for a book missing from the protocol, which fails the comparison as well.
    QCOMPARE(vratitDo.value(m_knihy["B2"]), 20050325);
    QCOMPARE(vratitDo.value(m_knihy["B1"]), 20050301);
}

TESMAR_TEST(CTestProdlouzeni)
#include "tst_Prodlouzeni.moc"
