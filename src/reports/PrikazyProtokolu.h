#pragma once

class CSluzby;
class CTabulkaPrikazu;
class QWidget;

// The protocol commands that every view serves: print and preview of a loan protocol
// (32775, 32779), of a return protocol (32776, 32780) and of the overdue notices (32853,
// 32854). Each runs its choice dialog from pPohled, then hands the document of the choice to
// the print service, to be printed or previewed.
void PridejPrikazyProtokolu(CTabulkaPrikazu& prikazy, CSluzby& sluzby, QWidget* pPohled);
