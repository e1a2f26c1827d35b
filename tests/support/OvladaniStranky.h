#pragma once

#include "support/Psani.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

// Driving a desk page in tests: its controls by their object names in the form.

template <class T>
T* Prvek(const QWidget& stranka, const char* szJmeno) {
    T* pPrvek = stranka.findChild<T*>(QLatin1String(szJmeno));
    if (pPrvek == nullptr) {
        qFatal("no control %s", szJmeno);
    }
    return pPrvek;
}

// Types the book code and presses Enter, as a scanner does.
inline void HledejKnihu(const QWidget& stranka, const QString& strKod) {
    auto* pKod = Prvek<QLineEdit>(stranka, "editKodKnihy");
    pKod->clear();
    Napis(pKod, strKod);
    QTest::keyClick(pKod, Qt::Key_Return);
}

// What a barcode scanner does: the code and one Enter, into whatever has the focus.
inline void Naskenuj(const QString& strKod) {
    Napis(QApplication::focusWidget(), strKod);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The lookup, then Enter on the button it focused; true when that was "Přidat".
inline bool PridejKnihu(const QWidget& stranka, const QString& strKod) {
    HledejKnihu(stranka, strKod);
    QWidget* pFokus = QApplication::focusWidget();
    if (pFokus != Prvek<QWidget>(stranka, "btnPridat")) {
        return false;
    }
    QTest::keyClick(pFokus, Qt::Key_Return);
    return true;
}
