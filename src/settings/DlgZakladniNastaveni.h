#pragma once

#include "settings/Nastaveni.h"
#include <QDialog>

class CDlgZakladniNastaveni : public QDialog {
    Q_OBJECT
public:
    explicit CDlgZakladniNastaveni(QWidget* pParent = nullptr);
    ~CDlgZakladniNastaveni() override;
    // Runs CNastaveni::Vytvor with this dialog (first run); false when not confirmed or
    // not written.
    static bool Vytvor(CNastaveni& nastaveni);
    CNastaveni::SZakladniVolby Volby() const;
};
