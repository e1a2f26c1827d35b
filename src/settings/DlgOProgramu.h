#pragma once

#include <QDialog>
#include <QPixmap>
#include <memory>

namespace Ui {
class CDlgOProgramu;
}

// The about box. Its background is the picture zrmsgbit.dat of the working folder in
// tiles, when the file is there and is a picture; otherwise the ordinary background.
class CDlgOProgramu : public QDialog {
    Q_OBJECT
public:
    explicit CDlgOProgramu(QWidget* pParent = nullptr);
    ~CDlgOProgramu() override;

private:
    std::unique_ptr<Ui::CDlgOProgramu> m_pUi;
    QPixmap m_pozadi;
};
