#include "NaServeru.h"

#include "data/DatabazovaChyba.h"
#include "data/postgres/AdresaServeru.h"
#include "data/postgres/PrevodZastupcu.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <cstring>
#include <limits>

class TestStrojPostgres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void zastupceMimoUvozovky_data();
    void zastupceMimoUvozovky();
    void adresaBezHesla_data();
    void adresaBezHesla();
    void hodnotaProjdeBezeZmeny_data();
    void hodnotaProjdeBezeZmeny();
    void textSNulouOdmitne();
    void vnoreneTransakceAVraceni();
    void selhanyPrikazVTransakci();
    void druhChyby_data();
    void druhChyby();
    void ztraceneSpojeniVTransakci();
    void ztraceneSpojeniMimoTransakci();
    void textSePripraviJednou();

private:
    std::unique_ptr<CStrojPostgres> m_pStroj;
};

namespace {

using EDruh = CDatabazovaChyba::EDruh;

// The kind of the statement's failure; -1 when it did not fail.
int DruhSelhani(CStroj& stroj, const QString& strSQL) {
    try {
        stroj.Proved(strSQL);
    } catch (const CDatabazovaChyba& chyba) {
        return int(chyba.Druh());
    }
    return -1;
}

void UkonciSpojeni(CStroj& stroj) {
    const qint64 nProces = stroj.Hodnota("SELECT pg_backend_pid()").toLongLong();
    CServerPostgres& server = CServerPostgres::Sdileny();
    CStrojPostgres druhy(server.Adresa("postgres"));
    // The second argument waits until the session is gone.
    QVERIFY(druhy.Hodnota("SELECT pg_terminate_backend(?, 10000)", {nProces}).toBool());
}

} // namespace

void TestStrojPostgres::initTestCase() {
    VYZADUJ_SERVER();
    m_pStroj = NovaDatabaze();
}

void TestStrojPostgres::zastupceMimoUvozovky_data() {
    QTest::addColumn<QString>("strSQL");
    QTest::addColumn<QString>("strPrevedeny");
    QTest::addColumn<int>("nParametru");

    QTest::newRow("bez zástupců") << "SELECT a FROM t"
                                  << "SELECT a FROM t" << 0;
    QTest::newRow("po pořadí") << "SELECT ?, ? WHERE a = ?"
                               << "SELECT $1, $2 WHERE a = $3" << 3;
    QTest::newRow("v textu") << "WHERE a = '?' AND b = ?"
                             << "WHERE a = '?' AND b = $1" << 1;
    QTest::newRow("zdvojený apostrof") << "WHERE a = 'it''s ?' AND b = ?"
                                       << "WHERE a = 'it''s ?' AND b = $1" << 1;
    // The containment match ends with this: a backslash escapes nothing in a standard string.
    QTest::newRow("ESCAPE před zástupcem") << "a ILIKE ? ESCAPE '\\' AND b = ?"
                                           << "a ILIKE $1 ESCAPE '\\' AND b = $2" << 2;
    QTest::newRow("E-řetězec") << "SELECT E'\\'?', ?"
                               << "SELECT E'\\'?', $1" << 1;
    QTest::newRow("jméno v uvozovkách") << "SELECT \"a?\" FROM t WHERE b = ?"
                                        << "SELECT \"a?\" FROM t WHERE b = $1" << 1;
    QTest::newRow("řádkový komentář") << "SELECT ? -- ?\n, ?"
                                      << "SELECT $1 -- ?\n, $2" << 2;
    QTest::newRow("blokový komentář") << "SELECT /* ? */ ?"
                                      << "SELECT /* ? */ $1" << 1;
    QTest::newRow("neukončený text") << "SELECT ?, 'a?"
                                     << "SELECT $1, 'a?" << 1;
}

void TestStrojPostgres::zastupceMimoUvozovky() {
    QFETCH(QString, strSQL);
    QFETCH(QString, strPrevedeny);
    QFETCH(int, nParametru);

    const SPrevedenyPrikaz prevedeny = PrevedZastupce(strSQL);
    QCOMPARE(QString::fromUtf8(prevedeny.sql), strPrevedeny);
    QCOMPARE(prevedeny.nParametru, nParametru);
}

void TestStrojPostgres::adresaBezHesla_data() {
    QTest::addColumn<QString>("strAdresa");
    QTest::addColumn<bool>("bServer");
    QTest::addColumn<QStringList>("casti");

    QTest::newRow("URI s heslem")
        << "postgresql://knihovnik:tajne@server:5433/knihovna?sslmode=verify-full" << true
        << QStringList{"user=knihovnik", "host=server", "port=5433", "dbname=knihovna",
                       "sslmode=verify-full"};
    QTest::newRow("klíčová slova s heslem")
        << "host=server dbname=knihovna password='tajne heslo'" << true
        << QStringList{"host=server", "dbname=knihovna"};
    QTest::newRow("služba") << "service=tesmar" << true << QStringList{"service=tesmar"};
    QTest::newRow("zkrácené schéma")
        << "postgres://server/knihovna" << true << QStringList{"host=server", "dbname=knihovna"};
    // libpq's own error text would quote the broken piece, password and all.
    QTest::newRow("nečitelná URI") << "postgresql://knihovnik:tajne@[server" << true
                                   << QStringList{"(nečitelná adresa serveru)"};
    QTest::newRow("složka") << "Knihovna" << false << QStringList{"(nečitelná adresa serveru)"};
    QTest::newRow("neznámé klíčové slovo")
        << "tajne=1" << false << QStringList{"(nečitelná adresa serveru)"};
}

void TestStrojPostgres::adresaBezHesla() {
    QFETCH(QString, strAdresa);
    QFETCH(bool, bServer);
    QFETCH(QStringList, casti);

    QCOMPARE(JeAdresaServeru(strAdresa), bServer);
    const QString strPopis = AdresaBezHesla(strAdresa);
    QVERIFY2(!strPopis.contains("tajne"), qPrintable(strPopis));
    for (const QString& strCast : casti) {
        QVERIFY2(strPopis.split(' ').contains(strCast) || strPopis == strCast,
                 qPrintable(strPopis + " / " + strCast));
    }
}

void TestStrojPostgres::hodnotaProjdeBezeZmeny_data() {
    QTest::addColumn<QString>("strTyp");
    QTest::addColumn<QVariant>("hodnota");
    // What reads back: the kinds SQLite gives (whole numbers qint64, reals double).
    QTest::addColumn<QVariant>("ocekavana");

    const qint32 nMin = std::numeric_limits<qint32>::min();
    const qint32 nMax = std::numeric_limits<qint32>::max();
    QTest::newRow("nejmenší Long") << "integer" << QVariant(nMin) << QVariant(qint64(nMin));
    QTest::newRow("největší Long") << "integer" << QVariant(nMax) << QVariant(qint64(nMax));
    QTest::newRow("velké celé číslo")
        << "bigint" << QVariant(qint64(1) << 40) << QVariant(qint64(1) << 40);
    for (const float f : {std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(), -0.0f, 1.0f / 3.0f, 99.9f}) {
        QTest::newRow(qPrintable(QStringLiteral("Single %1").arg(double(f), 0, 'g', 9)))
            << "real" << QVariant(f) << QVariant(double(f));
    }
    QTest::newRow("double") << "double precision" << QVariant(0.1) << QVariant(0.1);
    QTest::newRow("Bool pravda") << "boolean" << QVariant(true) << QVariant(qint64(1));
    QTest::newRow("Bool nepravda") << "boolean" << QVariant(false) << QVariant(qint64(0));
    QTest::newRow("Bool z čísla") << "boolean" << QVariant(1) << QVariant(qint64(1));
    QString strDlouhy;
    for (int i = 0; i < 70000; ++i) {
        strDlouhy += QChar(u"aŽ'?č"[i % 5]);
    }
    QTest::newRow("text 70 000 znaků") << "text" << QVariant(strDlouhy) << QVariant(strDlouhy);
    const QString strCesky = "áčďéěíňóřšťúůýž ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ";
    QTest::newRow("česká písmena") << "text" << QVariant(strCesky) << QVariant(strCesky);
    const QString strEmoji = "Kniha 📚 👍🏽";
    QTest::newRow("emoji") << "text" << QVariant(strEmoji) << QVariant(strEmoji);
    const QString strZradny = "O'Brien \"?\" ?1 $1 '?' -- ? \\";
    QTest::newRow("uvozovky a otazníky") << "text" << QVariant(strZradny) << QVariant(strZradny);
    QTest::newRow("prázdný text") << "text" << QVariant(QString("")) << QVariant(QString(""));
    QTest::newRow("NULL") << "text" << QVariant() << QVariant();
}

// Stored through a bound value and read back from the table: the same value, bit for bit, and
// a bound copy of it finds the row.
void TestStrojPostgres::hodnotaProjdeBezeZmeny() {
    QFETCH(QString, strTyp);
    QFETCH(QVariant, hodnota);
    QFETCH(QVariant, ocekavana);

    // A table of its own for each type: the server fixes a placeholder's type when it
    // prepares a text, and the same text on a table made anew would keep the old one.
    CStroj& stroj = *m_pStroj;
    const QString strTabulka = "hodnoty_" + QString(strTyp).replace(' ', '_');
    stroj.ProvedPrimo(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (h %2); DELETE FROM %1")
                          .arg(strTabulka, strTyp));
    QCOMPARE(stroj.Proved("INSERT INTO " + strTabulka + " VALUES (?)", {hodnota}), 1);

    const std::unique_ptr<CPrikazStroje> pCteni = stroj.Priprav("SELECT h FROM " + strTabulka);
    QVERIFY(pCteni->Krok());
    QCOMPARE(pCteni->PocetSloupcu(), 1);
    QCOMPARE(pCteni->JeNull(0), ocekavana.isNull());
    const QVariant precteno = pCteni->Hodnota(0);
    QCOMPARE(precteno.typeId(), ocekavana.typeId());
    if (ocekavana.typeId() == QMetaType::Double) {
        const double fOcekavana = ocekavana.toDouble();
        const double fPrectena = pCteni->Realne(0);
        QVERIFY2(std::memcmp(&fOcekavana, &fPrectena, sizeof fPrectena) == 0,
                 qPrintable(QString::number(fPrectena, 'g', 17)));
    } else {
        QCOMPARE(precteno, ocekavana);
    }
    if (ocekavana.typeId() == QMetaType::QString) {
        QCOMPARE(pCteni->Text(0), ocekavana.toString());
    }
    if (ocekavana.typeId() == QMetaType::LongLong) {
        QCOMPARE(pCteni->Cislo(0), ocekavana.toLongLong());
    }
    QVERIFY(!pCteni->Krok());

    if (!hodnota.isNull()) {
        QCOMPARE(
            stroj.Hodnota("SELECT count(*) FROM " + strTabulka + " WHERE h = ?", {hodnota}).toInt(),
            1);
    }
}

void TestStrojPostgres::textSNulouOdmitne() {
    // It would end at the NUL on its way to the server, and the rest would be lost unsaid.
    const std::unique_ptr<CPrikazStroje> pPrikaz = m_pStroj->Priprav("SELECT ?::text");
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, pPrikaz->Svaz({QString("před") + QChar(0) + "po"}));
}

void TestStrojPostgres::vnoreneTransakceAVraceni() {
    CStroj& stroj = *m_pStroj;
    stroj.ProvedPrimo("DROP TABLE IF EXISTS radky; CREATE TABLE radky (a integer)");
    const quint64 nVraceni = stroj.PocetVraceni();
    const qint64 nZmen = stroj.PocetZmen();

    stroj.ZacniTransakci();
    stroj.Proved("INSERT INTO radky VALUES (1)");
    stroj.ZacniTransakci();
    stroj.Proved("INSERT INTO radky VALUES (2)");
    stroj.ZacniTransakci();
    stroj.Proved("INSERT INTO radky VALUES (3)");
    stroj.Vrat();
    stroj.Potvrd();
    stroj.ZacniTransakci();
    stroj.Proved("INSERT INTO radky VALUES (4)");
    stroj.Vrat();
    QVERIFY(stroj.JeTransakce());
    stroj.Potvrd();
    QVERIFY(!stroj.JeTransakce());
    QCOMPARE(Sloupec(stroj, "SELECT a FROM radky ORDER BY a"), QStringList({"1", "2"}));
    QCOMPARE(stroj.PocetVraceni(), nVraceni + 2);

    stroj.ZacniTransakci();
    QCOMPARE(stroj.Proved("UPDATE radky SET a = a + 10"), 2);
    stroj.Vrat();
    QCOMPARE(Sloupec(stroj, "SELECT a FROM radky ORDER BY a"), QStringList({"1", "2"}));
    QCOMPARE(stroj.PocetVraceni(), nVraceni + 3);
    QCOMPARE(stroj.PocetZmen(), nZmen + 6);

    // Without a transaction a rollback does nothing and counts nothing.
    stroj.Vrat();
    QCOMPARE(stroj.PocetVraceni(), nVraceni + 3);
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, stroj.Potvrd());
}

// A failed statement leaves the server's transaction unable to commit; the savepoint around it
// gives the outer transaction back, and a commit of the failed whole is refused, not turned
// into a quiet rollback.
void TestStrojPostgres::selhanyPrikazVTransakci() {
    CStroj& stroj = *m_pStroj;
    stroj.ProvedPrimo("DROP TABLE IF EXISTS radky; CREATE TABLE radky (a integer)");
    stroj.ZacniTransakci();
    stroj.Proved("INSERT INTO radky VALUES (1)");
    stroj.ZacniTransakci();
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, stroj.Proved("INSERT INTO radky VALUES ('x')"));
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, stroj.Potvrd());
    stroj.Vrat();
    stroj.Proved("INSERT INTO radky VALUES (2)");
    stroj.Potvrd();
    QCOMPARE(Sloupec(stroj, "SELECT a FROM radky ORDER BY a"), QStringList({"1", "2"}));

    stroj.ZacniTransakci();
    stroj.Proved("INSERT INTO radky VALUES (3)");
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, stroj.Proved("SELEKT 1"));
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, stroj.Potvrd());
    QVERIFY(stroj.JeTransakce());
    stroj.Vrat();
    QVERIFY(!stroj.JeTransakce());
    QCOMPARE(Sloupec(stroj, "SELECT a FROM radky ORDER BY a"), QStringList({"1", "2"}));
}

void TestStrojPostgres::druhChyby_data() {
    QTest::addColumn<QString>("strSQL");
    QTest::addColumn<QString>("strHodnota");
    QTest::addColumn<int>("nDruh");
    QTest::addColumn<QString>("strText");

    const QString strVloz = "INSERT INTO kody VALUES (?)";
    QTest::newRow("stejný kód") << strVloz << "Kniha" << int(EDruh::Jedinecnost) << "duplicate";
    QTest::newRow("kód jinými písmeny")
        << strVloz << "KNIHA" << int(EDruh::Jedinecnost) << "duplicate";
    QTest::newRow("chybný typ") << "INSERT INTO kody VALUES (?::integer)"
                                << "x" << int(EDruh::Obecna) << "integer";
    QTest::newRow("chybná syntaxe") << "INSERT INTO kody VALUE (?)"
                                    << "x" << int(EDruh::Obecna) << "syntax";
}

// The kind tells a taken code from any other failure; the text is the engine's own, with the
// statement.
void TestStrojPostgres::druhChyby() {
    QFETCH(QString, strSQL);
    QFETCH(QString, strHodnota);
    QFETCH(int, nDruh);
    QFETCH(QString, strText);

    CStroj& stroj = *m_pStroj;
    stroj.ProvedPrimo("DROP TABLE IF EXISTS kody; DROP COLLATION IF EXISTS cs_ci; CREATE COLLATION "
                      "cs_ci (provider = icu, locale = 'cs-u-ks-level2', deterministic = false); "
                      "CREATE TABLE kody (kod text COLLATE cs_ci UNIQUE)");
    stroj.Proved("INSERT INTO kody VALUES ('Kniha')");
    try {
        stroj.Proved(strSQL, {strHodnota});
        QFAIL("Příkaz neselhal.");
    } catch (const CDatabazovaChyba& chyba) {
        QCOMPARE(int(chyba.Druh()), nDruh);
        QVERIFY2(chyba.Popis().contains(strText) && chyba.Popis().contains(strSQL.left(10)),
                 qPrintable(chyba.Popis()));
    }
    QCOMPARE(stroj.Hodnota("SELECT count(*) FROM kody").toInt(), 1);
}

// The server ends the session in the middle of a transaction: what the transaction wrote is
// gone, nothing more of it runs (not even on a new connection) until it is rolled back, and the
// next action connects again, with the statements held meanwhile still usable.
void TestStrojPostgres::ztraceneSpojeniVTransakci() {
    std::unique_ptr<CStrojPostgres> pStroj = NovaDatabaze();
    CStroj& stroj = *pStroj;
    stroj.ProvedPrimo("CREATE TABLE radky (a integer)");
    const std::unique_ptr<CPrikazStroje> pPocet = stroj.Priprav("SELECT count(*) FROM radky");
    for (int i = 0; i < 2; ++i) {
        QVERIFY(pPocet->Krok());
        pPocet->Reset();
    }
    const quint64 nVraceni = stroj.PocetVraceni();

    stroj.ZacniTransakci();
    stroj.Proved("INSERT INTO radky VALUES (1)");
    UkonciSpojeni(stroj);
    QCOMPARE(DruhSelhani(stroj, "INSERT INTO radky VALUES (2)"), int(EDruh::ZtraceneSpojeni));
    QCOMPARE(DruhSelhani(stroj, "INSERT INTO radky VALUES (3)"), int(EDruh::ZtraceneSpojeni));
    try {
        stroj.Potvrd();
        QFAIL("Ztracená transakce se potvrdila.");
    } catch (const CDatabazovaChyba& chyba) {
        QCOMPARE(chyba.Druh(), EDruh::ZtraceneSpojeni);
    }
    QVERIFY(stroj.JeTransakce());
    stroj.Vrat();
    QVERIFY(!stroj.JeTransakce());
    QVERIFY(stroj.PocetVraceni() > nVraceni);

    QVERIFY(pPocet->Krok());
    QCOMPARE(pPocet->Cislo(0), qint64(0));
    pPocet->Reset();
    stroj.Proved("INSERT INTO radky VALUES (4)");
    QCOMPARE(Sloupec(stroj, "SELECT a FROM radky"), QStringList{"4"});
}

// Outside a transaction the statement that meets the loss fails with it (it may have run
// before the reply was lost, so it is not sent again); the next one connects again.
void TestStrojPostgres::ztraceneSpojeniMimoTransakci() {
    std::unique_ptr<CStrojPostgres> pStroj = NovaDatabaze();
    CStroj& stroj = *pStroj;
    stroj.ProvedPrimo("CREATE TABLE radky (a integer)");
    UkonciSpojeni(stroj);
    QCOMPARE(DruhSelhani(stroj, "INSERT INTO radky VALUES (1)"), int(EDruh::ZtraceneSpojeni));
    stroj.Proved("INSERT INTO radky VALUES (2)");
    QCOMPARE(Sloupec(stroj, "SELECT a FROM radky"), QStringList{"2"});

    CServerPostgres& server = CServerPostgres::Sdileny();
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba,
                             std::make_unique<CStrojPostgres>(server.Adresa("databaze_neni")));
    try {
        CStrojPostgres nedostupny("postgresql://tesmar:tajne@127.0.0.1:1/knihovna");
        QFAIL("Spojení se navázalo.");
    } catch (const CDatabazovaChyba& chyba) {
        QCOMPARE(chyba.Druh(), EDruh::ZtraceneSpojeni);
        QVERIFY2(!chyba.Popis().contains("tajne"), qPrintable(chyba.Popis()));
    }
}

// A text the program runs again and again is prepared once on the server and reused; one run
// once is never left there.
void TestStrojPostgres::textSePripraviJednou() {
    std::unique_ptr<CStrojPostgres> pStroj = NovaDatabaze();
    CStroj& stroj = *pStroj;
    const QString strPripravene = "SELECT count(*) FROM pg_prepared_statements";
    QCOMPARE(stroj.Hodnota(strPripravene).toInt(), 0);
    stroj.Hodnota("SELECT ? || 'jednou'", {"a"});
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(stroj.Hodnota("SELECT ?::integer + 1", {i}).toInt(), i + 1);
    }
    const std::unique_ptr<CPrikazStroje> pPrikaz = stroj.Priprav("SELECT ?::integer + 1");
    for (int i = 0; i < 3; ++i) {
        pPrikaz->Svaz({i});
        QVERIFY(pPrikaz->Krok());
        QCOMPARE(pPrikaz->Cislo(0), qint64(i + 1));
    }
    pPrikaz->Reset();
    // The count itself is a text run more than once by now.
    QCOMPARE(stroj.Hodnota(strPripravene).toInt(), 2);
    QCOMPARE(Sloupec(stroj, "SELECT statement FROM pg_prepared_statements ORDER BY 1"),
             QStringList({"SELECT $1::integer + 1", strPripravene}));
}

TESMAR_TEST(TestStrojPostgres)
#include "tst_StrojPostgres.moc"
