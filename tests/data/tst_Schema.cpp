#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Schema.h"
#include "data/sqlite/PrikazSqlite.h"
#include "support/PracovniSlozka.h"
#include "support/StrojSqlite.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSchema : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tabulkySloupceATypy();
    void jedenRadekCitacu();
    void indexyNaVyhledavanychSloupcich();
    void odmitneExistujiciSoubor();
};

void TestSchema::tabulkySloupceATypy() {
    CPracovniSlozka slozka;
    const QStringList ocekavane = {
        "KNIHY|ID_KNIHY_KNIHY INTEGER,ID_KATEGORIE_KNIHY INTEGER,ID_LIDE_KNIHY INTEGER,"
        "ID_VYPUJCKY_KNIHY INTEGER,KOD TEXT,PRIRUSTEK INTEGER,NAZEV TEXT,AUTOR TEXT,"
        "DATUM_PORIZENI INTEGER,CENA REAL,ROK_VYDANI INTEGER,KLICOVA_SLOVA TEXT,VYDAVATEL TEXT,"
        "POCET_STRAN INTEGER,ANOTACE TEXT,VYRAZENO INTEGER,VYPUJCENO INTEGER,"
        "DATUM_VYRAZENI INTEGER,IS_VYDAVATEL INTEGER,IS_ROKVYDANI INTEGER,IS_POCETSTRAN INTEGER,"
        "IS_ANOTACE INTEGER,IS_KLICOVESLOVO INTEGER",
        "LIDE|ID_LIDE_LIDE INTEGER,KOD TEXT,JMENO TEXT,PRIJMENI TEXT,ROZSIRENE INTEGER,"
        "DOKLAD TEXT,ADRESA TEXT,FUNKCE TEXT,DATUM_NAROZENI INTEGER,UKAZOVAT INTEGER,"
        "IS_DOKLAD INTEGER,IS_ADRESA INTEGER,IS_FUNKCE INTEGER,IS_NAROZENI INTEGER",
        "KATEGORIE|ID_KATEGORIE_KATEGORIE INTEGER,NAZEV TEXT,UKAZOVAT INTEGER",
        "VYPUJCKY|ID_VYPUJCKY_VYPUJCKY INTEGER,ID_LIDE_VYPUJCKY INTEGER,ID_KNIHY_VYPUJCKY INTEGER,"
        "VRACENO INTEGER,DATUM_PUJCKY INTEGER,OMEZOVAT INTEGER,DATUM_MAX INTEGER,"
        "DATUM_VRACENI INTEGER",
        "VRACENI|ID_VRACENI_VRACENI INTEGER,ID_KNIHY_VRACENI INTEGER,ID_LIDE_VRACENI INTEGER,"
        "DATUM_VRACENI INTEGER,DATUM_VRACENI_MAX INTEGER,DATUM_PUJCKY INTEGER,OMEZOVAT INTEGER",
        "IDS|ID_KNIHY_FIRSTFREE INTEGER,ID_LIDE_FIRSTFREE INTEGER,ID_KATEGORIE_FIRSTFREE INTEGER,"
        "ID_VYPUJCKY_FIRSTFREE INTEGER,ID_VRACENI_FIRSTFREE INTEGER,PRIRUSTEK_MAX INTEGER",
    };
    for (const QString& strRadek : ocekavane) {
        const QString strTabulka = strRadek.section('|', 0, 0);
        const QVariant sloupce = slozka.Db().Hodnota(
            "SELECT group_concat(name || ' ' || type, ',') FROM pragma_table_info(?)",
            {strTabulka});
        QCOMPARE(strTabulka + '|' + sloupce.toString(), strRadek);
    }
    // Text columns carry the Czech collation in their declaration.
    const QString strKnihy =
        slozka.Db().Hodnota("SELECT sql FROM sqlite_master WHERE name = 'KNIHY'").toString();
    QCOMPARE(strKnihy.count("TEXT COLLATE CESKY"), 6);
}

void TestSchema::jedenRadekCitacu() {
    CPracovniSlozka slozka;
    QCOMPARE(slozka.Db().Hodnota("SELECT COUNT(*) FROM IDS").toInt(), 1);
    QCOMPARE(slozka.Db()
                 .Hodnota("SELECT ID_KNIHY_FIRSTFREE || ID_LIDE_FIRSTFREE || "
                          "ID_KATEGORIE_FIRSTFREE || ID_VYPUJCKY_FIRSTFREE || "
                          "ID_VRACENI_FIRSTFREE || '/' || PRIRUSTEK_MAX FROM IDS")
                 .toString(),
             QString("11111/0"));
}

void TestSchema::indexyNaVyhledavanychSloupcich() {
    CPracovniSlozka slozka;
    const char* const aDotazy[] = {
        "SELECT * FROM KNIHY WHERE KOD = 'a'",
        "SELECT * FROM KNIHY WHERE PRIRUSTEK = 1",
        "SELECT * FROM KNIHY WHERE ID_KNIHY_KNIHY = 1",
        "SELECT * FROM KNIHY WHERE ID_LIDE_KNIHY = 1",
        "SELECT * FROM KNIHY WHERE ID_KATEGORIE_KNIHY = 1",
        "SELECT * FROM LIDE WHERE KOD = 'a'",
        "SELECT * FROM LIDE WHERE ID_LIDE_LIDE = 1",
        "SELECT * FROM KATEGORIE WHERE NAZEV = 'a'",
        "SELECT * FROM KATEGORIE WHERE ID_KATEGORIE_KATEGORIE = 1",
        "SELECT * FROM VYPUJCKY WHERE ID_VYPUJCKY_VYPUJCKY = 1 AND ID_KNIHY_VYPUJCKY = 1",
        "SELECT * FROM VYPUJCKY WHERE ID_LIDE_VYPUJCKY = 1",
        "SELECT * FROM VRACENI WHERE ID_VRACENI_VRACENI = 1",
        "SELECT * FROM VRACENI WHERE ID_LIDE_VRACENI = 1",
    };
    for (const char* szDotaz : aDotazy) {
        CPrikazSqlite plan(StrojSqlite(slozka.Db()).Handle(),
                           QStringLiteral("EXPLAIN QUERY PLAN %1").arg(szDotaz));
        plan.Svaz({});
        QString strPlan;
        while (plan.Krok()) {
            strPlan += plan.Text(3) + ';';
        }
        QVERIFY2(strPlan.contains("USING INDEX"), qPrintable(QString(szDotaz) + " → " + strPlan));
    }
}

void TestSchema::odmitneExistujiciSoubor() {
    QTemporaryDir adresar;
    const QString strSoubor = adresar.filePath("Tesmar.mdb");
    VytvorPrazdnouDatabazi(strSoubor);
    const QByteArray puvodni = [&] {
        QFile f(strSoubor);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, VytvorPrazdnouDatabazi(strSoubor));
    QFile f(strSoubor);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), puvodni);
}

TESMAR_TEST_SOUBORU(TestSchema)
#include "tst_Schema.moc"
