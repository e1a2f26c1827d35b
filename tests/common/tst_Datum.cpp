/*
 * Checks the dates kept as whole numbers in the form year, month, day, such as 20050305 for 5
 * March 2005: conversion both ways, the padded text and counting in days. It also checks the
 * program clock, which a test can set to a fixed time and must release again because the setting
 * is shared by the whole process.
 */
#include "common/Datum.h"
#include "common/Hodiny.h"
#include "support/TestMain.h"

#include <QTest>

class CTestDatum : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Releases the clock even when a test fails halfway, so a fixed time cannot leak into the next
    // one.
    void cleanup() { CHodiny::Obnov(); }

    void datumNaCislo_data() {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<int>("nCislo");
        QTest::newRow("end of a century") << QDate(1999, 12, 31) << 19991231;
        QTest::newRow("one-digit day and month") << QDate(2005, 3, 5) << 20050305;
        QTest::newRow("leap day") << QDate(2004, 2, 29) << 20040229;
        QTest::newRow("invalid is no date") << QDate() << nZadneDatum;
    }
    void datumNaCislo() {
        QFETCH(QDate, datum);
        QFETCH(int, nCislo);
        QCOMPARE(DatumNaCislo(datum), nCislo);
        // An invalid date becomes nZadneDatum, which is left out of the check of the way back.
        if (datum.isValid()) {
            QCOMPARE(CisloNaDatum(nCislo), datum);
        }
    }

    // 30 February and month 13 must give an invalid date and not roll over into the next month or
    // year.
    void cisloNaDatumOfImpossibleDayIsInvalid() {
        QVERIFY(!CisloNaDatum(20050230).isValid());
        QVERIFY(!CisloNaDatum(20051301).isValid());
    }

    void text_data() {
        QTest::addColumn<int>("nCislo");
        QTest::addColumn<QString>("strText");
        QTest::newRow("blank before one-digit values") << 20050305 << " 5. 3.2005";
        QTest::newRow("two-digit values") << 20051124 << "24.11.2005";
        QTest::newRow("mixed") << 19991209 << " 9.12.1999";
    }
    void text() {
        QFETCH(int, nCislo);
        QFETCH(QString, strText);
        QCOMPARE(CisloNaText(nCislo), strText);
        QCOMPARE(DatumNaText(CisloNaDatum(nCislo)), strText);
    }

    void textOfInvalidDateIsEmpty() { QCOMPARE(DatumNaText(QDate()), QString()); }

    // Counts calendar days: 15 February 2005 has 13 days left in its month, so 30 days later is 17
    // March. A negative count goes back.
    void dnuPozdeji_data() {
        QTest::addColumn<int>("nOd");
        QTest::addColumn<int>("nDnu");
        QTest::addColumn<int>("nVysledek");
        QTest::newRow("across a month end") << 20050215 << 30 << 20050317;
        QTest::newRow("across a year end") << 20041215 << 30 << 20050114;
        QTest::newRow("onto a leap day") << 20040228 << 1 << 20040229;
        QTest::newRow("earlier") << 20050301 << -1 << 20050228;
        QTest::newRow("zero days") << 20050305 << 0 << 20050305;
    }
    void dnuPozdeji() {
        QFETCH(int, nOd);
        QFETCH(int, nDnu);
        QFETCH(int, nVysledek);
        QCOMPARE(DnuPozdeji(nOd, nDnu), nVysledek);
        // The overload for QDate must agree with the one for numbers.
        QCOMPARE(DnuPozdeji(CisloNaDatum(nOd), nDnu), CisloNaDatum(nVysledek));
    }

    // The result is signed, second date minus first, so an early return gives -9 and the same day
    // gives 0.
    void dnuMezi_data() {
        QTest::addColumn<int>("nOd");
        QTest::addColumn<int>("nDo");
        QTest::addColumn<int>("nDnu");
        QTest::newRow("returned nine days late") << 20050301 << 20050310 << 9;
        QTest::newRow("returned on the last day") << 20050301 << 20050301 << 0;
        QTest::newRow("returned early") << 20050310 << 20050301 << -9;
        QTest::newRow("across a year end") << 20041231 << 20050101 << 1;
        QTest::newRow("through a leap February") << 20040201 << 20040301 << 29;
    }
    void dnuMezi() {
        QFETCH(int, nOd);
        QFETCH(int, nDo);
        QFETCH(int, nDnu);
        QCOMPARE(DnuMezi(nOd, nDo), nDnu);
    }

    void fixedClockGivesTheSetDay() {
        // Half a minute before midnight, so a shift in time would show as the wrong day.
        const QDateTime dtPevny(QDate(2005, 3, 5), QTime(23, 59, 30));
        CHodiny::Nastav(dtPevny);
        QCOMPARE(CHodiny::Ted(), dtPevny);
        QCOMPARE(CHodiny::Dnes(), QDate(2005, 3, 5));
        QCOMPARE(DatumNaCislo(CHodiny::Dnes()), 20050305);
    }

    void clockReturnsToRealTime() {
        CHodiny::Nastav(QDateTime(QDate(2005, 3, 5), QTime(12, 0)));
        CHodiny::Obnov();
        // The two clock readings happen one after the other, so a few seconds of difference are
        // allowed.
        QVERIFY(qAbs(CHodiny::Ted().secsTo(QDateTime::currentDateTime())) < 5);

        CHodiny::Nastav(QDateTime(QDate(2005, 3, 5), QTime(12, 0)));
        // Setting an invalid time has the same effect as Obnov().
        CHodiny::Nastav(QDateTime());
        QVERIFY(qAbs(CHodiny::Ted().secsTo(QDateTime::currentDateTime())) < 5);
    }
};

TESMAR_TEST(CTestDatum)
#include "tst_Datum.moc"
