#pragma once

#include "soak/Denik.h"
#include "soak/ModelKnihovny.h"
#include "soak/VolbyBehu.h"

#include <QString>
#include <memory>
#include <optional>

class CNahoda;
class CProvadec;
class CSouhrn;

// The steps of a run in this process, on the library of the current folder: each generated
// from the model, performed, and checked against the model (messages, every row, every
// counter, the settings; the backup file after each backup and restore and every hundredth
// step, with the invariants and the integrity check).
class CBehVydrze {
public:
    // pProvadec performs the operations: through the core, later through the screens.
    CBehVydrze(const SVolbyBehu& volby, std::unique_ptr<CProvadec> pProvadec, QString strBok,
               CSouhrn& souhrn);
    ~CBehVydrze();

    // Runs steps nOd to the last on the model's state, journalling them when pDenik is given
    // (and announcing each begin and end on stdout for a parent that watches). False after a
    // failure, already reported.
    bool Bez(CModelKnihovny& model, qint64 nOd, CDenik* pDenik);

private:
    enum class ESelhani { Zadne, Limit, Disk };
    struct SKrok {
        qint64 nKrok;
        const SOperace& operace;
        QString strOperace;
        bool bZaloha; // the backup file is checked too
    };

    bool Krok(CModelKnihovny& model, qint64 nKrok, CDenik* pDenik);
    // The step's operation and its checks; the writes it did (-1: all), empty after a failure
    // (reported).
    std::optional<int> Proved(CModelKnihovny& model, const SKrok& krok, CDenik* pDenik);
    std::optional<int> ProvedPriSelhani(CModelKnihovny& model, const SKrok& krok, ESelhani selhani,
                                        CNahoda& nahoda, CDenik* pDenik);
    void Stopa(const SKrok& krok, const SVysledekOperace& skutecnost) const;
    void Podvrhni();

    SVolbyBehu m_volby;
    QString m_strBok; // the folder beside the working one, for files of the checks
    CSouhrn& m_souhrn;
    std::unique_ptr<CProvadec> m_pProvadec;
};
