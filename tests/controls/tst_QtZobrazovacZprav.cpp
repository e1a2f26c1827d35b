/*
 * Opens real QMessageBox windows through CQtZobrazovacZprav and checks both their look and the
 * answer code that comes back. The local Zobraz first registers a callback with PriModalnimDialogu
 * and then calls the shower, which does not return until the box is closed. The callback copies
 * the look into an SVzhled and lets the test's function answer the box, and the tests then compare
 * the copy and the code. Button sets, kinds and answers stand as plain numbers in the tables, so
 * renumbering the constants makes these tests fail.
 */
#include "controls/QtZobrazovacZprav.h"
#include "support/ModalniDialog.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// What the box looked like while it was open.
struct SVzhled {
    QString strTitulek;
    QString strText;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    // Taken from iconPixmap(), which is filled for a standard icon as well as for a custom
    // picture. The field ikona cannot show the latter, as it is NoIcon then.
    bool bObrazek = false;
    QMessageBox::StandardButtons tlacitka;
};

// Returns plain copies, so the tests can compare them after the shower has returned without
// holding on to the box.
SVzhled Prohlednout(QMessageBox* pBox) {
    SVzhled vzhled;
    vzhled.strTitulek = pBox->windowTitle();
    vzhled.strText = pBox->text();
    vzhled.format = pBox->textFormat();
    vzhled.ikona = pBox->icon();
    vzhled.bObrazek = !pBox->iconPixmap().isNull();
    vzhled.tlacitka = pBox->standardButtons();
    return vzhled;
}

// The defaults make an error box with a lone OK button, no title and no icon number, so a test
// names only what it varies.
SZpravaBox Box(const QString& strText, int nTlacitka = TLACITKA_OK, int nDruh = ZPRAVA_CHYBA,
               const QString& strTitulek = {}, int nIkona = 0) {
    SZpravaBox zprava;
    zprava.strTitulek = strTitulek;
    zprava.strText = strText;
    zprava.nDruh = nDruh;
    zprava.nTlacitka = nTlacitka;
    zprava.nIkona = nIkona;
    return zprava;
}

// Shows the box through the real QMessageBox and answers it with fnOdpoved.
int Zobraz(const SZpravaBox& zprava, SVzhled& vzhled,
           const std::function<void(QMessageBox*)>& fnOdpoved) {
    // Has to be registered before the shower is called, because nothing after that call runs while
    // the box is open. The lambda holds references to the arguments of this function, so it must
    // run before the function returns.
    PriModalnimDialogu([&](QWidget* pDialog) {
        auto* pBox = qobject_cast<QMessageBox*>(pDialog);
        // Inside the lambda this leaves only the lambda, but it marks the test as failed and keeps
        // a null pointer from being used below.
        QVERIFY(pBox != nullptr);
        vzhled = Prohlednout(pBox);
        fnOdpoved(pBox);
    });
    // The shower is called directly and not installed as the current one, so neither a recorder
    // nor the test runner gets to see the box.
    CQtZobrazovacZprav zobrazovac;
    return zobrazovac.Zobraz(zprava);
}

} // namespace

class TestQtZobrazovacZprav : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tlacitka_data();
    void tlacitka();
    void klavesy_data();
    void klavesy();
    void druhy_data();
    void druhy();
    void textJeProstyText();
};

// A row gives the button set, the buttons the box must offer, the one to click and the code to
// expect. The code depends on the set as well as on the button: Cancel gives 2 in set 516, the
// same as No in sets 3 and 7, but in set 8, where No already gives 2, Cancel has a code of its
// own, 4.
void TestQtZobrazovacZprav::tlacitka_data() {
    QTest::addColumn<int>("nTlacitka");
    QTest::addColumn<QMessageBox::StandardButtons>("nabidnuta");
    QTest::addColumn<QMessageBox::StandardButton>("stisknout");
    QTest::addColumn<int>("nOdpoved");

    const QMessageBox::StandardButtons anoNe = QMessageBox::Yes | QMessageBox::No;
    const QMessageBox::StandardButtons okZrusit = QMessageBox::Ok | QMessageBox::Cancel;
    // The conversion is needed because a lone Ok is of the enum type while the column holds the
    // flags type, and QTest wants the exact type of the column.
    QTest::newRow("OK") << 512 << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Ok
                        << 512;
    QTest::newRow("ano/ne: ano") << 3 << anoNe << QMessageBox::Yes << 1;
    QTest::newRow("ano/ne: ne") << 3 << anoNe << QMessageBox::No << 2;
    // Sets 3 and 7 offer the same buttons and give the same codes; what sets them apart is the
    // default button, which klavesy_data covers.
    QTest::newRow("nevratne: pokracovat") << 7 << anoNe << QMessageBox::Yes << 1;
    QTest::newRow("nevratne: nepokracovat") << 7 << anoNe << QMessageBox::No << 2;
    QTest::newRow("vyzva: potvrdit") << 516 << okZrusit << QMessageBox::Ok << 512;
    QTest::newRow("vyzva: zrusit") << 516 << okZrusit << QMessageBox::Cancel << 2;
    const QMessageBox::StandardButtons anoNeZrusit =
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QTest::newRow("ano/ne/zrusit: ano") << 8 << anoNeZrusit << QMessageBox::Yes << 1;
    QTest::newRow("ano/ne/zrusit: ne") << 8 << anoNeZrusit << QMessageBox::No << 2;
    QTest::newRow("ano/ne/zrusit: zrusit") << 8 << anoNeZrusit << QMessageBox::Cancel << 4;
}

void TestQtZobrazovacZprav::tlacitka() {
    QFETCH(int, nTlacitka);
    QFETCH(QMessageBox::StandardButtons, nabidnuta);
    QFETCH(QMessageBox::StandardButton, stisknout);
    QFETCH(int, nOdpoved);
    SVzhled vzhled;
    const int nVysledek =
        Zobraz(Box(QStringLiteral("Otázka"), nTlacitka), vzhled, [&](QMessageBox* pBox) {
            QAbstractButton* pTlacitko = pBox->button(stisknout);
            // button() gives null for a button that the box does not have.
            QVERIFY(pTlacitko != nullptr);
            QTest::mouseClick(pTlacitko, Qt::LeftButton);
        });
    // The whole set is compared, so a button too many fails as well as a missing one.
    QCOMPARE(vzhled.tlacitka, nabidnuta);
    QCOMPARE(nVysledek, nOdpoved);
}

// Enter takes the default button, Escape (and closing the box) the cancelling one: neither
// may go on with an irreversible action or confirm a prompt.
void TestQtZobrazovacZprav::klavesy_data() {
    QTest::addColumn<int>("nTlacitka");
    QTest::addColumn<int>("nKlavesa");
    QTest::addColumn<int>("nOdpoved");

    QTest::newRow("OK, Enter") << 512 << int(Qt::Key_Return) << 512;
    // With a lone OK button Escape still closes the box, and that counts as OK.
    QTest::newRow("OK, Escape") << 512 << int(Qt::Key_Escape) << 512;
    QTest::newRow("ano/ne, Enter") << 3 << int(Qt::Key_Return) << 1;
    QTest::newRow("ano/ne, Escape") << 3 << int(Qt::Key_Escape) << 2;
    // Enter gives 2 here but 1 in set 3: the default button of the irreversible set is No.
    QTest::newRow("nevratne, Enter") << 7 << int(Qt::Key_Return) << 2;
    QTest::newRow("nevratne, Escape") << 7 << int(Qt::Key_Escape) << 2;
    QTest::newRow("vyzva, Enter") << 516 << int(Qt::Key_Return) << 512;
    QTest::newRow("vyzva, Escape") << 516 << int(Qt::Key_Escape) << 2;
    QTest::newRow("ano/ne/zrusit, Enter") << 8 << int(Qt::Key_Return) << 1;
    // Escape gives 4 and not 2, so a caller can tell a closed box from a plain No.
    QTest::newRow("ano/ne/zrusit, Escape") << 8 << int(Qt::Key_Escape) << 4;
}

void TestQtZobrazovacZprav::klavesy() {
    QFETCH(int, nTlacitka);
    QFETCH(int, nKlavesa);
    QFETCH(int, nOdpoved);
    SVzhled vzhled;
    // The key goes to the box itself and not to a button, so the result shows which default and
    // escape button the box has.
    const int nVysledek =
        Zobraz(Box(QStringLiteral("Otázka"), nTlacitka), vzhled,
               [&](QMessageBox* pBox) { QTest::keyClick(pBox, Qt::Key(nKlavesa)); });
    QCOMPARE(nVysledek, nOdpoved);
}

void TestQtZobrazovacZprav::druhy_data() {
    QTest::addColumn<int>("nDruh");
    QTest::addColumn<QString>("strTitulek");
    QTest::addColumn<int>("nIkona");
    QTest::addColumn<QMessageBox::Icon>("ikona");
    QTest::addColumn<QString>("strZobrazenyTitulek");

    // In the rows with an empty title the box falls back to the program's title; a title that is
    // given is shown unchanged.
    QTest::newRow("informace") << 1 << QString() << 0 << QMessageBox::Information
                               << QStringLiteral("Tesmar 2.0");
    QTest::newRow("otazka") << 2 << QString() << 0 << QMessageBox::Question
                            << QStringLiteral("Tesmar 2.0");
    QTest::newRow("chyba") << 3 << QString() << 0 << QMessageBox::Critical
                           << QStringLiteral("Tesmar 2.0");
    QTest::newRow("varovani") << 4 << QString() << 0 << QMessageBox::Warning
                              << QStringLiteral("Tesmar 2.0");
    // Picture 150 takes the place of the standard icon, so icon() reports NoIcon. In the next row
    // 9999 matches no picture, and the box falls back to the standard icon of its kind.
    QTest::newRow("vyzva s ikonou")
        << 1 << QStringLiteral("Výzva") << 150 << QMessageBox::NoIcon << QStringLiteral("Výzva");
    QTest::newRow("neznama ikona") << 1 << QStringLiteral("Výzva") << 9999
                                   << QMessageBox::Information << QStringLiteral("Výzva");
}

void TestQtZobrazovacZprav::druhy() {
    QFETCH(int, nDruh);
    QFETCH(QString, strTitulek);
    QFETCH(int, nIkona);
    QFETCH(QMessageBox::Icon, ikona);
    QFETCH(QString, strZobrazenyTitulek);
    SVzhled vzhled;
    // The answer is ignored here; the click only closes the box so that the shower returns.
    Zobraz(Box(QStringLiteral("Text"), TLACITKA_OK, nDruh, strTitulek, nIkona), vzhled,
           [](QMessageBox* pBox) { pBox->button(QMessageBox::Ok)->click(); });
    QCOMPARE(vzhled.strTitulek, strZobrazenyTitulek);
    QCOMPARE(vzhled.ikona, ikona);
    // A standard icon or the program's own picture (NoIcon above), never a box without one.
    QVERIFY(vzhled.bObrazek);
}

// Markup is shown as typed, and the lines of a text stay the lines of the box even when they
// are wider than QMessageBox would let them be.
void TestQtZobrazovacZprav::textJeProstyText() {
    // A tag, a lone ampersand and a line break are what rich text or shortcut handling would
    // alter. There is a single \n, so the label must be two lines high.
    const QString strText = QStringLiteral(
        "Pozor, <b>tato</b> akce je nevratná, po jejím provedení bude zvolený klient\n"
        "vyřazen navždy z databáze. Skutečně chcete tohoto klienta vyřadit? & 'y'");
    SVzhled vzhled;
    bool bNalezen = false;
    int nRadku = 0;
    Zobraz(Box(strText, TLACITKA_POKRACOVAT, ZPRAVA_VAROVANI), vzhled, [&](QMessageBox* pBox) {
        // The box has more than one label, so the one with the message is found by its text. If
        // none matched, the checks in the loop would not run at all, and bNalezen makes that a
        // failure.
        for (const QLabel* pPopisek : pBox->findChildren<QLabel*>()) {
            if (pPopisek->text() == strText) {
                bNalezen = true;
                QCOMPARE(pPopisek->textFormat(), Qt::PlainText);
                // Rounded because the label need not be an exact multiple of the line spacing: 34
                // pixels at 16 a line make 2.1 and so 2, while a wrapped third line would bring
                // the result to 3.
                nRadku = qRound(double(pPopisek->height()) / pPopisek->fontMetrics().lineSpacing());
            }
        }
        pBox->button(QMessageBox::No)->click();
    });
    QVERIFY(bNalezen);
    QCOMPARE(nRadku, 2);
}

TESMAR_TEST(TestQtZobrazovacZprav)
#include "tst_QtZobrazovacZprav.moc"
