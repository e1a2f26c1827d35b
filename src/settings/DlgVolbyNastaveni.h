#pragma once

#include "settings/Nastaveni.h"

#include <QDialog>
#include <array>

class CZREdit;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// What the first-run dialog and the settings dialog share: the security switches, the new
// password with its copy, the protocol, loan-length and report options, and the checks of
// the days and of a new password.
class CDlgVolbyNastaveni : public QDialog {
    Q_OBJECT
protected:
    // The shared controls of the derived dialog's form.
    struct SOvladace {
        QCheckBox* pHesloPriStartu;
        QCheckBox* pZamykani;
        QLineEdit* pNoveHeslo;
        QLineEdit* pKopieHesla;
        std::array<QRadioButton*, 3> apTiskPujcky;
        std::array<QRadioButton*, 3> apTiskVraceni;
        QRadioButton* pOmezovat;
        QRadioButton* pNeomezovat;
        CZREdit* pDny;
        QRadioButton* pNormalni;
        QRadioButton* pMaximalni;
        QCheckBox* pCteckaKodu;
    };

    explicit CDlgVolbyNastaveni(QWidget* pParent);
    // Called once the form is set up.
    void Pripoj(const SOvladace& ovladace);
    // The same for a form whose shared controls carry the names both forms give them.
    template <typename TFormular>
    void Pripoj(const TFormular& ui) {
        Pripoj({.pHesloPriStartu = ui.chkHesloPriStartu,
                .pZamykani = ui.chkZamykani,
                .pNoveHeslo = ui.editNoveHeslo,
                .pKopieHesla = ui.editKopieHesla,
                .apTiskPujcky = {ui.radTiskPujcky0, ui.radTiskPujcky1, ui.radTiskPujcky2},
                .apTiskVraceni = {ui.radTiskVraceni0, ui.radTiskVraceni1, ui.radTiskVraceni2},
                .pOmezovat = ui.radOmezovat,
                .pNeomezovat = ui.radNeomezovat,
                .pDny = ui.editDny,
                .pNormalni = ui.radNormalni,
                .pMaximalni = ui.radMaximalni,
                .pCteckaKodu = ui.chkCteckaKodu});
    }

    // Shows the options, the switches and the days (empty and disabled when not limited);
    // the password fields are left alone. A value no option stands for selects none.
    void ZobrazVolby(const CNastaveni::SZakladniVolby& volby);
    // Takes the options, the switches and the days into volby, which holds the values shown;
    // a group with no option chosen and days left as shown keep those values. False (message
    // 21, the focus on the days) when the loan length is limited and newly typed days are
    // not a whole number of 0 or more.
    bool PrevezmiVolby(CNastaveni::SZakladniVolby& volby);
    // Messages 22 to 25 with the focus on the failing field.
    bool KontrolaNovehoHesla(const QString& strHeslo, const QString& strKopie);

    bool ZabezpeceniZapnuto() const;
    void VymazNoveHeslo();

    SOvladace m_ov{};

private:
    void PriDelceVypujcky();

    QButtonGroup* m_pTiskPujcky;
    QButtonGroup* m_pTiskVraceni;
    QButtonGroup* m_pZobrazeni;
    QString m_strZobrazeneDny;
};
