/*
 * The rows sit in a hash map, which has no order of its own, so each one carries a running number
 * from the moment its key was first inserted. Vyber sorts by that number to give the keys in the
 * order of adding; Serad, Obsahujici and Nacti then take keys and look their rows up through
 * Drzeny. A key whose row has been removed meanwhile does no harm there: it is sorted as an empty
 * value, is never found by a search and loads as a blank row.
 */
#include "seznamy/ZdrojVPameti.h"

#include "seznamy/RazeniHodnot.h"

#include <algorithm>
#include <utility>

void CZdrojVPameti::Nastav(qint64 nKlic, SRadekSeznamu radek) {
    const auto it = m_radky.find(nKlic);
    if (it != m_radky.end()) {
        it->second.radek = std::move(radek);
        // Returning here leaves nPoradi and both counters as they were, so a replaced row does not
        // move to the end.
        return;
    }
    m_radky.emplace(nKlic, SDrzenyRadek{std::move(radek), m_nPridano++});
    // Keeps the next key above every key inserted. On a new source Nastav(10, ...) makes it 11,
    // Pridej then returns 11 and leaves 12, and a later Nastav(3, ...) still leaves 12.
    m_nDalsiKlic = std::max(m_nDalsiKlic, nKlic + 1);
}

qint64 CZdrojVPameti::Pridej(SRadekSeznamu radek) {
    const qint64 nKlic = m_nDalsiKlic;
    Nastav(nKlic, std::move(radek));
    return nKlic;
}

void CZdrojVPameti::Odeber(qint64 nKlic) {
    m_radky.erase(nKlic);
}

void CZdrojVPameti::Vyprazdni() {
    // Swapping with an empty map gives back the bucket array too, which clear() may keep. The
    // counters run on, so Pridej does not give out an old key again.
    std::unordered_map<qint64, SDrzenyRadek>().swap(m_radky);
}

bool CZdrojVPameti::Obsahuje(qint64 nKlic) const {
    return m_radky.find(nKlic) != m_radky.end();
}

SRadekSeznamu* CZdrojVPameti::Radek(qint64 nKlic) {
    const auto it = m_radky.find(nKlic);
    // The pointer survives later insertions, even a rehash, but not the removal of its row.
    return it == m_radky.end() ? nullptr : &it->second.radek;
}

std::vector<qint64> CZdrojVPameti::Vyber(const SPozadavekSeznamu&) {
    std::vector<std::pair<quint64, qint64>> podlePoradi;
    podlePoradi.reserve(m_radky.size());
    for (const auto& [nKlic, drzeny] : m_radky) {
        podlePoradi.emplace_back(drzeny.nPoradi, nKlic);
    }
    // Pairs compare by the running number first; it is unique, so the key never decides.
    std::sort(podlePoradi.begin(), podlePoradi.end());
    std::vector<qint64> klice;
    klice.reserve(podlePoradi.size());
    for (const auto& [nPoradi, nKlic] : podlePoradi) {
        klice.push_back(nKlic);
    }
    return klice;
}

const SRadekSeznamu* CZdrojVPameti::Drzeny(qint64 nKlic) const {
    const auto it = m_radky.find(nKlic);
    return it == m_radky.end() ? nullptr : &it->second.radek;
}

void CZdrojVPameti::Nacti(const SObsahSeznamu& obsah, std::span<const qint64> klice,
                          std::vector<SRadekSeznamu>& radky) {
    radky.clear();
    radky.reserve(klice.size());
    for (const qint64 nKlic : klice) {
        const SRadekSeznamu* pRadek = Drzeny(nKlic);
        // A missing row still gets an entry, one empty string per column, because radky must match
        // klice position by position.
        radky.push_back(
            pRadek != nullptr ? *pRadek : SRadekSeznamu{QStringList(obsah.sloupce.size()), {}, {}});
    }
}

std::vector<int> CZdrojVPameti::Serad(const SObsahSeznamu& obsah, const std::vector<qint64>& klice,
                                      int nSloupec) {
    // The kind of the column decides whether its values or its displayed texts are compared.
    // Either way one entry is pushed per key, so that entry i belongs to klice[i].
    if (RadiHodnotou(obsah.sloupce.at(nSloupec).eDruh)) {
        std::vector<double> cisla;
        cisla.reserve(klice.size());
        for (const qint64 nKlic : klice) {
            const SRadekSeznamu* pRadek = Drzeny(nKlic);
            cisla.push_back(
                CisloHodnoty(pRadek != nullptr ? pRadek->hodnoty.value(nSloupec) : QVariant()));
        }
        return PoradiCisel(cisla);
    }
    std::vector<QString> texty;
    texty.reserve(klice.size());
    for (const qint64 nKlic : klice) {
        const SRadekSeznamu* pRadek = Drzeny(nKlic);
        texty.push_back(pRadek != nullptr ? pRadek->texty.value(nSloupec) : QString());
    }
    return PoradiTextu(texty);
}

std::vector<qint64> CZdrojVPameti::Obsahujici(const SObsahSeznamu&,
                                              const std::vector<qint64>& klice,
                                              const QList<int>& sloupce, const QString& strText) {
    std::vector<qint64> vysledek;
    for (const qint64 nKlic : klice) {
        const SRadekSeznamu* pRadek = Drzeny(nKlic);
        // With no columns given any_of is false and nothing is found.
        if (pRadek != nullptr && std::any_of(sloupce.cbegin(), sloupce.cend(), [&](int nSloupec) {
                return pRadek->texty.value(nSloupec).contains(strText, Qt::CaseInsensitive);
            })) {
            vysledek.push_back(nKlic);
        }
    }
    return vysledek;
}
