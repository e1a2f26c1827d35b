/*
 * Runs the built program as a separate process, with no display to use, and checks its exit code
 * and what it writes. Wrong usage must end with code 2 and a message on the error output alone,
 * while help and version end with 0 and answer on the standard output. The tests go through Spust,
 * which prepares the environment and a temporary folder for the run.
 */
#include "support/Proces.h"
#include "support/TestMain.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The program as a terminal without a display runs it: nothing to connect to, and no
// platform chosen for it.
SBeh Spust(const QStringList& argumenty) {
    // A copy of this process's environment: removing variables from it affects only the program
    // started, not the test itself.
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    for (const char* szPromenna : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        prostredi.remove(QString::fromLatin1(szPromenna));
    }
    // The folder is fresh for each run and is deleted when the function returns, by which time the
    // result has been collected.
    const QTemporaryDir slozka;
    return SpustProgram(QStringLiteral(TESMAR_PROGRAM), argumenty, 30000, prostredi, slozka.path());
}

} // namespace

// The command line answers before the program needs a display, and never aborts.
class TestPrikazovaRadka : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each reason is the end of a sentence with its full stop, so "neznámá volba -x." would not
    // match a message naming a longer option.
    void chybnePouziti_data() {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<QString>("strDuvod");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "neznámá volba --bogus.";
        QTest::newRow("unknown short option") << QStringList{"-x"} << "neznámá volba -x.";
        QTest::newRow("an argument") << QStringList{"soubor"} << "nečekaný argument soubor.";
        QTest::newRow("folder without a name")
            << QStringList{"--pracovni-slozka"} << "volbě --pracovni-slozka chybí hodnota.";
        QTest::newRow("both folders")
            << QStringList{"--desktop", "--pracovni-slozka", "/tmp"} << "se vylučují.";
        // Qt's option and its value must be skipped as a pair. Otherwise the message would name
        // -platform or offscreen instead of --bogus.
        QTest::newRow("after Qt's own option")
            << QStringList{"-platform", "offscreen", "--bogus"} << "neznámá volba --bogus.";
    }

    void chybnePouziti() {
        QFETCH(QStringList, argumenty);
        QFETCH(QString, strDuvod);
        const SBeh beh = Spust(argumenty);
        QCOMPARE(beh.nKod, 2);
        QCOMPARE(beh.strVystup, QString());
        // The message must begin with the program's name at the very first character, so other
        // output before it fails the test too.
        QVERIFY2(beh.strChyby.startsWith(QStringLiteral("tesmar: ")) &&
                     beh.strChyby.contains(strDuvod) &&
                     beh.strChyby.contains(QStringLiteral("tesmar --help")),
                 qPrintable(beh.strChyby));
    }

    // Czech, in the layout of tesmar-db's: "Použití:", each way to run it indented by two,
    // what it does by six.
    void napoveda_data() {
        QTest::addColumn<QStringList>("argumenty");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("-h") << QStringList{"-h"};
        QTest::newRow("with Qt's option") << QStringList{"-platform", "offscreen", "--help"};
    }

    void napoveda() {
        QFETCH(QStringList, argumenty);
        const SBeh beh = Spust(argumenty);
        QCOMPARE(beh.nKod, 0);
        QCOMPARE(beh.strChyby, QString());
        // Splitting "Použití:\n  tesmar\n" gives the heading, the command and an empty last item.
        // Taking off that item proves the text ends with a line break.
        QStringList radky = beh.strVystup.split(u'\n');
        QCOMPARE(radky.takeLast(), QString());
        QCOMPARE(radky.takeFirst(), QStringLiteral("Použití:"));
        // Two spaces, then an option and an upper-case value, both optional. Ž is listed because
        // A-Z does not cover it and SLOŽKA needs it.
        static const QRegularExpression prikaz(
            QStringLiteral("^  tesmar( --?[a-z-]+( [A-ZŽ]+)?)?$"));
        // Exactly six spaces, since the next character may not be white space.
        static const QRegularExpression popis(QStringLiteral("^      \\S.*$"));
        QStringList prikazy;
        // A line that is neither a command nor a description fails, and so does an empty one.
        for (const QString& strRadek : radky) {
            if (prikaz.match(strRadek).hasMatch()) {
                prikazy.append(strRadek.trimmed());
            } else {
                QVERIFY2(popis.match(strRadek).hasMatch(), qPrintable(strRadek));
            }
        }
        // The whole list is compared, so a missing, extra or reordered command fails.
        QCOMPARE(prikazy, QStringList({"tesmar", "tesmar --pracovni-slozka SLOŽKA",
                                       "tesmar --desktop", "tesmar --help", "tesmar --version"}));
    }

    void verze() {
        const SBeh beh = Spust({QStringLiteral("--version")});
        QCOMPARE(beh.nKod, 0);
        // The version is a string literal joined in at compile time. The output must be this one
        // line and nothing more.
        QCOMPARE(beh.strVystup, QStringLiteral("tesmar " TESMAR_VERZE_TESTU "\n"));
    }
};

TESMAR_TEST(TestPrikazovaRadka)
#include "tst_PrikazovaRadka.moc"
