/*
 * Tests the lending of several books at once and the check made before a book is added to the
 * list. The fixture stores books in each state that matters and keeps their ids and acquisition
 * dates by code, from which Knihy() builds the list handed to PujcKnihy(). A successful loan must
 * use the next free number from IDS, move that counter by one and write one row per book. For
 * refusals and database failures a snapshot of the database is taken before the call and compared
 * after it, so anything left behind by a half-finished loan shows up.
 */
#include "common/Datum.h"
#include "data/Databaze.h"
#include "operace/PujceniKnih.h"
#include "support/Fixtura.h"
#include "support/Poskozeni.h"
#include "support/PracovniSlozka.h"
#include "support/StavDatabaze.h"
#include "support/TestMain.h"

#include <QTest>
#include <memory>

// K1 (Novák Jan) is active, K9 removed. The books A1, A2, A3 are on the shelf, NOVA was
// acquired on 5.3.2005, PUJCENA is lent to K1, VYRAZENA is discarded.
class CTestPujceni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void tri_knihy_jednim_cislem();
    void pravidla_data();
    void pravidla();
    void chyba_databaze_vraci_vse_data();
    void chyba_databaze_vraci_vse();
    void lze_pujcit_data();
    void lze_pujcit();

private:
    CDatabaze& Db() { return m_pSlozka->Db(); }
    // The number the next loan will get. Tests read it before the call, because a successful loan
    // moves it on.
    qint32 Citac() { return Cislo(Db(), QStringLiteral("SELECT ID_VYPUJCKY_FIRSTFREE FROM IDS")); }
    // The books of the codes as the list holds them, with their latest return dates (-1: none).
    QList<SKnihaKPujceni> Knihy(const QStringList& kody, const QList<int>& terminy) const;
    qint32 Klient(const QString& strKod) const;

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    // Both maps are keyed by the book's code, the first holding ids, the second acquisition dates
    // as numbers such as 20050305.
    QMap<QString, qint32> m_knihy;
    QMap<QString, qint32> m_porizeni;
    qint32 m_nK1 = -1;
    qint32 m_nK9 = -1;
};

void CTestPujceni::init() {
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    CDatabaze& db = Db();
    const qint32 nKategorie = PridejKategorii(db, QStringLiteral("Romány"));
    m_nK1 = PridejKlienta(db, QStringLiteral("K1"), QStringLiteral("Jan"), QStringLiteral("Novák"));
    m_nK9 = PridejKlienta(db, QStringLiteral("K9"), QStringLiteral("Eva"), QStringLiteral("Stará"),
                          false);
    // One test object serves all tests and data rows, while the database is new each time, so ids
    // from the previous one must not stay.
    m_knihy.clear();
    m_porizeni.clear();
    for (const char* szKod : {"A3", "A1", "A2", "NOVA", "PUJCENA", "VYRAZENA"}) {
        const QString strKod = QLatin1String(szKod);
        SKniha kniha{.strKod = strKod, .strNazev = "Titul " + strKod, .nKategorie = nKategorie};
        if (strKod == QLatin1String("NOVA")) {
            kniha.nDatumPorizeni = 20050305;
        }
        m_knihy[strKod] = PridejKnihu(db, kniha);
        // Taken from the structure after the change for NOVA, so the map holds the same date that
        // was stored with the book.
        m_porizeni[strKod] = kniha.nDatumPorizeni;
    }
    Pujc(db, m_nK1, {m_knihy["PUJCENA"]}, 20050201, -1);
    db.Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = TRUE WHERE KOD = 'VYRAZENA'"));
}

void CTestPujceni::cleanup() {
    m_pSlozka.reset();
}

QList<SKnihaKPujceni> CTestPujceni::Knihy(const QStringList& kody,
                                          const QList<int>& terminy) const {
    QList<SKnihaKPujceni> knihy;
    // Codes and dates are paired by position. A list of dates that is too short is filled with -1,
    // so rows without any latest return date may pass an empty one.
    for (qsizetype i = 0; i < kody.size(); ++i) {
        // A code the fixture does not know stands for a book deleted since it was looked up.
        knihy.append({m_knihy.value(kody.at(i), 9999), terminy.value(i, -1),
                      m_porizeni.value(kody.at(i), 20000101)});
    }
    return knihy;
}

// Gives -1 when no client is chosen and 9999 for a code the fixture does not know, such as K7, so
// the two cases reach PujcKnihy() as different ids.
qint32 CTestPujceni::Klient(const QString& strKod) const {
    if (strKod.isEmpty()) {
        return -1;
    }
    return strKod == QLatin1String("K1") ? m_nK1 : strKod == QLatin1String("K9") ? m_nK9 : 9999;
}

// One loan number for the three books, the rows in the order given, each book lent.
void CTestPujceni::tri_knihy_jednim_cislem() {
    const qint32 nCitac = Citac();
    qint32 nCislo = -1;
    // The books are not in the order of their codes, so sorting them by code on the way would
    // break the comparison of rows below.
    QCOMPARE(PujcKnihy(Db(), m_nK1, QDate(2005, 3, 1),
                       Knihy({"A3", "A1", "A2"}, {20050315, 20050331, -1}), nCislo),
             0);
    QCOMPARE(nCislo, nCitac);
    QCOMPARE(Citac(), nCitac + 1);
    // A latest return date goes with OMEZOVAT 1; without one the row holds 0 and -1. The last
    // column is -1 because nothing has been returned yet.
    const QList<QVariantList> ocekavane{
        {nCitac, m_nK1, m_knihy["A3"], 0, 20050301, 1, 20050315, -1},
        {nCitac, m_nK1, m_knihy["A1"], 0, 20050301, 1, 20050331, -1},
        {nCitac, m_nK1, m_knihy["A2"], 0, 20050301, 0, -1, -1},
    };
    QCOMPARE(Dotaz(Db(), QStringLiteral("SELECT ID_VYPUJCKY_VYPUJCKY, ID_LIDE_VYPUJCKY, "
                                        "ID_KNIHY_VYPUJCKY, VRACENO, DATUM_PUJCKY, OMEZOVAT, "
                                        "DATUM_MAX, DATUM_VRACENI FROM VYPUJCKY WHERE "
                                        "ID_VYPUJCKY_VYPUJCKY = %1 ORDER BY %2")
                             .arg(nCitac)
                             .arg(Db().Dialekt().KlicRadku())),
             ocekavane);
    for (const char* szKod : {"A1", "A2", "A3"}) {
        // The loan is recorded on the book as well: besides its row in VYPUJCKY, each book must
        // point to the client and to the loan number.
        QCOMPARE(Dotaz(Db(), QStringLiteral("SELECT VYPUJCENO, ID_LIDE_KNIHY, ID_VYPUJCKY_KNIHY "
                                            "FROM KNIHY WHERE KOD = '%1'")
                                 .arg(szKod)),
                 (QList<QVariantList>{{1, m_nK1, nCitac}}));
    }
}

void CTestPujceni::pravidla_data() {
    QTest::addColumn<QStringList>("kody");
    QTest::addColumn<QList<int>>("terminy"); // latest return dates; none: -1
    QTest::addColumn<QDate>("datum");        // invalid: the field held no valid date
    QTest::addColumn<QString>("strKlient");  // empty: none chosen
    QTest::addColumn<int>("nZprava");        // 0: the loan is stored

    const QDate prvni(2005, 3, 1);
    QTest::newRow("bez knih") << QStringList{} << QList<int>{} << prvni << "K1" << 67;
    // Rows with more than one fault fix the order of the checks. Here books, date and client are
    // all missing, and the missing books are reported.
    QTest::newRow("bez knih i data") << QStringList{} << QList<int>{} << QDate() << "" << 67;
    QTest::newRow("neplatné datum") << QStringList{"A1"} << QList<int>{} << QDate() << "K1" << 68;
    QTest::newRow("neplatné datum před termínem")
        << QStringList{"A1"} << QList<int>{20050101} << QDate() << "K1" << 68;
    QTest::newRow("vrátit před půjčkou")
        << QStringList{"A1"} << QList<int>{20050228} << prvni << "K1" << 83;
    // The day of the loan itself is allowed as the latest return date; one day earlier, 20050228,
    // is refused above.
    QTest::newRow("vrátit v den půjčky")
        << QStringList{"A1"} << QList<int>{20050301} << prvni << "K1" << 0;
    // The first book's date is fine, so the check has to go through the whole list.
    QTest::newRow("vrátit před půjčkou u druhé")
        << QStringList{"A1", "A2"} << QList<int>{20050331, 20050228} << prvni << "K1" << 83;
    QTest::newRow("pořízena po půjčce")
        << QStringList{"NOVA"} << QList<int>{} << QDate(2005, 3, 4) << "K1" << 85;
    QTest::newRow("pořízena v den půjčky")
        << QStringList{"NOVA"} << QList<int>{} << QDate(2005, 3, 5) << "K1" << 0;
    // NOVA was acquired on 5 March, after the loan on 2 March, and its return date of 1 March lies
    // before it. Both rules are broken and the return date is reported.
    QTest::newRow("obojí: nejdřív vrácení")
        << QStringList{"NOVA"} << QList<int>{20050301} << QDate(2005, 3, 2) << "K1" << 83;
    QTest::newRow("termín před klientem")
        << QStringList{"A1"} << QList<int>{20050228} << prvni << "" << 83;
    QTest::newRow("bez klienta") << QStringList{"A1"} << QList<int>{} << prvni << "" << 63;
    // A removed client and an unknown one share message 64; having chosen none is 63.
    QTest::newRow("odstraněný klient") << QStringList{"A1"} << QList<int>{} << prvni << "K9" << 64;
    QTest::newRow("neznámý klient") << QStringList{"A1"} << QList<int>{} << prvni << "K7" << 64;
    // Lent since it was prepared, by this desk or another: the page's own message, and the
    // book prepared before it is not lent either.
    QTest::newRow("kniha mezitím vypůjčená")
        << QStringList{"A1", "PUJCENA"} << QList<int>{} << prvni << "K1" << 62;
    QTest::newRow("kniha mezitím vyřazená")
        << QStringList{"A1", "VYRAZENA"} << QList<int>{} << prvni << "K1" << 59;
    // SMAZANA is not in the fixture, so Knihy() gives it the id 9999, and the loan meets a book
    // without a row. A1 stands first to show that its part of the loan is not kept.
    QTest::newRow("kniha mezitím smazaná")
        << QStringList{"A1", "SMAZANA"} << QList<int>{} << prvni << "K1" << 59;
}

// The refusals come in their order and store nothing; a stored loan has a row per book.
void CTestPujceni::pravidla() {
    QFETCH(QStringList, kody);
    QFETCH(QList<int>, terminy);
    QFETCH(QDate, datum);
    QFETCH(QString, strKlient);
    QFETCH(int, nZprava);

    const qint32 nCitac = Citac();
    const QStringList pred = Snimek(Db());
    // A value that is neither a loan number nor the usual -1, so the check below shows that a
    // refusal leaves the caller's variable untouched.
    qint32 nCislo = -7;
    QCOMPARE(PujcKnihy(Db(), Klient(strKlient), datum, Knihy(kody, terminy), nCislo), nZprava);
    // Checked before the branch, so it holds for refusals and stored loans alike: no transaction
    // may stay open.
    QVERIFY(!Db().JeTransakce());
    if (nZprava != 0) {
        QCOMPARE(nCislo, -7);
        QCOMPARE(Snimek(Db()), pred);
        return;
    }
    QCOMPARE(nCislo, nCitac);
    // The date is part of the condition, so a row stored under the right number with a wrong day
    // would not be counted.
    QCOMPARE(Cislo(Db(), QStringLiteral("SELECT COUNT(*) FROM VYPUJCKY WHERE "
                                        "ID_VYPUJCKY_VYPUJCKY = %1 AND DATUM_PUJCKY = %2")
                             .arg(nCitac)
                             .arg(DatumNaCislo(datum))),
             kody.size());
}

void CTestPujceni::chyba_databaze_vraci_vse_data() {
    QTest::addColumn<QString>("strTabulka");
    QTest::addColumn<QString>("strUdalost");

    // The three rows stop the loan at different writes: the counter, the book and the loan row.
    // Each of them must be undone in the same way.
    QTest::newRow("počítadlo") << "IDS"
                               << "UPDATE";
    QTest::newRow("první kniha") << "KNIHY"
                                 << "UPDATE";
    QTest::newRow("první výpůjčka, po zápisu knihy") << "VYPUJCKY"
                                                     << "INSERT";
}

// The failure comes after some rows were written; all of them go, and once the cause is gone
// the same loan number is given.
void CTestPujceni::chyba_databaze_vraci_vse() {
    QFETCH(QString, strTabulka);
    QFETCH(QString, strUdalost);

    const QList<SKnihaKPujceni> knihy = Knihy({"A1", "A2", "A3"}, {});
    const qint32 nCitac = Citac();
    const QStringList pred = Snimek(Db());
    // Set after the snapshot and lifted only after the comparison, so both the failed loan and the
    // second snapshot run while the write is blocked.
    ZakazZapis(Db(), strTabulka, strUdalost);
    qint32 nCislo = -7;
    QCOMPARE(PujcKnihy(Db(), m_nK1, QDate(2005, 3, 2), knihy, nCislo), 59);
    QCOMPARE(Snimek(Db()), pred);
    QCOMPARE(nCislo, -7);
    QVERIFY(!Db().JeTransakce());

    PovolZapis(Db(), strTabulka, strUdalost);
    QCOMPARE(PujcKnihy(Db(), m_nK1, QDate(2005, 3, 2), knihy, nCislo), 0);
    // The counter was rolled back with the rest, so the failed attempt leaves no gap in the loan
    // numbers.
    QCOMPARE(nCislo, nCitac);
    QCOMPARE(Cislo(Db(), QStringLiteral("SELECT COUNT(*) FROM VYPUJCKY WHERE "
                                        "ID_VYPUJCKY_VYPUJCKY = %1")
                             .arg(nCitac)),
             3);
}

void CTestPujceni::lze_pujcit_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<QString>("strPoskozeni");
    QTest::addColumn<int>("nZprava");

    QTest::newRow("v knihovně") << "A1"
                                << "" << 0;
    QTest::newRow("vypůjčená") << "PUJCENA"
                               << "" << 62;
    // A deleted book and a failing database give the same message 59; only a lent book has its
    // own, 62.
    QTest::newRow("smazaná") << "A1"
                             << "kniha" << 59;
    QTest::newRow("chyba databáze") << "A1"
                                    << "databaze" << 59;
}

// Add reads the looked-up book again: it may have been lent or deleted since.
void CTestPujceni::lze_pujcit() {
    QFETCH(QString, strKod);
    QFETCH(QString, strPoskozeni);
    QFETCH(int, nZprava);

    const qint32 nKniha = m_knihy[strKod];
    // The damage is done after the id was taken from the map, which matches a book that was looked
    // up first and changed later. QVERIFY stops the test if the damage could not be done.
    QVERIFY(Poskod(Db(), strPoskozeni, -1, nKniha, QStringLiteral("KNIHY")));
    QCOMPARE(LzePujcit(Db(), nKniha), nZprava);
    // Undoes the damage before cleanup(). A failed comparison above skips this line, but init()
    // builds a new folder for the next row.
    QVERIFY(Oprav(Db(), strPoskozeni, QStringLiteral("KNIHY")));
}

TESMAR_TEST(CTestPujceni)
#include "tst_Pujceni.moc"
