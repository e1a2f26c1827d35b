#pragma once

#include "reports/DlgSeznamProtokolu.h"

#include <memory>

class CSluzby;

namespace Ui {
class CDlgSeznamVraceni;
}

// "Vyberte vrácení knih ze seznamu": the returns made in a period.
class CDlgSeznamVraceni : public CDlgSeznamProtokolu {
    Q_OBJECT
public:
    explicit CDlgSeznamVraceni(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgSeznamVraceni() override;

protected:
    int Nalistuj(qint32 nOd, qint32 nDo, QList<SRadek>& radky) override;

private:
    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgSeznamVraceni> m_pUi;
};
