#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

// Driving the settings dialogs in tests: controls by their object names in the forms.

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

// Types ASCII text into a field after emptying it, as the operator would.
inline void Zadej(const QWidget& okno, const char* szJmeno, const QString& strText) {
    auto* pPole = Prvek<QLineEdit>(okno, szJmeno);
    pPole->setFocus();
    pPole->selectAll();
    QTest::keyClick(pPole, Qt::Key_Delete);
    QTest::keyClicks(pPole, strText);
}

// The loan length: an empty text chooses "Neomezovat", any other is put into the days.
inline void ZadejDny(const QWidget& okno, const QString& strDny) {
    if (strDny.isEmpty()) {
        Klikni(okno, "radNeomezovat");
    } else {
        Prvek<QLineEdit>(okno, "editDny")->setText(strDny);
    }
}

// Types the new password and its copy (an empty text leaves its field alone), then "OK".
inline void PotvrdSHeslem(const QWidget& okno, const QString& strNove, const QString& strKopie) {
    if (!strNove.isEmpty()) {
        Zadej(okno, "editNoveHeslo", strNove);
    }
    if (!strKopie.isEmpty()) {
        Zadej(okno, "editKopieHesla", strKopie);
    }
    Klikni(okno, "btnOK");
}

inline QString Zamereni() {
    QWidget* pZamereny = QApplication::focusWidget();
    return pZamereny ? pZamereny->objectName() : QString();
}

inline void Ukaz(QWidget& okno) {
    okno.show();
    QApplication::setActiveWindow(&okno);
    QVERIFY(QTest::qWaitForWindowActive(&okno));
}
