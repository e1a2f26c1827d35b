/*
 * Lowers the process's file-size limit through prlimit for an object's lifetime, saving the old
 * one first for the destructor.
 */
#include "support/OmezeniZapisu.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtGlobal>

namespace {

void NastavLimit(const QString& strMekky) {
    // The colon after the value, as in 4096:, sets the soft limit alone; the hard one stays, so
    // the destructor can raise it again.
    const QStringList argumenty{QStringLiteral("--pid"),
                                QString::number(QCoreApplication::applicationPid()),
                                QStringLiteral("--fsize=") + strMekky + QLatin1Char(':')};
    if (QProcess::execute(QStringLiteral("prlimit"), argumenty) != 0) {
        qFatal("prlimit failed");
    }
}

} // namespace

COmezeniZapisu::COmezeniZapisu(rlim_t nBajtu) {
    getrlimit(RLIMIT_FSIZE, &m_puvodni);
    NastavLimit(QString::number(nBajtu));
}

COmezeniZapisu::~COmezeniZapisu() {
    NastavLimit(m_puvodni.rlim_cur == RLIM_INFINITY ? QStringLiteral("unlimited")
                                                    : QString::number(m_puvodni.rlim_cur));
}
