#pragma once

#include "backup/PrubehKopie.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <memory>

class CCekaciKurzor;
class CSluzby;
class CZREdit;
class QAbstractButton;
class CxShadeButton;
class QLabel;
class QProgressBar;
class QPushButton;

// What the export and the import dialog share: the file field that only "Změnit..." changes,
// the progress of the copy, "Start" and "Storno", help 9, and the database connection that
// the copy closes and opens again.
class CDlgPrenosDat : public QDialog, protected CPrubehKopie {
    Q_OBJECT
public:
    ~CDlgPrenosDat() override;

    // The database could not be opened again after the copy: the dialog ended with cancel
    // and the application is ending; the caller does nothing more.
    bool AplikaceKonci() const { return m_bAplikaceKonci; }

    // While the copy runs Esc and the close box do nothing: the copy lets events through,
    // and a dialog closed halfway would leave the database closed.
    void reject() override;

protected:
    struct SOvladace {
        CZREdit* pSoubor;
        QPushButton* pZmenit;
        CxShadeButton* pStart;
        CxShadeButton* pStorno;
        QProgressBar* pPokrok;
        QLabel* pTextPokroku;
    };

    // strPokrok: the progress text with "%1" for the percentage.
    CDlgPrenosDat(CSluzby& sluzby, QWidget* pRodic, QString strPokrok);
    // Called once the form is set up; the field shows the default backup.
    void Pripoj(const SOvladace& ovladace);

    // "Start", the dialog's OK.
    virtual void Start() = 0;

    // The field's name without blanks at either end.
    QString Soubor() const;
    // The save-as or open dialog of "Změnit..." in the folder Export (made when missing); the
    // chosen file goes into the field.
    void VyberSoubor(bool bUlozit);

    // The copy begins and ends: the buttons, the wait cursor, Esc and the close box.
    void ZacniKopii();
    void UkonciKopii();
    void Pokrok(int nProcent) override;
    // A further step after the copy gets the bar again from 0, with its own text (with "%1"
    // for the percentage), so that the bar is full only when all is done.
    void ZacniFazi(const QString& strPokrok);

    void ZavriDatabazi();
    // False: message 2 was shown, the dialog ends with cancel and the application ends.
    bool OtevriDatabazi();

    CSluzby& m_sluzby;
    SOvladace m_ov{};

private:
    QString m_strPokrok;
    // Since the bar was last painted; invalid until the copy or a phase first shows it.
    QElapsedTimer m_casPrekresleni;
    std::unique_ptr<CCekaciKurzor> m_pKurzor;
    QList<QAbstractButton*> m_vypnute; // what the copy disabled and gives back
    bool m_bKopie = false;
    bool m_bAplikaceKonci = false;
};
