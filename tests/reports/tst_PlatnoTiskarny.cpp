#include "reports/PismaTisku.h"
#include "reports/PlatnoTiskarny.h"
#include "support/TestMain.h"

#include <QFontInfo>
#include <QPrinter>
#include <QTest>

// Declared before its first use in a test table, or an optimised build does not compile.
Q_DECLARE_METATYPE(SPismo)

class CTestPlatnoTiskarny : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The CE faces are not installed here: without their metric twins as fallbacks the
    // printouts would come out in whatever face fontconfig picks, with other widths.
    void nahradniPisma_data() {
        QTest::addColumn<SPismo>("pismo");
        QTest::addColumn<QString>("strRodina");
        QTest::addColumn<bool>("bTucne");
        QTest::newRow("tělo") << pismoTelo << "Liberation Serif" << false;
        QTest::newRow("titul") << pismoTitul << "Liberation Sans" << true;
        QTest::newRow("nadpis") << pismoNadpis << "Liberation Sans" << true;
    }

    void nahradniPisma() {
        QFETCH(SPismo, pismo);
        QFETCH(QString, strRodina);
        QFETCH(bool, bTucne);
        const QFontInfo info(CPlatnoTiskarny::Font(pismo));
        QCOMPARE(info.family(), strRodina);
        QCOMPARE(info.bold(), bTucne);
    }

    // Sizes are device units of the printer, not of the screen: a 9 pt line at 1200 dpi is
    // about 150 units of em plus the face's ascent and descent.
    void jednotkyTiskarny() {
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setResolution(1200);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        CPlatnoTiskarny platno(&tiskarna);
        platno.VyberPismo(pismoTelo);
        const SMetrika metrika = platno.Metrika();
        QVERIFY2(metrika.nVyska > 150 && metrika.nVyska < 200,
                 qPrintable(QString::number(metrika.nVyska)));
        QVERIFY(metrika.nPrumernaSirka > 40 && metrika.nPrumernaSirka < 100);
        QCOMPARE(platno.Sirka(), tiskarna.width());
        QCOMPARE(platno.Vyska(), tiskarna.height());
    }
};

TESMAR_TEST(CTestPlatnoTiskarny)

#include "tst_PlatnoTiskarny.moc"
