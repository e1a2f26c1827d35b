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
    // Opens with the first run's defaults, or with navrh.
    explicit CDlgZakladniNastaveni(QWidget* pParent = nullptr);
    explicit CDlgZakladniNastaveni(const CNastaveni::SZakladniVolby& navrh,
                                   QWidget* pParent = nullptr);
    ~CDlgZakladniNastaveni() override;

    enum class EVysledek { Ulozeno, Zruseno, Nezapsano };
    // Runs CNastaveni::Vytvor with this dialog (first run).
    static EVysledek Vytvor(CNastaveni& nastaveni);
    // Runs CNastaveni::Prevezmi with this dialog: a record whose password cannot be checked.
    static EVysledek Prevezmi(CNastaveni& nastaveni);
    // What OK confirmed.
    CNastaveni::SZakladniVolby Volby() const;

private:
    void PriZabezpeceni();
    void PriOK();

    std::unique_ptr<Ui::CDlgZakladniNastaveni> m_pUi;
    CNastaveni::SZakladniVolby m_volby;
};
