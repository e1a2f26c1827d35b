/*
 * Checks how a loan or a return is read from the database into the content its protocol prints,
 * and how failures of that reading turn into results and message numbers. One database is filled
 * once in initTestCase and shared by the tests. Tests that need more rows add their own under
 * fresh codes and numbers, so rows pile up as the run goes on and a test must look only at the
 * protocol it asked for. The last test needs no rows: it returns or throws from a lambda and looks
 * at what comes out.
 */
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "operace/ObsahVraceni.h"
#include "operace/ObsahVypujcky.h"
#include "support/Fixtura.h"
#include "support/Poskozeni.h"
#include "support/PracovniSlozka.h"
#include "support/TestMain.h"

#include <QTest>
#include <memory>
#include <new>

namespace {} // namespace

// What the loan and return protocols and their choice dialogs read. Novák (K001) borrowed
// Babička alone, and Hora and Chata without a limit, in the order opposite to their
// identifiers; return 5 took back Chata (Malá, ten days late), Hora (Novák, two days late) and
// Člun (Novák, no limit).
class CTestObsahProtokolu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests, and cleanupTestCase once after them, so the members below keep
    // their values through the whole run.
    void initTestCase();
    void cleanupTestCase();

    void vypujcka();
    void vypujcka_bez_limitu();
    void vraceni();
    void prodleni_data();
    void prodleni();
    void chyby_data();
    void chyby();
    void zpravy_data();
    void zpravy();

private:
    // Usable only between initTestCase and cleanupTestCase, as the pointer is null outside them.
    CDatabaze& Db() { return m_pSlozka->Db(); }

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    qint32 m_nNovak = -1;
    qint32 m_nBabicka = -1;
    qint32 m_nJedna = -1;
    qint32 m_nBezLimitu = -1;
    QList<qint32> m_knihy; // Hora, Chata, Člun
    // Last return number used. It is raised before each use, so the tests write returns from 11 on
    // and never meet return 5 of the fixture.
    qint32 m_nDalsiCislo = 10;
};

void CTestObsahProtokolu::initTestCase() {
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    CDatabaze& db = Db();
    m_nNovak =
        PridejKlienta(db, QStringLiteral("K001"), QStringLiteral("Jan"), QStringLiteral("Novák"));
    const qint32 nMala =
        PridejKlienta(db, QStringLiteral("K002"), QStringLiteral("Eva"), QStringLiteral("Malá"));
    m_nBabicka = PridejKnihu(db, {.strKod = QStringLiteral("A1"),
                                  .strNazev = QStringLiteral("Babička"),
                                  .strAutor = QStringLiteral("Němcová")});
    m_nJedna = Pujc(db, m_nNovak, {m_nBabicka}, 20240310, 20240401);
    // Added in this order so that the identifiers grow as Hora, Chata, Člun, the order in which
    // the tests expect the books back.
    for (const char* szNazev : {"Hora", "Chata", "Člun"}) {
        m_knihy.append(PridejKnihu(db, {.strKod = QStringLiteral("C-") + QString::fromUtf8(szNazev),
                                        .strNazev = QString::fromUtf8(szNazev)}));
    }
    // Chata is handed over before Hora here and in the return below, so a reader that kept the
    // order of writing would fail the tests.
    m_nBezLimitu = Pujc(db, m_nNovak, {m_knihy.at(1), m_knihy.at(0)}, 20240311, -1);
    // The dates are the day of return, the last day allowed and the day of the loan. Chata was due
    // on 22 March and came on 1 April: 9 days to the end of March and 1 more give 10.
    ZapisVraceni(db, 5, m_knihy.at(1), nMala, 20240401, 20240322, 20240301, true);
    ZapisVraceni(db, 5, m_knihy.at(0), m_nNovak, 20240401, 20240330, 20240215, true);
    // A loan without a limit has -1 for its last day and false for the flag; its delay is shown as
    // ---.
    ZapisVraceni(db, 5, m_knihy.at(2), m_nNovak, 20240401, -1, 20240305, false);
}

void CTestObsahProtokolu::cleanupTestCase() {
    m_pSlozka.reset();
}

void CTestObsahProtokolu::vypujcka() {
    SObsahVypujcky obsah;
    QCOMPARE(NactiVypujcku(Db(), m_nJedna, obsah), ENacteniProtokolu::Nacteno);
    QCOMPARE(obsah.strKlient, QStringLiteral("K001  (Novák Jan)"));
    QCOMPARE(obsah.nDatumPujcky, 20240310);
    QCOMPARE(obsah.knihy.size(), 1);
    const SKnihaVypujcky& kniha = obsah.knihy.first();
    QCOMPARE(kniha.strKod, QStringLiteral("A1"));
    QCOMPARE(kniha.strNazev, QStringLiteral("Babička"));
    QCOMPARE(kniha.strAutor, QStringLiteral("Němcová"));
    QCOMPARE(kniha.nIdKnihy, m_nBabicka);
    // A one-digit day or month is padded with a space, so 20240401 takes ten characters, the same
    // width as 31.12.2024.
    QCOMPARE(VratitDoNaText(kniha.nVratitDo), QStringLiteral(" 1. 4.2024"));
}

// The books come by identifier, whatever the order they were lent in.
void CTestObsahProtokolu::vypujcka_bez_limitu() {
    SObsahVypujcky obsah;
    QCOMPARE(NactiVypujcku(Db(), m_nBezLimitu, obsah), ENacteniProtokolu::Nacteno);
    QCOMPARE(obsah.knihy.size(), 2);
    QCOMPARE(obsah.knihy.at(0).nIdKnihy, m_knihy.at(0));
    QCOMPARE(obsah.knihy.at(1).nIdKnihy, m_knihy.at(1));
    for (const SKnihaVypujcky& kniha : std::as_const(obsah.knihy)) {
        QCOMPARE(kniha.nVratitDo, -1);
        QCOMPARE(VratitDoNaText(kniha.nVratitDo), QStringLiteral("---"));
    }
}

// Each book with the client who had it, by identifier.
void CTestObsahProtokolu::vraceni() {
    SObsahVraceni obsah;
    QCOMPARE(NactiVraceni(Db(), 5, obsah), ENacteniProtokolu::Nacteno);
    QCOMPARE(obsah.nDatumVraceni, 20240401);
    QStringList radky;
    for (const SKnihaVraceni& kniha : std::as_const(obsah.knihy)) {
        // Each book becomes one line of text, so a single comparison covers the order, the client,
        // the loan date and the delay.
        radky.append(QStringList{kniha.strKod, kniha.strNazev, kniha.strKodKlienta,
                                 kniha.strJmenoKlienta, QString::number(kniha.nDatumPujcky),
                                 ProdleniNaText(kniha.nProdleni)}
                         .join(u'|'));
    }
    QCOMPARE(radky, (QStringList{"C-Hora|Hora|K001|Novák Jan|20240215|2",
                                 "C-Chata|Chata|K002|Malá Eva|20240301|10",
                                 "C-Člun|Člun|K001|Novák Jan|20240305|---"}));
}

void CTestObsahProtokolu::prodleni_data() {
    QTest::addColumn<qint32>("nDatumMax");
    QTest::addColumn<qint32>("nDatumVraceni");
    QTest::addColumn<bool>("bOmezovat");
    QTest::addColumn<int>("nProdleni");
    QTest::addColumn<QString>("strProdleni");

    // Subtracting the stored numbers would give 20240201 - 20240131 = 70; the calendar gives 1.
    QTest::newRow("přes konec měsíce") << 20240131 << 20240201 << true << 1 << "1";
    QTest::newRow("přes konec roku") << 20231231 << 20240102 << true << 2 << "2";
    // 2024 has a 29 February, so from 28 February to 1 March it is 2 days.
    QTest::newRow("přes přestupný den") << 20240228 << 20240301 << true << 2 << "2";
    // A book brought on its last day is not late. Its delay is -1 and not 0, the same value as for
    // an early return or a loan without a limit.
    QTest::newRow("v poslední den") << 20240201 << 20240201 << true << -1 << "---";
    QTest::newRow("dříve") << 20240201 << 20240120 << true << -1 << "---";
    QTest::newRow("bez omezení") << -1 << 20240201 << false << -1 << "---";
}

// Days late, counted on calendar dates from the last day of return.
void CTestObsahProtokolu::prodleni() {
    QFETCH(qint32, nDatumMax);
    QFETCH(qint32, nDatumVraceni);
    QFETCH(bool, bOmezovat);
    QFETCH(int, nProdleni);
    QFETCH(QString, strProdleni);

    // Each data row writes a return of its own, since those of the earlier rows are still in the
    // shared database.
    const qint32 nCislo = ++m_nDalsiCislo;
    const qint32 nKniha = PridejKnihu(Db(), {.strKod = QStringLiteral("P%1").arg(nCislo)});
    ZapisVraceni(Db(), nCislo, nKniha, m_nNovak, nDatumVraceni, nDatumMax, 20240101, bOmezovat);
    SObsahVraceni obsah;
    QCOMPARE(NactiVraceni(Db(), nCislo, obsah), ENacteniProtokolu::Nacteno);
    // For an empty list value(0) gives a default-made book, where first() would be undefined.
    QCOMPARE(obsah.knihy.value(0).nProdleni, nProdleni);
    QCOMPARE(ProdleniNaText(obsah.knihy.value(0).nProdleni), strProdleni);
}

void CTestObsahProtokolu::chyby_data() {
    QTest::addColumn<bool>("bVypujcka"); // else a return
    QTest::addColumn<QString>("strPoskozeni");
    QTest::addColumn<ENacteniProtokolu>("vysledek");

    // Two kinds times four cases make eight rows; the kind in the name keeps their names apart.
    for (const bool bVypujcka : {true, false}) {
        const char* szDruh = bVypujcka ? "výpůjčka" : "vrácení";
        // A number with no protocol is a result of its own, apart from a protocol that is there
        // but points to a missing client or book.
        QTest::addRow("%s: žádná", szDruh) << bVypujcka << "zadna" << ENacteniProtokolu::Nenalezeno;
        QTest::addRow("%s: chybí klient", szDruh)
            << bVypujcka << "klient" << ENacteniProtokolu::ChybaIntegrity;
        QTest::addRow("%s: chybí kniha", szDruh)
            << bVypujcka << "kniha" << ENacteniProtokolu::ChybaIntegrity;
        QTest::addRow("%s: chyba databáze", szDruh)
            << bVypujcka << "databaze" << ENacteniProtokolu::ChybaDatabaze;
    }
}

// A protocol that cannot be read whole is not read at all.
void CTestObsahProtokolu::chyby() {
    QFETCH(bool, bVypujcka);
    QFETCH(QString, strPoskozeni);
    QFETCH(ENacteniProtokolu, vysledek);

    CDatabaze& db = Db();
    // The kind and the fault are part of the code, so each row adds its client and books under
    // codes not used before.
    const QString strKod = QStringLiteral("E-%1-%2").arg(bVypujcka).arg(strPoskozeni);
    const qint32 nKlient = PridejKlienta(db, strKod, QStringLiteral("Eva"), QStringLiteral("Malá"));
    const qint32 nKniha = PridejKnihu(db, {.strKod = strKod});
    // This book stays undamaged, so a reader that filled in what it could would leave it in the
    // list and be caught below.
    const qint32 nDruha = PridejKnihu(db, {.strKod = strKod + QStringLiteral("-2")});
    qint32 nCislo = ++m_nDalsiCislo;
    if (bVypujcka) {
        // A loan gets its number from Pujc; a return is written under the number drawn above.
        nCislo = Pujc(db, nKlient, {nDruha, nKniha}, 20240301, -1);
    } else {
        ZapisVraceni(db, nCislo, nDruha, nKlient, 20240305, 20240401, 20240301, true);
        ZapisVraceni(db, nCislo, nKniha, nKlient, 20240305, 20240401, 20240301, true);
    }
    if (strPoskozeni == QLatin1String("zadna")) {
        // Moves well past the numbers used here, so that nothing is stored under the one asked
        // for.
        nCislo += 1000;
    }
    const QString strTabulka = bVypujcka ? QStringLiteral("KNIHY") : QStringLiteral("LIDE");
    QVERIFY(Poskod(db, strPoskozeni, nKlient, nKniha, strTabulka));
    SObsahVypujcky vypujcka;
    SObsahVraceni vraceni;
    const ENacteniProtokolu nacteno =
        bVypujcka ? NactiVypujcku(db, nCislo, vypujcka) : NactiVraceni(db, nCislo, vraceni);
    // The fault is undone before the result is checked: a failed QCOMPARE returns at once and
    // would leave the shared database damaged for the rows that follow.
    QVERIFY(Oprav(db, strPoskozeni, strTabulka));
    QCOMPARE(nacteno, vysledek);
    // The content of the kind not read is untouched, so both can be checked without asking which
    // one it was.
    QVERIFY(vypujcka.knihy.isEmpty());
    QVERIFY(vypujcka.strKlient.isEmpty());
    QVERIFY(vraceni.knihy.isEmpty());
    // The head of the protocol must not come through either: the date stays 0, as the client's
    // name stays empty for a loan.
    QCOMPARE(vraceni.nDatumVraceni, 0);
}

void CTestObsahProtokolu::zpravy_data() {
    QTest::addColumn<int>("nVyjimka"); // 0 none, 1 a database failure, 2 no memory
    QTest::addColumn<ENacteniProtokolu>("vysledek");
    QTest::addColumn<int>("nZprava");

    QTest::newRow("načteno") << 0 << ENacteniProtokolu::Nacteno << 0;
    // The caller passes its own number for a protocol not found, here 107; the other results give
    // the same numbers whatever was passed.
    QTest::newRow("nenalezeno: zpráva volajícího") << 0 << ENacteniProtokolu::Nenalezeno << 107;
    QTest::newRow("chybí kniha nebo klient") << 0 << ENacteniProtokolu::ChybaIntegrity << 108;
    QTest::newRow("vyhozená chyba databáze") << 1 << ENacteniProtokolu::ChybaDatabaze << 109;
    QTest::newRow("vyhozený nedostatek paměti") << 2 << ENacteniProtokolu::NedostatekPameti << 49;
}

// The lists of protocols read with their own code: its failures become results too.
void CTestObsahProtokolu::zpravy() {
    QFETCH(int, nVyjimka);
    QFETCH(ENacteniProtokolu, vysledek);
    QFETCH(int, nZprava);

    // In the throwing rows the lambda does not get to its return, so the result can come only from
    // the exception caught in NactiBezVyjimek.
    const ENacteniProtokolu nacteno = NactiBezVyjimek([&] {
        if (nVyjimka == 1) {
            throw CDatabazovaChyba(QStringLiteral("x"));
        }
        if (nVyjimka == 2) {
            throw std::bad_alloc();
        }
        return vysledek;
    });
    QCOMPARE(nacteno, vysledek);
    QCOMPARE(ZpravaNacteni(nacteno, 107), nZprava);
}

// The class with Q_OBJECT is declared in a .cpp, so the moc output has to be included at the end,
// after the declaration.
TESMAR_TEST(CTestObsahProtokolu)
#include "tst_ObsahProtokolu.moc"
