/*
 * Every value read from a source is flattened into one text, so two sources are compared with a
 * single string comparison. A sample file is read directly through CJetDatabaze and through
 * CZdrojVProcesu, and both texts must match. The failure test writes a file that makes the reader
 * misbehave in a chosen way and then checks the exception's text, its length and the time spent.
 * The last test points the reader's environment variable at a path where no program exists.
 */
#include "support/VzorkyJet.h"

#include "jet/ChybaJet.h"
#include "jet/JetDatabaze.h"
#include "jet/ZdrojVProcesu.h"
#include "support/TestMain.h"
#include "support/ZkouskyCtenare.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A Jet file read by the reader process: the same rows as the reader gives in the process
// itself, and every way the reader can fail is a CChybaJet that names the file, within the
// reader's limits.
class TestZdrojVProcesu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stejneJakoVProcesu();
    void selhaniCtenare_data();
    void selhaniCtenare();
    void chybiCtenar();
};

namespace {

// Asks for the columns that have a typ set, in catalogue order, and drains the reading into
// memory. A column without one is left out here, though Obsah still lists its name and type name.
QList<QVariantList> VsechnyRadky(const CZdrojTabulek& zdroj, const QString& strTabulka) {
    QStringList sloupce;
    for (const SSloupecZdroje& sloupec : zdroj.Sloupce(strTabulka)) {
        if (sloupec.typ) {
            sloupce.append(sloupec.strJmeno);
        }
    }
    const std::unique_ptr<CCteniTabulky> pCteni = zdroj.Cti(strTabulka, sloupce);
    QList<QVariantList> radky;
    // One row object serves the whole loop; each append stores a copy of it before the next step
    // of the reading.
    QVariantList radek;
    while (pCteni->Dalsi(radek)) {
        radky.append(radek);
    }
    return radky;
}

// The whole catalogue and every readable column of every table, as text that shows each
// value's type and, for a Single, its bits.
QString Obsah(const CZdrojTabulek& zdroj) {
    QString strObsah;
    for (const QString& strTabulka : zdroj.Tabulky()) {
        strObsah += strTabulka + ':';
        for (const SSloupecZdroje& sloupec : zdroj.Sloupce(strTabulka)) {
            strObsah += sloupec.strJmeno + '/' + sloupec.strNazevTypu + ' ';
        }
        strObsah += '\n';
        for (const QVariantList& radek : VsechnyRadky(zdroj, strTabulka)) {
            for (const QVariant& hodnota : radek) {
                // The type name goes in front of the value, so an integer 1 and a text "1" give
                // different results.
                strObsah += QString::fromLatin1(hodnota.typeName()) + '=';
                // A Single is written as its 32 bits in hexadecimal, for example 3f800000 for 1.0,
                // so a difference in the last bit cannot vanish in decimal rounding.
                strObsah += hodnota.typeId() == QMetaType::Float
                                ? QString::number(std::bit_cast<quint32>(hodnota.toFloat()), 16)
                                : hodnota.toString();
                strObsah += '|';
            }
            strObsah += '\n';
        }
    }
    return strObsah;
}

} // namespace

void TestZdrojVProcesu::stejneJakoVProcesu() {
    VZOREK_JET(strSoubor, "knihovna-jet4.mdb");
    const CJetDatabaze primo(strSoubor);
    const CZdrojVProcesu vProcesu(strSoubor);
    QVERIFY(vProcesu.JeJet4());
    QCOMPARE(Obsah(vProcesu), Obsah(primo));
}

void TestZdrojVProcesu::selhaniCtenare_data() {
    // The first column chooses the content of the file and with it the way the reader fails; the
    // second is a part the error message must contain.
    QTest::addColumn<QByteArray>("zpusob");
    QTest::addColumn<QString>("strPopis");
    // Signal 11 is a segmentation fault on Linux, and signal 6 in the memory row is an abort.
    QTest::newRow("pád") << QByteArray("pad") << "čtení skončilo signálem 11";
    QTest::newRow("bez konce") << QByteArray("ceka") << "nedoběhlo v časovém limitu 6 s";
    QTest::newRow("paměť") << QByteArray("pamet") << "čtení skončilo signálem 6";
    QTest::newRow("nesmysl") << QByteArray("nesmysl") << "nesrozumitelnou odpověď";
    QTest::newRow("výstup uprostřed") << QByteArray("uprostred") << "s kódem 0 bez celé odpovědi";
    QTest::newRow("chybový výstup bez konce") << QByteArray("chyby") << "chybový výstup: eeee";
}

void TestZdrojVProcesu::selhaniCtenare() {
    QFETCH(QByteArray, zpusob);
    QFETCH(QString, strPopis);
    QTemporaryDir adresar;
    const QString strSoubor = adresar.filePath(QStringLiteral("Tesmar.mdb"));
    QFile soubor(strSoubor);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write(SouborSelhaniCtenare(zpusob.constData()));
    // Closing flushes the buffered content, so the size taken next and the reader both see the
    // whole file.
    soubor.close();
    const SMezeCtenare meze = CZdrojVProcesu::Meze(soubor.size());

    CCtenarNaZkousku ctenar;
    QElapsedTimer cas;
    cas.start();
    try {
        // The failure may surface in the constructor or in a later call, so all of them stand
        // inside the try block.
        const CZdrojVProcesu zdroj(strSoubor);
        QCOMPARE(zdroj.Tabulky().size(), 6);
        QVERIFY(!zdroj.Sloupce(QStringLiteral("KNIHY")).isEmpty());
        VsechnyRadky(zdroj, QStringLiteral("KNIHY"));
        // Reaching this point means that even the rows of KNIHY came through without an exception.
        QFAIL("The failing reader's table was read");
    } catch (const CChybaJet& chyba) {
        QVERIFY2(
            chyba.Popis().startsWith(QStringLiteral("Soubor %1 nelze přečíst: ").arg(strSoubor)),
            qPrintable(chyba.Popis()));
        QVERIFY2(chyba.Popis().contains(strPopis), qPrintable(chyba.Popis()));
        // What the reader wrote to its error output is cut, not carried whole.
        QVERIFY2(chyba.Popis().size() < 1000, qPrintable(chyba.Popis().left(1000)));
    }
    // The limit depends on the file's size, and three seconds are added for starting and ending
    // the process. With a limit of 6000 ms the check fails from 9000 ms on.
    QVERIFY2(cas.elapsed() < meze.nCasMs + 3000, qPrintable(QString::number(cas.elapsed())));
}

void TestZdrojVProcesu::chybiCtenar() {
    VZOREK_JET(strSoubor, "knihovna-jet4.mdb");
    QTemporaryDir adresar;
    const QByteArray predchozi = qgetenv(szPromennaCtenareJet);
    // The directory is new and nothing is put in it, so the path names a program that does not
    // exist.
    qputenv(szPromennaCtenareJet,
            QFile::encodeName(adresar.filePath(QStringLiteral("tesmar-jet"))));
    // Constructing the source is enough to find out that the reader is missing; no table has to be
    // asked for.
    QVERIFY_THROWS_EXCEPTION(CChybaCtenare, CZdrojVProcesu{strSoubor});
    qputenv(szPromennaCtenareJet, predchozi);
}

TESMAR_TEST(TestZdrojVProcesu)
#include "tst_ZdrojVProcesu.moc"
