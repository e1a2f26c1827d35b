#pragma once

#include <csignal>
#include <sys/resource.h>

// Makes every write past the first bytes of a file fail (as a full disk would), also for
// root, who passes over read-only folders. Lifted when the object goes.
class COmezeniZapisu {
public:
    explicit COmezeniZapisu(rlim_t nBajtu) {
        getrlimit(RLIMIT_FSIZE, &m_puvodni);
        m_pPuvodniSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit omezeni = m_puvodni;
        omezeni.rlim_cur = nBajtu;
        setrlimit(RLIMIT_FSIZE, &omezeni);
    }
    ~COmezeniZapisu() {
        setrlimit(RLIMIT_FSIZE, &m_puvodni);
        std::signal(SIGXFSZ, m_pPuvodniSignal);
    }
    COmezeniZapisu(const COmezeniZapisu&) = delete;
    COmezeniZapisu& operator=(const COmezeniZapisu&) = delete;

private:
    rlimit m_puvodni{};
    void (*m_pPuvodniSignal)(int) = nullptr;
};
