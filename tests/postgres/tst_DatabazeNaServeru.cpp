#include "NaServeru.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Dialekt.h"
#include "data/SetKategorie.h"
#include "support/TestMain.h"

// The program's connection opened on a server address, as tesmar.conf names one.
class TestDatabazeNaServeru : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void otevreKnihovnu();
    void odmitneCiziDatabazi_data();
    void odmitneCiziDatabazi();
};

void TestDatabazeNaServeru::initTestCase() {
    VYZADUJ_SERVER();
}

// The record sets work on the server's row key; what is shown of the address has no password.
void TestDatabazeNaServeru::otevreKnihovnu() {
    CServerPostgres& server = CServerPostgres::Sdileny();
    const QString strAdresa = server.NovaKnihovna();
    CDatabaze db;
    db.Open(QString(strAdresa).replace("tesmar@", "tesmar:tajne@"));
    QVERIFY(db.IsOpen());
    QVERIFY(!db.Cesta().contains("tajne"));
    QCOMPARE(db.Dialekt().KlicRadku(), QString("RADEK"));
    {
        CSetKategorie kategorie(&db);
        kategorie.Open("SELECT * FROM KATEGORIE WHERE FALSE");
        kategorie.AddNew();
        kategorie.m_ID_KATEGORIE_KATEGORIE = 7;
        kategorie.m_NAZEV = "Poezie";
        kategorie.m_UKAZOVAT = true;
        kategorie.Update();
        QCOMPARE(kategorie.NajdiNazev("POEZIE"), 7);
    }
    db.Close();
    server.ZrusDatabazi(strAdresa);
}

void TestDatabazeNaServeru::odmitneCiziDatabazi_data() {
    QTest::addColumn<QString>("strZmena");
    QTest::addColumn<QString>("strChybi");
    QTest::newRow("prázdná databáze") << "DROP TABLE knihy, lide, kategorie, vypujcky, vraceni, ids"
                                      << "tabulka KNIHY";
    QTest::newRow("chybí sloupec") << "ALTER TABLE lide RENAME COLUMN ukazovat TO zobrazit"
                                   << "sloupec LIDE.UKAZOVAT";
    QTest::newRow("chybí klíč řádku") << "ALTER TABLE vraceni DROP COLUMN radek"
                                      << "sloupec VRACENI.RADEK";
}

// A database that is not the program's is refused when the program connects, naming what it
// lacks, and the connection stays closed.
void TestDatabazeNaServeru::odmitneCiziDatabazi() {
    QFETCH(QString, strZmena);
    QFETCH(QString, strChybi);
    CServerPostgres& server = CServerPostgres::Sdileny();
    const QString strAdresa = server.NovaKnihovna();
    CStrojPostgres(strAdresa).ProvedPrimo(strZmena);
    CDatabaze db;
    try {
        db.Open(strAdresa);
        QFAIL("Cizí databáze se otevřela.");
    } catch (const CDatabazovaChyba& chyba) {
        QVERIFY2(chyba.Popis().contains(strChybi), qPrintable(chyba.Popis()));
    }
    QVERIFY(!db.IsOpen());
    server.ZrusDatabazi(strAdresa);
}

TESMAR_TEST(TestDatabazeNaServeru)
#include "tst_DatabazeNaServeru.moc"
