/*
 * Checks what a restore needs to put a new database in the place of the old one: telling the
 * program's own database from other files, exchanging the files on disk, and surviving a kill at a
 * random moment. The files are made with the program's schema and then altered with raw SQL or by
 * bytes at fixed offsets of the SQLite header. JeDatabaziProgramu has to judge a file without
 * changing it, and NahradDatabazi has to finish or leave the old database in place. The last test
 * runs a whole restore in a separate process and opens what is left through the document class.
 */
#include "Mechanika.h"
#include "app/Tesmar2App.h"
#include "app/Tesmar2Doc.h"
#include "backup/CestyZalohy.h"
#include "backup/KontrolaObsahu.h"
#include "backup/NahradaDatabaze.h"
#include "backup/ZapisZalohy.h"
#include "data/Databaze.h"
#include "data/Schema.h"
#include "data/sqlite/KrokyKontroly.h"
#include "data/sqlite/RozsireniSqlite.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// Runs SQL straight on a file, past the program's checks, to make files it must refuse.
void ProvedNaSouboru(const QString& strSoubor, const char* szSQL) {
    sqlite3* pDb = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(strSoubor).constData(), &pDb), SQLITE_OK);
    // SQLite knows added functions and collations per connection, so they are registered again on
    // each one before any SQL runs.
    RegistrujRozsireni(pDb);
    char* szChyba = nullptr;
    const int nVysledek = sqlite3_exec(pDb, szSQL, nullptr, nullptr, &szChyba);
    // The text is copied before SQLite's buffer is freed. Without an error the pointer is null,
    // which gives an empty string, and sqlite3_free ignores it.
    const QString strChyba = QString::fromUtf8(szChyba);
    sqlite3_free(szChyba);
    sqlite3_close(pDb);
    // Checked after the connection is closed, so a failure leaves no handle open. A failed check
    // here returns from this helper, not from the test that called it, though the test is marked
    // as failed.
    QVERIFY2(nVysledek == SQLITE_OK, qPrintable(strChyba));
}

// A database of the program with about nKiB of books, whose annotations fill it, each file
// with its own bytes. Nothing but the program's own tables: a restore refuses anything else.
void VytvorDatabazi(const QString& strSoubor, int nKiB, int nSemeno) {
    VytvorPrazdnouDatabazi(strSoubor);
    // Inserts exactly nKiB rows, a number that krokyKontroly relies on. An annotation is 250 zero
    // bytes as 500 hex digits, turned into 500 letters x, with the seed at the end. The seed is
    // also the key and name of the category, so two files with different seeds differ in content.
    const QByteArray sql =
        QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N "
                       "WHERE I < %1) INSERT INTO KNIHY (ID_KNIHY_KNIHY, KOD, PRIRUSTEK, ANOTACE) "
                       "SELECT I, 'K' || I, I, replace(hex(zeroblob(250)), '0', 'x') || %2 "
                       "FROM N;"
                       "INSERT INTO KATEGORIE (ID_KATEGORIE_KATEGORIE, NAZEV, UKAZOVAT) "
                       "VALUES (%2, 'Kategorie %2', 1);")
            .arg(nKiB)
            .arg(nSemeno)
            .toUtf8();
    ProvedNaSouboru(strSoubor, sql.constData());
}

} // namespace

class TestObnova : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kontrolaObsahu_data() {
        // A word without a space names one of the preparations in the test below; a text with a
        // space is SQL to run on a good database.
        QTest::addColumn<QString>("strPriprava");
        QTest::addColumn<bool>("bPrijata");
        // The one row that must be accepted: it shows that the refusals below come from the
        // alteration and not from the way the file is made.
        QTest::newRow("databáze programu") << QString() << true;
        QTest::newRow("bez tabulky LIDE") << QStringLiteral("bez-lide") << false;
        QTest::newRow("poškozená stránka") << QStringLiteral("poskozena") << false;
        QTest::newRow("prázdný soubor") << QStringLiteral("prazdny") << false;
        QTest::newRow("jiný soubor") << QStringLiteral("jiny") << false;
        // Anything of its own in the schema would run or lie inside the program.
        QTest::newRow("trigger")
            << QStringLiteral(
                   "CREATE TRIGGER T_SMAZ AFTER UPDATE ON KNIHY BEGIN DELETE FROM VRACENI; END")
            << false;
        QTest::newRow("pohled") << QStringLiteral("CREATE VIEW V_KNIHY AS SELECT * FROM KNIHY")
                                << false;
        QTest::newRow("tabulka navíc")
            << QStringLiteral("CREATE TABLE POZNAMKY (TEXT TEXT)") << false;
        // The index keeps its name, table and column and differs in the collation alone, so a
        // comparison of names would not find it.
        QTest::newRow("index bez českého řazení")
            << QStringLiteral(
                   "DROP INDEX IX_LIDE_KOD; CREATE INDEX IX_LIDE_KOD ON LIDE (KOD COLLATE BINARY)")
            << false;
        QTest::newRow("chybějící index") << QStringLiteral("DROP INDEX IX_LIDE_KOD") << false;
        // What the check of each table alone leaves out: the file's pages as a whole.
        QTest::newRow("stránka, kterou nic nepoužívá") << QStringLiteral("nepouzita") << false;
        QTest::newRow("chybný počet volných stránek") << QStringLiteral("volne") << false;
        // What the quick check leaves out: the indexes against their tables.
        QTest::newRow("řádek chybí v indexu") << QStringLiteral("mimo-index") << false;
    }
    void kontrolaObsahu() {
        QFETCH(QString, strPriprava);
        QFETCH(bool, bPrijata);
        QTemporaryDir adresar;
        const QString strSoubor = adresar.filePath(QStringLiteral("Tmp_new.dat"));
        // These two files are no databases at all, so they are written directly; the other
        // preparations start from a valid database of 200 books.
        if (strPriprava == QLatin1String("prazdny")) {
            Uloz(strSoubor, {});
        } else if (strPriprava == QLatin1String("jiny")) {
            Uloz(strSoubor, Vzorek(8192));
        } else {
            VytvorDatabazi(strSoubor, 200, 1);
        }
        if (strPriprava == QLatin1String("bez-lide")) {
            // The space decides: SQL statements contain one, the names of the preparations do not.
            ProvedNaSouboru(strSoubor, "DROP TABLE LIDE");
        } else if (strPriprava.contains(' ')) {
            ProvedNaSouboru(strSoubor, strPriprava.toUtf8().constData());
        } else if (strPriprava == QLatin1String("poskozena")) {
            // The middle of the file lies in the filler's pages; a header's byte count off
            // there is what a torn write leaves.
            QByteArray data = Obsah(strSoubor);
            const qsizetype nStranka = 4096;
            // Rounds down to the start of a page, as the b-tree header lies there. A file of 50
            // pages would be hit at 25 * 4096 = 102400. The 16 bytes are replaced by 16 others, so
            // the length of the file stays right.
            const qsizetype nPoloha = (data.size() / nStranka / 2) * nStranka;
            data.replace(nPoloha, 16, Vzorek(16, 3));
            Uloz(strSoubor, data);
        } else if (strPriprava == QLatin1String("nepouzita")) {
            // One more page of zeros, counted in the header's size of the file.
            QByteArray data = Obsah(strSoubor);
            // Offset 28 of the SQLite header holds the number of pages, big-endian. It is raised
            // together with the file, as SQLite would otherwise leave the added page out of the
            // database. No table, index or free list then refers to the page.
            const quint32 nStranek = qFromBigEndian<quint32>(data.constData() + 28) + 1;
            data.append(QByteArray(4096, '\0'));
            qToBigEndian(nStranek, data.data() + 28);
            Uloz(strSoubor, data);
        } else if (strPriprava == QLatin1String("volne")) {
            QByteArray data = Obsah(strSoubor);
            // Offset 36 holds the number of free pages. The list itself is not touched, so the
            // header promises three pages more than can be found in it.
            qToBigEndian(qFromBigEndian<quint32>(data.constData() + 36) + 3, data.data() + 36);
            Uloz(strSoubor, data);
        } else if (strPriprava == QLatin1String("mimo-index")) {
            // A row written while its index left it out, the index then as the program makes
            // it; the schema is read anew by each connection.
            ProvedNaSouboru(strSoubor,
                            "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = "
                            "'CREATE INDEX IX_KNIHY_KOD ON KNIHY (KOD) WHERE KOD <> ''X''' "
                            "WHERE name = 'IX_KNIHY_KOD'");
            ProvedNaSouboru(strSoubor, "INSERT INTO KNIHY (ID_KNIHY_KNIHY, KOD) VALUES (-5, 'X')");
            ProvedNaSouboru(strSoubor,
                            "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = "
                            "'CREATE INDEX IX_KNIHY_KOD ON KNIHY (KOD)' "
                            "WHERE name = 'IX_KNIHY_KOD'");
        }
        // Taken after the preparation, so the comparison below shows what the check itself does: a
        // refused file has to stay as it was too, with no journal beside it.
        const QByteArray pred = Obsah(strSoubor);
        QCOMPARE(JeDatabaziProgramu(strSoubor), bPrijata);
        QCOMPARE(Obsah(strSoubor) == pred, true);
        QVERIFY(!QFile::exists(strSoubor + QStringLiteral("-journal")));
    }

    // The check's progress is the engine's steps against those the file's rows take: counted
    // on a few rows, they are what the check of each table then takes, give or take the
    // statement's own steps.
    void krokyKontroly() {
        QTemporaryDir adresar;
        const QString strSoubor = adresar.filePath(QStringLiteral("Tmp_new.dat"));
        VytvorDatabazi(strSoubor, 3000, 1);
        // Adds 2000 loans, so that a second table with other columns and indexes than the books is
        // measured.
        ProvedNaSouboru(strSoubor,
                        "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N "
                        "WHERE I < 2000) INSERT INTO VYPUJCKY SELECT I, I % 7, I, I % 2, "
                        "20240101 + I % 28, 1, 20240301, -1 FROM N");
        sqlite3* pDb = nullptr;
        // Opened for reading, since the connection serves just for measuring and must not alter
        // the file.
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(strSoubor).constData(), &pDb,
                                 SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        RegistrujRozsireni(pDb);
        const QList<SKrokyTabulky> kroky = KrokyKontroly(pDb, strSoubor);
        // The program's description of its tables sets the number: a table missing from the
        // estimate would be missing from the progress as well.
        QCOMPARE(kroky.size(), PopisTabulek().size());
        for (const SKrokyTabulky& tabulka : kroky) {
            // The two tables filled above have enough rows for the fixed steps of the statement to
            // disappear within the tolerance.
            if (tabulka.strTabulka != QLatin1String("KNIHY") &&
                tabulka.strTabulka != QLatin1String("VYPUJCKY")) {
                continue;
            }
            QCOMPARE(tabulka.nRadku, tabulka.strTabulka == QLatin1String("KNIHY") ? 3000 : 2000);
            for (const char* szPragma : {"integrity_check", "quick_check"}) {
                qint64 nKroku = 0;
                const auto fnKrok = [](void* pKroku) {
                    ++*static_cast<qint64*>(pKroku);
                    return 0;
                };
                // With an interval of 1 the handler is called for about each instruction of
                // SQLite's virtual machine. It returns 0, as another value would interrupt the
                // statement.
                sqlite3_progress_handler(pDb, 1, fnKrok, &nKroku);
                const QByteArray sql =
                    QByteArray("PRAGMA ") + szPragma + "(" + tabulka.strTabulka.toUtf8() + ")";
                QCOMPARE(sqlite3_exec(pDb, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
                // Taken off before nKroku goes out of scope, because the handler holds its
                // address.
                sqlite3_progress_handler(pDb, 0, nullptr, nullptr);
                const double dNaRadek = qstrcmp(szPragma, "quick_check") == 0
                                            ? tabulka.dRychlaNaRadek
                                            : tabulka.dKontrolaNaRadek;
                QVERIFY(dNaRadek > 0);
                const double dOdhad = dNaRadek * double(tabulka.nRadku);
                // The estimate may be off by less than 3 percent: for 100000 counted steps it has
                // to lie between 97000 and 103000.
                QVERIFY2(qAbs(dOdhad - double(nKroku)) < 0.03 * double(nKroku),
                         qPrintable(QStringLiteral("%1 %2: %3 kroků, odhad %4")
                                        .arg(tabulka.strTabulka, szPragma)
                                        .arg(nKroku)
                                        .arg(dOdhad)));
            }
        }
        sqlite3_close(pDb);

        // What the caller hears: never back, short of the end until the end.
        QList<int> procenta;
        QVERIFY(JeDatabaziProgramu(strSoubor, [&](int nProcent) { procenta.append(nProcent); }));
        QVERIFY(!procenta.isEmpty());
        QCOMPARE(procenta.last(), 100);
        // Lower values may repeat, but 100 comes once and last, so a caller can take it as the
        // sign that the check is over.
        QCOMPARE(procenta.count(100), 1);
        QVERIFY(std::is_sorted(procenta.cbegin(), procenta.cend()));
    }

    void nahrada() {
        QTemporaryDir adresar;
        QDir(adresar.path()).mkdir(QStringLiteral("Temp"));
        const QString strDatabaze = adresar.filePath(QStringLiteral("Tesmar.mdb"));
        const QString strNova = adresar.filePath(QStringLiteral("Temp/Tmp_new.dat"));
        const QString strStara = adresar.filePath(QStringLiteral("Temp/Tmp_old.dat"));
        Uloz(strDatabaze, Vzorek(5000, 1));
        Uloz(strNova, Vzorek(7000, 2));
        // A file left from an earlier exchange lies where the old database is to be put; it must
        // not stop the new one.
        Uloz(strStara, Vzorek(10, 3));
        QVERIFY(NahradDatabazi(strNova, strDatabaze, strStara));
        QCOMPARE(Obsah(strDatabaze), Vzorek(7000, 2));
        // The new file has been moved away and the old database removed after the success, so
        // nothing stays in the folder.
        QCOMPARE(QDir(adresar.filePath(QStringLiteral("Temp"))).entryList(QDir::Files),
                 QStringList());
    }

    // The old file cannot be kept under Temp: the database stays where and as it was.
    void nahradaBezOdlozeni() {
        QTemporaryDir adresar;
        // A folder that is not empty takes the name for the old file, so neither a rename nor a
        // plain removal can clear the way.
        QDir(adresar.path()).mkpath(QStringLiteral("Temp/Tmp_old.dat/obsah"));
        const QString strDatabaze = adresar.filePath(QStringLiteral("Tesmar.mdb"));
        const QString strNova = adresar.filePath(QStringLiteral("Temp/Tmp_new.dat"));
        Uloz(strDatabaze, Vzorek(5000, 1));
        Uloz(strNova, Vzorek(7000, 2));
        QVERIFY(!NahradDatabazi(strNova, strDatabaze,
                                adresar.filePath(QStringLiteral("Temp/Tmp_old.dat"))));
        QCOMPARE(Obsah(strDatabaze), Vzorek(5000, 1));
        QCOMPARE(Obsah(strNova), Vzorek(7000, 2));
    }

    // The last rename fails (the new file lies on another file system): the old database is
    // still in its place.
    void nahradaBezPrejmenovani() {
        struct stat sdilena {};
        struct stat docasna {};
        QTemporaryDir adresar;
        // Different device numbers mean different file systems, and a rename between them fails.
        // On a single one the rename would succeed and the test would prove nothing, so it is
        // skipped.
        if (::stat("/dev/shm", &sdilena) != 0 ||
            ::stat(QFile::encodeName(adresar.path()).constData(), &docasna) != 0 ||
            sdilena.st_dev == docasna.st_dev) {
            QSKIP("no second file system at /dev/shm");
        }
        QTemporaryDir jinde(QStringLiteral("/dev/shm/tesmar-XXXXXX"));
        QDir(adresar.path()).mkdir(QStringLiteral("Temp"));
        const QString strDatabaze = adresar.filePath(QStringLiteral("Tesmar.mdb"));
        // The place for the old file is on the database's own file system, so that step can
        // succeed and the failure comes with the new file.
        const QString strStara = adresar.filePath(QStringLiteral("Temp/Tmp_old.dat"));
        const QString strNova = jinde.filePath(QStringLiteral("Tmp_new.dat"));
        Uloz(strDatabaze, Vzorek(5000, 1));
        Uloz(strNova, Vzorek(7000, 2));
        QVERIFY(!NahradDatabazi(strNova, strDatabaze, strStara));
        QCOMPARE(Obsah(strDatabaze), Vzorek(5000, 1));
        // No second copy of the old database may remain under Temp after the failure.
        QVERIFY(!QFile::exists(strStara));
    }

    // A restore killed at any moment leaves a whole database under the name Tesmar.mdb, the
    // old one or the new one, which the next start opens without a fault.
    void obnovaZabitaKdykoli() {
        QTemporaryDir adresar;
        const QString strStara = adresar.filePath(QStringLiteral("stara.mdb"));
        const QString strNova = adresar.filePath(QStringLiteral("nova.mdb"));
        VytvorDatabazi(strStara, 6000, 1);
        VytvorDatabazi(strNova, 8000, 2);
        const QString strZaloha = adresar.filePath(QStringLiteral("zaloha.tzl"));
        {
            // The writer is gone before the first process opens the backup.
            CZapisZalohy zapis;
            QVERIFY(zapis.PripravSoubor(strZaloha) && zapis.Zapis(strNova));
        }
        const QByteArray stara = Obsah(strStara);
        const QByteArray nova = Obsah(strNova);

        // Prepares a folder with the old database and starts the restore in it. Each run gets a
        // folder of its own, so leavings of a killed one cannot affect the next. A failed check in
        // here leaves just this lambda.
        auto spust = [&](const QString& strSlozka, QProcess& proces) {
            QDir().mkpath(strSlozka);
            QFile::remove(QDir(strSlozka).filePath(QStringLiteral("Tesmar.mdb")));
            QVERIFY(QFile::copy(strStara, QDir(strSlozka).filePath(QStringLiteral("Tesmar.mdb"))));
            proces.start(QStringLiteral(OBNOVA_V_PROCESU), {strSlozka, strZaloha});
            QVERIFY(proces.waitForStarted());
        };

        QElapsedTimer cas;
        qint64 nTrvani = 0;
        {
            // One undisturbed run shows that the restore works and how long it takes; without it
            // the kills could miss the work altogether.
            QProcess proces;
            cas.start();
            spust(adresar.filePath(QStringLiteral("cela")), proces);
            QVERIFY(proces.waitForFinished(60000));
            nTrvani = cas.elapsed();
            QCOMPARE(proces.exitCode(), 0);
            QCOMPARE(Obsah(adresar.filePath(QStringLiteral("cela/Tesmar.mdb"))) == nova, true);
        }

        int nStarych = 0;
        int nNovych = 0;
        for (int nPokus = 0; nPokus < 30; ++nPokus) {
            const QString strSlozka = adresar.filePath(QStringLiteral("pokus%1").arg(nPokus));
            QProcess proces;
            spust(strSlozka, proces);
            // A random wait in microseconds of up to 110 percent of the measured time: 200 ms
            // gives 0 to 220000. The extra tenth lets some kills come after the end of the
            // exchange.
            const qint64 nPockat =
                QRandomGenerator::global()->bounded(qint64(nTrvani * 1000 * 11 / 10 + 1));
            QThread::usleep(quint64(nPockat));
            proces.kill();
            // The sleep handles no events, so a process that ended by itself still counts as
            // running here, and the wait succeeds in both cases.
            QVERIFY(proces.waitForFinished(60000));

            const QString strDatabaze = QDir(strSlozka).filePath(QStringLiteral("Tesmar.mdb"));
            // Read before the document opens the file, as opening may change it. The bytes have to
            // equal one of the two databases; a mixture or a missing file fails.
            const QByteArray zbyla = Obsah(strDatabaze);
            QVERIFY2(zbyla == stara || zbyla == nova, qPrintable(strSlozka));
            (zbyla == stara ? nStarych : nNovych) += 1;

            const QString strPuvodni = QDir::currentPath();
            // OnNewDocument() is given no path, so the folder of this run is made the current one
            // for it.
            QDir::setCurrent(strSlozka);
            CZaznamZprav zaznam;
            CTesmar2Doc dokument;
            const bool bOtevreno = dokument.OnNewDocument();
            dokument.OnCloseDocument();
            // Set back before the checks, as a failed one would return and leave the process in a
            // folder that is about to be deleted.
            QDir::setCurrent(strPuvodni);
            QVERIFY(bOtevreno);
            // Opening alone is not enough: a message about leftovers of the killed restore would
            // be a fault too.
            QVERIFY(zaznam.m_zpravy.isEmpty());
        }
        // The split depends on chance and on the speed of the machine, so it is reported and not
        // checked.
        qInfo("killed restores: %d left the old database, %d the new one", nStarych, nNovych);
    }
};

TESMAR_TEST(TestObnova)
#include "tst_Obnova.moc"
