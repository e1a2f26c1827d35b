#pragma once

#include "soak/Operace.h"

#include <QString>
#include <array>
#include <map>
#include <optional>

// The counts a run reports at its end: operations by kind, the messages shown by number,
// the steps run under failing writes, the kills survived.
class CSouhrn {
public:
    void Operace(EDruhOperace druh, const QList<int>& zpravy);
    // A step run under a file-size limit (bPlnyDisk false) or on a full disk; bSelhala: its
    // store failed with its message.
    void SelhaniZapisu(bool bPlnyDisk, bool bSelhala);
    // A kill survived, inside an operation of the kind or between two; nCasti: the writes of
    // the interrupted operation the files showed done (-1 all, 0 none).
    void Zabiti(std::optional<EDruhOperace> druh, int nCasti);
    int PocetZabiti() const { return m_nZabiti; }
    // What the library holds at the end of the run.
    void Obsah(const SDataKnihovny& data);

    // The summary, several lines: of nKroku steps asked for, those counted here.
    QString Text(quint64 nSeed, qint64 nKroku, double dSekund) const;

private:
    std::array<qint64, nDruhuOperaci> m_operace{};
    std::map<int, qint64> m_zpravy;
    qint64 m_nLimit = 0;
    qint64 m_nDisk = 0;
    qint64 m_nSelhalo = 0;
    int m_nZabiti = 0;
    std::array<int, nDruhuOperaci> m_zabiti{};
    int m_nZabitiMezi = 0;
    int m_nZabitiPred = 0; // the files as before the operation
    int m_nZabitiPo = 0;   // as after it
    int m_nZabitiCast = 0; // a discard with some of its books done
    QString m_strObsah;
};
