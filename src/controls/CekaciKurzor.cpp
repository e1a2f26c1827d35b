/*
 * Wait cursor on Qt's stack of override cursors: nested objects unwind one by one.
 */
#include "controls/CekaciKurzor.h"

#include <QCursor>
#include <QGuiApplication>

CCekaciKurzor::CCekaciKurzor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

CCekaciKurzor::~CCekaciKurzor() {
    QGuiApplication::restoreOverrideCursor();
}
