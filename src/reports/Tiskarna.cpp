#include "reports/Tiskarna.h"

#include <QCoreApplication>
#include <QPrinter>

namespace {

QPrinter* s_pTiskarna = nullptr;

void ZrusTiskarnu() {
    delete s_pTiskarna;
    s_pTiskarna = nullptr;
}

} // namespace

QPrinter& Tiskarna() {
    if (s_pTiskarna == nullptr) {
        // Printer resolution, not the screen's: the layouts count in device units, and a
        // five-unit frame or rule should print as a fine line.
        s_pTiskarna = new QPrinter(QPrinter::HighResolution);
        // Gone with the application object, before the print system it uses.
        qAddPostRoutine(ZrusTiskarnu);
    }
    return *s_pTiskarna;
}
