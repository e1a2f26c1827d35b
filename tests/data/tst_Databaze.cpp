/*
 * Tests CDatabaze: the exclusive hold on its file, the refusal of files that are not the program's
 * database, and transactions. Working databases come from CPracovniSlozka, and some tests also use
 * a plain QSqlDatabase connection to act as another program. The transaction tests rely on
 * CTransakce, which rolls back when its scope ends without Potvrd, and check both the rows and the
 * counters in IDS, since the two must go back together.
 */
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Identifikatory.h"
#include "data/Schema.h"
#include "data/SetKategorie.h"
#include "support/Fixtura.h"
#include "support/PracovniSlozka.h"
#include "support/ServerPostgres.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

class TestDatabaze : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void druheOtevreniSelzeHned();
    void odmitneCiziSoubor_data();
    void odmitneCiziSoubor();
    void vracenaTransakceNechaRadkyACitac();
    void selhaniUprostredOperaceVratiVse();
    void vnorenaTransakce();
    void transakceBezZahajeni();
};

namespace {

QByteArray Obsah(const QString& strSoubor) {
    QFile soubor(strSoubor);
    // A file that cannot be opened gives a marker text, so it is not mistaken for an empty one.
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("<chybí>");
}

} // namespace

void TestDatabaze::druheOtevreniSelzeHned() {
    if (TestyNaServeru()) {
        QSKIP("Výhradní zámek souboru; desky na serveru se sdílejí.");
    }
    CPracovniSlozka slozka;
    const QString strSoubor = slozka.Db().Cesta();
    CDatabaze druha;
    QElapsedTimer cas;
    cas.start();
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, druha.Open(strSoubor));
    // The driver's default would wait five seconds for the lock.
    QVERIFY2(cas.elapsed() < 1000, qPrintable(QString::number(cas.elapsed())));
    QVERIFY(!druha.IsOpen());

    // Not even a reader gets in while the program holds the file, and it does once it is let go.
    {
        QSqlDatabase ctenar = QSqlDatabase::addDatabase("QSQLITE", "ctenar");
        ctenar.setDatabaseName(strSoubor);
        // With no waiting time the blocked query fails at once.
        ctenar.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
        QVERIFY(ctenar.open());
        // SQLite opens a file without reading it, so open() succeeds and the lock shows only at
        // the first query.
        QVERIFY(!QSqlQuery(ctenar).exec("SELECT COUNT(*) FROM IDS"));
        slozka.Db().Close();
        QVERIFY(QSqlQuery(ctenar).exec("SELECT COUNT(*) FROM IDS"));
        ctenar.close();
    }
    QSqlDatabase::removeDatabase("ctenar");

    druha.Open(strSoubor);
    QVERIFY(druha.IsOpen());
    QCOMPARE(druha.Hodnota("SELECT COUNT(*) FROM IDS").toInt(), 1);
}

void TestDatabaze::odmitneCiziSoubor_data() {
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("strSchema");

    // An empty strSchema means that the file is written directly from obsah. Otherwise its
    // beginning decides: CREATE makes a foreign database, anything else alters a proper one.
    QTest::newRow("textový soubor") << QByteArray("Toto není databáze.\n") << "";
    QTest::newRow("prázdný soubor") << QByteArray() << "";
    QTest::newRow("jiná databáze SQLite") << QByteArray() << "CREATE TABLE JINA (A INTEGER)";
    QTest::newRow("chybí tabulka") << QByteArray() << "DROP TABLE VRACENI";
    QTest::newRow("chybí sloupec")
        << QByteArray() << "ALTER TABLE LIDE RENAME COLUMN UKAZOVAT TO ZOBRAZIT";
}

void TestDatabaze::odmitneCiziSoubor() {
    QFETCH(QByteArray, obsah);
    QFETCH(QString, strSchema);
    if (TestyNaServeru()) {
        QSKIP("Cizí soubory; cizí databáze serveru odmítá test_postgres.");
    }

    QTemporaryDir adresar;
    const QString strSoubor = adresar.filePath("Tesmar.mdb");
    if (strSchema.startsWith("CREATE")) {
        QSqlDatabase jina = QSqlDatabase::addDatabase("QSQLITE", "jina");
        jina.setDatabaseName(strSoubor);
        QVERIFY(jina.open());
        QVERIFY(QSqlQuery(jina).exec(strSchema));
        jina.close();
    } else if (!strSchema.isEmpty()) {
        // Changed through the program's own connection: the schema needs its collation.
        VytvorPrazdnouDatabazi(strSoubor);
        CDatabaze db;
        db.Open(strSoubor);
        db.Proved(strSchema);
    } else {
        QFile soubor(strSoubor);
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        soubor.write(obsah);
    }
    // Called after the branch, when its connection object is gone. For rows that never added the
    // connection it does nothing.
    QSqlDatabase::removeDatabase("jina");

    const QByteArray puvodni = Obsah(strSoubor);
    CDatabaze db;
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, db.Open(strSoubor));
    QVERIFY(!db.IsOpen());
    // Refusal must not change a byte; the empty file, for example, has to stay empty and not turn
    // into a new database.
    QCOMPARE(Obsah(strSoubor), puvodni);
}

void TestDatabaze::vracenaTransakceNechaRadkyACitac() {
    CPracovniSlozka slozka;
    CDatabaze& db = slozka.Db();
    PridejKategorii(db, "První");
    {
        CTransakce transakce(db);
        // The first category took number 1, so the counter hands out 2 and moves on inside the
        // transaction.
        QCOMPARE(VezmiCislo(db, ECitac::Kategorie), 2);
        db.Proved("INSERT INTO KATEGORIE VALUES (2, 'Druhá', TRUE)");
    }
    QVERIFY(!db.JeTransakce());
    QCOMPARE(db.Hodnota("SELECT COUNT(*) FROM KATEGORIE").toInt(), 1);
    QCOMPARE(db.Hodnota("SELECT ID_KATEGORIE_FIRSTFREE FROM IDS").toInt(), 2);
    // The counter went back with the row, so number 2 is given out again and leaves no gap.
    QCOMPARE(PridejKategorii(db, "Druhá"), 2);
}

void TestDatabaze::selhaniUprostredOperaceVratiVse() {
    CPracovniSlozka slozka;
    CDatabaze& db = slozka.Db();
    const qint32 nKlient = PridejKlienta(db, "1", "Jan", "Novák");
    const QList<qint32> knihy = {PridejKnihu(db, {.strKod = "K1"}),
                                 PridejKnihu(db, {.strKod = "K2"}),
                                 PridejKnihu(db, {.strKod = "K3"})};
    // The loan rows go in before the books are marked: the failure comes halfway.
    ZakazZapis(db, "KNIHY", "UPDATE");
    // The update of the books is forbidden, so the loan fails after its rows were written. The
    // rows, the marks on the books and the loan counter must all return to their earlier state.
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, Pujc(db, nKlient, knihy, 20240105, -1));
    QVERIFY(!db.JeTransakce());
    QCOMPARE(db.Hodnota("SELECT COUNT(*) FROM VYPUJCKY").toInt(), 0);
    QCOMPARE(db.Hodnota("SELECT COUNT(*) FROM KNIHY WHERE VYPUJCENO").toInt(), 0);
    QCOMPARE(db.Hodnota("SELECT ID_VYPUJCKY_FIRSTFREE FROM IDS").toInt(), 1);

    PovolZapis(db, "KNIHY", "UPDATE");
    // The failed attempt used up no number: the repeated loan is still number 1, its three books
    // share it, and the counter then stands at 2.
    QCOMPARE(Pujc(db, nKlient, knihy, 20240105, 20240201), 1);
    QCOMPARE(db.Hodnota("SELECT COUNT(*) FROM VYPUJCKY WHERE ID_VYPUJCKY_VYPUJCKY = 1").toInt(), 3);
    QCOMPARE(db.Hodnota("SELECT ID_VYPUJCKY_FIRSTFREE FROM IDS").toInt(), 2);
}

void TestDatabaze::vnorenaTransakce() {
    CPracovniSlozka slozka;
    CDatabaze& db = slozka.Db();
    {
        CTransakce vnejsi(db);
        PridejKategorii(db, "A");
        {
            // The inner transaction ends without Potvrd, which drops B alone. The outer one stays
            // open, so A from before and C from after are both kept.
            CTransakce vnitrni(db);
            PridejKategorii(db, "B");
        }
        QVERIFY(db.JeTransakce());
        PridejKategorii(db, "C");
        vnejsi.Potvrd();
    }
    QCOMPARE(Nazvy(db, "KATEGORIE"), QString("A,C"));
    {
        CTransakce vnejsi(db);
        PridejKategorii(db, "D");
    }
    // D went with the unconfirmed outer transaction, leaving A and C.
    QCOMPARE(db.Hodnota("SELECT COUNT(*) FROM KATEGORIE").toInt(), 2);
}

void TestDatabaze::transakceBezZahajeni() {
    CPracovniSlozka slozka;
    CDatabaze& db = slozka.Db();
    // Rolling back with nothing open is allowed and does nothing visible, while confirming without
    // a transaction is an error.
    db.Vrat();
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, db.Potvrd());
    // An open transaction is rolled back when the database closes.
    db.ZacniTransakci();
    PridejKategorii(db, "neuložená");
    const QString strSoubor = db.Cesta();
    db.Close();
    // Opening the same file again shows what really reached the disk and not what the old
    // connection remembered.
    db.Open(strSoubor);
    QCOMPARE(db.Hodnota("SELECT COUNT(*) FROM KATEGORIE").toInt(), 0);
}

TESMAR_TEST(TestDatabaze)
#include "tst_Databaze.moc"
