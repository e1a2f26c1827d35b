#pragma once

#include "desk/ViewZadavani.h"
#include "support/ModalniDialog.h"
#include "support/Psani.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

// Driving the register dialogs in tests: controls by their object names in the forms.

template <class T>
T* Prvek(const QWidget& okno, const char* szJmeno) {
    T* pPrvek = okno.findChild<T*>(QLatin1String(szJmeno));
    if (pPrvek == nullptr) {
        qFatal("no control %s", szJmeno);
    }
    return pPrvek;
}

// Empties the field and types the text key by key, Czech letters included.
inline void Zadej(const QWidget& okno, const char* szJmeno, const QString& strText) {
    QWidget* pPole = Prvek<QWidget>(okno, szJmeno);
    pPole->setFocus();
    if (auto* pRadek = qobject_cast<QLineEdit*>(pPole)) {
        pRadek->clear();
    } else if (auto* pText = qobject_cast<QPlainTextEdit*>(pPole)) {
        pText->clear();
    }
    Napis(pPole, strText);
}

// A click where the operator clicks: on the box of a check box, in the middle of a button.
inline void Klikni(const QWidget& okno, const char* szJmeno) {
    auto* pTlacitko = Prvek<QAbstractButton>(okno, szJmeno);
    const bool bPrepinac = pTlacitko->isCheckable() && !pTlacitko->inherits("QPushButton");
    const QPoint bod = bPrepinac ? QPoint(6, pTlacitko->height() / 2) : pTlacitko->rect().center();
    QTest::mouseClick(pTlacitko, Qt::LeftButton, Qt::NoModifier, bod);
}

inline void ZvolPolozku(const QWidget& okno, const char* szJmeno, const QString& strText) {
    auto* pSeznam = Prvek<QComboBox>(okno, szJmeno);
    pSeznam->setCurrentIndex(pSeznam->findText(strText));
}

// The field that has the focus in the window (its window may not be active yet on every
// platform right after it was shown).
inline QString Zamereni(const QWidget& okno) {
    const QWidget* pZamereny = okno.focusWidget();
    return pZamereny != nullptr ? pZamereny->objectName() : QString();
}

// How a command's dialog ended: still open after fnAkce (a refused OK; then it is cancelled)
// with the focus on the named field.
struct SPrubeh {
    bool bOtevreny = false;
    QString strFokus;
};

// Runs the command in the view; fnAkce acts on its dialog as soon as it is shown.
inline SPrubeh ProvedSDialogem(CViewZadavani& view, int nPrikaz,
                               const std::function<void(QDialog&)>& fnAkce) {
    SPrubeh prubeh;
    PriModalnimDialogu([&](QWidget* pOkno) {
        auto* pDialog = qobject_cast<QDialog*>(pOkno);
        fnAkce(*pDialog);
        if (pDialog->isVisible()) {
            prubeh.bOtevreny = true;
            prubeh.strFokus = Zamereni(*pDialog);
            pDialog->reject();
        }
    });
    view.ProvedPrikaz(nPrikaz);
    return prubeh;
}
