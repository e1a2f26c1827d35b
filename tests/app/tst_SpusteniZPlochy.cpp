/*
 * Exercises the start from the desktop menu and the reading of the command line, up to what ends
 * up on disk. CDomov first points the environment at a temporary home, since the desktop folder is
 * derived from it. Then Rozeber judges the arguments, Priprav makes and enters the working folder,
 * and InitInstance starts the program there. SpustZPlochy runs that chain for the tests of whole
 * starts, while the others stop after the step they check.
 */
#include "app/MainFrame.h"
#include "app/PracovniSlozkaProgramu.h"
#include "app/Tesmar2App.h"
#include "data/Databaze.h"
#include "data/KontrolaDat.h"
#include "data/Schema.h"
#include "support/StrazDialogu.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A home folder of its own for each case, with the environment and the current folder put
// back afterwards. XDG_DATA_HOME is unset for a null text; "@" in it stands for the home.
class CDomov {
public:
    // The initialisers save the old state before the body changes it. A null text differs from an
    // empty one: QString() unsets the variable, while "" sets it to nothing. With a home of
    // /tmp/x, "@/data" becomes /tmp/x/data.
    explicit CDomov(const QString& strDataHome = {})
        : m_strPuvodniSlozka(QDir::currentPath())
        , m_strHome(qgetenv("HOME"))
        , m_strDataHome(qgetenv("XDG_DATA_HOME"))
        , m_bDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
        qputenv("HOME", m_adresar.path().toLocal8Bit());
        if (strDataHome.isNull()) {
            qunsetenv("XDG_DATA_HOME");
        } else {
            qputenv("XDG_DATA_HOME", QString(strDataHome).replace(u'@', Cesta()).toLocal8Bit());
        }
    }
    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time m_adresar removes it.
    ~CDomov() {
        QDir::setCurrent(m_strPuvodniSlozka);
        qputenv("HOME", m_strHome);
        if (m_bDataHome) {
            qputenv("XDG_DATA_HOME", m_strDataHome);
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
    }
    // A copy would put the environment back a second time, possibly over another test's home.
    CDomov(const CDomov&) = delete;
    CDomov& operator=(const CDomov&) = delete;

    QString Cesta() const { return m_adresar.path(); }

private:
    QTemporaryDir m_adresar;
    QString m_strPuvodniSlozka;
    QByteArray m_strHome;
    QByteArray m_strDataHome;
    bool m_bDataHome;
};

// The first item is the program's name, as in argv.
const QStringList argumentyPlochy{QStringLiteral("tesmar"), QStringLiteral("--desktop")};

// Starts the program as the desktop entry does; the first-run dialog is confirmed as it
// stands. Returns the classes of the dialogs that came.
QStringList SpustZPlochy(bool& bSpusteno) {
    CPracovniSlozkaProgramu slozka;
    // The order matters: Priprav is called just when the arguments ask for a start, so a wrong
    // command line makes no folder.
    if (slozka.Rozeber(argumentyPlochy) != CPracovniSlozkaProgramu::EPrikaz::Spustit ||
        !slozka.Priprav()) {
        bSpusteno = false;
        return {QStringLiteral("refused: ") + slozka.m_strZprava};
    }
    CStrazDialogu straz([](QDialog* pDialog) {
        if (auto* pOK = pDialog->findChild<QAbstractButton*>(QStringLiteral("btnOK"))) {
            pOK->click();
        } else {
            // A dialog without the button is dismissed, since a modal dialog left open would block
            // the start for good.
            pDialog->reject();
        }
    });
    bSpusteno = Aplikace()->InitInstance();
    // Closes the window and carries out deferred deletes, so that a second call in the same
    // process begins without the first one's window.
    if (CMainFrame* pRam = CMainFrame::Hlavni()) {
        pRam->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return straz.m_tridy;
}

} // namespace

class TestSpusteniZPlochy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Aplikace()->m_Nastaveni = CNastaveni(); }

    void slozkaPlochy_data() {
        QTest::addColumn<QString>("strDataHome"); // "@" stands for the test's home folder
        QTest::addColumn<QString>("strOcekavana");
        QTest::newRow("no XDG_DATA_HOME") << QString() << QStringLiteral("@/.local/share/tesmar");
        // Not null, so CDomov really sets the variable to an empty value; the row above leaves it
        // unset. Both must lead to the same default folder.
        QTest::newRow("empty XDG_DATA_HOME")
            << QStringLiteral("") << QStringLiteral("@/.local/share/tesmar");
        QTest::newRow("relative XDG_DATA_HOME is no data home")
            << QStringLiteral("data") << QStringLiteral("@/.local/share/tesmar");
        QTest::newRow("absolute XDG_DATA_HOME")
            << QStringLiteral("@/data") << QStringLiteral("@/data/tesmar");
    }

    void slozkaPlochy() {
        QFETCH(QString, strDataHome);
        QFETCH(QString, strOcekavana);
        const CDomov domov(strDataHome);
        // The expected text gets the same "@" replacement as the variable did in CDomov, because
        // the home path is new for each case.
        QCOMPARE(CPracovniSlozkaProgramu::SlozkaPlochy(),
                 strOcekavana.replace(u'@', domov.Cesta()));
    }

    // The first start from the menu makes the folder and an empty database and asks for the
    // settings; the second works in the same folder and asks nothing.
    void prvniADruheSpusteni() {
        const CDomov domov;
        const QString strSlozka =
            QDir(domov.Cesta()).filePath(QStringLiteral(".local/share/tesmar"));
        // One recorder spans both starts, so the empty list at the end covers the pair.
        CZaznamZprav zaznam;

        bool bSpusteno = false;
        QCOMPARE(SpustZPlochy(bSpusteno), QStringList{QStringLiteral("CDlgZakladniNastaveni")});
        QVERIFY(bSpusteno);
        QCOMPARE(QDir::currentPath(), strSlozka);
        QVERIFY(QFile::exists(QDir(strSlozka).filePath(QStringLiteral("tstts.dat"))));
        {
            CDatabaze db;
            db.Open(QDir(strSlozka).filePath(QString::fromLatin1(strSouborDatabaze)));
            QCOMPARE(ZkontrolujData(db), QStringList());
            QCOMPARE(db.Hodnota(QStringLiteral("SELECT COUNT(*) FROM KNIHY")).toInt(), 0);
        }

        // Imitates a new process: the settings in memory are dropped and the current folder is
        // moved away, so the second start has to find the folder and read the stored settings by
        // itself.
        Aplikace()->m_Nastaveni = CNastaveni();
        QVERIFY(QDir::setCurrent(domov.Cesta()));
        QCOMPARE(SpustZPlochy(bSpusteno), QStringList());
        QVERIFY(bSpusteno);
        QCOMPARE(QDir::currentPath(), strSlozka);
        QCOMPARE(zaznam.Cisla(), QList<int>());
    }

    // Whatever lies under the database's name stays as it is: the start reports message 2.
    void cizySouborZustane_data() {
        QTest::addColumn<bool>("bOdkaz");
        QTest::newRow("a file that is not a database") << false;
        QTest::newRow("a link to nowhere") << true;
    }

    void cizySouborZustane() {
        QFETCH(bool, bOdkaz);
        const CDomov domov;
        const QString strSlozka =
            QDir(domov.Cesta()).filePath(QStringLiteral(".local/share/tesmar"));
        QVERIFY(QDir().mkpath(strSlozka));
        const QString strDatabaze =
            QDir(strSlozka).filePath(QString::fromLatin1(strSouborDatabaze));
        const QByteArray obsah = QByteArray("Tohle neni databaze.\n").repeated(100);
        if (bOdkaz) {
            // The target does not exist. QFile::exists follows links and reports false for such a
            // name, so a start relying on it alone would take the place for free.
            QVERIFY(QFile::link(QDir(strSlozka).filePath(QStringLiteral("nikde")), strDatabaze));
        } else {
            QFile soubor(strDatabaze);
            QVERIFY(soubor.open(QIODevice::WriteOnly));
            soubor.write(obsah);
        }
        // Settings of an earlier start, so that only the database decides.
        {
            // The record is written to the current folder, so the test moves there first; CDomov
            // returns to the original folder at the end.
            QVERIFY(QDir::setCurrent(strSlozka));
            CNastaveni nastaveni;
            nastaveni.nMagie1 = CNastaveni::nHodnotaMagie1;
            nastaveni.nMagie2 = CNastaveni::nHodnotaMagie2;
            nastaveni.ZakodujHeslo(QString());
            QVERIFY(nastaveni.Zapis());
        }

        CZaznamZprav zaznam;
        // Begins as true so that the false checked below must come from the call.
        bool bSpusteno = true;
        QCOMPARE(SpustZPlochy(bSpusteno), QStringList());
        QVERIFY(!bSpusteno);
        QCOMPARE(zaznam.Cisla(), QList<int>{2});
        if (bOdkaz) {
            // isSymLink looks at the link itself, while the next check looks at its target:
            // creating a database through the link would have made the file "nikde".
            QVERIFY(QFileInfo(strDatabaze).isSymLink());
            QVERIFY(!QFile::exists(QDir(strSlozka).filePath(QStringLiteral("nikde"))));
        } else {
            QFile soubor(strDatabaze);
            QVERIFY(soubor.open(QIODevice::ReadOnly));
            QCOMPARE(soubor.readAll(), obsah);
        }
    }

    void chybnePouziti_data() {
        QTest::addColumn<QStringList>("argumenty");
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("tesmar"), QStringLiteral("--nic")};
        QTest::newRow("an argument")
            << QStringList{QStringLiteral("tesmar"), QStringLiteral("soubor")};
        // Each of the two options is accepted alone elsewhere in these tests; together they name
        // two working folders.
        QTest::newRow("both folders")
            << QStringList{QStringLiteral("tesmar"), QStringLiteral("--desktop"),
                           QStringLiteral("--pracovni-slozka=/tmp")};
        QTest::newRow("folder without a name")
            << QStringList{QStringLiteral("tesmar"), QStringLiteral("--pracovni-slozka")};
    }

    // A refused command line must leave a message and no other trace: the current folder is the
    // same and nothing was made under the home.
    void chybnePouziti() {
        QFETCH(QStringList, argumenty);
        const CDomov domov;
        const QString strPred = QDir::currentPath();
        CPracovniSlozkaProgramu slozka;
        QVERIFY(slozka.Rozeber(argumenty) == CPracovniSlozkaProgramu::EPrikaz::Chyba);
        QVERIFY(!slozka.m_strZprava.isEmpty());
        QCOMPARE(QDir::currentPath(), strPred);
        QVERIFY(!QFile::exists(QDir(domov.Cesta()).filePath(QStringLiteral(".local"))));
    }

    // A terminal user's own folder: the program moves there and makes no database.
    void vlastniSlozka() {
        const CDomov domov;
        const QString strSlozka = QDir(domov.Cesta()).filePath(QStringLiteral("knihovna"));
        CPracovniSlozkaProgramu slozka;
        // Here the folder follows as a separate argument, where the data above used the form with
        // "=". The checks below show that parsing creates nothing and that Priprav makes the
        // folder and enters it.
        QVERIFY(slozka.Rozeber({QStringLiteral("tesmar"), QStringLiteral("--pracovni-slozka"),
                                strSlozka}) == CPracovniSlozkaProgramu::EPrikaz::Spustit);
        QVERIFY(QFile::exists(domov.Cesta()));
        QVERIFY(!QFile::exists(strSlozka));
        QVERIFY(slozka.Priprav());
        QCOMPARE(QDir::currentPath(), strSlozka);
        // The relative name is resolved in the new folder, which is now the current one.
        QVERIFY(!QFile::exists(QString::fromLatin1(strSouborDatabaze)));
    }

    // Qt's own options pass; help wins over the rest of the line.
    void rozbor_data() {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("ePrikaz");
        using E = CPracovniSlozkaProgramu::EPrikaz;
        QTest::newRow("nothing") << QStringList{"tesmar"} << int(E::Spustit);
        QTest::newRow("help") << QStringList{"tesmar", "--help"} << int(E::Napoveda);
        QTest::newRow("short help") << QStringList{"tesmar", "-h"} << int(E::Napoveda);
        // The wrong option alone gives Chyba, as in chybnePouziti; the help that follows it takes
        // precedence.
        QTest::newRow("help after a wrong option")
            << QStringList{"tesmar", "--nic", "--help"} << int(E::Napoveda);
        QTest::newRow("version") << QStringList{"tesmar", "--version"} << int(E::Verze);
        // "offscreen" belongs to -platform. Counted as a plain argument it would be refused, as
        // "soubor" is in chybnePouziti.
        QTest::newRow("Qt's platform")
            << QStringList{"tesmar", "-platform", "offscreen"} << int(E::Spustit);
        QTest::newRow("Qt's style and the desktop")
            << QStringList{"tesmar", "-style=fusion", "--desktop", "-reverse"} << int(E::Spustit);
        QTest::newRow("a value for a switch")
            << QStringList{"tesmar", "--desktop=ano"} << int(E::Chyba);
    }

    void rozbor() {
        QFETCH(QStringList, argumenty);
        QFETCH(int, ePrikaz);
        const CDomov domov;
        CPracovniSlozkaProgramu slozka;
        QCOMPARE(int(slozka.Rozeber(argumenty)), ePrikaz);
        // A message accompanies an error and nothing else, so help and version must leave it empty
        // too.
        QCOMPARE(slozka.m_strZprava.isEmpty(),
                 ePrikaz != int(CPracovniSlozkaProgramu::EPrikaz::Chyba));
    }
};

TESMAR_TEST(TestSpusteniZPlochy)
#include "tst_SpusteniZPlochy.moc"
