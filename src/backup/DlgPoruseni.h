#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui {
class CDlgPoruseni;
}

// Before a restore puts converted data in the database's place: how many breaches of the
// program's rules the data hold, the first of them in a read-only list, and the question
// whether to go on. exec() gives Accepted for "Ano"; "Ne" (the default) and Esc leave the
// database as it was.
class CDlgPoruseni : public QDialog {
    Q_OBJECT
public:
    CDlgPoruseni(const QStringList& poruseni, QWidget* pRodic = nullptr);
    ~CDlgPoruseni() override;

    // The most the list shows; a line below it says how many more there are.
    static constexpr qsizetype nNejviceVSeznamu = 200;

private:
    std::unique_ptr<Ui::CDlgPoruseni> m_pUi;
};
