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
    qint32 Nalistuj() override;

private:
    std::unique_ptr<Ui::CDlgVyberVraceni> m_pUi;
};
