#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <QWidget>

// Driving forms in tests: controls by their object names.

template <class T>
T* Prvek(const QWidget& okno, const char* szJmeno) {
    T* pPrvek = okno.findChild<T*>(QLatin1String(szJmeno));
    if (!pPrvek) {
        qFatal("no control %s", szJmeno);
    }
    return pPrvek;
}

// A click where the operator clicks: on the box of a check box or option, in the middle of a
// push button.
inline void Klikni(const QWidget& okno, const char* szJmeno) {
    auto* pTlacitko = Prvek<QAbstractButton>(okno, szJmeno);
    const bool bPrepinac = pTlacitko->isCheckable() && !pTlacitko->inherits("QPushButton");
    const QPoint bod = bPrepinac ? QPoint(6, pTlacitko->height() / 2) : pTlacitko->rect().center();
    QTest::mouseClick(pTlacitko, Qt::LeftButton, Qt::NoModifier, bod);
}

// How a switch is turned: the operator's click; the accessibility interface's toggle action,
// as a screen reader turns it (without any click); or the program setting its state.
enum class EPrepnuti { Klik, Pristupnost, Program };

// Brings a check box or option to bZapnuto in the given way; nothing when it is there already.
inline void NastavSpinac(QAbstractButton* pSpinac, bool bZapnuto, EPrepnuti eZpusob) {
    if (pSpinac->isChecked() == bZapnuto) {
        return;
    }
    switch (eZpusob) {
    case EPrepnuti::Klik:
        pSpinac->click();
        break;
    case EPrepnuti::Pristupnost: {
        QAccessibleInterface* pRozhrani = QAccessible::queryAccessibleInterface(pSpinac);
        QVERIFY(pRozhrani != nullptr && pRozhrani->actionInterface() != nullptr);
        pRozhrani->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    case EPrepnuti::Program:
        pSpinac->setChecked(bZapnuto);
        break;
    }
    QCOMPARE(pSpinac->isChecked(), bZapnuto);
}
