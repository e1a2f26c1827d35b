#pragma once

class QWidget;

// The protocol commands that every view serves: print and preview of a loan protocol
// (32775, 32779), of a return protocol (32776, 32780) and of the overdue notices (32853,
// 32854).
bool JePrikazProtokolu(int nId);
// Runs the choice dialog, then sets the print mode, the printer and its number, and prints
// or previews from pPohled.
void ProvedPrikazProtokolu(int nId, QWidget* pPohled);

// Prints the protocol that the print mode selects, whose printer has its number already:
// the print dialog, then the pages (bNahled false), or the preview window (bNahled true).
void TiskniProtokol(QWidget* pRodic, bool bNahled);
