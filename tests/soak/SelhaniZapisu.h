#pragma once

#include <QString>
#include <sys/resource.h>

// Writes that fail on purpose while one operation runs.

// A file-size limit on this process: every write past the limit's offset fails (EFBIG), in
// any file. The process must ignore SIGXFSZ, as the program does. Lifted when the object goes.
class COmezeniVelikosti {
public:
    explicit COmezeniVelikosti(rlim_t nBajtu);
    ~COmezeniVelikosti();
    COmezeniVelikosti(const COmezeniVelikosti&) = delete;
    COmezeniVelikosti& operator=(const COmezeniVelikosti&) = delete;

private:
    rlimit m_puvodni{};
};

// A full disk: the folder's own file system (PripojVlastniDisk) shrunk to what its files take
// and nVolno bytes more. Its size comes back when the object goes.
class CPlnyDisk {
public:
    CPlnyDisk(QString strSlozka, qint64 nVolno);
    ~CPlnyDisk();
    CPlnyDisk(const CPlnyDisk&) = delete;
    CPlnyDisk& operator=(const CPlnyDisk&) = delete;

    // The size back, also after a kill left the file system shrunk.
    static void Uvolni(const QString& strSlozka);

private:
    QString m_strSlozka;
};

// Puts a file system of its own (tmpfs) on the folder, in a mount namespace of this process
// and its children, so it goes when they end. False, with the reason, when the
// system does not allow it (not root).
bool PripojVlastniDisk(const QString& strSlozka, QString& strDuvod);
