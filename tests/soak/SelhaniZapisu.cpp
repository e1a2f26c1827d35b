/*
 * Makes writes fail in the kernel itself, so the program under test runs its ordinary code. One
 * guard lowers the process's file-size limit, the other shrinks a tmpfs, and each undoes its
 * change when destroyed. PripojVlastniDisk must have succeeded on the folder before CPlnyDisk is
 * used, because resizing is a remount of that mount.
 */
#include "soak/SelhaniZapisu.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// The size of the folder's own file system while no disk is full.
constexpr const char* szVelikostDisku = "512m";

// A tmpfs takes a new size at once, down to what its files take.
void NastavVelikost(const QString& strSlozka, const QByteArray& velikost) {
    // A remount sets the mount flags anew, so NOSUID and NODEV are repeated to keep them.
    mount("tmpfs", QFile::encodeName(strSlozka).constData(), "tmpfs",
          MS_REMOUNT | MS_NOSUID | MS_NODEV, QByteArray("size=" + velikost).constData());
}

QString Chyba(const char* szCo) {
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(szCo),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

COmezeniVelikosti::COmezeniVelikosti(rlim_t nBajtu) {
    getrlimit(RLIMIT_FSIZE, &m_puvodni);
    rlimit limit = m_puvodni;
    // Only the soft limit moves. With the hard limit untouched, the destructor can raise the soft
    // one again without privileges.
    limit.rlim_cur = nBajtu;
    setrlimit(RLIMIT_FSIZE, &limit);
}

COmezeniVelikosti::~COmezeniVelikosti() {
    setrlimit(RLIMIT_FSIZE, &m_puvodni);
}

CPlnyDisk::CPlnyDisk(QString strSlozka, qint64 nVolno)
    : m_strSlozka(std::move(strSlozka)) {
    struct statvfs stav {};
    if (statvfs(QFile::encodeName(m_strSlozka).constData(), &stav) != 0) {
        return;
    }
    // Used blocks times block size: 100 used blocks of 4096 bytes are 409600, and with nVolno 8192
    // the new size is 417792.
    const qint64 nObsazeno = qint64(stav.f_blocks - stav.f_bfree) * qint64(stav.f_frsize);
    NastavVelikost(m_strSlozka, QByteArray::number(nObsazeno + nVolno));
}

CPlnyDisk::~CPlnyDisk() {
    Uvolni(m_strSlozka);
}

void CPlnyDisk::Uvolni(const QString& strSlozka) {
    NastavVelikost(strSlozka, szVelikostDisku);
}

bool PripojVlastniDisk(const QString& strSlozka, QString& strDuvod) {
    // Must come first: without a namespace of its own, the mounts below would change the system's
    // mount table.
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
              (QByteArray("mode=0700,size=") + szVelikostDisku).constData()) != 0) {
        strDuvod = Chyba("mount -t tmpfs");
        return false;
    }
    return true;
}
