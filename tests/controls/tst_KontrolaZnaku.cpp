/*
 * Checks that KontrolaZnaku accepts or rejects the text passed to it and, on rejection, shows
 * message 119 and moves the focus to the field given with it. The field itself stays empty, so the
 * verdict must come from the argument.
 */
#include "controls/KontrolaZnaku.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

class TestKontrolaZnaku : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kontrola_data();
    void kontrola();
};

void TestKontrolaZnaku::kontrola_data() {
    QTest::addColumn<QString>("strText");
    QTest::addColumn<bool>("bPovoleno");

    QTest::newRow("cesky text") << QStringLiteral("Žluťoučký kůň \"Ďas\" - 1.díl") << true;
    QTest::newRow("prazdny") << QString() << true;
    QTest::newRow("apostrof") << QStringLiteral("O'Brien") << false;
    QTest::newRow("procento") << QStringLiteral("50%") << false;
    QTest::newRow("hvezdicka") << QStringLiteral("Kar*") << false;
    QTest::newRow("leva hranata") << QStringLiteral("[A") << false;
    QTest::newRow("prava hranata") << QStringLiteral("A]") << false;
}

void TestKontrolaZnaku::kontrola() {
    QFETCH(QString, strText);
    QFETCH(bool, bPovoleno);
    // Must exist before the call, or message 119 would reach the test runner as an unexpected box.
    CZaznamZprav zaznam;
    QWidget okno;
    auto* pPole = new QLineEdit(&okno);
    auto* pJine = new QLineEdit(&okno);
    auto* pRozvrzeni = new QVBoxLayout(&okno);
    pRozvrzeni->addWidget(pPole);
    pRozvrzeni->addWidget(pJine);
    okno.show();
    // The focus starts in the other field, so staying put and moving to pPole can be told apart.
    pJine->setFocus();

    QCOMPARE(KontrolaZnaku(strText, pPole), bPovoleno);

    QCOMPARE(zaznam.Cisla(), bPovoleno ? QList<int>{} : QList<int>{119});
    // The window's own focusWidget() works even when the window is not active, unlike the one of
    // QApplication.
    QCOMPARE(okno.focusWidget(), bPovoleno ? pJine : pPole);
}

TESMAR_TEST(TestKontrolaZnaku)
#include "tst_KontrolaZnaku.moc"
