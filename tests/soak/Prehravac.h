#pragma once

#include "soak/Denik.h"
#include "soak/ModelKnihovny.h"

#include <QList>
#include <optional>

class CSouhrn;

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
