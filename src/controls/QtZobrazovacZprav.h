#pragma once

#include "common/MessageBox.h"

#include <QString>

class QMessageBox;

// Shows the program's message boxes with QMessageBox; installed by main().
//
// Kinds 1 information, 2 question, 3 error, 4 warning with the standard icons, or the
// program's icon of the given number. Buttons: 512 OK (IDOK); 3 Yes/No (IDANO, IDNE); 7 Yes/No
// before an irreversible action, with No as the default (IDANO goes on, IDNE); 516 OK and
// Cancel (IDOK, Cancel IDNE); 8 Yes, No and Cancel (IDANO, IDNE, IDZRUSIT). Closing the box
// answers as its cancel button does.
class CQtZobrazovacZprav : public CZobrazovacZprav {
public:
    static inline const QString strVychoziTitulek = QStringLiteral("Tesmar 2.0");

    int Zobraz(const SZpravaBox& zprava) override;
};
