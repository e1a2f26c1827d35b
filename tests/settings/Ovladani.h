#pragma once

#include "support/Prvky.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

// Driving the settings dialogs in tests: controls by their object names in the forms.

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
