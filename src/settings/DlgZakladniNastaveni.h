#pragma once

#include "settings/DlgVolbyNastaveni.h"

#include <memory>

namespace Ui {
class CDlgZakladniNastaveni;
}

// The first-run settings: OK only; closing it any other way cancels the first run.
class CDlgZakladniNastaveni : public CDlgVolbyNastaveni {
    Q_OBJECT
public:
    explicit CDlgZakladniNastaveni(QWidget* pParent = nullptr);
    ~CDlgZakladniNastaveni() override;
    // Runs CNastaveni::Vytvor with this dialog (first run); false when not confirmed or
    // not written.
    static bool Vytvor(CNastaveni& nastaveni);
    // What OK confirmed.
    CNastaveni::SZakladniVolby Volby() const;

private:
    void PriZabezpeceni();
    void PriOK();

    std::unique_ptr<Ui::CDlgZakladniNastaveni> m_pUi;
    CNastaveni::SZakladniVolby m_volby;
};
