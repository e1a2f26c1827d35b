#pragma once

#include "desk/DlgVyberZeSeznamu.h"

#include <QString>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgVyberKlienta;
}

// "Seznam klientů": picks one of the active clients. exec() ends with Rejected at once, without
// showing the dialog, when the list cannot be filled (its message shown).
class CDlgVyberKlienta : public CDlgVyberZeSeznamu {
    Q_OBJECT
public:
    explicit CDlgVyberKlienta(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgVyberKlienta() override;

    // The choice after OK: the code (empty when none) and the row index (-1 when none).
    QString m_strKod;
    int m_nIndex = -1;

private:
    bool Napln() override;
    void NaOK();
    void Vyber(int nRadek);

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgVyberKlienta> m_pUi;
};
