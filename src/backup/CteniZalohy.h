#pragma once

#include "backup/HlavickaSvazku.h"
#include "backup/ZapisZalohy.h"

#include <QString>
#include <vector>

class CPrubehKopie;
class CSoubor;

// Reads a backup back into a database file: the first volume, then each later one the
// operator inserts. It shows its own messages (99, 101, 102) and the diskette prompts.
class CCteniZalohy {
public:
    explicit CCteniZalohy(CPrubehKopie* pPrubeh = nullptr, qint64 nBlok = nVelikostBloku);

    // Reads the backup whose first volume is strZdroj into vystup, which it always closes.
    // True when every volume was read and the output is synced and closed.
    bool Cti(const QString& strZdroj, CSoubor& vystup);

private:
    enum class EDalsiSvazek { Precten, Znovu };

    void CtiPrvniSvazek(const QString& strZdroj, CSoubor& vystup);
    // False: the operator gave the restore up.
    bool CtiDalsiSvazek(const QString& strJmeno, quint32 nIndex, CSoubor& vystup);
    EDalsiSvazek ZkusDalsiSvazek(const QString& strJmeno, quint32 nIndex, CSoubor& vystup);
    void Kopiruj(CSoubor& zdroj, CSoubor& vystup, qint64 nDat);
    static bool CtiHlavicku(CSoubor& zdroj, SHlavickaSvazku& hlavicka);
    static void CtiZnacku(CSoubor& zdroj);

    CPrubehKopie* m_pPrubeh;
    std::vector<char> m_buffer;
    SHlavickaSvazku m_prvni;
    qint64 m_nZbyva = 0;
};
