#pragma once

#include "common/MessageBox.h"

// Shows the program's message boxes with QMessageBox; installed by main().
class CQtZobrazovacZprav : public CZobrazovacZprav {
public:
    int Zobraz(const SZpravaBox& zprava) override;
};
