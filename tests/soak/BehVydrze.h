#pragma once

#include "soak/CteniSveta.h"
#include "soak/Denik.h"
#include "soak/ModelKnihovny.h"

#include <QString>
#include <memory>
#include <optional>

class CProvadec;
class CSouhrn;

// What a run is asked to do.
struct SVolbyBehu {
    quint64 nSeed = 1;
    qint64 nKroku = 1000;
    bool bZabijeni = false;
    int nZabiti = -1; // -1: one for every 40 steps
    bool bSelhaniZapisu = false;
    // The full disk of the write failures needs the working folder on a file system of its
    // own; without one the run uses the file-size limit only.
    bool bPlnyDisk = false;
    // Self-test: after this step a row is changed behind the program's back (-1: never).
    qint64 nPodvrh = -1;
    // Each step's operation and messages on stderr.
    bool bStopa = false;
};

// The outcome of an operation that may have been cut short: the model after the operation
// with nCasti of its writes done (-1: all of them) that matches the files.
struct SShoda {
    int nCasti = -1;
    CModelKnihovny model;
};

// Which outcome the files show after the operation began on the state pred: the whole
// operation, none of its writes, or (for a discard) some of its books. With pSkutecnost the
// messages shown must be those of that outcome too. Empty when no outcome matches; strRozdil
// then tells how the files differ from the whole operation.
std::optional<SShoda> NajdiShodu(const CModelKnihovny& pred, const SOperace& operace,
                                 const SVysledekOperace* pSkutecnost, const SSvet& svet,
                                 QString& strRozdil);

// Replays a journal on the model: each step recorded as ended or killed is generated again
// from the model's state and applied with as many writes as recorded; a step killed before it
// wrote anything comes again. Replaying it again after more lines were added goes on where it
// stopped.
class CPrehravac {
public:
    explicit CPrehravac(quint64 nSeed)
        : m_nSeed(nSeed) {}

    // The counts of the replayed steps go to pSouhrn when given.
    void Pokracuj(const QList<SZaznamDeniku>& zaznamy, CSouhrn* pSouhrn);

    CModelKnihovny& Model() { return m_model; }
    qint64 DalsiKrok() const { return m_nDalsiKrok; }
    // The step begun and neither ended nor judged, if any.
    const std::optional<SZaznamDeniku>& Preruseny() const { return m_preruseny; }

private:
    quint64 m_nSeed;
    CModelKnihovny m_model;
    qint64 m_nDalsiKrok = 1;
    qsizetype m_nPrehrano = 0;
    std::optional<SZaznamDeniku> m_preruseny;
};

// The initial state: an empty database as `tesmar-db init` makes it and the settings the
// soak starts from, in the current folder.
void ZalozKnihovnu();

// The checks of the whole database: the program's invariants and the engine's integrity
// check; empty when both pass.
QStringList KontrolaDatabaze(CDatabaze& db);

// The report of a failure on stderr: seed, step, operation and the first difference.
void OhlasSelhani(quint64 nSeed, qint64 nKrok, const QString& strOperace, const QString& strCo);

// The steps of a run in this process, on the library of the current folder: each generated
// from the model, performed, and checked against the model (messages, every row, every
// counter, the settings; the backup file after each backup and restore and every hundredth
// step, with the invariants and the integrity check).
class CBehVydrze {
public:
    CBehVydrze(const SVolbyBehu& volby, QString strBok, CSouhrn& souhrn);
    ~CBehVydrze();

    // Runs steps nOd to the last on the model's state, journalling them when pDenik is given
    // (and announcing each begin and end on stdout for a parent that watches). False after a
    // failure, already reported.
    bool Bez(CModelKnihovny& model, qint64 nOd, CDenik* pDenik);

private:
    bool Krok(CModelKnihovny& model, qint64 nKrok, CDenik* pDenik);
    void Podvrhni();

    SVolbyBehu m_volby;
    QString m_strBok; // the folder beside the working one, for files of the checks
    CSouhrn& m_souhrn;
    std::unique_ptr<CProvadec> m_pProvadec;
};
