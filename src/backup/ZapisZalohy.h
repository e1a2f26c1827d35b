#pragma once

#include "backup/Soubor.h"

#include <QString>
#include <vector>

class CPrubehKopie;

// The copy block of the backup and the restore: one buffer of this size serves a whole copy.
// On a 200 MB library the 64,000 bytes of the diskette era reach about 0.8 of the speed of
// cp, 256 KiB about 0.93 and 1 MiB cp's own, also with the dialog's bar
// (bench/bench_zaloha.cpp). A diskette volume still holds exactly 1,408,000 bytes: the last
// block of a volume is cut to what the volume has left.
inline constexpr qint64 nVelikostBloku = 1024 * 1024;

// Writes a backup of the database file: one file on the disk, or a series of volumes on
// diskettes. It shows its own messages (2, 99, 100, 101) and the diskette prompts.
class CZapisZalohy {
public:
    explicit CZapisZalohy(CPrubehKopie* pPrubeh = nullptr, qint64 nBlok = nVelikostBloku);
    ~CZapisZalohy();
    CZapisZalohy(const CZapisZalohy&) = delete;
    CZapisZalohy& operator=(const CZapisZalohy&) = delete;

    // A file backup goes first into a new file beside the target and takes the target's name
    // only when it is whole and on the disk, so that a failed export keeps the previous
    // backup. False (message 99) when that file cannot be made.
    bool PripravSoubor(const QString& strCil);
    // A series: creates the first volume, strPrvni. False: message 99.
    bool PripravDiskety(const QString& strPrvni);

    // Copies the database file into the prepared target; true when the whole backup was
    // written, synced and closed. The target is closed in any case, and a file backup's new
    // file removed when it failed.
    bool Zapis(const QString& strDatabaze);

private:
    void ZapisSoubor(CSoubor& databaze, qint64 nDelka);
    void ZapisDiskety(CSoubor& databaze, qint64 nDelka);
    void ZapisHlavicku(quint32 nIndex);
    void ZapisZnacku();
    void Kopiruj(CSoubor& databaze, qint64 nDat);
    void UkonciCil();
    bool ZavriPoChybe();

    CPrubehKopie* m_pPrubeh;
    std::vector<char> m_buffer;
    CSoubor m_cil;
    QString m_strCil; // the file backup's final name; empty for a series
    QString m_strPrvni;
    quint32 m_nPocet = 1;
    quint32 m_nDelka = 0;
    quint32 m_nDatum = 0;
    quint32 m_nRazitko = 0;
    qint64 m_nHotovo = 0;
};
