/*
 * Tests the takeover of a Jet library into a new database by two routes: ImportujJet called in
 * this process on tables from the fixture, and the tesmar-db program started as a child process on
 * real files. Both are judged by exit code, printed text and what stays on disk. Code 0 means
 * taken over, 1 refused for violations under strict, and 2 not taken over. Finished databases are
 * then examined by a separate `check` run or compared row by row with an expected SQLite file.
 */
#include "ImportJet.h"

#include "jet/ZdrojVProcesu.h"
#include "support/SrovnaniDatabazi.h"
#include "support/TestMain.h"
#include "support/VzorkyJet.h"
#include "support/ZdrojKnihovny.h"
#include "support/ZkouskyCtenare.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <sys/resource.h>

// `tesmar-db import`: the run on tables held in memory, and the tool on real Jet files: the
// samples with the six tables, spoiled copies of them, a reader that fails and an import cut
// short.
class TestImportJet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added.
    void prevezmeAVypiseSouhrn();
    void prubehJenNaTerminalu();
    void poruseniSeStrictOdmitne_data();
    void poruseniSeStrictOdmitne();
    void chybejiciSloupecZastavi();
    void existujiciDatabaziNeprepise();
    void jetBezTabulekPojmenujeChybejici();
    void vzorkyJet4_data();
    void vzorkyJet4();
    void znakyMimoBmp();
    void poskozenyJetSeOdmitne_data();
    void poskozenyJetSeOdmitne();
    void prerusenyImportNenechaNic_data();
    void prerusenyImportNenechaNic();
    void limitVelikostiSouboru();
};

namespace {

// The code starts at -1, which is none of the results the tests expect.
struct SImport {
    int nKod = -1;
    QString strVystup;
    QString strChyby;
};

// Runs the import without a child process. The two streams write into the strings of the returned
// structure, so a test can compare output and errors separately.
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

// Runs `tesmar-db check` on a folder, not on a file. The result is -1 when the program does not
// start or finish within 60 seconds, so a hang cannot pass for a clean check (0) or a found
// violation (1).
int Check(const QString& strSlozka) {
    QProcess proces;
    proces.start(QStringLiteral(TESMAR_DB_PROGRAM), {"check", strSlozka});
    return proces.waitForFinished(60000) ? proces.exitCode() : -1;
}

struct SBeh {
    int nKod = -1;
    QString strVystup;
    QString strChyby;
};

// This overload takes the path of a real Jet file and starts the tool. A crash or a run over two
// minutes gives the default code -1, which keeps it apart from an orderly refusal with code 2.
SBeh Importuj(const QString& strJet, const QString& strSlozka) {
    QProcess proces;
    proces.start(QStringLiteral(TESMAR_DB_PROGRAM), {"import", strJet, strSlozka});
    if (!proces.waitForFinished(120000) || proces.exitStatus() != QProcess::NormalExit) {
        // The child is killed and waited for, so it no longer writes into the temporary folder
        // when the test removes it.
        proces.kill();
        proces.waitForFinished();
        return {};
    }
    return {proces.exitCode(), QString::fromUtf8(proces.readAllStandardOutput()),
            QString::fromUtf8(proces.readAllStandardError())};
}

// Hidden and system files are listed too, so a leftover journal or temporary file shows up.
// Subfolders are not listed.
QStringList Soubory(const QString& strSlozka) {
    return QDir(strSlozka).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

bool Uloz(const QString& strSoubor, const QByteArray& data) {
    QFile soubor(strSoubor);
    return soubor.open(QIODevice::WriteOnly) && soubor.write(data) == data.size();
}

QByteArray Obsah(const QString& strSoubor) {
    QFile soubor(strSoubor);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

// The fixture with one violation: the next free client id is set to 2 while client 3 exists.
QList<SZdrojovaTabulka> SPorusenim() {
    QList<SZdrojovaTabulka> tabulky = TabulkyKnihovny();
    SZdrojovaTabulka& ids = Tabulka(tabulky, QStringLiteral("IDS"));
    // IDS has a single row, hence index 0. The value keeps the qint32 type that the fixture uses
    // for its numbers.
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
    // The whole text is compared, so the counts must follow the fixture: KNIHY has four rows and
    // four NULLs, all in book 4, and LIDE has one NULL, the address of client 2. Tables without a
    // NULL are reported without that part.
    QCOMPARE(import.strVystup,
             QStringLiteral("KNIHY: převzato řádků 4, hodnot NULL uložených jako prázdné 4\n"
                            "LIDE: převzato řádků 3, hodnot NULL uložených jako prázdné 1\n"
                            "KATEGORIE: převzato řádků 3\n"
                            "VYPUJCKY: převzato řádků 2\n"
                            "VRACENI: převzato řádků 1\n"
                            "IDS: převzato řádků 1\n"
                            "Databáze %1 je převzata a v pořádku.\n")
                 .arg(strSoubor));
    // A separate process opens the finished file again and must find nothing wrong.
    QCOMPARE(Check(slozka.path()), 0);
}

void TestImportJet::prubehJenNaTerminalu() {
    QTemporaryDir slozka;
    const SImport naTerminal =
        Importuj(TabulkyKnihovny(), slozka.filePath(QStringLiteral("a.mdb")), false, true);
    // Each progress line starts with a carriage return, so on a terminal it overwrites the one
    // before it. A line break comes once the table is complete, here at 4 / 4 and 3 / 3.
    QVERIFY2(naTerminal.strVystup.startsWith(QStringLiteral("\rKNIHY: 4 / 4\n\rLIDE: 3 / 3\n")),
             qPrintable(naTerminal.strVystup));
    QVERIFY(naTerminal.strVystup.contains(QStringLiteral("\rIDS: 1 / 1\nKNIHY: převzato řádků 4")));
    // A second file name is needed because the import refuses a database that already exists.
    const SImport doSouboru = Importuj(TabulkyKnihovny(), slozka.filePath(QStringLiteral("b.mdb")));
    QVERIFY(!doSouboru.strVystup.contains('\r'));
}

void TestImportJet::poruseniSeStrictOdmitne_data() {
    QTest::addColumn<bool>("bStrict");
    QTest::addColumn<int>("nKod");
    QTest::newRow("bez --strict se převezme") << false << 0;
    QTest::newRow("s --strict se odmítne") << true << 1;
}

// The violation is reported in both runs with the same text. Strict only decides whether the
// database is kept.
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
        // The wrong counter is taken over as it was, not repaired, so a later check finds it again
        // and returns 1.
        QCOMPARE(Check(slozka.path()), 1);
    }
}

void TestImportJet::chybejiciSloupecZastavi() {
    QList<SZdrojovaTabulka> tabulky = TabulkyKnihovny();
    // Two faults are made at once, a missing column and a missing table, to see that the import
    // names both before it gives up instead of stopping at the first.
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
    // The content is not a database, so the refusal must rest on the file being there. The same
    // bytes are read back at the end.
    soubor.write("knihovna");
    soubor.close();
    const SImport import = Importuj(TabulkyKnihovny(), strSoubor);
    QCOMPARE(import.nKod, 2);
    QVERIFY2(import.strChyby.contains(QStringLiteral("již existuje")), qPrintable(import.strChyby));
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    QCOMPARE(soubor.readAll(), QByteArray("knihovna"));
}

void TestImportJet::jetBezTabulekPojmenujeChybejici() {
    // A readable Jet file without the library's tables: the reader succeeds and the refusal comes
    // from the missing tables.
    VZOREK_JET(strJet, "nwind.mdb");
    QTemporaryDir slozka;
    QProcess proces;
    proces.start(QStringLiteral(TESMAR_DB_PROGRAM), {"import", strJet, slozka.path()});
    QVERIFY(proces.waitForFinished(60000));
    QCOMPARE(proces.exitCode(), 2);
    const QString strVystup = QString::fromUtf8(proces.readAllStandardOutput());
    const QString strChyby = QString::fromUtf8(proces.readAllStandardError());
    // The table name has a letter outside ASCII, so this also checks that names come through the
    // reader and the tool's UTF-8 output unharmed.
    QVERIFY2(strVystup.contains(QStringLiteral("Tabulka Ums\u00e4tze se nepřevezme.")),
             qPrintable(strVystup));
    QVERIFY2(strChyby.contains(QStringLiteral("Chybí tabulka KNIHY.")), qPrintable(strChyby));
    QVERIFY(!QFile::exists(slozka.filePath(QStringLiteral("Tesmar.mdb"))));
}

void TestImportJet::vzorkyJet4_data() {
    QTest::addColumn<QString>("strVzorek");
    QTest::addColumn<QString>("strOcekavany");
    QTest::addColumn<QStringList>("vystup");
    QTest::newRow("šest tabulek") << "knihovna-jet4.mdb"
                                  << "knihovna-jet4.ocekavano.sqlite"
                                  << QStringList{"je převzata a v pořádku."};
    // Unknown tables and columns are named in the output and left out, and the import still
    // succeeds.
    QTest::newRow("tabulka a sloupce navíc")
        << "knihovna-jet4-navic.mdb"
        << "knihovna-jet4-navic.ocekavano.sqlite"
        << QStringList{"Tabulka POZNAMKY se nepřevezme.",
                       "Sloupec KNIHY.POZNAMKA_KNIHY (Text) se nepřevezme.",
                       "Sloupec LIDE.STARA_CENA (Double) se nepřevezme.",
                       "Sloupec IDS.CISLO16 (Integer) se nepřevezme.", "je převzata a v pořádku."};
    // An empty expected file marks a sample that must be refused.
    QTest::newRow("bez sloupce CENA") << "knihovna-jet4-bez-sloupce.mdb"
                                      << "" << QStringList{"Tabulka KNIHY nemá sloupec CENA."};
}

// Files written by an independent library from the six tables give exactly the rows that
// library was given: floats to the bit, every text as it was.
void TestImportJet::vzorkyJet4() {
    QFETCH(QString, strVzorek);
    QFETCH(QString, strOcekavany);
    QFETCH(QStringList, vystup);
    VZOREK_JET(strJet, qPrintable(strVzorek));
    QTemporaryDir slozka;
    const SBeh beh = Importuj(strJet, slozka.path());
    // Notices about skipped parts and reasons for a refusal may come on different streams, so the
    // expected texts are sought in both together.
    const QString strVse = beh.strVystup + beh.strChyby;
    for (const QString& strRadek : vystup) {
        QVERIFY2(strVse.contains(strRadek), qPrintable(strVse));
    }
    if (strOcekavany.isEmpty()) {
        QCOMPARE(beh.nKod, 2);
        QCOMPARE(Soubory(slozka.path()), QStringList());
        return;
    }
    QCOMPARE(beh.nKod, 0);
    // The expected file is looked up only after the refused samples have returned, since those
    // have none.
    VZOREK_JET(strOcekavana, qPrintable(strOcekavany));
    // RozdilyRadku returns a list of differences, so an empty list means equal rows.
    QCOMPARE(RozdilyRadku(slozka.filePath(QStringLiteral("Tesmar.mdb")), strOcekavana),
             QStringList());
    QCOMPARE(Check(slozka.path()), 0);
}

// Jet 4 keeps a character beyond U+FFFF as a surrogate pair; it comes out as that character.
void TestImportJet::znakyMimoBmp() {
    VZOREK_JET(strJet, "knihovna-jet4.mdb");
    VZOREK_JET(strOcekavana, "knihovna-jet4.ocekavano.sqlite");
    // Two letters that the sample stores in two bytes each make way for one emoji in the same
    // four bytes: in titles, keywords, surnames and a 13 000-character annotation.
    const QString strDvojice = QStringLiteral("\u0161\u0165");
    // The emoji lies beyond U+FFFF and takes two UTF-16 units, D83D and DE00, which is four bytes,
    // the same as the two letters U+0161 and U+0165.
    const QString strEmoji = QStringLiteral("\U0001F600");
    const auto Bajty = [](const QString& strText) {
        // The size counts UTF-16 units, hence the doubling. On a little-endian machine the two
        // letters give the bytes 61 01 65 01.
        return QByteArray(reinterpret_cast<const char*>(strText.utf16()), strText.size() * 2);
    };
    QByteArray data = Obsah(strJet);
    // Makes sure that the sample really holds the pair in many places. Without it the replacement
    // could change nothing and the test would still pass.
    QVERIFY(data.count(Bajty(strDvojice)) > 100);
    // Both sequences have four bytes, so the file keeps its length and the offsets inside its
    // pages stay valid.
    data.replace(Bajty(strDvojice), Bajty(strEmoji));
    QTemporaryDir slozka;
    const QString strUpraveny = slozka.filePath(QStringLiteral("emoji.mdb"));
    QVERIFY(Uloz(strUpraveny, data));
    QDir(slozka.path()).mkdir(QStringLiteral("cil"));
    const QString strCil = slozka.filePath(QStringLiteral("cil"));
    const SBeh beh = Importuj(strUpraveny, strCil);
    QVERIFY2(beh.nKod == 0, qPrintable(beh.strChyby));
    // The expected database still holds the letters, so the comparison is given the same
    // replacement for its texts.
    QCOMPARE(RozdilyRadku(QDir(strCil).filePath(QStringLiteral("Tesmar.mdb")), strOcekavana,
                          [&](const QString& strText) {
                              return QString(strText).replace(strDvojice, strEmoji);
                          }),
             QStringList());
}

void TestImportJet::poskozenyJetSeOdmitne_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("bNaZkousku");
    const QList<SPoskozenyJet> soubory = PoskozeneJet(QStringLiteral(TESMAR_JET_VZORKY));
    if (soubory.isEmpty()) {
        QSKIP("Vzorky Jet chybí.");
    }
    for (const SPoskozenyJet& soubor : soubory) {
        QTest::newRow(qPrintable(soubor.strNazev)) << soubor.data << false;
    }
    QTest::newRow("čtení spadne") << SouborSelhaniCtenare("pad") << true;
}

// A file that crashes the reader, misleads it or ends too soon is refused like any file that
// cannot be taken over, within the reader's limits, and leaves nothing in the folder.
void TestImportJet::poskozenyJetSeOdmitne() {
    QFETCH(QByteArray, data);
    QFETCH(bool, bNaZkousku);
    QTemporaryDir slozka;
    const QString strJet = slozka.filePath(QStringLiteral("poskozena.mdb"));
    QVERIFY(Uloz(strJet, data));
    // The target is a folder of its own, so the spoiled input beside it is not counted among the
    // leftovers.
    QDir(slozka.path()).mkdir(QStringLiteral("cil"));
    const QString strCil = slozka.filePath(QStringLiteral("cil"));
    std::unique_ptr<CCtenarNaZkousku> pCtenar;
    if (bNaZkousku) {
        pCtenar = std::make_unique<CCtenarNaZkousku>();
    }
    QElapsedTimer cas;
    cas.start();
    const SBeh beh = Importuj(strJet, strCil);
    // Code 2 also shows that a crash of the reader did not bring down the tool, which would give
    // -1 here.
    QCOMPARE(beh.nKod, 2);
    QVERIFY2(beh.strChyby.contains(QStringLiteral("databáze nebyla převzata")),
             qPrintable(beh.strChyby));
    QCOMPARE(Soubory(strCil), QStringList());
    // The time allowed grows out of the reader's own limit for a file of this size, with 3 seconds
    // added for the rest of the run.
    QVERIFY(cas.elapsed() < CZdrojVProcesu::Meze(data.size()).nCasMs + 3000);
}

void TestImportJet::prerusenyImportNenechaNic_data() {
    QTest::addColumn<int>("nSignal");
    QTest::newRow("Ctrl-C") << int(SIGINT);
    QTest::newRow("kill") << int(SIGTERM);
}

// The import is stopped while its database is half written: no Tesmar.mdb, no journal, no
// temporary file, so a second import finds the folder as it was.
void TestImportJet::prerusenyImportNenechaNic() {
    QFETCH(int, nSignal);
    QTemporaryDir slozka;
    const QString strJet = slozka.filePath(QStringLiteral("pomaly.mdb"));
    QVERIFY(Uloz(strJet, SouborSelhaniCtenare("ceka")));
    QDir(slozka.path()).mkdir(QStringLiteral("cil"));
    const QString strCil = slozka.filePath(QStringLiteral("cil"));
    const CCtenarNaZkousku ctenar;
    QProcess proces;
    proces.start(QStringLiteral(TESMAR_DB_PROGRAM), {"import", strJet, strCil});
    QVERIFY(proces.waitForStarted());
    // The first file in the target folder shows that writing has begun. A signal sent earlier
    // would leave the folder empty without testing any cleanup.
    QTRY_VERIFY_WITH_TIMEOUT(!Soubory(strCil).isEmpty(), 5000);
    // Unfinished work must not yet carry the final name, or a half-written database could be taken
    // for a whole one.
    QVERIFY(!QFile::exists(QDir(strCil).filePath(QStringLiteral("Tesmar.mdb"))));
    ::kill(pid_t(proces.processId()), nSignal);
    QVERIFY(proces.waitForFinished(10000));
    // On Unix QProcess reports CrashExit when a signal ended the child. The tool must therefore
    // remove its files and still die by the signal, not return a code of its own.
    QCOMPARE(proces.exitStatus(), QProcess::CrashExit);
    QCOMPARE(Soubory(strCil), QStringList());
}

// Under a file-size limit the write fails like any other: exit 2, nothing left behind.
void TestImportJet::limitVelikostiSouboru() {
    VZOREK_JET(strJet, "knihovna-jet4.mdb");
    QTemporaryDir slozka;
    QProcess proces;
    // The function runs in the child before the program is started, so the limit does not touch
    // the test process.
    proces.setChildProcessModifier([] {
        // Both the soft and the hard limit are 204 800 bytes, so the child cannot write a larger
        // file.
        const rlimit limit{200 * 1024, 200 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    proces.start(QStringLiteral(TESMAR_DB_PROGRAM), {"import", strJet, slozka.path()});
    QVERIFY(proces.waitForFinished(60000));
    // Going over the limit raises SIGXFSZ, which by default kills the process. A normal exit shows
    // that the tool met it as a failed write and could clean up.
    QCOMPARE(proces.exitStatus(), QProcess::NormalExit);
    QCOMPARE(proces.exitCode(), 2);
    QCOMPARE(Soubory(slozka.path()), QStringList());
}

// Registers the class under its own name, so the test program can run it alone when that name is
// its first argument.
TESMAR_TEST(TestImportJet)
#include "tst_ImportJet.moc"
