#pragma once

#include <QDialog>

class CDlgNastaveni : public QDialog {
    Q_OBJECT
public:
    explicit CDlgNastaveni(QWidget* pParent = nullptr);
    ~CDlgNastaveni() override;
};
