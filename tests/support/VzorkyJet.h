#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTest>

// The path of a sample Jet file; the test is skipped where the samples are not at hand.
#define VZOREK_JET(strPromenna, szSoubor)                                                          \
    const QString strPromenna = QDir(QStringLiteral(TESMAR_JET_VZORKY)).filePath(szSoubor);        \
    if (!QFileInfo::exists(strPromenna)) {                                                         \
        QSKIP(qPrintable(QStringLiteral("Vzorek %1 chybí.").arg(strPromenna)));                    \
    }
