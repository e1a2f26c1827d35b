#pragma once

#include "reports/DlgParametruSestavy.h"

#include <QString>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgProdleniKlienta;
}

// "Zadejte nejpozdější datum vrácení a kód klienta": a client by the code and the day as of
// which their loans are overdue.
class CDlgProdleniKlienta : public CDlgParametruSestavy {
    Q_OBJECT
public:
    explicit CDlgProdleniKlienta(CSluzby& sluzby, QWidget* pRodic = nullptr);
    ~CDlgProdleniKlienta() override;

    // The choice after OK.
    SKlientSestavy m_klient;
    qint32 m_nDatum = 0;
    QString m_strDatum;

protected:
    void Potvrd() override;

private:
    // The client list; a choice there fills the code and waits for the date.
    void Nalistovat();

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgProdleniKlienta> m_pUi;
};
