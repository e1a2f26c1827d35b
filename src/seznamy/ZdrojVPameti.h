#pragma once

#include "seznamy/ZdrojRadku.h"

#include <unordered_map>

// Rows the owner holds in memory, each under its key: the books a desk page prepares, the
// rows of a protocol choice, the keywords of a form, the books of two categories in the moving
// dialog (whose two lists share one source and move keys between them). Selected by any
// request, the source gives every row it holds in the order they were added.
class CZdrojVPameti : public CZdrojRadku {
public:
    // Adds the row under the key, or replaces the row of the key, which keeps its place in the
    // order of adding.
    void Nastav(qint64 nKlic, SRadekSeznamu radek);
    // Adds the row under a key of its own, one more than any key so far; returns the key.
    qint64 Pridej(SRadekSeznamu radek);
    void Odeber(qint64 nKlic);
    // Frees every row.
    void Vyprazdni();
    bool Obsahuje(qint64 nKlic) const;
    // The row of the key to change in place (the list's owner then tells the list); nullptr
    // when there is none.
    SRadekSeznamu* Radek(qint64 nKlic);

    std::vector<qint64> Vyber(const SPozadavekSeznamu& pozadavek) override;
    const SRadekSeznamu* Drzeny(qint64 nKlic) const override;
    void Nacti(const SObsahSeznamu& obsah, std::span<const qint64> klice,
               std::vector<SRadekSeznamu>& radky) override;
    std::vector<int> Serad(const SObsahSeznamu& obsah, const std::vector<qint64>& klice,
                           int nSloupec) override;
    std::vector<qint64> Obsahujici(const SObsahSeznamu& obsah, const std::vector<qint64>& klice,
                                   const QList<int>& sloupce, const QString& strText) override;

private:
    struct SDrzenyRadek {
        SRadekSeznamu radek;
        quint64 nPoradi;
    };

    std::unordered_map<qint64, SDrzenyRadek> m_radky;
    quint64 m_nPridano = 0;
    qint64 m_nDalsiKlic = 0;
};
