/*
 * Starts a child process with a socket for its input and pipes for its output and errors, and
 * exchanges length-prefixed frames with it. Posli and Prijmi try first and go to Cekej only on
 * EAGAIN; it charges the wait to one time budget for the object's whole life and drains the error
 * output meanwhile. When the exchange breaks off, Konec collects the exit status and words it,
 * then Selhani kills what is left, keeps the first description and throws. Later calls throw that
 * same description again.
 */
#include "jet/ProcesCtenare.h"

#include "jet/ChybaJet.h"
#include "jet/ProtokolCtenare.h"

#include <QFile>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr qsizetype nBlokCteni = 64 * 1024;
// How long an ended reader's exit is waited for before it is killed.
constexpr int nCekaniNaKonecMs = 2000;
constexpr int nKrokCekaniMs = 10;
// Of the error output, the description quotes only its beginning.
constexpr qsizetype nUkazkaChyb = 300;

void Zavri(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

void Neblokujici(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Everything between fork and exec is async-signal-safe: the program may have threads.
[[noreturn]] void SpustVPotomkovi(const std::vector<char*>& argv, int nVstup, int nVystup,
                                  int nChyby, qint64 nPamet) {
    ::dup2(nVstup, STDIN_FILENO);
    ::dup2(nVystup, STDOUT_FILENO);
    ::dup2(nChyby, STDERR_FILENO);
    ::close_range(STDERR_FILENO + 1, ~0U, 0);
    // Soft and hard limits are equal, so an unprivileged reader cannot raise them again; both stay
    // in force across exec.
    const rlimit pamet{rlim_t(nPamet), rlim_t(nPamet)};
    const rlimit bezVypisu{0, 0};
    ::setrlimit(RLIMIT_AS, &pamet);
    ::setrlimit(RLIMIT_CORE, &bezVypisu);
    // Exec resets handled signals by itself but leaves ignored ones ignored, and it passes on the
    // signal mask, so both are set back here.
    for (int nSignal : {SIGPIPE, SIGXFSZ, SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        ::signal(nSignal, SIG_DFL);
    }
    sigset_t vsechny;
    ::sigemptyset(&vsechny);
    ::sigprocmask(SIG_SETMASK, &vsechny, nullptr);
    ::execv(argv.front(), argv.data());
    ::_exit(127);
}

} // namespace

CProcesCtenare::CProcesCtenare(const QString& strProgram, const QStringList& argumenty,
                               const SMezeCtenare& meze)
    : m_meze(meze) {
    QList<QByteArray> texty{QFile::encodeName(strProgram)};
    for (const QString& strArgument : argumenty) {
        texty.append(QFile::encodeName(strArgument));
    }
    // Built before the fork, since the child may not allocate. The pointers lead into texty, which
    // must stay unchanged until execv.
    std::vector<char*> argv;
    for (QByteArray& text : texty) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);

    // The requests go over a socket, whose send can refuse a closed peer without SIGPIPE.
    int vstup[2] = {-1, -1};
    int vystup[2] = {-1, -1};
    int chyby[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, vstup) != 0 ||
        ::pipe2(vystup, O_CLOEXEC) != 0 || ::pipe2(chyby, O_CLOEXEC) != 0) {
        // Worded before the closes below, which may overwrite errno. Ends not opened yet are still
        // -1, and Zavri skips them.
        const QString strChyba = QString::fromLocal8Bit(std::strerror(errno));
        for (int* pKonec : {vstup, vstup + 1, vystup, vystup + 1, chyby, chyby + 1}) {
            Zavri(*pKonec);
        }
        throw CChybaCtenare(QStringLiteral("Čtení nelze spustit: %1").arg(strChyba));
    }
    m_nPid = ::fork();
    if (m_nPid == 0) {
        SpustVPotomkovi(argv, vstup[1], vystup[1], chyby[1], m_meze.nPamet);
    }
    const int nChybaForku = errno;
    // The reader's ends must not stay open here: while the program held a write end itself, read
    // would never report the end of the output after the reader has exited.
    Zavri(vstup[1]);
    Zavri(vystup[1]);
    Zavri(chyby[1]);
    m_nVstup = vstup[0];
    m_nVystup = vystup[0];
    m_nChyby = chyby[0];
    if (m_nPid < 0) {
        Zavri(m_nVstup);
        Zavri(m_nVystup);
        Zavri(m_nChyby);
        throw CChybaCtenare(QStringLiteral("Čtení nelze spustit: %1")
                                .arg(QString::fromLocal8Bit(std::strerror(nChybaForku))));
    }
    // Only the program's ends become non-blocking, so that Cekej governs the waiting and CtiChyby
    // stops at an empty pipe; the reader's own streams still block.
    for (int fd : {m_nVstup, m_nVystup, m_nChyby}) {
        Neblokujici(fd);
    }
}

CProcesCtenare::~CProcesCtenare() {
    // A reader waiting for a request sees the end of its input and can exit by itself. Konec
    // allows it about 2 s, then Zabij kills one that stayed and closes the pipes.
    Zavri(m_nVstup);
    if (m_nPid > 0) {
        Konec();
    }
    Zabij();
}

void CProcesCtenare::Ukonci() {
    Zavri(m_nVstup);
    Zabij();
}

void CProcesCtenare::Zabij() {
    // Waiting after SIGKILL leaves no zombie, and -1 keeps a repeated call from signalling a
    // process id that may since belong to another process.
    if (m_nPid > 0) {
        ::kill(m_nPid, SIGKILL);
        ::waitpid(m_nPid, nullptr, 0);
        m_nPid = -1;
    }
    Zavri(m_nVstup);
    Zavri(m_nVystup);
    Zavri(m_nChyby);
}

// Sends the bytes exactly as given, so the frame must already carry its length. A partial send
// continues from nOdeslano.
void CProcesCtenare::Posli(const QByteArray& ramec) {
    if (m_nPid <= 0) {
        Selhani(QStringLiteral("čtení již skončilo"));
    }
    qsizetype nOdeslano = 0;
    while (nOdeslano < ramec.size()) {
        const ssize_t n = ::send(m_nVstup, ramec.constData() + nOdeslano,
                                 size_t(ramec.size() - nOdeslano), MSG_NOSIGNAL);
        if (n > 0) {
            nOdeslano += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!Cekej(m_nVstup, POLLOUT)) {
                Selhani(QStringLiteral("čtení nedoběhlo v časovém limitu %1 s")
                            .arg(m_meze.nCasMs / 1000));
            }
        } else {
            Selhani(Konec());
        }
    }
}

QByteArray CProcesCtenare::Prijmi() {
    if (m_nPid <= 0) {
        Selhani(QStringLiteral("čtení již skončilo"));
    }
    for (;;) {
        // One read may bring part of a frame or several frames. Bytes past the first whole one
        // stay in m_prijato, and the next call takes them from there before it reads.
        if (m_prijato.size() >= nDelkaDelkyRamce) {
            const quint32 nDelka = qFromBigEndian<quint32>(m_prijato.constData());
            // Checked as soon as the length is in, so a senseless one is refused before the buffer
            // grows towards it.
            if (nDelka > nNejdelsiRamec) {
                Selhani(QStringLiteral("čtení poslalo nesrozumitelnou odpověď"));
            }
            if (m_prijato.size() >= nDelkaDelkyRamce + qsizetype(nDelka)) {
                QByteArray ramec = m_prijato.mid(nDelkaDelkyRamce, nDelka);
                m_prijato.remove(0, nDelkaDelkyRamce + qsizetype(nDelka));
                return ramec;
            }
        }
        const qsizetype nMa = m_prijato.size();
        m_prijato.resize(nMa + nBlokCteni);
        const ssize_t n = ::read(m_nVystup, m_prijato.data() + nMa, size_t(nBlokCteni));
        m_prijato.resize(nMa + qMax<ssize_t>(n, 0));
        if (n > 0 || (n < 0 && errno == EINTR)) {
            continue;
        }
        if (n < 0 && errno == EAGAIN) {
            if (!Cekej(m_nVystup, POLLIN)) {
                Selhani(QStringLiteral("čtení nedoběhlo v časovém limitu %1 s")
                            .arg(m_meze.nCasMs / 1000));
            }
            continue;
        }
        Selhani(Konec());
    }
}

bool CProcesCtenare::Cekej(int fd, short nUdalosti) {
    for (;;) {
        // With nCasMs 5000 and 4300 ms already waited, 700 remain and poll gets 700. With more
        // than a second left it gets 1000, and the loop goes round again.
        const qint64 nZbyva = m_meze.nCasMs - m_nCekanoMs;
        if (nZbyva <= 0) {
            return false;
        }
        pollfd udalosti[2] = {{fd, nUdalosti, 0}, {m_nChyby, POLLIN, 0}};
        QElapsedTimer cas;
        cas.start();
        const int n = ::poll(udalosti, m_nChyby >= 0 ? 2 : 1, int(qMin<qint64>(nZbyva, 1000)));
        m_nCekanoMs += cas.elapsed();
        if (n < 0 && errno != EINTR) {
            return false;
        }
        if (n > 0 && udalosti[1].revents != 0) {
            CtiChyby();
        }
        if (n > 0 && udalosti[0].revents != 0) {
            return true;
        }
    }
}

void CProcesCtenare::CtiChyby() {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_nChyby, buffer, sizeof buffer);
        if (n > 0) {
            // Past the limit the pipe is still emptied but nothing is kept: with a limit of 1000
            // and 900 bytes stored, a block of 4096 adds 100 and the next one 0.
            m_chyby.append(buffer, qMin<qsizetype>(n, m_meze.nChybovyVystup - m_chyby.size()));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            if (n == 0) {
                // A closed pipe stays ready for ever, so without this each poll in Cekej would
                // return at once.
                Zavri(m_nChyby);
            }
            return;
        }
    }
}

QString CProcesCtenare::Konec() {
    int nStav = 0;
    pid_t nKonec = 0;
    for (int nCekano = 0; nCekano < nCekaniNaKonecMs; nCekano += nKrokCekaniMs) {
        nKonec = ::waitpid(m_nPid, &nStav, WNOHANG);
        if (nKonec != 0) {
            break;
        }
        QThread::msleep(nKrokCekaniMs);
    }
    // m_nPid stays set here, so the Zabij that follows still kills and collects the reader.
    if (nKonec != m_nPid) {
        return QStringLiteral("čtení přestalo odpovídat");
    }
    m_nPid = -1;
    // The reader's last messages may still lie in the pipe; they are read before Zabij closes it,
    // so that Selhani can quote them.
    if (m_nChyby >= 0) {
        CtiChyby();
    }
    if (WIFSIGNALED(nStav)) {
        return QStringLiteral("čtení skončilo signálem %1 (%2)")
            .arg(WTERMSIG(nStav))
            .arg(QString::fromLocal8Bit(strsignal(WTERMSIG(nStav))));
    }
    // 127 is the code SpustVPotomkovi exits with when execv returns, that is, when it failed.
    if (WEXITSTATUS(nStav) == 127) {
        return QStringLiteral("program čtení nelze spustit");
    }
    return QStringLiteral("čtení skončilo s kódem %1 bez celé odpovědi").arg(WEXITSTATUS(nStav));
}

void CProcesCtenare::Selhani(const QString& strCo) {
    if (m_strPopis.isEmpty()) {
        m_strPopis = strCo;
        Zabij();
        QString strUkazka = QString::fromUtf8(m_chyby).simplified();
        if (!strUkazka.isEmpty()) {
            if (strUkazka.size() > nUkazkaChyb) {
                strUkazka = strUkazka.left(nUkazkaChyb) + QStringLiteral("…");
            }
            m_strPopis += QStringLiteral("; chybový výstup: ") + strUkazka;
        }
    }
    throw CChybaJet(m_strPopis);
}
