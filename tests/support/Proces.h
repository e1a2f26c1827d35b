#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// How a program the test started ended: its exit code (-1 when it did not end by itself in
// time or crashed), its standard output and its standard error.
struct SBeh {
    int nKod = -1;
    QString strVystup;
    QString strChyby;
};

// Runs the program to its end, nCekani ms at the most; one that does not end normally is
// killed.
SBeh SpustProgram(const QString& strProgram, const QStringList& argumenty, int nCekani = 30000,
                  const QProcessEnvironment& prostredi = QProcessEnvironment::systemEnvironment(),
                  const QString& strSlozka = {});

// The standard output of a tool the test reads a file with (pdfinfo, pdftotext, iconv);
// empty when it did not run.
QString Spust(const QString& strProgram, const QStringList& argumenty);
