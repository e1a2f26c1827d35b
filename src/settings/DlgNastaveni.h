#pragma once

#include "settings/DlgVolbyNastaveni.h"

#include <memory>

class COznameni;

namespace Ui {
class CDlgNastaveni;
}

// The settings dialog: the security switches and the password are guarded by the current
// password. It saves by itself: a copy of the record is written first and adopted only once
// the file holds it, so a failed save leaves the settings in force untouched.
class CDlgNastaveni : public CDlgVolbyNastaveni {
    Q_OBJECT
public:
    // A saved change of nastaveni is announced by oznameni.
    CDlgNastaveni(CNastaveni& nastaveni, COznameni& oznameni, QWidget* pParent = nullptr);
    ~CDlgNastaveni() override;

private:
    bool PocatekZabezpeceny() const;
    bool PrepinaceZmeneny() const;
    void Povol();
    void UkonciRezimZmeny();
    void ZobrazNastaveni();
    void PriZabezpeceni();
    void PriZmenit();
    void PriOK();

    std::unique_ptr<Ui::CDlgNastaveni> m_pUi;
    CNastaveni& m_nastaveni;
    COznameni& m_oznameni;
    bool m_bPuvodniHesloPriStartu;
    bool m_bPuvodniZamykani;
    bool m_bRezimZmeny = false;
};
