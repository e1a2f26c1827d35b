#pragma once

#include <QString>

// A file of the backup, opened without any buffer of its own: what Zapis returns has reached
// the system, so the copy needs no flush after each block, and Synchronizuj puts it on the
// disk. Closed by the destructor when the owner has not closed it.
class CSoubor {
public:
    CSoubor() = default;
    ~CSoubor();
    CSoubor(const CSoubor&) = delete;
    CSoubor& operator=(const CSoubor&) = delete;

    // A regular file only: a folder opens for reading too, and would read as an error.
    bool OtevriKeCteni(const QString& strCesta);
    // Creates the file or truncates an existing one, for writing.
    bool Vytvor(const QString& strCesta);
    // A new file of a free name beginning with strZaklad (the rest is random), for writing.
    bool VytvorDocasny(const QString& strZaklad);

    bool JeOtevren() const { return m_nDeskriptor >= 0; }
    QString Cesta() const { return m_strCesta; }

    // Up to nDelka bytes (fewer only at the end of the file); -1 on an error.
    qint64 Cti(char* pData, qint64 nDelka);
    // All of it, or false.
    bool Zapis(const char* pData, qint64 nDelka);
    bool Synchronizuj();
    // Cuts the file to nDelka bytes and writes on from there.
    bool Zkrat(qint64 nDelka);
    qint64 Pozice() const;
    qint64 Delka() const;
    // False when the system reports an error of the writes that it had kept back.
    bool Zavri();

private:
    int m_nDeskriptor = -1;
    QString m_strCesta;
};

// Puts the names of a folder's files on the disk: after a rename or a link only this makes
// the new name survive a power cut.
bool SynchronizujSlozku(const QString& strSlozka);
// Both names lead to the same file (also through a link); false when either does not exist.
bool TentyzSoubor(const QString& strPrvni, const QString& strDruhy);
