/*
 * Wraps one POSIX file descriptor, negative while no file is open. Each opening method first
 * closes the file held before, and the destructor closes the last one. Reads and writes loop until
 * the whole length is done, so callers need not handle partial transfers. The destructor drops the
 * result of closing, so a writer that must know its data arrived calls Synchronizuj and Zavri
 * itself.
 */
#include "backup/Soubor.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Nazev(const QString& strCesta) {
    return QFile::encodeName(strCesta);
}

} // namespace

CSoubor::~CSoubor() {
    Zavri();
}

bool CSoubor::OtevriKeCteni(const QString& strCesta) {
    Zavri();
    const int nDeskriptor = ::open(Nazev(strCesta).constData(), O_RDONLY | O_CLOEXEC);
    if (nDeskriptor < 0) {
        return false;
    }
    struct stat info {};
    // A folder also opens for reading, so the type is checked; the members are set only
    // afterwards, and a refused file leaves the object closed.
    if (::fstat(nDeskriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(nDeskriptor);
        return false;
    }
    m_nDeskriptor = nDeskriptor;
    m_strCesta = strCesta;
    return true;
}

bool CSoubor::Vytvor(const QString& strCesta) {
    Zavri();
    // An existing file is emptied at once, before anything is written.
    m_nDeskriptor =
        ::open(Nazev(strCesta).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    m_strCesta = m_nDeskriptor >= 0 ? strCesta : QString();
    return m_nDeskriptor >= 0;
}

bool CSoubor::VytvorDocasny(const QString& strZaklad) {
    Zavri();
    // mkostemp writes the chosen letters over the six X's, so the buffer must be writable and
    // afterwards holds the real name.
    QByteArray vzor = Nazev(strZaklad + QStringLiteral("XXXXXX"));
    m_nDeskriptor = ::mkostemp(vzor.data(), O_CLOEXEC);
    if (m_nDeskriptor < 0) {
        return false;
    }
    // mkostemp makes the file readable by its owner only; a backup is an ordinary file.
    ::fchmod(m_nDeskriptor, 0644);
    m_strCesta = QFile::decodeName(vzor);
    return true;
}

// Fewer bytes than asked for means the end of the file: asking for 24 with 10 left returns 10,
// then 0. An error gives -1 even after some bytes were read.
qint64 CSoubor::Cti(char* pData, qint64 nDelka) {
    qint64 nPrecteno = 0;
    while (nPrecteno < nDelka) {
        const ssize_t n = ::read(m_nDeskriptor, pData + nPrecteno, size_t(nDelka - nPrecteno));
        // A signal interrupted the call before it moved any data; it is simply repeated.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        nPrecteno += n;
    }
    return nPrecteno;
}

bool CSoubor::Zapis(const char* pData, qint64 nDelka) {
    qint64 nZapsano = 0;
    while (nZapsano < nDelka) {
        const ssize_t n = ::write(m_nDeskriptor, pData + nZapsano, size_t(nDelka - nZapsano));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        // The system may take only part of the data; the next round sends the rest.
        nZapsano += n;
    }
    return true;
}

bool CSoubor::Synchronizuj() {
    return ::fsync(m_nDeskriptor) == 0;
}

bool CSoubor::Zkrat(qint64 nDelka) {
    // Truncating does not move the file position; without the seek the next write could leave a
    // gap of zeros.
    return ::ftruncate(m_nDeskriptor, off_t(nDelka)) == 0 &&
           ::lseek(m_nDeskriptor, off_t(nDelka), SEEK_SET) == off_t(nDelka);
}

qint64 CSoubor::Pozice() const {
    return ::lseek(m_nDeskriptor, 0, SEEK_CUR);
}

qint64 CSoubor::Delka() const {
    struct stat info {};
    return ::fstat(m_nDeskriptor, &info) == 0 ? qint64(info.st_size) : -1;
}

bool CSoubor::Zavri() {
    if (m_nDeskriptor < 0) {
        return true;
    }
    // The descriptor is gone after close() even when it reports an error: never close twice.
    const bool bOk = ::close(m_nDeskriptor) == 0;
    m_nDeskriptor = -1;
    return bOk;
}

bool SynchronizujSlozku(const QString& strSlozka) {
    const int nDeskriptor =
        ::open(Nazev(strSlozka).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nDeskriptor < 0) {
        return false;
    }
    const bool bOk = ::fsync(nDeskriptor) == 0;
    // The close stands first so that it runs even when the sync failed.
    return ::close(nDeskriptor) == 0 && bOk;
}

bool TentyzSoubor(const QString& strPrvni, const QString& strDruhy) {
    struct stat prvni {};
    struct stat druhy {};
    // Device and inode together identify a file, so two hard links or a symbolic link and its
    // target count as the same. If either path cannot be examined, the answer is false.
    return ::stat(Nazev(strPrvni).constData(), &prvni) == 0 &&
           ::stat(Nazev(strDruhy).constData(), &druhy) == 0 && prvni.st_dev == druhy.st_dev &&
           prvni.st_ino == druhy.st_ino;
}
