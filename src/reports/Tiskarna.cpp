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
        // The layouts count in device units of a laser printer: at 600 dpi their five-unit
        // frame and rules print as firm 0.2 mm lines (at 1200 dpi they fade to hairlines).
        s_pTiskarna = new QPrinter(QPrinter::HighResolution);
        s_pTiskarna->setResolution(600);
        // Gone with the application object, before the print system it uses.
        qAddPostRoutine(ZrusTiskarnu);
    }
    return *s_pTiskarna;
}
