#pragma once

#include "reports/DlgSeznamProtokolu.h"

#include <memory>

namespace Ui {
class CDlgSeznamVraceni;
}

// "Vyberte vrácení knih ze seznamu": the returns made in a period.
class CDlgSeznamVraceni : public CDlgSeznamProtokolu {
    Q_OBJECT
public:
    explicit CDlgSeznamVraceni(QWidget* pParent = nullptr);
    ~CDlgSeznamVraceni() override;

protected:
    int Nalistuj(qint32 nOd, qint32 nDo, QList<SRadek>& radky) override;

private:
    std::unique_ptr<Ui::CDlgSeznamVraceni> m_pUi;
};
