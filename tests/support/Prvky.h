#pragma once

#include <QAbstractButton>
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
