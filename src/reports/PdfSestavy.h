#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// Prints through fnTisk into a PDF file at strCesta, as a save file does: the pages go to a
// temporary file in the same folder, which replaces strCesta only when the printing
// succeeded and the file is complete. False otherwise (an existing file is then left as it
// was). fnTisk gets a PDF printer at the resolution of the program's printer layouts, with
// the paper of vzor (the program's printer).
bool TiskniDoPdf(const QString& strCesta, const QPrinter& vzor,
                 const std::function<bool(QPrinter&)>& fnTisk);

// The export command: the folder Export, the save dialog with the name after the report's
// kind and today, the pages, then the question whether to open the file in the desktop's
// viewer; message 120 when it cannot be written or the chosen file is the program's own
// database.
void ExportujSestavuPdf(QWidget* pRodic, const QPrinter& vzor, int nDruhSestavy,
                        const std::function<bool(QPrinter&)>& fnTisk);
