#pragma once

#include "reports/DlgParametruSestavy.h"

#include <memory>

class CSluzby;

namespace Ui {
class CDlgKodKlienta;
}

// "Zadejte kód klienta": a client by the code, removed clients included, so that their
// history can still be listed.
class CDlgKodKlienta : public CDlgParametruSestavy {
    Q_OBJECT
public:
    explicit CDlgKodKlienta(CSluzby& sluzby, QWidget* pRodic = nullptr);
    ~CDlgKodKlienta() override;

    // The choice after OK.
    SKlientSestavy m_klient;

protected:
    void Potvrd() override;

private:
    // The client list; a choice there is confirmed at once.
    void Nalistovat();

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgKodKlienta> m_pUi;
};
