#pragma once

#include "controls/ZREdit.h"
#include "support/Psani.h"

#include "desk/RazenySeznam.h"
#include <QHeaderView>
#include <QStringList>
#include <QTest>

// What the choice dialog tests do with a dialog's parts, as a user would.

template <class T>
T* Prvek(QWidget* pDialog, const char* szJmeno) {
    T* pPrvek = pDialog->findChild<T*>(QLatin1String(szJmeno));
    Q_ASSERT(pPrvek != nullptr);
    return pPrvek;
}

inline QStringList Sloupec(const CRazenySeznam* pSeznam, int nSloupec) {
    QStringList texty;
    for (int i = 0; i < pSeznam->PocetRadku(); ++i) {
        texty.append(pSeznam->Text(i, nSloupec));
    }
    return texty;
}

inline QStringList Radek(const CRazenySeznam* pSeznam, int nRadek) {
    QStringList texty;
    for (int i = 0; i < pSeznam->model()->columnCount(); ++i) {
        texty.append(pSeznam->Text(nRadek, i));
    }
    return texty;
}

inline void KlikniNaNadpis(CRazenySeznam* pSeznam, int nSloupec) {
    QHeaderView* pHlavicka = pSeznam->horizontalHeader();
    const int nX = pHlavicka->sectionViewportPosition(nSloupec) + 5;
    QTest::mouseClick(pHlavicka->viewport(), Qt::LeftButton, {}, QPoint(nX, 5));
}

// A double click as a user makes it: QTest's alone sends no press, which the list needs.
inline void Dvojklik(CRazenySeznam* pSeznam, int nRadek) {
    const QPoint bod = pSeznam->visualRect(pSeznam->model()->index(nRadek, 0)).center();
    QTest::mouseClick(pSeznam->viewport(), Qt::LeftButton, {}, bod);
    QTest::mouseDClick(pSeznam->viewport(), Qt::LeftButton, {}, bod);
}

inline void Enter(QWidget* pCil) {
    QTest::keyClick(pCil, Qt::Key_Return);
}

// Types the number into the dialog's emptied number field and loads it with Enter.
inline void Nacti(QWidget* pDialog, const QString& strCislo) {
    CZREdit* pCislo = Prvek<CZREdit>(pDialog, "m_pCislo");
    pCislo->clear();
    pCislo->setFocus();
    Napis(pCislo, strCislo);
    Enter(pCislo);
}
