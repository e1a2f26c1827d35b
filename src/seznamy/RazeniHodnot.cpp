#include "seznamy/RazeniHodnot.h"

#include "common/CeskeRazeni.h"
#include "common/Datum.h"
#include "common/Formaty.h"

#include <QCollatorSortKey>
#include <QHash>
#include <algorithm>
#include <limits>
#include <numeric>

namespace {

std::vector<int> Pozice(std::size_t nPocet) {
    std::vector<int> pozice(nPocet);
    std::iota(pozice.begin(), pozice.end(), 0);
    return pozice;
}

} // namespace

// Lists repeat their texts (titles, authors, a dozen category names), so each distinct text
// gets its key and its rank once, and the rows are counted into their ranks in order, which
// keeps rows of one rank in the order they had.
std::vector<int> PoradiTextu(const std::vector<QString>& texty) {
    QHash<QString, int> indexTextu;
    std::vector<int> indexRadku;
    indexRadku.reserve(texty.size());
    std::vector<QCollatorSortKey> klice;
    for (const QString& strText : texty) {
        const auto it = indexTextu.constFind(strText);
        if (it != indexTextu.constEnd()) {
            indexRadku.push_back(*it);
            continue;
        }
        const int nIndex = static_cast<int>(klice.size());
        indexTextu.insert(strText, nIndex);
        indexRadku.push_back(nIndex);
        klice.push_back(KlicRazeni(strText));
    }
    std::vector<int> poradiTextu = Pozice(klice.size());
    std::sort(poradiTextu.begin(), poradiTextu.end(),
              [&klice](int a, int b) { return klice[a].compare(klice[b]) < 0; });
    // Texts the order holds equal share a rank.
    std::vector<int> rad(klice.size());
    for (std::size_t i = 0; i < poradiTextu.size(); ++i) {
        const bool bStejny = i > 0 && klice[poradiTextu[i]].compare(klice[poradiTextu[i - 1]]) == 0;
        rad[poradiTextu[i]] = bStejny ? rad[poradiTextu[i - 1]] : static_cast<int>(i);
    }
    std::vector<int> zacatky(klice.size() + 1, 0);
    for (const int nIndex : indexRadku) {
        ++zacatky[rad[nIndex] + 1];
    }
    std::partial_sum(zacatky.begin(), zacatky.end(), zacatky.begin());
    std::vector<int> pozice(texty.size());
    for (std::size_t i = 0; i < indexRadku.size(); ++i) {
        pozice[zacatky[rad[indexRadku[i]]]++] = static_cast<int>(i);
    }
    return pozice;
}

// Pairs of value and position side by side sort faster than positions that look their values
// up; the position breaks ties, which keeps the sort stable.
std::vector<int> PoradiCisel(const std::vector<double>& cisla) {
    std::vector<std::pair<double, int>> dvojice;
    dvojice.reserve(cisla.size());
    for (std::size_t i = 0; i < cisla.size(); ++i) {
        dvojice.emplace_back(cisla[i], static_cast<int>(i));
    }
    std::sort(dvojice.begin(), dvojice.end());
    std::vector<int> pozice;
    pozice.reserve(cisla.size());
    for (const auto& [dCislo, nPozice] : dvojice) {
        pozice.push_back(nPozice);
    }
    return pozice;
}

double CisloHodnoty(const QVariant& hodnota) {
    if (!hodnota.isValid() || hodnota.isNull()) {
        return -std::numeric_limits<double>::infinity();
    }
    return hodnota.toDouble();
}

QString TextHodnoty(const QVariant& hodnota, EDruhSloupce eDruh) {
    if (!hodnota.isValid() || hodnota.isNull()) {
        return {};
    }
    switch (eDruh) {
    case EDruhSloupce::Datum: {
        const qint32 nDatum = hodnota.toInt();
        return nDatum == nZadneDatum ? QString() : CisloNaText(nDatum);
    }
    case EDruhSloupce::Cislo:
        return CeleCislo(hodnota.toLongLong());
    case EDruhSloupce::Cena:
        // Prices are single-precision values: the text is that of the float the row holds.
        return Cena(static_cast<float>(hodnota.toDouble()));
    case EDruhSloupce::Text:
    case EDruhSloupce::Kod:
        break;
    }
    return hodnota.toString();
}
