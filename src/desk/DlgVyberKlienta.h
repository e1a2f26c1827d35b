#pragma once

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class CDlgVyberKlienta;
}

// "Seznam klientů": picks one of the active clients.
class CDlgVyberKlienta : public QDialog {
    Q_OBJECT
public:
    explicit CDlgVyberKlienta(QWidget* pParent = nullptr);
    ~CDlgVyberKlienta() override;

    // Fills the list first; ends with Rejected at once, without showing the dialog, when the
    // list cannot be filled (its message shown).
    int exec() override;

    // The choice after OK: the code (empty when none) and the row index (-1 when none).
    QString m_strKod;
    int m_nIndex = -1;

private:
    bool Napln();
    void NaOK();
    void Vyber(int nRadek);

    std::unique_ptr<Ui::CDlgVyberKlienta> m_pUi;
};
