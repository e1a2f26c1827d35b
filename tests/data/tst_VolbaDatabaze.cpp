#include "data/DatabazovaChyba.h"
#include "data/VolbaDatabaze.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Which database a working folder names in tesmar.conf.
class TestVolbaDatabaze : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void volba_data();
    void volba();
    void hesloOdmitne_data();
    void hesloOdmitne();
};

namespace {

// The folder with tesmar.conf holding the text; none for a null text.
void Zapis(const QTemporaryDir& slozka, const QByteArray& obsah) {
    if (obsah.isNull()) {
        return;
    }
    QFile soubor(QDir(slozka.path()).filePath("tesmar.conf"));
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write(obsah);
}

} // namespace

void TestVolbaDatabaze::volba_data() {
    QTest::addColumn<QByteArray>("obsah");
    // A path relative to the folder, or the address as written.
    QTest::addColumn<QString>("strDatabaze");
    QTest::addColumn<bool>("bSoubor");

    QTest::newRow("bez souboru") << QByteArray() << "Tesmar.mdb" << true;
    QTest::newRow("bez volby") << QByteArray("[jine]\nx=1\n") << "Tesmar.mdb" << true;
    QTest::newRow("prázdná volba") << QByteArray("databaze=\n") << "Tesmar.mdb" << true;
    QTest::newRow("soubor programu") << QByteArray("databaze=Tesmar.mdb\n") << "Tesmar.mdb" << true;
    QTest::newRow("jiný soubor") << QByteArray("databaze=archiv/Stara.mdb\n") << "archiv/Stara.mdb"
                                 << true;
    QTest::newRow("server")
        << QByteArray("databaze=postgresql://knihovna.example/tesmar?sslmode=verify-full\n")
        << "postgresql://knihovna.example/tesmar?sslmode=verify-full" << false;
    QTest::newRow("dva servery") << QByteArray("databaze=postgresql://a,b/tesmar\n")
                                 << "postgresql://a,b/tesmar" << false;
    QTest::newRow("služba") << QByteArray("databaze=\"service=tesmar\"\n") << "service=tesmar"
                            << false;
}

void TestVolbaDatabaze::volba() {
    QFETCH(QByteArray, obsah);
    QFETCH(QString, strDatabaze);
    QFETCH(bool, bSoubor);
    QTemporaryDir slozka;
    Zapis(slozka, obsah);
    QCOMPARE(DatabazeSlozky(slozka.path()),
             bSoubor ? QDir(slozka.path()).filePath(strDatabaze) : strDatabaze);
}

void TestVolbaDatabaze::hesloOdmitne_data() {
    QTest::addColumn<QByteArray>("obsah");
    QTest::newRow("v adrese") << QByteArray("databaze=postgresql://jana:tajne@server/tesmar\n");
    QTest::newRow("jako volba") << QByteArray("databaze=postgresql://server/tesmar?password=x\n");
    QTest::newRow("klíčové slovo") << QByteArray("databaze=\"host=server password=x\"\n");
}

// A password is never kept in the program's files: one written there is refused rather than
// used, and the refusal does not repeat it.
void TestVolbaDatabaze::hesloOdmitne() {
    QFETCH(QByteArray, obsah);
    QTemporaryDir slozka;
    Zapis(slozka, obsah);
    try {
        DatabazeSlozky(slozka.path());
        QFAIL("Heslo bylo přijato.");
    } catch (const CDatabazovaChyba& chyba) {
        QVERIFY2(chyba.Popis().contains("heslo"), qPrintable(chyba.Popis()));
        QVERIFY(!chyba.Popis().contains("tajne"));
    }
}

TESMAR_TEST(TestVolbaDatabaze)
#include "tst_VolbaDatabaze.moc"
