#pragma once

#include "reports/DlgVyberProtokolu.h"

#include <memory>

class CSluzby;

namespace Ui {
class CDlgVyberVraceni;
}

// "Zvolte vrácení pro tisk protokolu": the return whose protocol is printed.
class CDlgVyberVraceni : public CDlgVyberProtokolu {
    Q_OBJECT
public:
    explicit CDlgVyberVraceni(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgVyberVraceni() override;

protected:
    ENacteniProtokolu Zobraz(qint32 nCislo) override;
    void VymazTexty() override;
    qint32 Nalistuj() override;

private:
    std::unique_ptr<Ui::CDlgVyberVraceni> m_pUi;
};
