#include "DocasnaDatabaze.h"

#include "backup/Soubor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A signal handler may call only what is async-signal-safe: the names it removes are kept as
// bytes ahead of time, and it reads them only while s_bPlatne says they are whole.
constexpr size_t nNejdelsiCesta = 4096 + 32;
char s_szSoubor[nNejdelsiCesta];
char s_szDenik[nNejdelsiCesta];
volatile sig_atomic_t s_bPlatne = 0;

void Uloz(char* szCil, const QByteArray& cesta) {
    const size_t nDelka = qMin(size_t(cesta.size()), nNejdelsiCesta - 1);
    std::memcpy(szCil, cesta.constData(), nDelka);
    szCil[nDelka] = '\0';
}

void Zaregistruj(const QString& strCesta) {
    s_bPlatne = 0;
    if (!strCesta.isEmpty()) {
        const QByteArray cesta = QFile::encodeName(strCesta);
        Uloz(s_szSoubor, cesta);
        Uloz(s_szDenik, cesta + "-journal");
        s_bPlatne = 1;
    }
}

extern "C" void PriSignalu(int nSignal) {
    if (s_bPlatne != 0) {
        ::unlink(s_szSoubor);
        ::unlink(s_szDenik);
    }
    ::signal(nSignal, SIG_DFL);
    ::raise(nSignal);
}

} // namespace

CDocasnaDatabaze::CDocasnaDatabaze(const QString& strCil)
    : m_strCil(strCil) {
    const QFileInfo cil(strCil);
    m_strCesta = cil.dir().filePath(
        QStringLiteral("%1.prevod-%2")
            .arg(cil.fileName())
            .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0')));
    Zaregistruj(m_strCesta);
}

CDocasnaDatabaze::~CDocasnaDatabaze() {
    Zaregistruj({});
    if (!m_bPrejmenovana) {
        QFile::remove(m_strCesta);
        QFile::remove(m_strCesta + QStringLiteral("-journal"));
    }
}

bool CDocasnaDatabaze::Prejmenuj(QString& strChyba) {
    const QByteArray zdroj = QFile::encodeName(m_strCesta);
    const QByteArray cil = QFile::encodeName(m_strCil);
    bool bHotovo =
        ::renameat2(AT_FDCWD, zdroj.constData(), AT_FDCWD, cil.constData(), RENAME_NOREPLACE) == 0;
    // A file system without the flag still refuses a second name for a link that exists; one
    // without links either (FAT on a flash drive) gets the test and the rename as two steps.
    if (!bHotovo && (errno == EINVAL || errno == ENOSYS)) {
        if (::link(zdroj.constData(), cil.constData()) == 0) {
            ::unlink(zdroj.constData());
            bHotovo = true;
        } else if (errno != EEXIST && !QFileInfo::exists(m_strCil)) {
            bHotovo = ::rename(zdroj.constData(), cil.constData()) == 0;
        } else {
            errno = EEXIST;
        }
    }
    if (!bHotovo) {
        strChyba = errno == EEXIST ? QStringLiteral("Soubor %1 již existuje.").arg(m_strCil)
                                   : QStringLiteral("Soubor %1 nelze přejmenovat na %2: %3")
                                         .arg(m_strCesta, m_strCil,
                                              QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_bPrejmenovana = true;
    Zaregistruj({});
    SynchronizujSlozku(QFileInfo(m_strCil).absolutePath());
    return true;
}

void CDocasnaDatabaze::OdstranPriSignalu() {
    struct sigaction akce {};
    akce.sa_handler = PriSignalu;
    sigemptyset(&akce.sa_mask);
    for (int nSignal : {SIGINT, SIGTERM, SIGHUP}) {
        ::sigaction(nSignal, &akce, nullptr);
    }
}
