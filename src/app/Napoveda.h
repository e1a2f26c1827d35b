#pragma once

class QWidget;

// Opens the help window at a help context (1 the program, 3 the desk sheet, 4 settings,
// 7 the menu, ...); 0 opens the contents.
void OtevriNapovedu(int nKontext, QWidget* pRodic = nullptr);
