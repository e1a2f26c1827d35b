/*
 * Pins down the stored form of a keyword list, in which each keyword stands between two tildes,
 * and its conversion both ways. The decoding rows add irregular input: stray blanks, empty
 * keywords and missing tildes. Encoding is tried on regular lists, and the expected stored text is
 * decoded again, so a change to one function has to be matched in the other.
 */
#include "common/KlicovaSlova.h"
#include "support/TestMain.h"

#include <QTest>

class CTestKlicovaSlova : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dekoduj_data() {
        QTest::addColumn<QString>("strUlozeno");
        QTest::addColumn<QStringList>("seznam");
        QTest::newRow("two") << "~A~~B~" << QStringList{"A", "B"};
        QTest::newRow("one") << "~A~" << QStringList{"A"};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("blanks only") << "   " << QStringList{};
        QTest::newRow("blanks around the text") << "  ~A~~B~ \n" << QStringList{"A", "B"};
        QTest::newRow("blanks around keywords") << "~ A ~~\tB ~" << QStringList{"A", "B"};
        // The first two tildes enclose an empty keyword, which is dropped. The reader then steps
        // over tildes two and three and finds B.
        QTest::newRow("empty keyword dropped") << "~~~B~" << QStringList{"B"};
        QTest::newRow("blank keyword dropped") << "~A~~  ~~B~" << QStringList{"A", "B"};
        // The end of the text closes the last keyword just as a tilde would.
        QTest::newRow("no closing tilde") << "~A~~B" << QStringList{"A", "B"};
        // The reader steps over two tildes after each keyword, so one between keywords hides
        // the next one.
        QTest::newRow("one tilde between") << "~A~B~" << QStringList{"A"};
        QTest::newRow("a lone tilde") << "~" << QStringList{};
        QTest::newRow("Czech, inner blanks")
            << "~Staré pověsti české~~Čtvrtý~" << QStringList{"Staré pověsti české", "Čtvrtý"};
    }
    void dekoduj() {
        QFETCH(QString, strUlozeno);
        QFETCH(QStringList, seznam);
        QCOMPARE(DekodujKlicovaSlova(strUlozeno), seznam);
    }

    void zakoduj_data() {
        QTest::addColumn<QStringList>("seznam");
        QTest::addColumn<QString>("strUlozeno");
        QTest::newRow("two") << QStringList{"A", "B"} << "~A~~B~";
        QTest::newRow("none") << QStringList{} << "";
        QTest::newRow("Czech, inner blanks")
            << QStringList{"Staré pověsti", "Čechy"} << "~Staré pověsti~~Čechy~";
    }
    void zakoduj() {
        QFETCH(QStringList, seznam);
        QFETCH(QString, strUlozeno);
        QCOMPARE(ZakodujKlicovaSlova(seznam), strUlozeno);
        // The way back must give the same list, also for the empty one, whose stored form is an
        // empty string.
        QCOMPARE(DekodujKlicovaSlova(strUlozeno), seznam);
    }
};

TESMAR_TEST(CTestKlicovaSlova)
#include "tst_KlicovaSlova.moc"
