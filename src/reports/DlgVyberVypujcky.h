#pragma once

#include "reports/DlgVyberProtokolu.h"

#include <memory>

class CSluzby;

namespace Ui {
class CDlgVyberVypujcky;
}

// "Zvolte výpůjčku pro tisk protokolu": the loan whose protocol is printed.
class CDlgVyberVypujcky : public CDlgVyberProtokolu {
    Q_OBJECT
public:
    explicit CDlgVyberVypujcky(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgVyberVypujcky() override;

protected:
    qint32 Nalistuj() override;

private:
    std::unique_ptr<Ui::CDlgVyberVypujcky> m_pUi;
};
