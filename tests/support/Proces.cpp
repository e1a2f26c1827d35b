/*
 * Runs a program, waits for it and returns its exit code and both outputs decoded as UTF-8.
 */
#include "support/Proces.h"

#include <QProcess>

SBeh SpustProgram(const QString& strProgram, const QStringList& argumenty, int nCekani,
                  const QProcessEnvironment& prostredi, const QString& strSlozka) {
    QProcess proces;
    proces.setProcessEnvironment(prostredi);
    if (!strSlozka.isEmpty()) {
        proces.setWorkingDirectory(strSlozka);
    }
    proces.start(strProgram, argumenty);
    // waitForFinished is false for a failed start too, so a missing program, a timeout and a crash
    // all return the default SBeh.
    if (!proces.waitForFinished(nCekani) || proces.exitStatus() != QProcess::NormalExit) {
        proces.kill();
        proces.waitForFinished();
        return {};
    }
    return {proces.exitCode(), QString::fromUtf8(proces.readAllStandardOutput()),
            QString::fromUtf8(proces.readAllStandardError())};
}

QString Spust(const QString& strProgram, const QStringList& argumenty) {
    return SpustProgram(strProgram, argumenty).strVystup;
}
