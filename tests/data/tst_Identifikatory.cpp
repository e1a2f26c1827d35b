#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Identifikatory.h"
#include "support/Fixtura.h"
#include "support/PracovniSlozka.h"
#include "support/TestMain.h"

#include <QTest>

class TestIdentifikatory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void citaceJsouNezavisle_data();
    void citaceJsouNezavisle();
    void prirustek_data();
    void prirustek();
    void bezRadkuCitacu();
};

namespace {

QString Citace(CDatabaze& db) {
    return db
        .Hodnota("SELECT ID_KNIHY_FIRSTFREE || ' ' || ID_LIDE_FIRSTFREE || ' ' || "
                 "ID_KATEGORIE_FIRSTFREE || ' ' || ID_VYPUJCKY_FIRSTFREE || ' ' || "
                 "ID_VRACENI_FIRSTFREE || ' ' || PRIRUSTEK_MAX FROM IDS")
        .toString();
}

} // namespace

void TestIdentifikatory::citaceJsouNezavisle_data() {
    QTest::addColumn<ECitac>("citac");
    QTest::addColumn<QString>("strPotom");

    QTest::newRow("knihy") << ECitac::Knihy << "3 1 1 1 1 0";
    QTest::newRow("lidé") << ECitac::Lide << "1 3 1 1 1 0";
    QTest::newRow("kategorie") << ECitac::Kategorie << "1 1 3 1 1 0";
    QTest::newRow("výpůjčky") << ECitac::Vypujcky << "1 1 1 3 1 0";
    QTest::newRow("vrácení") << ECitac::Vraceni << "1 1 1 1 3 0";
}

void TestIdentifikatory::citaceJsouNezavisle() {
    QFETCH(ECitac, citac);
    QFETCH(QString, strPotom);

    CPracovniSlozka slozka;
    QCOMPARE(VezmiCislo(slozka.Db(), citac), 1);
    QCOMPARE(VezmiCislo(slozka.Db(), citac), 2);
    QCOMPARE(Citace(slozka.Db()), strPotom);
}

void TestIdentifikatory::prirustek_data() {
    QTest::addColumn<qint32>("nUlozeny");
    QTest::addColumn<qint32>("nMax");

    QTest::newRow("vyšší zvýší") << 500 << 500;
    QTest::newRow("nižší nesníží") << 50 << 120;
    QTest::newRow("stejný") << 120 << 120;
}

void TestIdentifikatory::prirustek() {
    QFETCH(qint32, nUlozeny);
    QFETCH(qint32, nMax);

    CPracovniSlozka slozka;
    CDatabaze& db = slozka.Db();
    QCOMPARE(NavrhniPrirustek(db), 1);
    ZvysPrirustekMax(db, 120);
    QCOMPARE(NavrhniPrirustek(db), 121);
    ZvysPrirustekMax(db, nUlozeny);
    QCOMPARE(db.Hodnota("SELECT PRIRUSTEK_MAX FROM IDS").toInt(), nMax);
    QCOMPARE(NavrhniPrirustek(db), nMax + 1);
}

void TestIdentifikatory::bezRadkuCitacu() {
    CPracovniSlozka slozka;
    slozka.Db().Proved("DELETE FROM IDS");
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, VezmiCislo(slozka.Db(), ECitac::Knihy));
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, NavrhniPrirustek(slozka.Db()));
}

TESMAR_TEST(TestIdentifikatory)
#include "tst_Identifikatory.moc"
