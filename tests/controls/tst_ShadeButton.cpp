/*
 * Checks how CxShadeButton looks by drawing it and reading the pixels, with no stored reference
 * pictures. Each test sets up a button, lets Snimek turn it into an image and then measures that
 * image: the column of the red icon, the brightness of two rows, or whether two pictures differ at
 * all. The _data methods supply the rows which the test of the same name reads with QFETCH.
 */
#include "controls/Ikony.h"
#include "controls/xShadeButton.h"
#include "support/TestMain.h"

#include <QImage>
#include <QTest>

namespace {

// The middle column of x of the strongly red pixels: where the cancel icon was drawn.
double StredCervene(const QImage& obraz) {
    double dSoucet = 0;
    int nPocet = 0;
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x) {
            const QColor barva = obraz.pixelColor(x, y);
            // Grey and white fail here because their channels are equal: 200, 200, 200 passes the
            // red limit but not the green one.
            if (barva.red() > 170 && barva.green() < 110 && barva.blue() < 110) {
                dSoucet += x;
                ++nPocet;
            }
        }
    }
    // No column is negative, so -1 tells the caller that no red pixel was found, and the division
    // by zero is avoided. Red pixels at x 10 and 12 give 11.
    return nPocet == 0 ? -1 : dSoucet / nPocet;
}

int Jas(const QImage& obraz, int x, int y) {
    return qGray(obraz.pixel(x, y));
}

QImage Snimek(CxShadeButton& tlacitko) {
    // One fixed pixel format for all pictures, so comparing two of them compares colours and not
    // storage formats.
    return tlacitko.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestShadeButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ikonaPodleZarovnani_data();
    void ikonaPodleZarovnani();
    void neznamaIkonaNeniZadna();
    void stinovanaPlocha_data();
    void stinovanaPlocha();
    void stavyJsouVidet_data();
    void stavyJsouVidet();
};

void TestShadeButton::ikonaPodleZarovnani_data() {
    QTest::addColumn<int>("nZarovnani");
    QTest::addColumn<bool>("bVlevo");

    QTest::newRow("vlevo") << CxShadeButton::BS_LEFT << true;
    QTest::newRow("vpravo") << CxShadeButton::BS_RIGHT << false;
}

void TestShadeButton::ikonaPodleZarovnani() {
    QFETCH(int, nZarovnani);
    QFETCH(bool, bVlevo);
    CxShadeButton tlacitko;
    tlacitko.setText(QStringLiteral("  Storno"));
    tlacitko.SetShade(0, 0, 10, 0, 0);
    tlacitko.SetIcon(IKONA_STORNO, nZarovnani, 0, 0);
    tlacitko.resize(150, 34);

    const double dStred = StredCervene(Snimek(tlacitko));
    QVERIFY2(dStred >= 0, "the icon is not drawn");
    // The button is 150 wide, so the icon's middle must lie left of 37.5 or right of 112.5.
    if (bVlevo) {
        QVERIFY(dStred < tlacitko.width() / 4.0);
    } else {
        QVERIFY(dStred > tlacitko.width() * 3 / 4.0);
    }
    // The caption has room beside the icon.
    QVERIFY(tlacitko.sizeHint().width() >
            tlacitko.fontMetrics().horizontalAdvance(tlacitko.text()) +
                tlacitko.iconSize().width());
}

void TestShadeButton::neznamaIkonaNeniZadna() {
    CxShadeButton tlacitko;
    tlacitko.SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
    // The unknown number follows a known one, so the test covers taking an earlier icon away and
    // not just the state of a new button.
    tlacitko.SetIcon(9999, CxShadeButton::BS_LEFT);
    QVERIFY(tlacitko.icon().isNull());
}

void TestShadeButton::stinovanaPlocha_data() {
    QTest::addColumn<int>("nStyl");
    QTest::addColumn<int>("nZrnitost");

    QTest::newRow("dialogy") << 0 << 0;
    QTest::newRow("pridat a odebrat") << 1 << 8;
}

// The face is a gradient, lighter at the top than at the bottom, not a flat fill.
void TestShadeButton::stinovanaPlocha() {
    QFETCH(int, nStyl);
    QFETCH(int, nZrnitost);
    CxShadeButton tlacitko;
    tlacitko.SetShade(nStyl, nZrnitost, 10, 0, 0);
    tlacitko.resize(120, 40);
    const QImage obraz = Snimek(tlacitko);

    // Away from the caption (there is none) and the border; averaged over a row against grain.
    auto jasRadku = [&](int y) {
        int nSoucet = 0;
        for (int x = 10; x < 110; ++x) {
            nSoucet += Jas(obraz, x, y);
        }
        // Columns 10 to 109 are exactly 100 pixels, so this is the row's mean brightness, cut to a
        // whole number.
        return nSoucet / 100;
    };
    // With a height of 40, rows 5 and 34 lie equally far from the top and bottom edges. The margin
    // of 15 keeps a nearly flat fill from passing.
    QVERIFY2(jasRadku(5) > jasRadku(34) + 15,
             qPrintable(QStringLiteral("%1 vs %2").arg(jasRadku(5)).arg(jasRadku(34))));
}

void TestShadeButton::stavyJsouVidet_data() {
    QTest::addColumn<QString>("strStav");
    QTest::newRow("stisknute") << "stisknute";
    QTest::newRow("fokus") << "fokus";
    QTest::newRow("vychozi") << "vychozi";
    QTest::newRow("zakazane") << "zakazane";
}

void TestShadeButton::stavyJsouVidet() {
    QFETCH(QString, strStav);
    QWidget okno;
    auto* pTlacitko = new CxShadeButton(&okno);
    auto* pJine = new CxShadeButton(&okno);
    pJine->move(0, 50);
    for (CxShadeButton* p : {pTlacitko, pJine}) {
        p->setText(QStringLiteral("OK"));
        p->SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
        p->SetShade(0, 0, 10, 0, 0);
        p->resize(120, 34);
    }
    okno.show();
    okno.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    // The other button takes the focus before the reference picture is made; otherwise the "fokus"
    // row could compare a focused button with itself.
    pJine->setFocus();
    const QImage obycejne = Snimek(*pTlacitko);

    if (strStav == QLatin1String("stisknute")) {
        pTlacitko->setDown(true);
    } else if (strStav == QLatin1String("fokus")) {
        pTlacitko->setFocus();
        QVERIFY(pTlacitko->hasFocus());
    } else if (strStav == QLatin1String("vychozi")) {
        pTlacitko->setDefault(true);
    } else {
        pTlacitko->setEnabled(false);
    }
    QVERIFY(Snimek(*pTlacitko) != obycejne);
}

TESMAR_TEST(TestShadeButton)
#include "tst_ShadeButton.moc"
