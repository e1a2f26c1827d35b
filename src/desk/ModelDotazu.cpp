/*
 * Table model over a query that keeps the identifiers of all its rows in memory and reads their
 * texts by pages when a view asks. Napln() stores the identifiers in m_vsechny and m_radky; Zuz()
 * derives m_radky from m_vsechny, and sort() reorders m_radky alone, so the order of the query
 * survives in m_vsechny. data() goes through Text() and Radek() to a page in m_stranky, which
 * Nacti() loads when absent. Pages are cut by position in m_radky, so whatever changes m_radky
 * must also clear m_stranky. NastavSloupce() comes before Napln(), which needs the table's name.
 */
#include "desk/ModelDotazu.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Dialekt.h"
#include "data/DotazNaRadky.h"
#include "data/VzorLike.h"
#include "desk/RazeniSeznamu.h"

#include <QCollator>
#include <QHash>
#include <algorithm>

namespace {

// A screen of a list is some twenty rows; a page holds a few screens, and the pages kept
// cover scrolling back and forth without holding more than a thousand rows' texts.
constexpr int nRadkuStranky = 64;
// 12 pages of 64 rows make at most 768 rows held at a time; beyond that Radek() reuses the page
// unused for longest.
constexpr std::size_t nStranek = 12;
// Below this many rows a sort reads its column by pages and sorts here; above it the engine
// sorts the table by the column.
constexpr std::size_t nRadkuProPruchod = 4096;

} // namespace

CModelDotazu::CModelDotazu(QObject* pParent)
    : QAbstractTableModel(pParent) {}

CModelDotazu::~CModelDotazu() = default;

void CModelDotazu::NastavSloupce(const QString& strTabulka, const QList<SSloupec>& sloupce,
                                 const QString& strData) {
    // The table name and the column expressions are put into SQL text as they stand, so each must
    // be valid SQL for the connected engine.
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
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<qint64>().swap(m_radky);
    std::vector<qint64>().swap(m_vsechny);
    // A new fill comes in the order of its query; without this, the next Zuz() would sort it again
    // by the old column.
    m_nRazeno = -1;
    m_pDB = pDB;
    try {
        if (pDB == nullptr || !pDB->IsOpen()) {
            throw CDatabazovaChyba(QStringLiteral("Databáze není otevřena."));
        }
        const std::unique_ptr<CPrikazStroje> pDotaz =
            pDB->Priprav(DotazNaRadky(strSQL, m_strTabulka, pDB->Dialekt().KlicRadku()));
        pDotaz->Svaz(parametry);
        while (pDotaz->Krok()) {
            m_radky.push_back(pDotaz->Cislo(0));
        }
    } catch (...) {
        // Whatever was thrown, a partly read list is dropped and the reset begun above is closed,
        // so attached views see an empty model before the exception goes on.
        std::vector<qint64>().swap(m_radky);
        endResetModel();
        throw;
    }
    if (bObracene) {
        std::reverse(m_radky.begin(), m_radky.end());
    }
    m_radky.shrink_to_fit();
    // Zuz() filters this copy, so deleting letters from the search text can bring rows back.
    m_vsechny = m_radky;
    endResetModel();
    pDB->UvolniPamet();
}

void CModelDotazu::Zuz(const QStringList& sloupce, const QString& strText) {
    std::vector<qint64> radky;
    if (strText.isEmpty() || sloupce.isEmpty()) {
        radky = m_vsechny;
    } else {
        if (m_pDB == nullptr || !m_pDB->IsOpen()) {
            throw CDatabazovaChyba(QStringLiteral("Databáze není otevřena."));
        }
        QStringList podminky;
        QVariantList hodnoty;
        const QString strVzor = VzorLike(QLatin1Char('*') + strText + QLatin1Char('*'));
        for (const QString& strSloupec : sloupce) {
            // One condition and one bound copy of the pattern per column: three columns give three
            // conditions joined by OR and three values.
            podminky.append(m_pDB->Dialekt().Obsahuje(strSloupec));
            hodnoty.append(strVzor);
        }
        // The engine finds the matching rows of the whole table at once; the rows filled are
        // then kept in their order by a look-up among them.
        std::vector<qint64> nalezene;
        {
            const std::unique_ptr<CPrikazStroje> pDotaz = m_pDB->Priprav(
                QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                    .arg(m_pDB->Dialekt().KlicRadku(), m_strTabulka, podminky.join(" OR ")));
            pDotaz->Svaz(hodnoty);
            while (pDotaz->Krok()) {
                nalezene.push_back(pDotaz->Cislo(0));
            }
        }
        std::sort(nalezene.begin(), nalezene.end());
        // Walking m_vsechny and not the found rows keeps the order of the query and drops matches
        // that were not part of the fill, such as rows its WHERE excluded.
        for (const qint64 nRadek : m_vsechny) {
            if (std::binary_search(nalezene.cbegin(), nalezene.cend(), nRadek)) {
                radky.push_back(nRadek);
            }
        }
    }
    // The reset starts after the query, so an exception from the query leaves the model and its
    // views untouched.
    beginResetModel();
    m_stranky.clear();
    m_radky.swap(radky);
    endResetModel();
    // The rows are back in the order of the query here, so a sort chosen earlier has to be applied
    // again.
    if (m_nRazeno >= 0) {
        const int nRazeno = m_nRazeno;
        sort(nRazeno);
    }
    if (m_pDB != nullptr) {
        m_pDB->UvolniPamet();
    }
}

void CModelDotazu::Vyprazdni() {
    beginResetModel();
    std::vector<qint64>().swap(m_radky);
    std::vector<qint64>().swap(m_vsechny);
    m_nRazeno = -1;
    std::vector<SStranka>().swap(m_stranky);
    endResetModel();
    if (m_pDB != nullptr) {
        m_pDB->UvolniPamet();
    }
}

QString CModelDotazu::DotazStranky() const {
    const QString strKlic = m_pDB->Dialekt().KlicRadku();
    // The columns of the result are the key at 0, the texts from 1 and the data value last: with
    // three columns the texts are 1 to 3 and the data is 4. Nacti() counts on these positions.
    QStringList vyrazy = {strKlic};
    for (const SSloupec& sloupec : m_sloupce) {
        vyrazy.append(sloupec.strVyraz);
    }
    vyrazy.append(m_strData.isEmpty() ? QStringLiteral("NULL") : m_strData);
    const QStringList otazniky(nRadkuStranky, QStringLiteral("?"));
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (%4)")
        .arg(vyrazy.join(", "), m_strTabulka, strKlic, otazniky.join(", "));
}

void CModelDotazu::Nacti(SStranka& stranka, int nCislo) const {
    // With 150 rows, page 2 starts at row 128 and holds min(64, 22) = 22 rows.
    const int nPrvni = nCislo * nRadkuStranky;
    const int nPocet = std::min(nRadkuStranky, static_cast<int>(m_radky.size()) - nPrvni);
    // The number is set and the rows are filled with empty texts before the read, so a page whose
    // query fails counts as loaded and is not asked for again until it leaves the cache.
    stranka.nCislo = nCislo;
    stranka.radky.assign(nPocet, SRadek{QStringList(m_sloupce.size()), {}});
    // IN returns rows in no promised order, so this map leads from an identifier back to its place
    // on the page.
    QHash<qint64, int> poloha;
    poloha.reserve(nPocet);
    QVariantList hodnoty;
    hodnoty.reserve(nRadkuStranky);
    for (int i = 0; i < nRadkuStranky; ++i) {
        if (i < nPocet) {
            poloha.insert(m_radky[nPrvni + i], i);
            hodnoty.append(m_radky[nPrvni + i]);
        } else {
            // Unused placeholders are bound to NULL, which matches no row in IN.
            hodnoty.append(QVariant());
        }
    }
    try {
        const std::unique_ptr<CPrikazStroje> pDotaz = m_pDB->Priprav(DotazStranky());
        CPrikazStroje& dotaz = *pDotaz;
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

// Gives the row from its page, loading the page first if needed: row 150 is item 22 of page 2. The
// pointer holds only until the next call or change of the rows, since the next call may reuse the
// page or move the elements of m_stranky.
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

// The positions of the list sorted by their identifiers, to find a row read from the table.
std::vector<std::pair<qint64, int>> PodleIdentifikatoru(const std::vector<qint64>& radky) {
    std::vector<std::pair<qint64, int>> podleId;
    podleId.reserve(radky.size());
    for (std::size_t i = 0; i < radky.size(); ++i) {
        podleId.emplace_back(radky[i], static_cast<int>(i));
    }
    // Pairs sort by identifier, then position: identifiers 7, 3, 7 give (3,1), (7,0), (7,2). A
    // lower_bound for (7,-1) then lands on (7,0), the first of the equal ones, and the callers
    // walk on from there.
    std::sort(podleId.begin(), podleId.end());
    return podleId;
}

// A short list: its values read by pages, then sorted here, equal ones in their order.
std::vector<int> SeradKratky(CDatabaze& db, const QString& strTabulka,
                             const CModelDotazu::SSloupec& sloupec,
                             const std::vector<qint64>& radky) {
    // The result lists old positions in their new order: the numbers 30, 10, 20 give 1, 2, 0.
    const std::vector<std::pair<qint64, int>> podleId = PodleIdentifikatoru(radky);
    // A row no longer in the table keeps an empty text and 0, and is sorted by that.
    std::vector<QString> texty(radky.size());
    std::vector<qint64> cisla(radky.size(), 0);
    const QStringList otazniky(nRadkuStranky, QStringLiteral("?"));
    const std::unique_ptr<CPrikazStroje> pDotaz = db.Priprav(
        QStringLiteral("SELECT %4, %1 FROM %2 WHERE %4 IN (%3)")
            .arg(sloupec.strVyraz, strTabulka, otazniky.join(", "), db.Dialekt().KlicRadku()));
    CPrikazStroje& dotaz = *pDotaz;
    for (std::size_t nOd = 0; nOd < podleId.size(); nOd += nRadkuStranky) {
        QVariantList hodnoty;
        for (std::size_t i = nOd; i < nOd + nRadkuStranky; ++i) {
            hodnoty.append(i < podleId.size() ? QVariant(podleId[i].first) : QVariant());
        }
        dotaz.Svaz(hodnoty);
        while (dotaz.Krok()) {
            const qint64 nRadek = dotaz.Cislo(0);
            auto it = std::lower_bound(podleId.cbegin(), podleId.cend(), std::pair{nRadek, -1});
            for (; it != podleId.cend() && it->first == nRadek; ++it) {
                texty[it->second] = dotaz.Text(1);
                cisla[it->second] = dotaz.Cislo(1);
            }
        }
    }
    std::vector<int> poradi(radky.size());
    for (std::size_t i = 0; i < poradi.size(); ++i) {
        poradi[i] = static_cast<int>(i);
    }
    if (sloupec.eRazeni == CModelDotazu::ERazeni::Cislo) {
        std::stable_sort(poradi.begin(), poradi.end(),
                         [&cisla](int a, int b) { return cisla[a] < cisla[b]; });
    } else {
        const QCollator& razeni = RazeniSeznamu();
        std::stable_sort(poradi.begin(), poradi.end(), [&texty, &razeni](int a, int b) {
            return razeni.compare(texty[a], texty[b]) < 0;
        });
    }
    return poradi;
}

// A long list: the engine orders the whole table by the column in the connection's collation,
// which ignores letter case, and uses an index where the column has one. Rows that collation
// holds equal come next to each other; only among them is letter case compared here. Since
// the order with letter case refines the order without it, the result is the same as sorting
// with letter case throughout, at the cost of the engine's own sort.
std::vector<int> SeradDlouhy(CDatabaze& db, const QString& strTabulka,
                             const CModelDotazu::SSloupec& sloupec,
                             const std::vector<qint64>& radky) {
    const std::vector<std::pair<qint64, int>> podleId = PodleIdentifikatoru(radky);
    const bool bCislo = sloupec.eRazeni == CModelDotazu::ERazeni::Cislo;
    const std::unique_ptr<CPrikazStroje> pDotaz =
        db.Priprav(QStringLiteral("SELECT %3, %1 FROM %2 ORDER BY %4")
                       .arg(sloupec.strVyraz, strTabulka, db.Dialekt().KlicRadku(),
                            bCislo ? sloupec.strVyraz : db.Dialekt().Cesky(sloupec.strVyraz)));
    CPrikazStroje& dotaz = *pDotaz;
    std::vector<int> poradi;
    poradi.reserve(radky.size());
    std::vector<bool> zarazen(radky.size(), false);
    // Finds the ends of runs, so it must hold equal what the connection's collation holds equal;
    // working on a copy leaves the case sensitivity of the collator used below alone.
    QCollator bezVelikosti = RazeniSeznamu();
    bezVelikosti.setCaseSensitivity(Qt::CaseInsensitive);
    const QCollator& razeni = RazeniSeznamu();
    // The rows of one run of equal values: their positions and texts.
    std::vector<std::pair<int, QString>> skupina;
    QString strPredchozi;
    qint64 nPredchozi = 0;
    // Puts the finished run into poradi. Within it, texts are ordered with letter case and ties by
    // old position, which makes the result as stable as in SeradKratky() although std::sort itself
    // is not stable.
    const auto Uzavri = [&] {
        if (skupina.size() > 1 && !bCislo) {
            std::sort(skupina.begin(), skupina.end(), [&razeni](const auto& a, const auto& b) {
                const int nPorovnani =
                    a.second == b.second ? 0 : razeni.compare(a.second, b.second);
                return nPorovnani != 0 ? nPorovnani < 0 : a.first < b.first;
            });
        } else if (skupina.size() > 1) {
            std::sort(skupina.begin(), skupina.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        for (const auto& [nPozice, strText] : skupina) {
            poradi.push_back(nPozice);
            zarazen[nPozice] = true;
        }
        skupina.clear();
    };
    while (dotaz.Krok()) {
        const qint64 nRadek = dotaz.Cislo(0);
        auto it = std::lower_bound(podleId.cbegin(), podleId.cend(), std::pair{nRadek, -1});
        if (it == podleId.cend() || it->first != nRadek) {
            continue;
        }
        QString strText = bCislo ? QString() : dotaz.Text(1);
        const qint64 nCislo = bCislo ? dotaz.Cislo(1) : 0;
        // Each row is compared with the one before: a, A, b make a run of a and A, which b closes.
        const bool bStejny =
            !skupina.empty() && (bCislo ? nCislo == nPredchozi
                                        : (strText == strPredchozi ||
                                           bezVelikosti.compare(strText, strPredchozi) == 0));
        if (!bStejny) {
            Uzavri();
        }
        for (; it != podleId.cend() && it->first == nRadek; ++it) {
            skupina.emplace_back(it->second, strText);
        }
        strPredchozi = std::move(strText);
        nPredchozi = nCislo;
    }
    // No further row closes the last run, so it is closed here.
    Uzavri();
    // Rows gone from the table meanwhile stay at the end, in their order.
    for (std::size_t i = 0; i < radky.size(); ++i) {
        // Every position must appear in poradi exactly once, because sort() uses it to fill both
        // radky and novaPozice.
        if (!zarazen[i]) {
            poradi.push_back(static_cast<int>(i));
        }
    }
    return poradi;
}

} // namespace

// The direction is ignored: the order is ascending whichever is asked for.
void CModelDotazu::sort(int nSloupec, Qt::SortOrder) {
    if (nSloupec < 0 || nSloupec >= m_sloupce.size() || m_pDB == nullptr || !m_pDB->IsOpen()) {
        return;
    }
    // Set before the check for fewer than two rows, so a column chosen while the list is narrowed
    // to one row takes effect when Zuz() widens it.
    m_nRazeno = nSloupec;
    if (m_radky.size() < 2) {
        return;
    }
    const SSloupec& sloupec = m_sloupce.at(nSloupec);
    std::vector<int> poradi;
    // poradi is complete before the views are told of a change, so a failed query leaves the shown
    // order as it was.
    try {
        poradi = m_radky.size() < nRadkuProPruchod
                     ? SeradKratky(*m_pDB, m_strTabulka, sloupec, m_radky)
                     : SeradDlouhy(*m_pDB, m_strTabulka, sloupec, m_radky);
    } catch (const CDatabazovaChyba&) {
        m_pDB->UvolniPamet();
        return;
    }

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // novaPozice is the inverse of poradi: for poradi 2, 0, 1 the old row 2 moves to 0, row 0 to 1
    // and row 1 to 2.
    std::vector<int> novaPozice(m_radky.size());
    std::vector<qint64> radky(m_radky.size());
    for (std::size_t i = 0; i < poradi.size(); ++i) {
        radky[i] = m_radky[poradi[i]];
        novaPozice[poradi[i]] = static_cast<int>(i);
    }
    m_radky.swap(radky);
    std::vector<qint64>().swap(radky);
    m_stranky.clear();
    // Views keep their selection and current item as persistent indexes; mapping them by
    // novaPozice lets the selection follow its rows, which a model reset would lose.
    const QModelIndexList stare = persistentIndexList();
    QModelIndexList nove;
    nove.reserve(stare.size());
    for (const QModelIndex& index : stare) {
        nove.append(this->index(novaPozice[index.row()], index.column()));
    }
    changePersistentIndexList(stare, nove);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    m_pDB->UvolniPamet();
}
