/*
 * Covers the trimming of input text, the check for forbidden characters and the formatting of
 * numbers. The first two are plain tables of input and result. The number test changes the default
 * QLocale, which the whole process shares, and so has to put it back.
 */
#include "common/Formaty.h"
#include "common/Vstup.h"
#include "support/TestMain.h"

#include <QLocale>
#include <QTest>

class CTestVstup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void vycisti_data() {
        QTest::addColumn<QString>("strVstup");
        QTest::addColumn<QString>("strVysledek");
        QTest::newRow("blanks at both ends") << "  K001  "
                                             << "K001";
        QTest::newRow("tabs and line breaks") << "\t\r\nK001\r\n\t"
                                              << "K001";
        // Only the ends are trimmed: the double blank and the tab inside stay, which
        // QString::simplified() would not allow.
        QTest::newRow("inner blanks stay") << " Staré  pověsti\tčeské "
                                           << "Staré  pověsti\tčeské";
        QTest::newRow("blanks only") << " \t\n "
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void vycisti() {
        QFETCH(QString, strVstup);
        QFETCH(QString, strVysledek);
        QCOMPARE(Vycisti(strVstup), strVysledek);
    }

    void zakazaneZnaky_data() {
        QTest::addColumn<QString>("strText");
        QTest::addColumn<bool>("bPovoleno");
        QTest::newRow("apostrophe in a name") << "O'Neill" << false;
        QTest::newRow("[") << "a[b" << false;
        QTest::newRow("]") << "ab]" << false;
        QTest::newRow("%") << "%ab" << false;
        QTest::newRow("*") << "a*" << false;
        QTest::newRow("Czech letters") << "Žluťoučký kůň" << true;
        // The tilde passes here although stored keywords use it as their separator, so this check
        // alone does not keep it out of a keyword.
        QTest::newRow("other punctuation") << "~_?\"-.,;:()" << true;
        QTest::newRow("empty") << "" << true;
    }
    void zakazaneZnaky() {
        QFETCH(QString, strText);
        QFETCH(bool, bPovoleno);
        QCOMPARE(JeBezZakazanychZnaku(strText), bPovoleno);
    }

    // The program runs with a Czech default locale, whose decimal separator is a comma.
    void numbersIgnoreTheCzechLocale_data() {
        QTest::addColumn<double>("dCena");
        QTest::addColumn<QString>("strCena");
        QTest::newRow("whole") << 100.0 << "100.00";
        QTest::newRow("one decimal") << 12.5 << "12.50";
        QTest::newRow("rounded") << 1234.567 << "1234.57";
        // 19.99f widened to double is about 19.9899998, so the price has to be rounded; cutting it
        // off after two decimals would give 19.98.
        QTest::newRow("single-precision price") << double(19.99f) << "19.99";
        QTest::newRow("zero") << 0.0 << "0.00";
    }
    void numbersIgnoreTheCzechLocale() {
        QFETCH(double, dCena);
        QFETCH(QString, strCena);
        // A default-constructed QLocale takes on the current default, so it must be created before
        // setDefault is called.
        const QLocale puvodni;
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        const QString strVysledek = Cena(dCena);
        // Long enough for a locale to put group separators in, and negative to cover the sign.
        const QString strCele = CeleCislo(-1234567);
        // Restored before the comparisons: a failing QCOMPARE returns at once and would leave the
        // Czech locale set for later tests.
        QLocale::setDefault(puvodni);
        QCOMPARE(strVysledek, strCena);
        QCOMPARE(strCele, QStringLiteral("-1234567"));
    }
};

TESMAR_TEST(CTestVstup)
#include "tst_Vstup.moc"
