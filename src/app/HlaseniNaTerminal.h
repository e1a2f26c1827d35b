#pragma once

#include <QString>

// Whoever started the program from a terminal learns why it ended or refused: one line on
// stderr after the program's name. The message boxes stay what the operator at the desk sees.
void HlasNaTerminal(const QString& strDuvod);
