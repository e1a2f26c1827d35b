#include "desk/ModelDotazu.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/DotazNaRadky.h"
#include "data/UvolneniPameti.h"
#include "data/ZasobnikPrikazu.h"
#include "desk/RazeniSeznamu.h"

#include <QCollator>
#include <QHash>
#include <algorithm>

namespace {

// A screen of a list is some twenty rows; a page holds a few screens, and the pages kept
// cover scrolling back and forth without holding more than a thousand rows' texts.
constexpr int nRadkuStranky = 64;
constexpr std::size_t nStranek = 12;
// Below this many rows a sort reads its column by pages; above it, in one pass over the table.
constexpr std::size_t nRadkuProPruchod = 4096;

} // namespace

CModelDotazu::CModelDotazu(QObject* pParent)
    : QAbstractTableModel(pParent) {}

CModelDotazu::~CModelDotazu() = default;

void CModelDotazu::NastavSloupce(const QString& strTabulka, const QList<SSloupec>& sloupce,
                                 const QString& strData) {
    beginResetModel();
    m_strTabulka = strTabulka;
    m_sloupce = sloupce;
    m_strData = strData;
    m_radky.clear();
    m_stranky.clear();
    endResetModel();
}

void CModelDotazu::Napln(CDatabaze* pDB, const QString& strSQL, const QVariantList& parametry,
                         bool bObracene) {
    beginResetModel();
    m_stranky.clear();
    std::vector<qint64>().swap(m_radky);
    m_pDB = pDB;
    try {
        if (pDB == nullptr || !pDB->IsOpen()) {
            throw CDatabazovaChyba(QStringLiteral("Databáze není otevřena."));
        }
        CPrikaz dotaz = pDB->Prikazy().Vezmi(DotazNaRadky(strSQL, m_strTabulka));
        dotaz.Svaz(parametry);
        while (dotaz.Krok()) {
            m_radky.push_back(dotaz.Cislo(0));
        }
    } catch (...) {
        std::vector<qint64>().swap(m_radky);
        endResetModel();
        throw;
    }
    if (bObracene) {
        std::reverse(m_radky.begin(), m_radky.end());
    }
    m_radky.shrink_to_fit();
    endResetModel();
    UvolniPamet(pDB->Handle());
}

void CModelDotazu::Vyprazdni() {
    beginResetModel();
    std::vector<qint64>().swap(m_radky);
    std::vector<SStranka>().swap(m_stranky);
    endResetModel();
    UvolniPamet(m_pDB != nullptr && m_pDB->IsOpen() ? m_pDB->Handle() : nullptr);
}

QString CModelDotazu::DotazStranky() const {
    QStringList vyrazy = {QStringLiteral("rowid")};
    for (const SSloupec& sloupec : m_sloupce) {
        vyrazy.append(sloupec.strVyraz);
    }
    vyrazy.append(m_strData.isEmpty() ? QStringLiteral("NULL") : m_strData);
    const QStringList otazniky(nRadkuStranky, QStringLiteral("?"));
    return QStringLiteral("SELECT %1 FROM %2 WHERE rowid IN (%3)")
        .arg(vyrazy.join(", "), m_strTabulka, otazniky.join(", "));
}

void CModelDotazu::Nacti(SStranka& stranka, int nCislo) const {
    const int nPrvni = nCislo * nRadkuStranky;
    const int nPocet = std::min(nRadkuStranky, static_cast<int>(m_radky.size()) - nPrvni);
    stranka.nCislo = nCislo;
    stranka.radky.assign(nPocet, SRadek{QStringList(m_sloupce.size()), {}});
    QHash<qint64, int> poloha;
    poloha.reserve(nPocet);
    QVariantList hodnoty;
    hodnoty.reserve(nRadkuStranky);
    for (int i = 0; i < nRadkuStranky; ++i) {
        if (i < nPocet) {
            poloha.insert(m_radky[nPrvni + i], i);
            hodnoty.append(m_radky[nPrvni + i]);
        } else {
            hodnoty.append(QVariant());
        }
    }
    try {
        CPrikaz dotaz = m_pDB->Prikazy().Vezmi(DotazStranky());
        dotaz.Svaz(hodnoty);
        const int nSloupcu = static_cast<int>(m_sloupce.size());
        while (dotaz.Krok()) {
            const auto it = poloha.constFind(dotaz.Cislo(0));
            if (it == poloha.constEnd()) {
                continue;
            }
            SRadek& radek = stranka.radky[*it];
            for (int nSloupec = 0; nSloupec < nSloupcu; ++nSloupec) {
                radek.texty[nSloupec] = dotaz.Text(nSloupec + 1);
            }
            radek.data = dotaz.Hodnota(nSloupcu + 1);
        }
    } catch (const CDatabazovaChyba&) {
        // A failure while scrolling has no message of its own: the rows show empty, and the
        // operation that uses the list meets the failure itself.
    }
}

const CModelDotazu::SRadek* CModelDotazu::Radek(int nRadek) const {
    if (nRadek < 0 || nRadek >= rowCount() || m_pDB == nullptr || !m_pDB->IsOpen()) {
        return nullptr;
    }
    const int nCislo = nRadek / nRadkuStranky;
    SStranka* pStranka = nullptr;
    for (SStranka& stranka : m_stranky) {
        if (stranka.nCislo == nCislo) {
            pStranka = &stranka;
            break;
        }
    }
    if (pStranka == nullptr) {
        if (m_stranky.size() < nStranek) {
            pStranka = &m_stranky.emplace_back();
        } else {
            pStranka = &*std::min_element(
                m_stranky.begin(), m_stranky.end(),
                [](const SStranka& a, const SStranka& b) { return a.nPouzito < b.nPouzito; });
        }
        Nacti(*pStranka, nCislo);
    }
    pStranka->nPouzito = ++m_nPouziti;
    return &pStranka->radky[nRadek % nRadkuStranky];
}

QString CModelDotazu::Text(int nRadek, int nSloupec) const {
    const SRadek* pRadek = Radek(nRadek);
    return pRadek != nullptr && nSloupec >= 0 && nSloupec < pRadek->texty.size()
               ? pRadek->texty.at(nSloupec)
               : QString();
}

QVariant CModelDotazu::Data(int nRadek) const {
    const SRadek* pRadek = Radek(nRadek);
    return pRadek != nullptr ? pRadek->data : QVariant();
}

int CModelDotazu::rowCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : static_cast<int>(m_radky.size());
}

int CModelDotazu::columnCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : static_cast<int>(m_sloupce.size());
}

QVariant CModelDotazu::data(const QModelIndex& index, int nRole) const {
    if (nRole != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    return Text(index.row(), index.column());
}

QVariant CModelDotazu::headerData(int nSekce, Qt::Orientation orientace, int nRole) const {
    if (orientace == Qt::Horizontal && nRole == Qt::DisplayRole && nSekce >= 0 &&
        nSekce < m_sloupce.size()) {
        return m_sloupce.at(nSekce).strNadpis;
    }
    return QAbstractTableModel::headerData(nSekce, orientace, nRole);
}

namespace {

// Hands fnRadek(position in the list, statement) the column's value of every row of the list,
// reading the table once in the order of its identifiers, or by pages for a short list.
template <typename TFn>
void CtiSloupec(CDatabaze& db, const QString& strTabulka, const QString& strVyraz,
                const std::vector<qint64>& radky, TFn fnRadek) {
    std::vector<std::pair<qint64, int>> podleId;
    podleId.reserve(radky.size());
    for (std::size_t i = 0; i < radky.size(); ++i) {
        podleId.emplace_back(radky[i], static_cast<int>(i));
    }
    std::sort(podleId.begin(), podleId.end());
    if (radky.size() >= nRadkuProPruchod) {
        CPrikaz dotaz = db.Prikazy().Vezmi(
            QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(strVyraz, strTabulka));
        dotaz.Svaz(QVariantList());
        auto it = podleId.cbegin();
        while (it != podleId.cend() && dotaz.Krok()) {
            const qint64 nRadek = dotaz.Cislo(0);
            while (it != podleId.cend() && it->first < nRadek) {
                ++it;
            }
            for (; it != podleId.cend() && it->first == nRadek; ++it) {
                fnRadek(it->second, dotaz);
            }
        }
        dotaz.Reset();
        return;
    }
    const QStringList otazniky(nRadkuStranky, QStringLiteral("?"));
    CPrikaz dotaz = db.Prikazy().Vezmi(
        QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid IN (%3) ORDER BY rowid")
            .arg(strVyraz, strTabulka, otazniky.join(", ")));
    for (std::size_t nOd = 0; nOd < podleId.size(); nOd += nRadkuStranky) {
        QVariantList hodnoty;
        for (std::size_t i = nOd; i < nOd + nRadkuStranky; ++i) {
            hodnoty.append(i < podleId.size() ? QVariant(podleId[i].first) : QVariant());
        }
        dotaz.Svaz(hodnoty);
        auto it = podleId.cbegin() + static_cast<std::ptrdiff_t>(nOd);
        const auto konec =
            podleId.cbegin() +
            static_cast<std::ptrdiff_t>(std::min(podleId.size(), nOd + std::size_t(nRadkuStranky)));
        while (dotaz.Krok()) {
            const qint64 nRadek = dotaz.Cislo(0);
            while (it != konec && it->first < nRadek) {
                ++it;
            }
            for (; it != konec && it->first == nRadek; ++it) {
                fnRadek(it->second, dotaz);
            }
        }
    }
}

// The new order: the positions sorted by key, equal keys in their present order, and rows no
// longer in the table (no key) after all others, in their order.
template <typename TKlic>
std::vector<int> Poradi(std::vector<std::pair<TKlic, int>>& klice, std::size_t nRadku,
                        bool (*fnMensi)(const TKlic&, const TKlic&)) {
    std::sort(klice.begin(), klice.end(), [fnMensi](const auto& a, const auto& b) {
        if (fnMensi(a.first, b.first)) {
            return true;
        }
        if (fnMensi(b.first, a.first)) {
            return false;
        }
        return a.second < b.second;
    });
    std::vector<int> poradi;
    poradi.reserve(nRadku);
    std::vector<bool> zarazen(nRadku, false);
    for (const auto& [klic, nPozice] : klice) {
        if (!zarazen[nPozice]) {
            zarazen[nPozice] = true;
            poradi.push_back(nPozice);
        }
    }
    for (std::size_t i = 0; i < nRadku; ++i) {
        if (!zarazen[i]) {
            poradi.push_back(static_cast<int>(i));
        }
    }
    return poradi;
}

} // namespace

void CModelDotazu::sort(int nSloupec, Qt::SortOrder) {
    if (nSloupec < 0 || nSloupec >= m_sloupce.size() || m_radky.size() < 2 || m_pDB == nullptr ||
        !m_pDB->IsOpen()) {
        return;
    }
    const SSloupec& sloupec = m_sloupce.at(nSloupec);
    std::vector<int> poradi;
    try {
        if (sloupec.eRazeni == ERazeni::Cislo) {
            std::vector<std::pair<qint64, int>> klice;
            klice.reserve(m_radky.size());
            CtiSloupec(*m_pDB, m_strTabulka, sloupec.strVyraz, m_radky,
                       [&klice](int nPozice, const CPrikaz& dotaz) {
                           klice.emplace_back(dotaz.Cislo(1), nPozice);
                       });
            poradi = Poradi<qint64>(klice, m_radky.size(),
                                    [](const qint64& a, const qint64& b) { return a < b; });
        } else {
            const QCollator& razeni = RazeniSeznamu();
            std::vector<std::pair<QCollatorSortKey, int>> klice;
            klice.reserve(m_radky.size());
            CtiSloupec(*m_pDB, m_strTabulka, sloupec.strVyraz, m_radky,
                       [&klice, &razeni](int nPozice, const CPrikaz& dotaz) {
                           klice.emplace_back(razeni.sortKey(dotaz.Text(1)), nPozice);
                       });
            poradi = Poradi<QCollatorSortKey>(
                klice, m_radky.size(), [](const QCollatorSortKey& a, const QCollatorSortKey& b) {
                    return a.compare(b) < 0;
                });
        }
    } catch (const CDatabazovaChyba&) {
        UvolniPamet(m_pDB->Handle());
        return;
    }

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> novaPozice(m_radky.size());
    std::vector<qint64> radky(m_radky.size());
    for (std::size_t i = 0; i < poradi.size(); ++i) {
        radky[i] = m_radky[poradi[i]];
        novaPozice[poradi[i]] = static_cast<int>(i);
    }
    m_radky.swap(radky);
    std::vector<qint64>().swap(radky);
    m_stranky.clear();
    const QModelIndexList stare = persistentIndexList();
    QModelIndexList nove;
    nove.reserve(stare.size());
    for (const QModelIndex& index : stare) {
        nove.append(this->index(novaPozice[index.row()], index.column()));
    }
    changePersistentIndexList(stare, nove);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    UvolniPamet(m_pDB->Handle());
}
