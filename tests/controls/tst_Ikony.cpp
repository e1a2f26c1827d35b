#include "controls/Ikony.h"
#include "support/TestMain.h"

#include <QImage>
#include <QTest>

namespace {

// How many pixels of the image are not transparent.
int Vykreslenych(const QIcon& ikona, int nStrana) {
    const QImage obraz = ikona.pixmap(nStrana, nStrana).toImage();
    int nPocet = 0;
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x) {
            nPocet += qAlpha(obraz.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    return nPocet;
}

} // namespace

class TestIkony : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kazdaIkonaSeVykresli_data();
    void kazdaIkonaSeVykresli();
    void neznameCisloNemaIkonu();
    void ikonaSdilena();
    void velikostiAVypnuta();
};

void TestIkony::kazdaIkonaSeVykresli_data() {
    QTest::addColumn<QString>("strDruh");
    QTest::addColumn<int>("nCislo");

    for (int nCislo : {138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152,
                       153, 154, 179}) {
        QTest::addRow("ikona %d", nCislo) << QStringLiteral("cislo") << nCislo;
    }
    for (int nPrikaz :
         {32774, 32787, 32788, 32814, 32806, 32808, 32810, 32811, 32809, 32807, 57665}) {
        QTest::addRow("prikaz %d", nPrikaz) << QStringLiteral("prikaz") << nPrikaz;
    }
    QTest::newRow("program") << QStringLiteral("program") << 0;
}

// Each image is compiled in, reachable from the static library and a valid drawing at the
// toolbar's and the buttons' sizes.
void TestIkony::kazdaIkonaSeVykresli() {
    QFETCH(QString, strDruh);
    QFETCH(int, nCislo);
    const QIcon ikona = strDruh == QLatin1String("cislo")    ? IkonaCislo(nCislo)
                        : strDruh == QLatin1String("prikaz") ? IkonaPrikazu(nCislo)
                                                             : IkonaProgramu();
    QVERIFY(!ikona.isNull());
    for (int nStrana : {16, 32}) {
        const int nPlocha = nStrana * nStrana;
        const int nVykresleno = Vykreslenych(ikona, nStrana);
        QVERIFY2(nVykresleno > nPlocha / 6 && nVykresleno < nPlocha,
                 qPrintable(QStringLiteral("%1 of %2 pixels").arg(nVykresleno).arg(nPlocha)));
    }
}

void TestIkony::neznameCisloNemaIkonu() {
    QVERIFY(IkonaCislo(137).isNull());
    QVERIFY(IkonaPrikazu(32775).isNull());
}

// Every caller gets the same icon, and so the pixmaps it has made already.
void TestIkony::ikonaSdilena() {
    QCOMPARE(IkonaCislo(IKONA_OK).cacheKey(), IkonaCislo(IKONA_OK).cacheKey());
    QCOMPARE(IkonaPrikazu(32774).cacheKey(), IkonaPrikazu(32774).cacheKey());
    QVERIFY(IkonaCislo(IKONA_OK).cacheKey() != IkonaCislo(IKONA_STORNO).cacheKey());
}

// A size between the rendered ones comes out at that size; the disabled image is the style's
// paler one, not the normal image again.
void TestIkony::velikostiAVypnuta() {
    const QIcon ikona = IkonaCislo(IKONA_OK);
    for (const int nStrana : {18, 20, 28}) {
        const QPixmap obraz = ikona.pixmap(nStrana, nStrana);
        QCOMPARE(obraz.size(), QSize(nStrana, nStrana));
        QVERIFY(Vykreslenych(ikona, nStrana) > nStrana * nStrana / 6);
    }
    const QImage normalni = ikona.pixmap(20, 20).toImage();
    const QImage vypnuta = ikona.pixmap(QSize(20, 20), QIcon::Disabled).toImage();
    QCOMPARE(vypnuta.size(), normalni.size());
    QVERIFY(vypnuta != normalni);
}

TESMAR_TEST(TestIkony)
#include "tst_Ikony.moc"
