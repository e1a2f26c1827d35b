/*
 * Wraps the search view so that tests can fill in and read its form in short chained calls. Every
 * access goes through one lookup by type and object name, and the acting methods return the form
 * itself. A snapshot of the whole form can be compared before and after an action.
 */
#pragma once

#include "search/Vyhledavani.h"

#include "desk/RazenySeznam.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

// Driving the search form in tests: its controls by their object names.
class CFormular {
public:
    explicit CFormular(CVyhledavani* pView)
        : m_pView(pView) {}

    template <class T>
    T* Prvek(const char* szJmeno) const {
        // Searches the whole tree below the view. A missing control ends the test program with its
        // name, so callers use the pointer without a null check.
        T* pPrvek = m_pView->findChild<T*>(QLatin1String(szJmeno));
        if (pPrvek == nullptr) {
            qFatal("no control %s", szJmeno);
        }
        return pPrvek;
    }
    QLineEdit* Pole(const char* szJmeno) const { return Prvek<QLineEdit>(szJmeno); }
    QCheckBox* Spinac(const char* szJmeno) const { return Prvek<QCheckBox>(szJmeno); }
    QComboBox* Kategorie() const { return Prvek<QComboBox>("comboKategorie"); }
    CRazenySeznam* Slova() const { return Prvek<CRazenySeznam>("seznamKlicovychSlov"); }

    CFormular& Napis(const char* szPole, const QString& strText) {
        Pole(szPole)->setText(strText);
        return *this;
    }
    // A click as the operator gives it: only on an enabled switch.
    CFormular& Klikni(const char* szSpinac) {
        Spinac(szSpinac)->click();
        return *this;
    }
    CFormular& Stiskni(const char* szTlacitko) {
        Prvek<QPushButton>(szTlacitko)->click();
        return *this;
    }
    CFormular& VyberKategorii(const QString& strNazev) {
        // findText() gives -1 for an unknown name, and setting that index leaves the combo box
        // with no category chosen.
        Kategorie()->setCurrentIndex(Kategorie()->findText(strNazev));
        return *this;
    }
    CFormular& PridejSlovo(const QString& strSlovo) {
        Napis("editKlicoveSlovo", strSlovo);
        return Stiskni("btnPridatSlovo");
    }
    QStringList TextySlov() const {
        QStringList texty;
        for (int nRadek = 0; nRadek < Slova()->PocetRadku(); ++nRadek) {
            texty.append(Slova()->Text(nRadek, 0));
        }
        return texty;
    }
    // Every field's text and every switch's state, to show that nothing changed.
    QStringList Stav() const {
        // Two snapshots are comparable as long as the form keeps the same controls, since
        // findChildren() then returns them in the same order. The category is stored as an index,
        // and the keywords come last in their list order.
        QStringList stav;
        for (const QLineEdit* pPole : m_pView->findChildren<QLineEdit*>()) {
            stav.append(pPole->objectName() + '=' + pPole->text());
        }
        for (const QCheckBox* pSpinac : m_pView->findChildren<QCheckBox*>()) {
            stav.append(pSpinac->objectName() + (pSpinac->isChecked() ? "=1" : "=0"));
        }
        stav.append(QStringLiteral("kategorie=%1").arg(Kategorie()->currentIndex()));
        stav.append(TextySlov());
        return stav;
    }

private:
    // Not owned; the view has to outlive this object.
    CVyhledavani* m_pView;
};
