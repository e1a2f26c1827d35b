#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

// While it lives, what the process writes to stderr goes into a file of its own; Text() reads
// it back. The start-up's reasons for a terminal are checked this way in the process itself.
class CZachyceniChyb {
public:
    CZachyceniChyb() {
        m_soubor.open();
        std::fflush(stderr);
        m_nPuvodni = ::dup(STDERR_FILENO);
        ::dup2(m_soubor.handle(), STDERR_FILENO);
    }
    ~CZachyceniChyb() {
        std::fflush(stderr);
        ::dup2(m_nPuvodni, STDERR_FILENO);
        ::close(m_nPuvodni);
    }
    CZachyceniChyb(const CZachyceniChyb&) = delete;
    CZachyceniChyb& operator=(const CZachyceniChyb&) = delete;

    QString Text() const {
        std::fflush(stderr);
        QFile soubor(m_soubor.fileName());
        return soubor.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(soubor.readAll())
                                                : QString();
    }

private:
    QTemporaryFile m_soubor;
    int m_nPuvodni = -1;
};
