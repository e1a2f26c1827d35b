#include "NaServeru.h"

#include "data/Databaze.h"
#include "data/KontrolaDat.h"
#include "operace/KontrolaKnihy.h"
#include "operace/NovaKniha.h"
#include "operace/OpravaKnihy.h"
#include "operace/ZmenyKategorii.h"
#include "operace/ZmenyKlientu.h"
#include "support/Fixtura.h"
#include "support/TestMain.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <functional>
#include <thread>

// Two desks of one library on one server, each the program's core on a connection of its own,
// doing at once what one desk did alone before.
class TestZavodyStolu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pujckyDvouStolu();
    void stejnyKlicDvouStolu_data();
    void stejnyKlicDvouStolu();
};

namespace {

constexpr int nKnih = 50;
constexpr int nPujcekStolu = 500;

// What a desk of stul_na_zkousku reported.
struct SVysledekStolu {
    QHash<qint32, int> pujcky; // loan number and its number of books
    QList<qint32> vraceni;
    int nOdmitnuto = -1;
};

bool PrectiStul(QProcess& stul, SVysledekStolu& vysledek, QString& strChyba) {
    const QStringList radky = QString::fromUtf8(stul.readAllStandardOutput()).split(u'\n');
    for (const QString& strRadek : radky) {
        const QStringList casti = strRadek.split(u' ');
        if (casti.value(0) == QLatin1String("V") && casti.size() == 3) {
            if (vysledek.pujcky.contains(casti.at(1).toInt())) {
                strChyba = QStringLiteral("číslo výpůjčky %1 dvakrát").arg(casti.at(1));
                return false;
            }
            vysledek.pujcky.insert(casti.at(1).toInt(), casti.at(2).toInt());
        } else if (casti.value(0) == QLatin1String("R") && casti.size() == 2) {
            vysledek.vraceni.append(casti.at(1).toInt());
        } else if (casti.value(0) == QLatin1String("ODMITNUTO")) {
            vysledek.nOdmitnuto = casti.value(1).toInt();
        } else if (!strRadek.isEmpty()) {
            strChyba = strRadek;
            return false;
        }
    }
    return vysledek.nOdmitnuto >= 0;
}

// Runs fnOperace on its own connection to the address while the test's own transaction holds
// a row that the operation is about to write; lets the transaction commit only once the
// operation waits for it, and gives what the operation returned.
int OperaceZaZamkem(const QString& strAdresa, CDatabaze& prvni,
                    const std::function<int()>& fnOperace) {
    CStrojPostgres pozorovatel(strAdresa);
    int nVysledek = -1;
    std::thread vlakno([&] { nVysledek = fnOperace(); });
    const QDeadlineTimer konec(20000);
    while (pozorovatel
                   .Hodnota("SELECT count(*) FROM pg_stat_activity WHERE datname = "
                            "current_database() AND wait_event_type = 'Lock'")
                   .toInt() == 0 &&
           !konec.hasExpired()) {
        QThread::msleep(5);
    }
    prvni.Potvrd();
    vlakno.join();
    return nVysledek;
}

} // namespace

void TestZavodyStolu::initTestCase() {
    VYZADUJ_SERVER();
}

// A thousand loans of the same fifty books from two desks at once, each returning its loans
// after a while: no book is lent twice, no loan or return number is given twice, and every
// loan is stored whole (a row per book) or not at all.
void TestZavodyStolu::pujckyDvouStolu() {
    CServerPostgres& server = CServerPostgres::Sdileny();
    const QString strAdresa = server.NovaKnihovna();
    CDatabaze db;
    db.Open(strAdresa);
    const qint32 nKategorie = PridejKategorii(db, "Beletrie");
    for (int i = 0; i < 5; ++i) {
        PridejKlienta(db, QStringLiteral("K%1").arg(i), "Jan", "Novák");
    }
    for (int i = 0; i < nKnih; ++i) {
        PridejKnihu(db, {.strKod = QStringLiteral("B%1").arg(i), .nKategorie = nKategorie});
    }

    QProcess stoly[2];
    for (int i = 0; i < 2; ++i) {
        stoly[i].start(STUL_NA_ZKOUSKU,
                       {strAdresa, QString::number(nPujcekStolu), QString::number(17 + i)});
    }
    SVysledekStolu vysledky[2];
    for (int i = 0; i < 2; ++i) {
        QVERIFY(stoly[i].waitForFinished(180000));
        QString strChyba;
        QVERIFY2(PrectiStul(stoly[i], vysledky[i], strChyba), qPrintable(strChyba));
        QCOMPARE(stoly[i].exitCode(), 0);
        QCOMPARE(vysledky[i].pujcky.size() + vysledky[i].nOdmitnuto, nPujcekStolu);
    }

    QHash<qint32, int> pujcky = vysledky[0].pujcky;
    for (auto it = vysledky[1].pujcky.cbegin(); it != vysledky[1].pujcky.cend(); ++it) {
        QVERIFY2(!pujcky.contains(it.key()), qPrintable(QString::number(it.key())));
        pujcky.insert(it.key(), it.value());
    }
    QCOMPARE(db.Hodnota("SELECT ID_VYPUJCKY_FIRSTFREE FROM IDS").toInt(), pujcky.size() + 1);
    int nRadku = 0;
    for (auto it = pujcky.cbegin(); it != pujcky.cend(); ++it) {
        QCOMPARE(
            db.Hodnota("SELECT COUNT(*) FROM VYPUJCKY WHERE ID_VYPUJCKY_VYPUJCKY = ?", {it.key()})
                .toInt(),
            it.value());
        nRadku += it.value();
    }
    QCOMPARE(db.Hodnota("SELECT COUNT(*) FROM VYPUJCKY").toInt(), nRadku);

    const QList<qint32> vraceni = vysledky[0].vraceni + vysledky[1].vraceni;
    QCOMPARE(QSet<qint32>(vraceni.cbegin(), vraceni.cend()).size(), vraceni.size());
    QCOMPARE(db.Hodnota("SELECT ID_VRACENI_FIRSTFREE FROM IDS").toInt(), vraceni.size() + 1);

    QCOMPARE(db.Hodnota("SELECT COUNT(*) FROM (SELECT ID_KNIHY_VYPUJCKY FROM VYPUJCKY WHERE NOT "
                        "VRACENO GROUP BY ID_KNIHY_VYPUJCKY HAVING COUNT(*) > 1) AS v")
                 .toInt(),
             0);
    // The books' flags, their open loans and the counters all agree.
    QCOMPARE(ZkontrolujData(db), QStringList());
    db.Close();
    server.ZrusDatabazi(strAdresa);
}

void TestZavodyStolu::stejnyKlicDvouStolu_data() {
    QTest::addColumn<QString>("strPrvni");
    QTest::addColumn<QString>("strDruhy");
    QTest::addColumn<int>("nZprava");
    QTest::addColumn<QString>("strPocet");

    // Letter case aside the same code, as every look-up of the program finds it.
    QTest::newRow("kniha se stejným kódem")
        << "INSERT INTO KNIHY (ID_KNIHY_KNIHY, ID_KATEGORIE_KNIHY, ID_LIDE_KNIHY, "
           "ID_VYPUJCKY_KNIHY, KOD, PRIRUSTEK, NAZEV, AUTOR, DATUM_PORIZENI, CENA, ROK_VYDANI, "
           "KLICOVA_SLOVA, VYDAVATEL, POCET_STRAN, ANOTACE, VYRAZENO, VYPUJCENO, DATUM_VYRAZENI, "
           "IS_VYDAVATEL, IS_ROKVYDANI, IS_POCETSTRAN, IS_ANOTACE, IS_KLICOVESLOVO) VALUES (900, "
           "1, -1, -1, 'kod-a', 900, 'Jiná', 'Jiný', 20000101, 1, -1, '', '', -1, '', FALSE, "
           "FALSE, -1, FALSE, FALSE, FALSE, FALSE, FALSE)"
        << "kniha KOD-A 5" << 36 << "SELECT COUNT(*) FROM KNIHY WHERE KOD = 'kod-a'";
    QTest::newRow("kniha se stejným přírůstkovým číslem")
        << "INSERT INTO KNIHY (ID_KNIHY_KNIHY, ID_KATEGORIE_KNIHY, ID_LIDE_KNIHY, "
           "ID_VYPUJCKY_KNIHY, KOD, PRIRUSTEK, NAZEV, AUTOR, DATUM_PORIZENI, CENA, ROK_VYDANI, "
           "KLICOVA_SLOVA, VYDAVATEL, POCET_STRAN, ANOTACE, VYRAZENO, VYPUJCENO, DATUM_VYRAZENI, "
           "IS_VYDAVATEL, IS_ROKVYDANI, IS_POCETSTRAN, IS_ANOTACE, IS_KLICOVESLOVO) VALUES (900, "
           "1, -1, -1, 'jiny', 5, 'Jiná', 'Jiný', 20000101, 1, -1, '', '', -1, '', FALSE, FALSE, "
           "-1, FALSE, FALSE, FALSE, FALSE, FALSE)"
        << "kniha KOD-B 5" << 38 << "SELECT COUNT(*) FROM KNIHY WHERE PRIRUSTEK = 5";
    // A correction that gives a book the code the other desk has just stored.
    QTest::newRow("oprava na kód jiné knihy")
        << "INSERT INTO KNIHY (ID_KNIHY_KNIHY, ID_KATEGORIE_KNIHY, ID_LIDE_KNIHY, "
           "ID_VYPUJCKY_KNIHY, KOD, PRIRUSTEK, NAZEV, AUTOR, DATUM_PORIZENI, CENA, ROK_VYDANI, "
           "KLICOVA_SLOVA, VYDAVATEL, POCET_STRAN, ANOTACE, VYRAZENO, VYPUJCENO, DATUM_VYRAZENI, "
           "IS_VYDAVATEL, IS_ROKVYDANI, IS_POCETSTRAN, IS_ANOTACE, IS_KLICOVESLOVO) VALUES (900, "
           "1, -1, -1, 'kod-c', 900, 'Jiná', 'Jiný', 20000101, 1, -1, '', '', -1, '', FALSE, "
           "FALSE, -1, FALSE, FALSE, FALSE, FALSE, FALSE)"
        << "oprava KOD-C 7" << 36 << "SELECT COUNT(*) FROM KNIHY WHERE KOD = 'kod-c'";
    QTest::newRow("klient se stejným kódem")
        << "INSERT INTO LIDE (ID_LIDE_LIDE, KOD, JMENO, PRIJMENI, ROZSIRENE, DOKLAD, ADRESA, "
           "FUNKCE, DATUM_NAROZENI, UKAZOVAT, IS_DOKLAD, IS_ADRESA, IS_FUNKCE, IS_NAROZENI) "
           "VALUES (900, 'č-1', 'Eva', 'Malá', FALSE, '', '', '', -1, TRUE, FALSE, FALSE, FALSE, "
           "FALSE)"
        << "klient Č-1" << 11 << "SELECT COUNT(*) FROM LIDE WHERE KOD = 'č-1'";
    // A code the other desk stored for a client and removed at once is reserved for ever.
    QTest::newRow("klient kódu odstraněného klienta")
        << "INSERT INTO LIDE (ID_LIDE_LIDE, KOD, JMENO, PRIJMENI, ROZSIRENE, DOKLAD, ADRESA, "
           "FUNKCE, DATUM_NAROZENI, UKAZOVAT, IS_DOKLAD, IS_ADRESA, IS_FUNKCE, IS_NAROZENI) "
           "VALUES (900, 'č-1', 'Eva', 'Malá', FALSE, '', '', '', -1, FALSE, FALSE, FALSE, FALSE, "
           "FALSE)"
        << "klient Č-1" << 12 << "SELECT COUNT(*) FROM LIDE WHERE KOD = 'č-1'";
    QTest::newRow("kategorie stejného názvu")
        << "INSERT INTO KATEGORIE (ID_KATEGORIE_KATEGORIE, NAZEV, UKAZOVAT) VALUES (900, "
           "'Poezie', TRUE)"
        << "kategorie POEZIE" << 5 << "SELECT COUNT(*) FROM KATEGORIE WHERE NAZEV = 'poezie'";
}

// One desk stores a key while the other's write of the same key waits for it: the second
// gets the message its own check would have given had it come a moment later, stores nothing
// and uses up no number.
void TestZavodyStolu::stejnyKlicDvouStolu() {
    QFETCH(QString, strPrvni);
    QFETCH(QString, strDruhy);
    QFETCH(int, nZprava);
    QFETCH(QString, strPocet);

    CServerPostgres& server = CServerPostgres::Sdileny();
    const QString strAdresa = server.NovaKnihovna();
    CDatabaze prvni;
    prvni.Open(strAdresa);
    CDatabaze druhy;
    druhy.Open(strAdresa);
    const qint32 nKategorie = PridejKategorii(prvni, "Beletrie");

    const QStringList casti = strDruhy.split(u' ');
    std::function<int()> fnOperace;
    qint32 nId = -1;
    if (casti.at(0) == QLatin1String("kniha") || casti.at(0) == QLatin1String("oprava")) {
        SHodnotyKnihy kniha;
        kniha.strKod = casti.at(1);
        kniha.nPrirustek = casti.at(2).toInt();
        kniha.nIdKategorie = nKategorie;
        kniha.strNazev = "Babička";
        kniha.strAutor = "Božena Němcová";
        kniha.nDatum = 20050305;
        kniha.fCena = 100.0f;
        // The form's check passes: the other desk has not committed yet.
        QCOMPARE(KontrolaDuplicitKnihy(druhy, {}, kniha.strKod, kniha.nPrirustek), 0);
        if (casti.at(0) == QLatin1String("oprava")) {
            SKniha stara{.strKod = "STARA", .nKategorie = nKategorie, .nPrirustek = 7};
            const qint32 nStara = PridejKnihu(druhy, stara);
            fnOperace = [&druhy, kniha, nStara] { return OpravKnihu(druhy, nStara, kniha); };
        } else {
            fnOperace = [&druhy, kniha, &nId] { return VlozKnihu(druhy, kniha, nId); };
        }
    } else if (casti.at(0) == QLatin1String("klient")) {
        SUdajeKlienta klient;
        klient.strKod = casti.at(1);
        klient.strJmeno = "Jan";
        klient.strPrijmeni = "Novák";
        fnOperace = [&druhy, klient, &nId] { return VlozKlienta(druhy, klient, nId); };
    } else {
        fnOperace = [&druhy, strNazev = casti.at(1), &nId] {
            return VlozKategorii(druhy, strNazev, nId);
        };
    }
    const QString strCitace = "SELECT ID_KNIHY_FIRSTFREE || ' ' || ID_LIDE_FIRSTFREE || ' ' || "
                              "ID_KATEGORIE_FIRSTFREE FROM IDS";
    const QStringList citace = Sloupec(druhy.Stroj(), strCitace);
    prvni.ZacniTransakci();
    prvni.Proved(strPrvni);
    QCOMPARE(OperaceZaZamkem(strAdresa, prvni, fnOperace), nZprava);
    QCOMPARE(nId, -1);
    QCOMPARE(prvni.Hodnota(strPocet).toInt(), 1);
    QCOMPARE(Sloupec(druhy.Stroj(), strCitace), citace);
    QVERIFY(!druhy.JeTransakce());
    prvni.Close();
    druhy.Close();
    server.ZrusDatabazi(strAdresa);
}

TESMAR_TEST(TestZavodyStolu)
#include "tst_ZavodyStolu.moc"
