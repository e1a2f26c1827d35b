#pragma once

#include "reports/DlgDatumProdleni.h"

// The day as of which the overdue notices are made: the question of the overdue report, in
// words of the notices and with their help.
class CDlgDenUpominek : public CDlgDatumProdleni {
    Q_OBJECT
public:
    explicit CDlgDenUpominek(QWidget* pRodic = nullptr);
};
