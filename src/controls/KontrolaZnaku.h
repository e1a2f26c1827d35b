#pragma once

#include <QString>

class QWidget;

// True when the text has no forbidden character; otherwise shows message 119, puts the
// focus on the field and returns false.
bool KontrolaZnaku(const QString& strText, QWidget* pPole);
