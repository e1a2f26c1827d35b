#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class CModelSestavy;
class QWidget;

// One record of the report's CSV file: the fields separated by ';', a field holding ';', '"',
// CR or LF in quotes with each '"' doubled, and CR LF at the end; UTF-8.
QByteArray CsvRadek(const QStringList& pole);

// The report as a CSV file for a Czech spreadsheet: a byte-order mark, the column headings,
// then one record per list row in the list's current order, the columns in the order given
// (logical column numbers of the model as the list shows them from the left), prices with a
// decimal comma. False when the file could not be written in full (an existing file is then
// left as it was).
bool ZapisSestavuCsv(const QString& strCesta, const CModelSestavy& model,
                     const QList<int>& poradiSloupcu);

// The export command: the folder Export, the save dialog with the name after the report's
// kind and today, the file; message 120 when it cannot be written or the chosen file is the
// program's own database.
void ExportujSestavuCsv(QWidget* pRodic, int nDruhSestavy, const CModelSestavy& model,
                        const QList<int>& poradiSloupcu);
