#pragma once

#include <QDialog>

class CDlgZamceni : public QDialog {
    Q_OBJECT
public:
    explicit CDlgZamceni(QWidget* pParent = nullptr);
    ~CDlgZamceni() override;
    // exec() returns this when the operator chose "  Konec" and confirmed it.
    static constexpr int IDKONEC = 1093;
};
