/*
 * Runs the tool as a child process and judges it by its exit code, its two output streams and the
 * database file it leaves. A typical test prepares a folder, closes its own connection, spawns the
 * tool and then opens the file again to see what changed. The connection has to be closed first,
 * because the tool refuses a database that another program holds. The codes expected are 0 for
 * success, 1 for findings in a readable database and 2 for a command that could not be carried
 * out. Helpers in the unnamed namespace damage files through the bare SQLite library where the
 * program's own layer would be in the way.
 */
#include "data/Databaze.h"
#include "data/sqlite/PrikazSqlite.h"
#include "data/sqlite/RozsireniSqlite.h"
#include "support/Fixtura.h"
#include "support/PracovniSlozka.h"
#include "support/Proces.h"
#include "support/StrojSqlite.h"
#include "support/TestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

// The command-line tool, run as its own process.
class TestTesmarDb : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these slots as tests in this order. A slot ending in _data is not a test: it
    // fills the table of rows for the slot of the same name, which then runs once per row.
    void initACheck();
    void demoACheck();
    void demoJeStaleStejne();
    void poruseniPojmenuje_data();
    void poruseniPojmenuje();
    void spatneArgumenty_data();
    void spatneArgumenty();
    void drzenaDatabazeSelzeHned();
    void napoveda_data();
    void napoveda();
    void verze();
    void indexJinehoRazeniOpravi();
    void schemaJenProgramu_data();
    void schemaJenProgramu();
};

namespace {

// The macro has to expand to a string literal, since QStringLiteral accepts nothing else.
SBeh Spust(const QStringList& argumenty) {
    return SpustProgram(QStringLiteral(TESMAR_DB_PROGRAM), argumenty, 120000);
}

// Flattens the six tables into one text, each value closed by '|' and each row by a line break, so
// that two databases can be compared with a single QCOMPARE.
QString Obsah(const QString& strSlozka) {
    CDatabaze db;
    db.Open(QDir(strSlozka).filePath("Tesmar.mdb"));
    QString strObsah;
    for (const char* szTabulka : {"KNIHY", "LIDE", "KATEGORIE", "VYPUJCKY", "VRACENI", "IDS"}) {
        // SQLite promises no row order without ORDER BY; by rowid, equal contents give equal text.
        CPrikazSqlite radky(StrojSqlite(db).Handle(),
                            QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(szTabulka));
        radky.Svaz({});
        while (radky.Krok()) {
            for (int i = 0; i < radky.PocetSloupcu(); ++i) {
                strObsah += radky.Hodnota(i).toString() + '|';
            }
            strObsah += '\n';
        }
    }
    return strObsah;
}

// An order no Czech reader would accept: by the bytes, backwards.
int OpacneRazeni(void*, int nDelka1, const void* p1, int nDelka2, const void* p2) {
    // The sign of memcmp is turned round: for "a" and "b" it is negative, the result is positive,
    // and "a" lands after "b". With a common beginning the longer text goes first: "ab" against
    // "abc" gives 3 - 2 = 1.
    const int nRozdil = memcmp(p1, p2, size_t(std::min(nDelka1, nDelka2)));
    return nRozdil != 0 ? -nRozdil : nDelka2 - nDelka1;
}

// Rebuilds the indexes of a closed file under another collation of the same name, as a
// tool that did not know the program's order would.
void PostavIndexyJinakRazene(const QString& strSoubor) {
    // Opened with the bare library, so that the only CESKY this connection knows is the one
    // registered below.
    sqlite3* pDb = nullptr;
    QCOMPARE(sqlite3_open(strSoubor.toUtf8().constData(), &pDb), SQLITE_OK);
    // Must come before REINDEX, which cannot rebuild an index whose collation is not registered on
    // the connection.
    sqlite3_create_collation(pDb, "CESKY", SQLITE_UTF8, nullptr, OpacneRazeni);
    // Without an argument REINDEX rebuilds the indexes of every table. The rows stay as they were;
    // only the order inside the indexes changes.
    QCOMPARE(sqlite3_exec(pDb, "REINDEX", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(pDb);
}

// Runs one or more statements separated by semicolons on a closed file, bypassing CDatabaze. A
// failed check in here marks the test as failed but returns only from this helper, not from the
// test that called it.
void ProvedNaSouboru(const QString& strSoubor, const QString& strSQL) {
    sqlite3* pDb = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(strSoubor).constData(), &pDb), SQLITE_OK);
    RegistrujRozsireni(pDb);
    char* szChyba = nullptr;
    const int nVysledek =
        sqlite3_exec(pDb, strSQL.toUtf8().constData(), nullptr, nullptr, &szChyba);
    // The message is copied before its buffer is freed. On success the pointer is still null,
    // which gives an empty string, and sqlite3_free accepts null.
    const QString strChyba = QString::fromUtf8(szChyba);
    sqlite3_free(szChyba);
    sqlite3_close(pDb);
    // Checked last, because a failing QVERIFY2 returns at once and would otherwise leave the
    // connection open.
    QVERIFY2(nVysledek == SQLITE_OK, qPrintable(strChyba));
}

// Asks for 'cesta' in small letters while the test stores "Cesta", so the answer is 1 only when
// the comparison ignores case and the index on KOD is in the order the look-up expects.
qint32 PocetCest(const QString& strSlozka) {
    CDatabaze db;
    db.Open(QDir(strSlozka).filePath("Tesmar.mdb"));
    return db.Hodnota("SELECT COUNT(*) FROM KNIHY WHERE KOD = 'cesta'").toInt();
}

} // namespace

// Covers a fresh folder first, then a folder that already has a database, where init has to
// refuse.
void TestTesmarDb::initACheck() {
    QTemporaryDir slozka;
    const SBeh init = Spust({"init", slozka.path()});
    QCOMPARE(init.nKod, 0);
    const SBeh check = Spust({"check", slozka.path()});
    QCOMPARE(check.nKod, 0);
    QVERIFY(check.strVystup.contains("v pořádku"));

    // A second init leaves the database it finds alone.
    CDatabaze db;
    // The category serves as a mark: had the second init created the tables anew, the name read
    // back at the end would be missing.
    db.Open(QDir(slozka.path()).filePath("Tesmar.mdb"));
    db.Proved("INSERT INTO KATEGORIE VALUES (1, 'Poezie', 1)");
    db.Close();
    const SBeh znovu = Spust({"init", slozka.path()});
    QVERIFY(znovu.nKod != 0);
    QVERIFY(znovu.strChyby.contains("existuje"));
    db.Open(QDir(slozka.path()).filePath("Tesmar.mdb"));
    QCOMPARE(db.Hodnota("SELECT NAZEV FROM KATEGORIE").toString(), QString("Poezie"));
}

// Builds a sample library for a fixed day, lets the tool's own check pass it, then looks into the
// tables for the cases the program has to be able to show.
void TestTesmarDb::demoACheck() {
    QTemporaryDir slozka;
    QCOMPARE(Spust({"demo", slozka.path(), "--books", "300", "--date", "20240610"}).nKod, 0);
    const SBeh check = Spust({"check", slozka.path()});
    QVERIFY2(check.nKod == 0, qPrintable(check.strVystup + check.strChyby));

    // Everything the program's pages and reports have to show is there.
    CDatabaze db;
    db.Open(QDir(slozka.path()).filePath("Tesmar.mdb"));
    // Each query has to return more than zero. The first one is a comparison that yields 1 or 0,
    // so it demands exactly 300 books, while the others ask for at least one row. 20240610 is the
    // day given to --date; dates are stored as year, month and day in one number, so plain < and
    // >= compare them. The '\n' in the address pattern is a real line break, and the keyword
    // pattern needs two keywords side by side.
    const char* const aMusiBytAspon[] = {
        "SELECT COUNT(*) = 300 FROM KNIHY",
        "SELECT COUNT(*) FROM KNIHY WHERE VYPUJCENO",
        "SELECT COUNT(*) FROM VYPUJCKY WHERE NOT VRACENO AND OMEZOVAT AND DATUM_MAX < 20240610",
        "SELECT COUNT(*) FROM VYPUJCKY WHERE NOT VRACENO AND DATUM_MAX >= 20240610",
        "SELECT COUNT(*) FROM (SELECT 1 FROM VYPUJCKY GROUP BY ID_VYPUJCKY_VYPUJCKY HAVING "
        "COUNT(*) > 1)",
        "SELECT COUNT(*) FROM (SELECT 1 FROM VRACENI GROUP BY ID_VRACENI_VRACENI HAVING "
        "COUNT(*) > 1)",
        "SELECT COUNT(*) FROM KNIHY WHERE VYRAZENO AND DATUM_VYRAZENI <= 20240610",
        "SELECT COUNT(*) FROM LIDE WHERE NOT UKAZOVAT",
        "SELECT COUNT(*) FROM KATEGORIE WHERE NOT UKAZOVAT",
        "SELECT COUNT(*) FROM LIDE WHERE ROZSIRENE AND IS_ADRESA AND ADRESA LIKE '%\n%'",
        "SELECT COUNT(*) FROM LIDE WHERE NOT ROZSIRENE",
        "SELECT COUNT(*) FROM KNIHY WHERE IS_KLICOVESLOVO AND KLICOVA_SLOVA LIKE '~%~~%~'",
        "SELECT COUNT(*) FROM KNIHY WHERE NOT IS_ROKVYDANI AND ROK_VYDANI = -1",
        "SELECT COUNT(*) FROM KNIHY WHERE IS_ANOTACE AND IS_VYDAVATEL AND IS_POCETSTRAN",
        "SELECT COUNT(*) FROM KNIHY WHERE NAZEV LIKE '%ř%' OR AUTOR LIKE '%Č%'",
    };
    for (const char* szDotaz : aMusiBytAspon) {
        // The query itself is the failure message, so the log tells which case the sample lacks.
        QVERIFY2(db.Hodnota(szDotaz).toInt() > 0, szDotaz);
    }
    // No loan of a book before it came to the library, no return before its loan.
    QCOMPARE(db.Hodnota("SELECT COUNT(*) FROM VYPUJCKY JOIN KNIHY ON ID_KNIHY_KNIHY = "
                        "ID_KNIHY_VYPUJCKY WHERE DATUM_PUJCKY < DATUM_PORIZENI OR (VRACENO AND "
                        "DATUM_VRACENI < DATUM_PUJCKY)")
                 .toInt(),
             0);
    // Nobody hidden from the lists may still hold a book; the sample does have a hidden client,
    // who appears only in closed loans.
    QCOMPARE(db.Hodnota("SELECT COUNT(*) FROM VYPUJCKY JOIN LIDE ON ID_LIDE_LIDE = "
                        "ID_LIDE_VYPUJCKY WHERE NOT VRACENO AND NOT UKAZOVAT")
                 .toInt(),
             0);
}

// Two runs with the same input must give the same rows. The options are swapped in the second run,
// so their order must not matter either, and the explicit date keeps today's date out of the
// result.
void TestTesmarDb::demoJeStaleStejne() {
    QTemporaryDir prvni;
    QTemporaryDir druha;
    QCOMPARE(Spust({"demo", prvni.path(), "--books", "80", "--date", "20240610"}).nKod, 0);
    QCOMPARE(Spust({"demo", druha.path(), "--date", "20240610", "--books", "80"}).nKod, 0);
    QCOMPARE(Obsah(druha.path()), Obsah(prvni.path()));
}

// Each row is one SQL statement that breaks a rule and a piece of the message that must name the
// breach. The numbers in the messages rely on the state poruseniPojmenuje builds: K1 is book 1,
// lent to client 1 as loan 1, and K2 is book 2, not lent.
void TestTesmarDb::poruseniPojmenuje_data() {
    QTest::addColumn<QString>("strPoruseni");
    QTest::addColumn<QString>("strZprava");

    // Only the flag is set; the client stays -1, and the message quotes that value.
    QTest::newRow("příznak vypůjčení bez výpůjčky")
        << "UPDATE KNIHY SET VYPUJCENO = 1 WHERE KOD = 'K2'"
        << "KNIHY: kniha 2 (kód K2) je vypůjčená, ale ID_LIDE_KNIHY -1";
    // The reverse case: the book's side is cleared completely while the row in VYPUJCKY remains
    // open.
    QTest::newRow("otevřená výpůjčka bez knihy")
        << "UPDATE KNIHY SET VYPUJCENO = 0, ID_LIDE_KNIHY = -1, ID_VYPUJCKY_KNIHY = -1 "
           "WHERE KOD = 'K1'"
        << "VYPUJCKY: otevřená výpůjčka 1 knihy 1";
    // Both sides say the book is lent, but the loan now names client 2 and the book still names
    // client 1.
    QTest::newRow("výpůjčka jiného klienta")
        << "UPDATE VYPUJCKY SET ID_LIDE_VYPUJCKY = 2"
        << "KNIHY: kniha 1 (kód K1) je vypůjčená, ale nemá otevřenou výpůjčku 1 u klienta 1";
    QTest::newRow("vrácená kniha s klientem")
        << "UPDATE KNIHY SET ID_LIDE_KNIHY = 1 WHERE KOD = 'K2'"
        << "kniha 2 (kód K2) není vypůjčená, ale má ID_LIDE_KNIHY 1";
    QTest::newRow("vyřazená a vypůjčená")
        << "UPDATE KNIHY SET VYRAZENO = 1, DATUM_VYRAZENI = 20240101 WHERE KOD = 'K1'"
        << "kniha 1 (kód K1) je vyřazená a přitom vypůjčená";
    // 'k1' and 'K1' differ only in case and still count as one code.
    QTest::newRow("kód dvakrát, jiná velikost písmen")
        << "UPDATE KNIHY SET KOD = 'k1' WHERE KOD = 'K2'"
        << "má 2 knihy";
    QTest::newRow("přírůstek dvakrát") << "UPDATE KNIHY SET PRIRUSTEK = 1"
                                       << "přírůstkové číslo 1 má 2 knihy";
    QTest::newRow("kód klienta dvakrát") << "UPDATE LIDE SET KOD = 'A'"
                                         << "LIDE: kód A má 2 klienty";
    // The counter has to be greater than the highest identifier in use. With two books 2 is
    // already a breach, since the next book would get an identifier that is taken; 3 is the lowest
    // value allowed.
    QTest::newRow("čítač knih pod uloženým")
        << "UPDATE IDS SET ID_KNIHY_FIRSTFREE = 2"
        << "ID_KNIHY_FIRSTFREE 2 není větší než uložený identifikátor knihy 2";
    QTest::newRow("čítač výpůjček pod uloženým") << "UPDATE IDS SET ID_VYPUJCKY_FIRSTFREE = 1"
                                                 << "ID_VYPUJCKY_FIRSTFREE 1";
    // Unlike the FIRSTFREE counters this one holds the highest number used, so it may equal it but
    // not be below it; here it says 1 while book 2 has number 2.
    QTest::newRow("PRIRUSTEK_MAX pod uloženým") << "UPDATE IDS SET PRIRUSTEK_MAX = 1"
                                                << "PRIRUSTEK_MAX 1 je menší";
    QTest::newRow("neexistující kategorie")
        << "UPDATE KNIHY SET ID_KATEGORIE_KNIHY = 99 WHERE KOD = 'K2'"
        << "kniha 2 (kód K2) patří do neexistující kategorie 99";
}

// Builds a small consistent library, proves that it passes, applies one breach and expects the
// check to name it.
void TestTesmarDb::poruseniPojmenuje() {
    QFETCH(QString, strPoruseni);
    QFETCH(QString, strZprava);

    CPracovniSlozka slozka;
    CDatabaze& db = slozka.Db();
    const qint32 nKlient = PridejKlienta(db, "1", "Jan", "Novák");
    PridejKlienta(db, "2", "Eva", "Dvořáková");
    const qint32 nKniha = PridejKnihu(db, {.strKod = "K1"});
    PridejKnihu(db, {.strKod = "K2"});
    Pujc(db, nKlient, {nKniha}, 20240105, 20240205);
    db.Close();
    // The check has to pass before the damage, otherwise the code 1 further down could come from
    // the fixture and not from the breach under test.
    QCOMPARE(Spust({"check", slozka.Cesta()}).nKod, 0);

    db.Open(QDir(slozka.Cesta()).filePath("Tesmar.mdb"));
    db.Proved(strPoruseni);
    db.Close();
    const SBeh check = Spust({"check", slozka.Cesta()});
    // Code 1 and not 2: the database was read and found faulty, and the finding goes to standard
    // output.
    QCOMPARE(check.nKod, 1);
    QVERIFY2(check.strVystup.contains(strZprava), qPrintable(check.strVystup));
}

// "{}" stands for the temporary folder and "{jet}" for a sample Jet file. Both are filled in by
// spatneArgumenty, because the folder has a new path in each run.
void TestTesmarDb::spatneArgumenty_data() {
    QTest::addColumn<QStringList>("argumenty");

    QTest::newRow("nic") << QStringList{};
    QTest::newRow("jen příkaz") << QStringList{"init"};
    QTest::newRow("neznámý příkaz") << QStringList{"smaz", "{}"};
    QTest::newRow("init navíc") << QStringList{"init", "{}", "navíc"};
    QTest::newRow("chybí složka") << QStringList{"init", "{}/neni"};
    QTest::newRow("check bez databáze") << QStringList{"check", "{}"};
    QTest::newRow("počet knih není číslo") << QStringList{"demo", "{}", "--books", "mnoho"};
    QTest::newRow("počet knih malý") << QStringList{"demo", "{}", "--books", "3"};
    QTest::newRow("volba bez hodnoty") << QStringList{"demo", "{}", "--books"};
    QTest::newRow("neplatné datum") << QStringList{"demo", "{}", "--date", "20241301"};
    QTest::newRow("neznámá volba") << QStringList{"demo", "{}", "--rychle", "1"};
    // The subfolder has a file of the right name with plain text in it, so the refusal must come
    // from the content and not from a missing file.
    QTest::newRow("soubor není databáze") << QStringList{"check", "{}/text"};
    QTest::newRow("import bez složky") << QStringList{"import", "{jet}"};
    QTest::newRow("import navíc") << QStringList{"import", "{jet}", "{}", "navíc"};
    QTest::newRow("import do chybějící složky") << QStringList{"import", "{jet}", "{}/neni"};
    QTest::newRow("import souboru, který není Jet")
        << QStringList{"import", "{}/text/Tesmar.mdb", "{}"};
    QTest::newRow("import chybějícího souboru") << QStringList{"import", "{}/neni.mdb", "{}"};
    // The arguments are correct here; the refusal comes only after the source has been opened and
    // its tables compared with those wanted.
    QTest::newRow("import Jet bez šesti tabulek") << QStringList{"import", "{jet}", "{}"};
}

void TestTesmarDb::spatneArgumenty() {
    QFETCH(QStringList, argumenty);

    QTemporaryDir slozka;
    QDir(slozka.path()).mkdir("text");
    QFile text(slozka.filePath("text/Tesmar.mdb"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Seznam knih\n");
    text.close();
    // Replaces the mark inside longer arguments too, so "{}/neni" becomes a path in the temporary
    // folder. "{jet}" does not contain "{}", so the two replacements do not disturb each other.
    argumenty.replaceInStrings("{}", slozka.path());
    argumenty.replaceInStrings("{jet}", QStringLiteral(TESMAR_JET_VZORKY "/nwind.mdb"));

    const SBeh beh = Spust(argumenty);
    QCOMPARE(beh.nKod, 2);
    QVERIFY(!beh.strChyby.isEmpty());
    // Nothing is made on the way to the refusal.
    QVERIFY(!QFile::exists(slozka.filePath("Tesmar.mdb")));
    // The subfolder made above has to be the only entry. This also catches a temporary import
    // database left beside the target, which would have a different name from Tesmar.mdb.
    QCOMPARE(QDir(slozka.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"text"});
}

// The fixture keeps its database open for the whole test, so the tool meets a file in use. It has
// to say so and end, not wait for the file to come free.
void TestTesmarDb::drzenaDatabazeSelzeHned() {
    CPracovniSlozka slozka;
    QElapsedTimer cas;
    cas.start();
    const SBeh check = Spust({"check", slozka.Cesta()});
    QCOMPARE(check.nKod, 2);
    QVERIFY2(check.strChyby.startsWith(QStringLiteral("tesmar-db: databázi %1 právě používá jiný "
                                                      "program")
                                           .arg(QDir(slozka.Cesta()).filePath("Tesmar.mdb"))),
             qPrintable(check.strChyby));
    // The time in milliseconds includes the start of the process, hence a bound of seconds and not
    // of fractions.
    QVERIFY2(cas.elapsed() < 3000, qPrintable(QString::number(cas.elapsed())));
}

// To stdout with code 0, anywhere on the line; the layout tesmar's help shares.
void TestTesmarDb::napoveda_data() {
    QTest::addColumn<QStringList>("argumenty");
    QTest::newRow("--help") << QStringList{"--help"};
    QTest::newRow("-h") << QStringList{"-h"};
    QTest::newRow("after a command") << QStringList{"check", "--help"};
}

// Reads the help as a fixed layout: a heading, then usage lines indented by two spaces and
// descriptions indented by six. A line of any other shape, even a blank one, fails the test.
void TestTesmarDb::napoveda() {
    QFETCH(QStringList, argumenty);
    const SBeh beh = Spust(argumenty);
    QCOMPARE(beh.nKod, 0);
    QCOMPARE(beh.strChyby, QString());
    QStringList radky = beh.strVystup.split('\n');
    // The output ends with a line break, so the split leaves one empty piece at the end; it is
    // taken off before the lines are examined.
    QCOMPARE(radky.takeLast(), QString());
    QCOMPARE(radky.takeFirst(), QStringLiteral("Použití:"));
    // Captures the first word after the program name together with its space, which trimmed()
    // removes later. The hyphen in the class lets "--help" match as well as "init".
    static const QRegularExpression prikaz("^  tesmar-db( [a-z-]+)");
    static const QRegularExpression popis("^      \\S.*$");
    QStringList prikazy;
    for (const QString& strRadek : radky) {
        if (const QRegularExpressionMatch shoda = prikaz.match(strRadek); shoda.hasMatch()) {
            prikazy.append(shoda.captured(1).trimmed());
        } else {
            QVERIFY2(popis.match(strRadek).hasMatch(), qPrintable(strRadek));
        }
    }
    // Compares the order as well as the names, so a new command has to be added here at the place
    // where the help prints it.
    QCOMPARE(prikazy,
             QStringList({"init", "demo", "check", "repair", "import", "--help", "--version"}));
}

void TestTesmarDb::verze() {
    const SBeh beh = Spust({"--version"});
    QCOMPARE(beh.nKod, 0);
    // The major number is fixed at 2 and the minor one is free; nothing but one line break may
    // follow.
    QVERIFY2(QRegularExpression("^tesmar-db 2\\.\\d+\n$").match(beh.strVystup).hasMatch(),
             qPrintable(beh.strVystup));
}

// A class with Q_OBJECT declared in a .cpp file needs its moc code included in that same file.
// Slots defined further down still belong to the class, since the declaration at the top names
// them.
TESMAR_TEST(TestTesmarDb)
#include "tst_TesmarDb.moc"

// An index in another order makes look-ups miss rows; check names it, repair mends it.
void TestTesmarDb::indexJinehoRazeniOpravi() {
    CPracovniSlozka slozka;
    // The mix of Czech letters, "ch" and both cases makes the program's order differ from one by
    // bytes. "Cesta" is the row PocetCest looks for.
    for (const char* szKod : {"Chata", "Hora", "Čas", "Cesta", "Řeka", "Zahrada", "ch", "a"}) {
        PridejKnihu(slozka.Db(), {.strKod = QString::fromUtf8(szKod)});
    }
    slozka.Db().Close();
    const QString strSoubor = QDir(slozka.Cesta()).filePath("Tesmar.mdb");
    PostavIndexyJinakRazene(strSoubor);
    // Proves that the damage works: the row is in the table, but a search through the misordered
    // index takes a wrong turn and misses it. Without this line the rest could pass on a sound
    // file.
    QCOMPARE(PocetCest(slozka.Cesta()), 0);

    const SBeh check = Spust({"check", slozka.Cesta()});
    QCOMPARE(check.nKod, 1);
    QVERIFY2(check.strVystup.contains("IX_KNIHY_KOD"), qPrintable(check.strVystup));

    const SBeh oprava = Spust({"repair", slozka.Cesta()});
    QVERIFY2(oprava.nKod == 0, qPrintable(oprava.strVystup + oprava.strChyby));
    QVERIFY(oprava.strVystup.contains("v pořádku"));
    QCOMPARE(Spust({"check", slozka.Cesta()}).nKod, 0);
    QCOMPARE(PocetCest(slozka.Cesta()), 1);
}

// Each row changes the schema, names the finding expected from check and says whether repair can
// deal with it.
void TestTesmarDb::schemaJenProgramu_data() {
    QTest::addColumn<QString>("strSQL");
    QTest::addColumn<QString>("strNalez");
    QTest::addColumn<bool>("bOpravitelne");
    QTest::newRow("trigger") << "CREATE TRIGGER T_SMAZ AFTER UPDATE ON KNIHY BEGIN DELETE FROM "
                                "VRACENI; END"
                             << "Schéma: trigger T_SMAZ nepatří programu: CREATE TRIGGER" << true;
    QTest::newRow("pohled") << "CREATE VIEW V_KNIHY AS SELECT KOD FROM KNIHY"
                            << "Schéma: pohled V_KNIHY nepatří programu" << true;
    // The extra table has a row in it, so it has to be reported and removed even when it is not
    // empty.
    QTest::newRow("tabulka navíc") << "CREATE TABLE POZNAMKY (TEXT TEXT); INSERT INTO POZNAMKY "
                                      "VALUES ('x')"
                                   << "Schéma: tabulka POZNAMKY nepatří programu" << true;
    QTest::newRow("jedinečný index navíc")
        << "CREATE UNIQUE INDEX IX_KNIHY_NAZEV ON KNIHY (NAZEV)"
        << "Schéma: index IX_KNIHY_NAZEV nepatří programu" << true;
    // The name, the table and the column are the program's own; only the collation differs, so a
    // comparison by name alone would not find it.
    QTest::newRow("index jinak řazený")
        << "DROP INDEX IX_KNIHY_KOD; CREATE INDEX IX_KNIHY_KOD ON KNIHY (KOD COLLATE BINARY)"
        << "Schéma: index IX_KNIHY_KOD neodpovídá definici programu" << true;
    QTest::newRow("chybějící index") << "DROP INDEX IX_LIDE_KOD"
                                     << "Schéma: chybí index IX_LIDE_KOD." << true;
    // NAZEV is declared without a collation. Both indexes are made again after the DROP, which
    // leaves the table itself as the one thing that differs. Being one of the six, it is not
    // rebuilt, hence false.
    QTest::newRow("sloupec bez českého řazení")
        << "DROP TABLE KATEGORIE; CREATE TABLE KATEGORIE (ID_KATEGORIE_KATEGORIE INTEGER, NAZEV "
           "TEXT, UKAZOVAT INTEGER); CREATE INDEX IX_KATEGORIE_ID_KATEGORIE_KATEGORIE ON "
           "KATEGORIE (ID_KATEGORIE_KATEGORIE); CREATE INDEX IX_KATEGORIE_NAZEV ON KATEGORIE "
           "(NAZEV)"
        << "Schéma: tabulka KATEGORIE neodpovídá definici programu" << false;
}

// check names what is not the program's schema; repair says what it removes or makes anew
// and then the file passes, the rows of the six tables kept. A table of the six made
// otherwise it leaves for the check to name.
void TestTesmarDb::schemaJenProgramu() {
    QFETCH(QString, strSQL);
    QFETCH(QString, strNalez);
    QFETCH(bool, bOpravitelne);
    CPracovniSlozka slozka;
    // One book goes in before the change; it has to be there after the repair.
    PridejKnihu(slozka.Db(), {.strKod = "K1"});
    slozka.Db().Close();
    const QString strSoubor = QDir(slozka.Cesta()).filePath("Tesmar.mdb");
    ProvedNaSouboru(strSoubor, strSQL);

    const SBeh check = Spust({"check", slozka.Cesta()});
    QCOMPARE(check.nKod, 1);
    QVERIFY2(check.strVystup.contains(strNalez), qPrintable(check.strVystup));

    const SBeh oprava = Spust({"repair", slozka.Cesta()});
    // When the table itself differs, repair has to end with 1 and repeat the finding, not report
    // success.
    if (!bOpravitelne) {
        QCOMPARE(oprava.nKod, 1);
        QVERIFY2(oprava.strVystup.contains(strNalez), qPrintable(oprava.strVystup));
        return;
    }
    QVERIFY2(oprava.nKod == 0, qPrintable(oprava.strVystup + oprava.strChyby));
    // The first line of the output has to announce a step: a removal, a rebuild or the creation of
    // something missing. Printing just the final verdict is not enough.
    const QString strKrok = oprava.strVystup.section('\n', 0, 0);
    QVERIFY2(strKrok.startsWith(QStringLiteral("Odstraňuje se")) ||
                 strKrok.startsWith(QStringLiteral("Znovu se zakládá")) ||
                 strKrok.startsWith(QStringLiteral("Zakládá se chybějící")),
             qPrintable(oprava.strVystup));
    QCOMPARE(Spust({"check", slozka.Cesta()}).nKod, 0);
    CDatabaze db;
    db.Open(strSoubor);
    QCOMPARE(db.Hodnota("SELECT KOD FROM KNIHY").toString(), QStringLiteral("K1"));
}
