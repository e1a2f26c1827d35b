#pragma once

#include "settings/DlgOvereniHesla.h"

// The run-time lock: it ends only with the right password or with "  Konec" confirmed; it
// has no close box and Esc does nothing.
class CDlgZamceni : public CDlgOvereniHesla {
    Q_OBJECT
public:
    explicit CDlgZamceni(CNastaveni& nastaveni, QWidget* pParent = nullptr);
    ~CDlgZamceni() override;
    // exec() returns this when the operator chose "  Konec" and confirmed it.
    static constexpr int IDKONEC = 1093;

    // Esc and every request to close are refused.
    void reject() override;

private:
    void PriKonec();
};
