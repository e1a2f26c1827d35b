/*
 * Checks the about dialog against three contents of zrmsgbit.dat: no file, bytes that are no
 * image, and a small bitmap. pozadi_data builds the rows and pozadi runs once for each of them,
 * between init and cleanup. The dialog is given no path, so the tests move the working directory
 * into a temporary folder, and what lies there decides the expected background.
 */
#include "support/TestMain.h"

#include "Ovladani.h"
#include "settings/DlgOProgramu.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

class CTestDlgOProgramu : public QObject {
    Q_OBJECT

    QTemporaryDir m_adresar;
    QString m_strPuvodni;

private Q_SLOTS:
    void init() {
        // Kept so that cleanup can step back out of the temporary folder; the tests name
        // zrmsgbit.dat without a folder, so it lands in the current one.
        m_strPuvodni = QDir::currentPath();
        QDir::setCurrent(m_adresar.path());
        QFile::remove(QStringLiteral("zrmsgbit.dat"));
    }
    void cleanup() { QDir::setCurrent(m_strPuvodni); }

    void pozadi_data() {
        QTest::addColumn<QByteArray>("obsah"); // of zrmsgbit.dat; empty: no file
        QTest::addColumn<bool>("bObrazek");

        // A 4 x 4 Windows bitmap: red in its top left pixel, blue elsewhere.
        QImage obrazek(4, 4, QImage::Format_RGB32);
        obrazek.fill(Qt::blue);
        obrazek.setPixelColor(0, 0, Qt::red);
        QByteArray bitmapa;
        QBuffer buffer(&bitmapa);
        buffer.open(QIODevice::WriteOnly);
        obrazek.save(&buffer, "BMP");

        QTest::newRow("bez souboru") << QByteArray() << false;
        // Begins with the two letters of a BMP header, so a look at those alone would not be
        // enough to turn it down.
        QTest::newRow("neni obrazek") << QByteArray("BM není to bitmapa") << false;
        QTest::newRow("bitmapa") << bitmapa << true;
    }

    void pozadi() {
        QFETCH(QByteArray, obsah);
        QFETCH(bool, bObrazek);
        if (!obsah.isEmpty()) {
            QFile soubor(QStringLiteral("zrmsgbit.dat"));
            QVERIFY(soubor.open(QIODevice::WriteOnly));
            soubor.write(obsah);
        }

        CDlgOProgramu dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("O programu Tesmar 2.0"));
        QVERIFY(Prvek<QLabel>(dialog, "lblNazev")->text().contains(QStringLiteral("2.04")));
        Ukaz(dialog);
        const QImage pohled = dialog.grab().toImage();
        if (!bObrazek) {
            QCOMPARE(pohled.pixelColor(0, 0), QWidget().palette().color(QPalette::Window));
        } else {
            // Tiles: the red pixel comes back every four pixels both ways.
            for (const QPoint bod : {QPoint(0, 0), QPoint(4, 0), QPoint(0, 4), QPoint(8, 8)}) {
                QCOMPARE(pohled.pixelColor(bod), QColor(Qt::red));
            }
            // Taken modulo 4 these are (1, 0), (1, 1) and (3, 2), so none falls on the red corner
            // of a tile.
            for (const QPoint bod : {QPoint(1, 0), QPoint(5, 5), QPoint(3, 2)}) {
                QCOMPARE(pohled.pixelColor(bod), QColor(Qt::blue));
            }
        }
        Klikni(dialog, "btnOK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
};

TESMAR_TEST(CTestDlgOProgramu)
#include "tst_DlgOProgramu.moc"
