#pragma once

#include "settings/DlgOvereniHesla.h"

// The password asked at start-up: OK with the right password, cancelled otherwise.
class CDlgKontrolaHesla : public CDlgOvereniHesla {
    Q_OBJECT
public:
    explicit CDlgKontrolaHesla(CNastaveni& nastaveni, QWidget* pParent = nullptr);
    ~CDlgKontrolaHesla() override;
};
