#include "controls/CekaciKurzor.h"
#include "support/TestMain.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>

class TestCekaciKurzor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void vnorenePouziti();
};

// A guard inside a guarded operation must not take the wait cursor away from the outer one.
void TestCekaciKurzor::vnorenePouziti() {
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    {
        CCekaciKurzor vnejsi;
        {
            CCekaciKurzor vnitrni;
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QVERIFY(QGuiApplication::overrideCursor() != nullptr);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

TESMAR_TEST(TestCekaciKurzor)
#include "tst_CekaciKurzor.moc"
