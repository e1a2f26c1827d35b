/*
 * Checks that a memory of the last text per field number gives back what was stored under the same
 * number, and that numbers without a slot change nothing. Each test builds its own CHistoriePoli,
 * so no value carries over from one row to the next. A slot whose name ends in _data fills the
 * nPole column for the test of the same name.
 */
#include "common/HistoriePoli.h"
#include "support/TestMain.h"

#include <QTest>

class CTestHistoriePoli : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void slotKeepsTheLastValue_data() {
        QTest::addColumn<int>("nPole");
        for (int nPole : {1, 7, 8, 18, 27, 36, 37, 38}) {
            QTest::addRow("field %d", nPole) << nPole;
        }
    }
    void slotKeepsTheLastValue() {
        QFETCH(int, nPole);
        CHistoriePoli historie;
        QString strText = QStringLiteral("nic");
        // The text starts as "nic" to prove that Nacti writes to it: a slot never stored to must
        // read as an empty string.
        historie.Nacti(strText, nPole);
        QCOMPARE(strText, QString());

        historie.Uloz(QStringLiteral("Albatros"), nPole);
        historie.Uloz(QStringLiteral("Mladá fronta"), nPole);
        historie.Nacti(strText, nPole);
        QCOMPARE(strText, QStringLiteral("Mladá fronta"));

        // A book saved without a publisher leaves that field's history empty.
        historie.Uloz(QString(), nPole);
        historie.Nacti(strText, nPole);
        QCOMPARE(strText, QString());
    }

    void numbersWithoutSlotLeaveTheReaderAlone_data() {
        QTest::addColumn<int>("nPole");
        for (int nPole : {-1, 0, 19, 22, 26, 39}) {
            QTest::addRow("field %d", nPole) << nPole;
        }
    }
    void numbersWithoutSlotLeaveTheReaderAlone() {
        QFETCH(int, nPole);
        CHistoriePoli historie;
        historie.Uloz(QStringLiteral("x"), nPole);
        // A start value that is not empty tells "left alone" from "cleared": if 22 were read as an
        // empty slot, strText would come back empty.
        QString strText = QStringLiteral("puvodni");
        historie.Nacti(strText, nPole);
        QCOMPARE(strText, QStringLiteral("puvodni"));
    }

    void newBooksAndCorrectionsAreSeparate() {
        CHistoriePoli historie;
        historie.Uloz(QStringLiteral("K001"), 9);
        // Both numbers are stored before either is read, so if 9 and 27 shared a slot, K002 would
        // come back for both.
        historie.Uloz(QStringLiteral("K002"), 27);
        QString strNove;
        QString strOpravy;
        historie.Nacti(strNove, 9);
        historie.Nacti(strOpravy, 27);
        QCOMPARE(strNove, QStringLiteral("K001"));
        QCOMPARE(strOpravy, QStringLiteral("K002"));
    }
};

TESMAR_TEST(CTestHistoriePoli)
#include "tst_HistoriePoli.moc"
