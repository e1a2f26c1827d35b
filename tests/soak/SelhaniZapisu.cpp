#include "soak/SelhaniZapisu.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QString Vypln(const QString& strSlozka) {
    return QDir(strSlozka).filePath(QStringLiteral(".vypln-disku"));
}

QString Chyba(const char* szCo) {
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(szCo),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

COmezeniVelikosti::COmezeniVelikosti(rlim_t nBajtu) {
    getrlimit(RLIMIT_FSIZE, &m_puvodni);
    rlimit limit = m_puvodni;
    limit.rlim_cur = nBajtu;
    setrlimit(RLIMIT_FSIZE, &limit);
}

COmezeniVelikosti::~COmezeniVelikosti() {
    setrlimit(RLIMIT_FSIZE, &m_puvodni);
}

CPlnyDisk::CPlnyDisk(const QString& strSlozka, qint64 nVolno)
    : m_strVypln(Vypln(strSlozka)) {
    struct statvfs stav {};
    if (statvfs(QFile::encodeName(strSlozka).constData(), &stav) != 0) {
        return;
    }
    const qint64 nVolne = qint64(stav.f_bavail) * qint64(stav.f_frsize);
    const int nSoubor = ::open(QFile::encodeName(m_strVypln).constData(),
                               O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (nSoubor < 0) {
        return;
    }
    if (nVolne > nVolno) {
        posix_fallocate(nSoubor, 0, nVolne - nVolno);
    }
    ::close(nSoubor);
}

CPlnyDisk::~CPlnyDisk() {
    QFile::remove(m_strVypln);
}

void CPlnyDisk::Uklid(const QString& strSlozka) {
    QFile::remove(Vypln(strSlozka));
}

bool PripojVlastniDisk(const QString& strSlozka, QString& strDuvod) {
    if (unshare(CLONE_NEWNS) != 0) {
        strDuvod = Chyba("unshare(CLONE_NEWNS)");
        return false;
    }
    // The new mount stays in this namespace: nothing propagates back to the system's.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        strDuvod = Chyba("mount --make-rprivate /");
        return false;
    }
    if (mount("tmpfs", QFile::encodeName(strSlozka).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
              "size=512m,mode=0700") != 0) {
        strDuvod = Chyba("mount -t tmpfs");
        return false;
    }
    return true;
}
