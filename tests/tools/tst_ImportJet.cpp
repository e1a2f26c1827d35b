#include "ImportJet.h"

#include "support/TestMain.h"
#include "support/VzorkyJet.h"
#include "support/ZdrojKnihovny.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// `tesmar-db import`: the run on tables held in memory (no program here writes a Jet file with
// the six tables), and the tool on a real Jet file without them.
class TestImportJet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void prevezmeAVypiseSouhrn();
    void prubehJenNaTerminalu();
    void poruseniSeStrictOdmitne_data();
    void poruseniSeStrictOdmitne();
    void chybejiciSloupecZastavi();
    void existujiciDatabaziNeprepise();
    void jetBezTabulekPojmenujeChybejici();
};

namespace {

struct SImport {
    int nKod = -1;
    QString strVystup;
    QString strChyby;
};

SImport Importuj(const QList<SZdrojovaTabulka>& tabulky, const QString& strSoubor,
                 bool bStrict = false, bool bTerminal = false) {
    const CPametovyZdroj zdroj = Zdroj(tabulky);
    SImport import;
    QTextStream vystup(&import.strVystup);
    QTextStream chyby(&import.strChyby);
    import.nKod = ImportujJet(zdroj, strSoubor, bStrict, {vystup, chyby, bTerminal});
    vystup.flush();
    chyby.flush();
    return import;
}

int Check(const QString& strSlozka) {
    QProcess proces;
    proces.start(QStringLiteral(TESMAR_DB_PROGRAM), {"check", strSlozka});
    return proces.waitForFinished(60000) ? proces.exitCode() : -1;
}

QList<SZdrojovaTabulka> SPorusenim() {
    QList<SZdrojovaTabulka> tabulky = TabulkyKnihovny();
    SZdrojovaTabulka& ids = Tabulka(tabulky, QStringLiteral("IDS"));
    ids.radky[0][ids.Sloupec(QStringLiteral("ID_LIDE_FIRSTFREE"))] = qint32(2);
    return tabulky;
}

} // namespace

void TestImportJet::prevezmeAVypiseSouhrn() {
    QTemporaryDir slozka;
    const QString strSoubor = slozka.filePath(QStringLiteral("Tesmar.mdb"));
    const SImport import = Importuj(TabulkyKnihovny(), strSoubor);
    QCOMPARE(import.nKod, 0);
    QCOMPARE(import.strChyby, QString());
    QCOMPARE(import.strVystup,
             QStringLiteral("KNIHY: převzato řádků 4, hodnot NULL uložených jako prázdné 4\n"
                            "LIDE: převzato řádků 3, hodnot NULL uložených jako prázdné 1\n"
                            "KATEGORIE: převzato řádků 3\n"
                            "VYPUJCKY: převzato řádků 2\n"
                            "VRACENI: převzato řádků 1\n"
                            "IDS: převzato řádků 1\n"
                            "Databáze %1 je převzata a v pořádku.\n")
                 .arg(strSoubor));
    QCOMPARE(Check(slozka.path()), 0);
}

void TestImportJet::prubehJenNaTerminalu() {
    QTemporaryDir slozka;
    const SImport naTerminal =
        Importuj(TabulkyKnihovny(), slozka.filePath(QStringLiteral("a.mdb")), false, true);
    QVERIFY2(naTerminal.strVystup.startsWith(QStringLiteral("\rKNIHY: 4 / 4\n\rLIDE: 3 / 3\n")),
             qPrintable(naTerminal.strVystup));
    QVERIFY(naTerminal.strVystup.contains(QStringLiteral("\rIDS: 1 / 1\nKNIHY: převzato řádků 4")));
    const SImport doSouboru = Importuj(TabulkyKnihovny(), slozka.filePath(QStringLiteral("b.mdb")));
    QVERIFY(!doSouboru.strVystup.contains('\r'));
}

void TestImportJet::poruseniSeStrictOdmitne_data() {
    QTest::addColumn<bool>("bStrict");
    QTest::addColumn<int>("nKod");
    QTest::newRow("bez --strict se převezme") << false << 0;
    QTest::newRow("s --strict se odmítne") << true << 1;
}

void TestImportJet::poruseniSeStrictOdmitne() {
    QFETCH(bool, bStrict);
    QFETCH(int, nKod);
    QTemporaryDir slozka;
    const QString strSoubor = slozka.filePath(QStringLiteral("Tesmar.mdb"));
    const SImport import = Importuj(SPorusenim(), strSoubor, bStrict);
    QCOMPARE(import.nKod, nKod);
    QVERIFY2(import.strVystup.contains(
                 QStringLiteral("IDS: ID_LIDE_FIRSTFREE 2 není větší než uložený identifikátor "
                                "klienta 3.\nNalezeno porušení: 1.\n")),
             qPrintable(import.strVystup));
    QCOMPARE(QFile::exists(strSoubor), !bStrict);
    if (!bStrict) {
        QCOMPARE(Check(slozka.path()), 1);
    }
}

void TestImportJet::chybejiciSloupecZastavi() {
    QList<SZdrojovaTabulka> tabulky = TabulkyKnihovny();
    Tabulka(tabulky, QStringLiteral("VYPUJCKY")).OdeberSloupec(QStringLiteral("DATUM_MAX"));
    OdeberTabulku(tabulky, QStringLiteral("VRACENI"));
    QTemporaryDir slozka;
    const QString strSoubor = slozka.filePath(QStringLiteral("Tesmar.mdb"));
    const SImport import = Importuj(tabulky, strSoubor);
    QCOMPARE(import.nKod, 2);
    QCOMPARE(import.strChyby, QStringLiteral("tesmar-db: Tabulka VYPUJCKY nemá sloupec DATUM_MAX.\n"
                                             "tesmar-db: Chybí tabulka VRACENI.\n"
                                             "tesmar-db: databáze nebyla převzata.\n"));
    QVERIFY(!QFile::exists(strSoubor));
}

void TestImportJet::existujiciDatabaziNeprepise() {
    QTemporaryDir slozka;
    const QString strSoubor = slozka.filePath(QStringLiteral("Tesmar.mdb"));
    QFile soubor(strSoubor);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write("knihovna");
    soubor.close();
    const SImport import = Importuj(TabulkyKnihovny(), strSoubor);
    QCOMPARE(import.nKod, 2);
    QVERIFY2(import.strChyby.contains(QStringLiteral("již existuje")), qPrintable(import.strChyby));
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    QCOMPARE(soubor.readAll(), QByteArray("knihovna"));
}

void TestImportJet::jetBezTabulekPojmenujeChybejici() {
    VZOREK_JET(strJet, "nwind.mdb");
    QTemporaryDir slozka;
    QProcess proces;
    proces.start(QStringLiteral(TESMAR_DB_PROGRAM), {"import", strJet, slozka.path()});
    QVERIFY(proces.waitForFinished(60000));
    QCOMPARE(proces.exitCode(), 2);
    const QString strVystup = QString::fromUtf8(proces.readAllStandardOutput());
    const QString strChyby = QString::fromUtf8(proces.readAllStandardError());
    QVERIFY2(strVystup.contains(QStringLiteral("Tabulka Ums\u00e4tze se nepřevezme.")),
             qPrintable(strVystup));
    QVERIFY2(strChyby.contains(QStringLiteral("Chybí tabulka KNIHY.")), qPrintable(strChyby));
    QVERIFY(!QFile::exists(slozka.filePath(QStringLiteral("Tesmar.mdb"))));
}

TESMAR_TEST(TestImportJet)
#include "tst_ImportJet.moc"
