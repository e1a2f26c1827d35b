/*
 * Sends each QChar as a click of Qt::Key_unknown, the letter being carried by the event's text.
 */
#include "support/Psani.h"

#include <QTest>

void Napis(QWidget* pCil, const QString& strText) {
    for (const QChar znak : strText) {
        QTest::sendKeyEvent(QTest::Click, pCil, Qt::Key_unknown, QString(znak), Qt::NoModifier);
    }
}
