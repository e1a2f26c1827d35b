#pragma once

#include "reports/DlgSeznamProtokolu.h"

#include <memory>

class CSluzby;

namespace Ui {
class CDlgSeznamVypujcek;
}

// "Vyberte výpůjčku knih ze seznamu": the loans made in a period.
class CDlgSeznamVypujcek : public CDlgSeznamProtokolu {
    Q_OBJECT
public:
    explicit CDlgSeznamVypujcek(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgSeznamVypujcek() override;

protected:
    int Nalistuj(qint32 nOd, qint32 nDo, QList<SRadek>& radky) override;

private:
    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgSeznamVypujcek> m_pUi;
};
