/*
 * Records a test failure, which does not leave this function, then answers the box with
 * PrvniTlacitko.
 */
#include "support/NecekanaZprava.h"

#include "common/MessageBox.h"

#include <QTest>

int NecekanaZprava(const SZpravaBox& zprava) {
    const QString strPopis =
        QStringLiteral("unexpected message box %1: %2").arg(zprava.nCislo).arg(zprava.strText);
    QTest::qFail(qPrintable(strPopis), __FILE__, __LINE__);
    return PrvniTlacitko(zprava.nTlacitka);
}
