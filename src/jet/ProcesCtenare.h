#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <sys/types.h>

// How far a reader process may go before it counts as failed.
struct SMezeCtenare {
    // Its address space (setrlimit RLIMIT_AS): a reader that keeps allocating fails there.
    qint64 nPamet = 0;
    // How long the program waits for it, summed over every wait; the program's own work
    // between two answers does not count.
    qint64 nCasMs = 0;
    // Of its error output, only this much is kept (for the description of a failure); the rest
    // is read and dropped, so a reader that keeps writing there neither fills the program's
    // memory nor blocks on a full pipe.
    qsizetype nChybovyVystup = 0;
};

// A child process that reads for the program and answers in frames (jet/ProtokolCtenare.h):
// its standard input takes requests, its standard output gives frames. No core dump, no file
// descriptor of the program and no signal the program ignores goes over to it.
class CProcesCtenare {
public:
    // Throws CChybaCtenare when the program cannot be started.
    CProcesCtenare(const QString& strProgram, const QStringList& argumenty,
                   const SMezeCtenare& meze);
    // Ends the reader: its input closed, then killed if it does not end at once.
    ~CProcesCtenare();
    CProcesCtenare(const CProcesCtenare&) = delete;
    CProcesCtenare& operator=(const CProcesCtenare&) = delete;

    // Both throw CChybaJet with Popis() when the reader has ended, was killed by a signal,
    // broke the frame format, or ran out of its time; the reader is gone afterwards.
    void Posli(const QByteArray& ramec);
    // The next frame without its length.
    QByteArray Prijmi();

    // Ends the reader now (a reading given up halfway leaves it in the middle of an answer).
    void Ukonci();

    // What went wrong, in words, with the start of the reader's error output.
    QString Popis() const { return m_strPopis; }

private:
    [[noreturn]] void Selhani(const QString& strCo);
    // Waits until fd is ready for nUdalosti, reading the error output meanwhile. False when
    // the time ran out.
    bool Cekej(int fd, short nUdalosti);
    void CtiChyby();
    // After the output has ended: how the reader ended, waiting a moment for it.
    QString Konec();
    void Zabij();

    SMezeCtenare m_meze;
    pid_t m_nPid = -1;
    int m_nVstup = -1;
    int m_nVystup = -1;
    int m_nChyby = -1;
    QByteArray m_prijato;
    QByteArray m_chyby;
    qint64 m_nCekanoMs = 0;
    QString m_strPopis;
};
