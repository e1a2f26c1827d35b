#pragma once

#include <QString>

class CModelSestavy;
class QWidget;

// The report as an HTML page: a line naming the charset, the heading, a table with the
// header row and one row per list row in the list's current order, and the summary. False
// when the page could not be written in full (an existing file is then left as it was).
bool ZapisSestavuHtml(const QString& strCesta, const QString& strNadpis, const CModelSestavy& model,
                      const QString& strSouhrn);

// The export command: the folder Export, the save dialog, the page; message 120 when it
// cannot be written or the chosen file is the program's own database.
void ExportujSestavuHtml(QWidget* pRodic, const QString& strNadpis, const CModelSestavy& model,
                         const QString& strSouhrn);
