/*
 * Checks the read that gathers everything the detail of one book shows: its own values, its
 * category, the current loan and the loan history. Before each test init creates a database with a
 * single book, and the test then adds loans or changes rows directly in SQL to reach the state it
 * needs. Loans come in two ways: Pujc lends the book, whereas Vypujcka writes one history row with
 * any dates. Dates are whole numbers in the form year, month, day, such as 20050305, and -1 stands
 * for no date.
 */
#include "common/KlicovaSlova.h"
#include "operace/DetailKnihy.h"
#include "support/Fixtura.h"
#include "support/PracovniSlozka.h"
#include "support/TestMain.h"

#include <QTest>
#include <memory>

namespace {

// One VYPUJCKY row; nVraceni -1: not returned yet; nMax -1: no limit.
void Vypujcka(CDatabaze& db, qint32 nCislo, qint32 nKlient, qint32 nKniha, qint32 nPujceno,
              qint32 nMax, qint32 nVraceni) {
    // Both flags are derived from the dates. A call with nMax 20050405 and nVraceni -1 stores
    // OMEZOVAT true and VRACENO false, and the -1 itself goes into DATUM_VRACENI.
    db.Proved(QStringLiteral("INSERT INTO VYPUJCKY (ID_VYPUJCKY_VYPUJCKY, ID_LIDE_VYPUJCKY, "
                             "ID_KNIHY_VYPUJCKY, VRACENO, DATUM_PUJCKY, OMEZOVAT, DATUM_MAX, "
                             "DATUM_VRACENI) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
              {nCislo, nKlient, nKniha, nVraceni != -1, nPujceno, nMax != -1, nMax, nVraceni});
}

} // namespace

class CTestDetailKnihy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_pSlozka.reset(); }

    void vypujcena_kniha();
    void vyrazena_kniha_bez_nepovinnych_udaju();
    void prodleni_data();
    void prodleni();
    void historie_od_nejnovejsi();
    void chyby_data();
    void chyby();

private:
    CDatabaze& Db() { return m_pSlozka->Db(); }
    // QCOMPARE leaves its function with a plain return, which does not compile in one that returns
    // a value, hence the lambda around it. After a failed comparison the test is marked as failed
    // but goes on with whatever detail holds.
    SDetailKnihy Detail() {
        SDetailKnihy detail;
        [&] { QCOMPARE(NactiDetailKnihy(Db(), m_nKniha, detail), 0); }();
        return detail;
    }

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    // The one book of the database, set by init; Detail always reads this one.
    qint32 m_nKniha = -1;
};

void CTestDetailKnihy::init() {
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    const qint32 nKategorie = PridejKategorii(Db(), QStringLiteral("Beletrie"));
    m_nKniha = PridejKnihu(Db(), {.strKod = "B-17",
                                  .strNazev = "Babička",
                                  .strAutor = "Božena Němcová",
                                  .nKategorie = nKategorie,
                                  .nPrirustek = 42,
                                  .nDatumPorizeni = 20040105,
                                  .fCena = 129.5f});
}

void CTestDetailKnihy::vypujcena_kniha() {
    // Each optional value is stored together with its flag; the next test stores the same kind of
    // values without the flags.
    Db().Proved(
        QStringLiteral("UPDATE KNIHY SET VYDAVATEL = 'Odeon', IS_VYDAVATEL = TRUE, "
                       "ROK_VYDANI = 1990, IS_ROKVYDANI = TRUE, POCET_STRAN = 250, "
                       "IS_POCETSTRAN = TRUE, ANOTACE = 'Venkov', IS_ANOTACE = TRUE, "
                       "KLICOVA_SLOVA = ?, IS_KLICOVESLOVO = TRUE WHERE ID_KNIHY_KNIHY = ?"),
        {ZakodujKlicovaSlova({"román", "venkov"}), m_nKniha});
    const qint32 nKlient = PridejKlienta(Db(), "K7", "Jan", "Novák");
    // Lends the book with a latest return date, so the loan shows both as the current one and as
    // the single entry of the history.
    Pujc(Db(), nKlient, {m_nKniha}, 20050305, 20050405);
    const SDetailKnihy d = Detail();
    const SHodnotyKnihy& h = d.hodnoty;
    QCOMPARE(h.strKod, QStringLiteral("B-17"));
    QCOMPARE(h.nPrirustek, 42);
    QCOMPARE(h.nDatum, 20040105);
    QCOMPARE(h.strNazev, QStringLiteral("Babička"));
    QCOMPARE(h.strAutor, QStringLiteral("Božena Němcová"));
    QCOMPARE(h.strVydavatel, QStringLiteral("Odeon"));
    QCOMPARE(h.nRok, 1990);
    QCOMPARE(h.nStrany, 250);
    QCOMPARE(h.fCena, 129.5f);
    QCOMPARE(h.strAnotace, QStringLiteral("Venkov"));
    // The words are stored encoded, so they are decoded before the comparison.
    QCOMPARE(DekodujKlicovaSlova(h.strSlova), (QStringList{"román", "venkov"}));
    QCOMPARE(d.strKategorie, QStringLiteral("Beletrie"));
    QVERIFY(d.bVypujceno);
    // The client's text is the code, two spaces, and then the surname and first name in brackets.
    QCOMPARE(d.strKlient, QStringLiteral("K7  (Novák Jan)"));
    QCOMPARE(d.nDatumPujcky, 20050305);
    QVERIFY(d.bOmezovat);
    QCOMPARE(d.nDatumMax, 20050405);
    QVERIFY(!d.bVyrazeno);
    QCOMPARE(d.historie.size(), 1);
    QCOMPARE(d.historie.at(0).strKod, QStringLiteral("K7"));
    QCOMPARE(d.historie.at(0).strJmeno, QStringLiteral("Jan"));
    QCOMPARE(d.historie.at(0).strPrijmeni, QStringLiteral("Novák"));
    QCOMPARE(d.historie.at(0).nDatumVraceni, -1);
}

// Optional values stored without their flags are not handed over; a book in the library has
// no client.
void CTestDetailKnihy::vyrazena_kniha_bez_nepovinnych_udaju() {
    // The values are written but their IS_ flags are not, so the read has to go by the flags and
    // not by what the columns contain.
    Db().Proved(
        QStringLiteral("UPDATE KNIHY SET VYDAVATEL = 'Odeon', ROK_VYDANI = 1990, "
                       "POCET_STRAN = 250, ANOTACE = 'Venkov', KLICOVA_SLOVA = '~román~', "
                       "VYRAZENO = TRUE, DATUM_VYRAZENI = 20060630 WHERE ID_KNIHY_KNIHY = ?"),
        {m_nKniha});
    const SDetailKnihy d = Detail();
    QCOMPARE(d.hodnoty.strVydavatel, QString());
    // For the numbers the flag is checked instead of the value, while the texts have to come back
    // empty.
    QVERIFY(!d.hodnoty.bIsRok);
    QVERIFY(!d.hodnoty.bIsStrany);
    QCOMPARE(d.hodnoty.strAnotace, QString());
    QCOMPARE(d.hodnoty.strSlova, QString());
    QVERIFY(!d.bVypujceno);
    QCOMPARE(d.strKlient, QString());
    QVERIFY(d.bVyrazeno);
    QCOMPARE(d.nDatumVyrazeni, 20060630);
    QVERIFY(d.historie.isEmpty());
}

void CTestDetailKnihy::prodleni_data() {
    QTest::addColumn<int>("nMax");
    QTest::addColumn<int>("nVraceni");
    QTest::addColumn<int>("nDnu");
    QTest::newRow("po termínu") << 20050301 << 20050310 << 9;
    // A return on the last allowed day gives -1, not 0; a delay is counted from the first day
    // after it.
    QTest::newRow("v den termínu") << 20050301 << 20050301 << -1;
    QTest::newRow("před termínem") << 20050301 << 20050220 << -1;
    // Eleven days to the end of December and ten in January make 21. Subtracting the stored
    // numbers would give 8890, so the delay has to be counted on real dates.
    QTest::newRow("přes konec roku") << 20041220 << 20050110 << 21;
    QTest::newRow("bez omezení, pozdě") << -1 << 20051231 << -1;
    QTest::newRow("nevráceno") << 20050301 << -1 << -1;
}

// Only a limited loan returned after its latest return date is late.
void CTestDetailKnihy::prodleni() {
    QFETCH(int, nMax);
    QFETCH(int, nVraceni);
    QFETCH(int, nDnu);
    Vypujcka(Db(), 1, PridejKlienta(Db(), "K7", "Jan", "Novák"), m_nKniha, 20050201, nMax,
             nVraceni);
    const SDetailKnihy d = Detail();
    QCOMPARE(d.historie.size(), 1);
    QCOMPARE(d.historie.at(0).nDatumPujcky, 20050201);
    QCOMPARE(d.historie.at(0).nDatumVraceni, nVraceni);
    QCOMPARE(d.historie.at(0).nDnuProdleni, nDnu);
}

// The newest loan first, and of two on one day the later number; each client's own data on
// their loans.
void CTestDetailKnihy::historie_od_nejnovejsi() {
    const qint32 nChalupa = PridejKlienta(Db(), "C4", "Petr", "Chalupa");
    const qint32 nCech = PridejKlienta(Db(), "C2", "Jiří", "Čech");
    // The loans go in as 1, 3, 2, 4 and must come out as 4, 3, 2, 1, which neither the insertion
    // order nor its reverse gives.
    Vypujcka(Db(), 1, nChalupa, m_nKniha, 20041124, 20041224, 20041230);
    Vypujcka(Db(), 3, nCech, m_nKniha, 20050102, -1, 20050102);
    // Shares its day with loan 3, so the loan number decides between them. Returned on the 22nd
    // with a limit on the 10th, it is 12 days late.
    Vypujcka(Db(), 2, nChalupa, m_nKniha, 20050102, 20050110, 20050122);
    Vypujcka(Db(), 4, nCech, m_nKniha, 20050305, 20050405, -1);
    QStringList radky;
    // The loop's reference to the member keeps the whole temporary detail alive until the loop
    // ends.
    for (const SVypujckaVHistorii& v : Detail().historie) {
        radky.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(v.strPrijmeni)
                         .arg(v.nDatumPujcky)
                         .arg(v.nDatumVraceni)
                         .arg(v.nDnuProdleni));
    }
    QCOMPARE(radky, (QStringList{"Čech 20050305 -1 -1", "Čech 20050102 20050102 -1",
                                 "Chalupa 20050102 20050122 12", "Chalupa 20041124 20041230 6"}));
}

void CTestDetailKnihy::chyby_data() {
    QTest::addColumn<QString>("strPripad");
    // Message 96 covers a missing client both in the current loan and in the history, and 34 both
    // a missing book and an unreadable loan table.
    QTest::addColumn<int>("nZprava");
    QTest::newRow("kniha neexistuje") << "kniha" << 34;
    QTest::newRow("chybí kategorie") << "kategorie" << 94;
    QTest::newRow("chybí klient výpůjčky") << "klient" << 96;
    QTest::newRow("chybí řádek výpůjčky") << "vypujcka" << 97;
    QTest::newRow("chybí klient v historii") << "historie" << 96;
    QTest::newRow("tabulka výpůjček") << "tabulka" << 34;
}

void CTestDetailKnihy::chyby() {
    QFETCH(QString, strPripad);
    QFETCH(int, nZprava);
    qint32 nKniha = m_nKniha;
    if (strPripad == QLatin1String("kniha")) {
        // The database holds a single book, so an identifier this much higher belongs to none.
        nKniha = m_nKniha + 1000;
    } else if (strPripad == QLatin1String("kategorie")) {
        Db().Proved(QStringLiteral("DELETE FROM KATEGORIE"));
    } else if (strPripad == QLatin1String("historie")) {
        // Client 999 does not exist. The book itself is not lent, so the missing client can be met
        // in the history alone.
        Vypujcka(Db(), 1, 999, m_nKniha, 20050201, -1, 20050301);
    } else if (strPripad == QLatin1String("tabulka")) {
        Db().Proved(QStringLiteral("ALTER TABLE VYPUJCKY RENAME TO VYPUJCKY_PRYC"));
    } else {
        // The two remaining cases need a book that is lent now. Emptying LIDE leaves the loan
        // without its client, and emptying VYPUJCKY leaves the lent book without its loan row,
        // which gives 97.
        Pujc(Db(), PridejKlienta(Db(), "K7", "Jan", "Novák"), {m_nKniha}, 20050305, -1);
        Db().Proved(strPripad == QLatin1String("klient") ? QStringLiteral("DELETE FROM LIDE")
                                                         : QStringLiteral("DELETE FROM VYPUJCKY"));
    }
    SDetailKnihy detail;
    QCOMPARE(NactiDetailKnihy(Db(), nKniha, detail), nZprava);
    // After a failure the book's values are still the defaults, even where the book itself could
    // be read and a later part failed.
    QCOMPARE(detail.hodnoty, SHodnotyKnihy());
}

TESMAR_TEST(CTestDetailKnihy)
#include "tst_DetailKnihy.moc"
