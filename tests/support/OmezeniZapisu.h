#pragma once

#include <sys/resource.h>

// Makes every write past the first bytes of a file fail (as a full disk would), also for
// root, who passes over read-only folders. The limit is set on the running test by the
// system's own prlimit, as an operator would set it on the program, and the process meets it
// with nothing but the program's own handling of the signal. Lifted when the object goes.
class COmezeniZapisu {
public:
    explicit COmezeniZapisu(rlim_t nBajtu);
    ~COmezeniZapisu();
    COmezeniZapisu(const COmezeniZapisu&) = delete;
    COmezeniZapisu& operator=(const COmezeniZapisu&) = delete;

private:
    rlimit m_puvodni{};
};
