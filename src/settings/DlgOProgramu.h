#pragma once

#include <QDialog>

class CDlgOProgramu : public QDialog {
    Q_OBJECT
public:
    explicit CDlgOProgramu(QWidget* pParent = nullptr);
    ~CDlgOProgramu() override;
};
