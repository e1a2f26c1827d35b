#pragma once

#include <QDialog>

class CDlgKontrolaHesla : public QDialog {
    Q_OBJECT
public:
    explicit CDlgKontrolaHesla(QWidget* pParent = nullptr);
    ~CDlgKontrolaHesla() override;
};
