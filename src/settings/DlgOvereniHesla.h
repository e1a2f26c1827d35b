#pragma once

#include "controls/RodicPole.h"

#include <QDialog>
#include <memory>

class CNastaveni;
class CxShadeButton;

namespace Ui {
class CDlgOvereniHesla;
}

// The password prompt that the start-up check and the run-time lock share: OK (or Enter in
// the field) passes with the stored password; the second button is the derived dialog's.
class CDlgOvereniHesla : public QDialog, public CRodicPole {
    Q_OBJECT
public:
    ~CDlgOvereniHesla() override;

    bool PoleEnter(CZREdit* pPole) override;

protected:
    CDlgOvereniHesla(CNastaveni& nastaveni, const QString& strDruheTlacitko, QWidget* pParent);

    CxShadeButton* DruheTlacitko() const;
    void ZamerHeslo();

private:
    void PriOK();

    std::unique_ptr<Ui::CDlgOvereniHesla> m_pUi;
    const CNastaveni& m_nastaveni;
};
