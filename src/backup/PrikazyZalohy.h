#pragma once

class QWidget;

// The backup commands of the menu (export 32831, import 32832) as every view runs them.
bool JePrikazZalohy(int nId);
// Runs the export or the restore dialog; true when it ended with OK and the program goes on.
bool ProvedPrikazZalohy(int nId, QWidget* pRodic);
// The entry view's sheet turns to its first page (after a backup started from another view).
void ZadavaniNaPrvniStranku();
