#pragma once

#include "reports/TiskovyDokument.h"

#include <memory>

// A desk page whose print of the protocol it offers is replaced by a note of what it asked to
// print: how many times, and the number of the last protocol of the kind TProtokol (-1 for a
// document of another kind, nZadnyProtokol before the first).
template <class TStranka, class TProtokol>
class CZaznamTisku : public TStranka {
public:
    static constexpr qint32 nZadnyProtokol = -99;

    using TStranka::TStranka;

    int m_nTisku = 0;
    qint32 m_nProtokol = nZadnyProtokol;

protected:
    void TiskniProtokol(std::shared_ptr<CTiskovyDokument> pProtokol) override {
        ++m_nTisku;
        const auto* pTisk = dynamic_cast<const TProtokol*>(pProtokol.get());
        m_nProtokol = pTisk != nullptr ? pTisk->Cislo() : -1;
    }
};
