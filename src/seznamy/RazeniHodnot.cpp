#include "seznamy/RazeniHodnot.h"

#include "common/CeskeRazeni.h"
#include "common/Datum.h"
#include "common/Formaty.h"

#include <QCollatorSortKey>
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

std::vector<int> PoradiTextu(const std::vector<QString>& texty) {
    std::vector<QCollatorSortKey> klice;
    klice.reserve(texty.size());
    for (const QString& strText : texty) {
        klice.push_back(KlicRazeni(strText));
    }
    std::vector<int> pozice = Pozice(texty.size());
    std::stable_sort(pozice.begin(), pozice.end(),
                     [&klice](int a, int b) { return klice[a].compare(klice[b]) < 0; });
    return pozice;
}

std::vector<int> PoradiCisel(const std::vector<double>& cisla) {
    std::vector<int> pozice = Pozice(cisla.size());
    std::stable_sort(pozice.begin(), pozice.end(),
                     [&cisla](int a, int b) { return cisla[a] < cisla[b]; });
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
