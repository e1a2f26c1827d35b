/*
 * Serves a list to its views from keys alone: m_radky holds the keys of the shown rows, and texts
 * are read from the source when a row is asked for, in pages that Radek keeps. Narrowing by text
 * moves the full list to m_drzene and shows the matching keys; sorts made meanwhile wait in
 * m_cekajiciRazeni until the full list is needed in order. A change of the keys or their order
 * must also drop the pages, because a page is found by row number.
 */
#include "seznamy/ModelSeznamu.h"

#include "data/DatabazovaChyba.h"

#include <algorithm>
#include <utility>

namespace {

// A screen of a list is some twenty rows; a page holds a few screens, and the pages kept
// cover scrolling back and forth without holding more than a thousand rows' texts.
constexpr int nRadkuStranky = 64;
// At most 12 x 64 = 768 rows of texts are held at a time.
constexpr std::size_t nStranek = 12;

template <typename T>
void Uvolni(std::vector<T>& v) {
    // clear() would keep the capacity; the swap hands the memory to a temporary that frees it at
    // once.
    std::vector<T>().swap(v);
}

} // namespace

CModelSeznamu::CModelSeznamu(QObject* pRodic)
    : QAbstractTableModel(pRodic) {}

CModelSeznamu::~CModelSeznamu() = default;

void CModelSeznamu::Nastav(std::shared_ptr<CZdrojRadku> pZdroj, QList<SSloupecSeznamu> sloupce,
                           QString strData) {
    beginResetModel();
    m_pZdroj = std::move(pZdroj);
    m_obsah.sloupce = std::move(sloupce);
    m_obsah.strData = std::move(strData);
    // The old keys belong to the previous source and go with it, while the table name in m_obsah
    // stays until Napln sets another.
    ZahodRadky();
    endResetModel();
}

void CModelSeznamu::ZahodStranky() {
    Uvolni(m_stranky);
}

// Also ends narrowing and forgets the waiting sorts. It tells the views nothing, so callers wrap
// it in a model reset.
void CModelSeznamu::ZahodRadky() {
    Uvolni(m_radky);
    Uvolni(m_drzene);
    m_bZuzeny = false;
    m_cekajiciRazeni.clear();
    ZahodStranky();
}

void CModelSeznamu::Napln(const SPozadavekSeznamu& pozadavek) {
    beginResetModel();
    ZahodRadky();
    m_obsah.strTabulka = pozadavek.strTabulka;
    try {
        if (!m_pZdroj) {
            throw CDatabazovaChyba(QStringLiteral("Seznam nemá zdroj řádků."));
        }
        m_radky = m_pZdroj->Vyber(pozadavek);
    } catch (...) {
        // The reset has to be closed before the exception leaves, or the views would wait for its
        // end; they are left with an empty list.
        Uvolni(m_radky);
        endResetModel();
        throw;
    }
    if (pozadavek.bObracene) {
        std::reverse(m_radky.begin(), m_radky.end());
    }
    m_radky.shrink_to_fit();
    endResetModel();
    m_pZdroj->Uvolni();
}

void CModelSeznamu::Zobraz(std::vector<qint64> klice) {
    beginResetModel();
    ZahodRadky();
    m_radky = std::move(klice);
    endResetModel();
}

void CModelSeznamu::Vyprazdni() {
    Zobraz({});
    if (m_pZdroj) {
        m_pZdroj->Uvolni();
    }
}

std::vector<qint64> CModelSeznamu::Serazene(const std::vector<qint64>& klice, int nSloupec) {
    // Serad returns old positions in their new order: keys 50, 70, 60 with positions 2, 0, 1
    // become 60, 50, 70.
    const std::vector<int> poradi = m_pZdroj->Serad(m_obsah, klice, nSloupec);
    std::vector<qint64> serazene;
    serazene.reserve(klice.size());
    for (const int nPozice : poradi) {
        serazene.push_back(klice[nPozice]);
    }
    return serazene;
}

void CModelSeznamu::SeradDrzene() {
    while (!m_cekajiciRazeni.empty()) {
        m_drzene = Serazene(m_drzene, m_cekajiciRazeni.front());
        // Dropped only after its sort succeeded, so when Serad throws, this sort and the later
        // ones are still waiting.
        m_cekajiciRazeni.erase(m_cekajiciRazeni.begin());
    }
}

void CModelSeznamu::Zuz(const QList<int>& sloupce, const QString& strText) {
    if (!m_pZdroj) {
        return;
    }
    if (m_bZuzeny) {
        // Sorts made while narrowed have reached the shown rows only; the full list catches up
        // before it is searched or shown again.
        SeradDrzene();
    }
    // The search runs over the full list, not over the last result, so shortening the text from
    // "ab" to "a" brings rows back.
    const std::vector<qint64>& vsechny = m_bZuzeny ? m_drzene : m_radky;
    if (strText.isEmpty() || sloupce.isEmpty()) {
        if (!m_bZuzeny) {
            return;
        }
        beginResetModel();
        m_radky.swap(m_drzene);
        Uvolni(m_drzene);
        m_bZuzeny = false;
    } else {
        // Searched before the reset begins, so an exception leaves the list as it was and no reset
        // open.
        std::vector<qint64> nalezene = m_pZdroj->Obsahujici(m_obsah, vsechny, sloupce, strText);
        beginResetModel();
        // Only the first narrowing sets the full list aside; later ones replace the shown rows and
        // leave m_drzene alone.
        if (!m_bZuzeny) {
            m_drzene.swap(m_radky);
            m_bZuzeny = true;
        }
        m_radky.swap(nalezene);
    }
    ZahodStranky();
    endResetModel();
    m_pZdroj->Uvolni();
}

void CModelSeznamu::VlozRadky(int nRadek, const std::vector<qint64>& klice) {
    if (klice.empty()) {
        return;
    }
    // A row below 0 means the top and one past the end means the end.
    nRadek = std::clamp(nRadek, 0, rowCount());
    if (m_bZuzeny) {
        // The rows held take the keys before the row they go before in the list.
        SeradDrzene();
        // Held keys 1, 2, 3, 4 with 2 and 4 shown: key 9 put at row 1 goes before key 4, giving 1,
        // 2, 3, 9, 4; put at row 2 it goes right after 4. With no row shown it goes to the end.
        // The new rows show at once, whether or not they contain the narrowing text.
        auto itDrzene = m_drzene.end();
        if (nRadek < rowCount()) {
            itDrzene = std::find(m_drzene.begin(), m_drzene.end(), m_radky[nRadek]);
        } else if (!m_radky.empty()) {
            itDrzene = std::find(m_drzene.begin(), m_drzene.end(), m_radky.back());
            itDrzene = itDrzene == m_drzene.end() ? itDrzene : std::next(itDrzene);
        }
        m_drzene.insert(itDrzene, klice.cbegin(), klice.cend());
    }
    // The last row is inclusive: three keys at row 5 are announced as 5 to 7.
    beginInsertRows({}, nRadek, nRadek + static_cast<int>(klice.size()) - 1);
    m_radky.insert(m_radky.begin() + nRadek, klice.cbegin(), klice.cend());
    // The rows below have moved, so the pages no longer match their numbers; they go before
    // endInsertRows, where views may already ask for texts.
    ZahodStranky();
    endInsertRows();
}

std::vector<qint64> CModelSeznamu::OdeberRadky(const QList<int>& radky) {
    // Sorted, with repeats and rows out of range removed, so the keys come back from top to bottom
    // whatever order was asked for.
    std::vector<int> serazene(radky.cbegin(), radky.cend());
    std::sort(serazene.begin(), serazene.end());
    serazene.erase(std::unique(serazene.begin(), serazene.end()), serazene.end());
    serazene.erase(
        std::remove_if(serazene.begin(), serazene.end(),
                       [this](int nRadek) { return nRadek < 0 || nRadek >= rowCount(); }),
        serazene.end());
    std::vector<qint64> klice;
    klice.reserve(serazene.size());
    for (const int nRadek : serazene) {
        klice.push_back(m_radky[nRadek]);
    }
    // From the bottom up, a run of neighbouring rows at a time, so the rows still to go keep
    // their numbers.
    for (auto it = serazene.crbegin(); it != serazene.crend();) {
        const int nPosledni = *it;
        int nPrvni = nPosledni;
        // Rows 2, 3, 4 and 7 go in two turns: first 7 alone, then 2 to 4 together.
        for (++it; it != serazene.crend() && *it == nPrvni - 1; ++it) {
            nPrvni = *it;
        }
        beginRemoveRows({}, nPrvni, nPosledni);
        m_radky.erase(m_radky.begin() + nPrvni, m_radky.begin() + nPosledni + 1);
        ZahodStranky();
        endRemoveRows();
    }
    // The held rows are numbered differently, so they are matched by key; their order does not
    // matter here and waiting sorts can go on waiting.
    if (m_bZuzeny) {
        std::vector<qint64> odebrane = klice;
        std::sort(odebrane.begin(), odebrane.end());
        std::erase_if(m_drzene, [&odebrane](qint64 nKlic) {
            return std::binary_search(odebrane.cbegin(), odebrane.cend(), nKlic);
        });
    }
    return klice;
}

void CModelSeznamu::Presun(const QList<int>& radky, CModelSeznamu& cil) {
    // Keys mean something only to the source that gave them, so both lists must share it.
    Q_ASSERT(cil.m_pZdroj == m_pZdroj);
    // A table's rows take their table along to a list that was never filled.
    if (cil.m_obsah.strTabulka.isEmpty()) {
        cil.m_obsah.strTabulka = m_obsah.strTabulka;
    }
    // The moved rows land at the top of cil, in the order they had here.
    cil.VlozRadky(0, OdeberRadky(radky));
}

void CModelSeznamu::ObnovTexty() {
    ZahodStranky();
    // An empty list has no valid corner indexes to announce.
    if (rowCount() > 0 && columnCount() > 0) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

// The pointer is good only until another row is asked for or the pages are dropped, since a later
// load may reuse the page it points into.
const SRadekSeznamu* CModelSeznamu::Radek(int nRadek) const {
    if (nRadek < 0 || nRadek >= rowCount() || !m_pZdroj) {
        return nullptr;
    }
    if (const SRadekSeznamu* pDrzeny = m_pZdroj->Drzeny(m_radky[nRadek])) {
        return pDrzeny;
    }
    // Row 130 lies on page 2, which starts at row 128, as its entry 2; in a list of 150 rows that
    // page has only 22 rows.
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
            // When all places are taken, the page used longest ago gives up its place; nPouzito
            // comes from a counter that grows with each use.
            pStranka = &*std::min_element(
                m_stranky.begin(), m_stranky.end(),
                [](const SStranka& a, const SStranka& b) { return a.nPouzito < b.nPouzito; });
        }
        const int nPrvni = nCislo * nRadkuStranky;
        const int nPocet = std::min(nRadkuStranky, rowCount() - nPrvni);
        // Set before loading, so a page that failed is kept with its empty rows and repainting
        // does not ask the source again until the page is dropped.
        pStranka->nCislo = nCislo;
        try {
            m_pZdroj->Nacti(m_obsah, std::span(m_radky).subspan(nPrvni, nPocet), pStranka->radky);
        } catch (const CDatabazovaChyba&) {
            // A failure while scrolling has no message of its own: the rows show empty, and
            // the operation that uses the list meets the failure itself.
            pStranka->radky.assign(nPocet, SRadekSeznamu{QStringList(columnCount()), {}, {}});
        }
    }
    pStranka->nPouzito = ++m_nPouziti;
    const std::size_t nNaStrance = nRadek % nRadkuStranky;
    // The source may have filled in fewer rows than asked for; such a row counts as missing.
    return nNaStrance < pStranka->radky.size() ? &pStranka->radky[nNaStrance] : nullptr;
}

int CModelSeznamu::rowCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : static_cast<int>(m_radky.size());
}

int CModelSeznamu::columnCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : static_cast<int>(m_obsah.sloupce.size());
}

QVariant CModelSeznamu::data(const QModelIndex& index, int nRole) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const int nSloupec = index.column();
    // Keys and alignment are answered without Radek, so asking for them loads no page.
    switch (nRole) {
    case RoleKlice:
        return m_radky[index.row()];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_obsah.sloupce.at(nSloupec).zarovnani | Qt::AlignVCenter);
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case RoleData:
    case RoleHodnota:
        break;
    default:
        return {};
    }
    const SRadekSeznamu* pRadek = Radek(index.row());
    if (pRadek == nullptr) {
        return nRole == RoleData ? QVariant() : QVariant(QString());
    }
    if (nRole == RoleData) {
        return pRadek->data;
    }
    // A column that does not sort by value falls through and gives its text for RoleHodnota too.
    if (nRole == RoleHodnota && RadiHodnotou(m_obsah.sloupce.at(nSloupec).eDruh)) {
        return pRadek->hodnoty.value(nSloupec);
    }
    return pRadek->texty.value(nSloupec);
}

QVariant CModelSeznamu::headerData(int nSekce, Qt::Orientation orientace, int nRole) const {
    if (orientace != Qt::Horizontal || nSekce < 0 || nSekce >= columnCount()) {
        return QAbstractTableModel::headerData(nSekce, orientace, nRole);
    }
    const SSloupecSeznamu& sloupec = m_obsah.sloupce.at(nSekce);
    switch (nRole) {
    case Qt::DisplayRole:
        return sloupec.strNadpis;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(sloupec.zarovnani | Qt::AlignVCenter);
    case RoleDruhSloupce:
        return static_cast<int>(sloupec.eDruh);
    default:
        return {};
    }
}

// The direction is not used: the order is whatever Serad returns.
void CModelSeznamu::sort(int nSloupec, Qt::SortOrder) {
    if (nSloupec < 0 || nSloupec >= columnCount() || !m_pZdroj) {
        return;
    }
    // The rows held sort the same way once they show again; a second sort by the same column
    // would change nothing.
    const auto Zapamatuj = [this, nSloupec] {
        if (m_bZuzeny && (m_cekajiciRazeni.empty() || m_cekajiciRazeni.back() != nSloupec)) {
            m_cekajiciRazeni.push_back(nSloupec);
        }
    };
    // One shown row or none needs no sorting, but the held list may be longer, so the sort is
    // still remembered.
    if (m_radky.size() < 2) {
        Zapamatuj();
        return;
    }
    std::vector<int> poradi;
    try {
        // Asked for before the layout change is announced, so after a failure the rows simply keep
        // their order.
        poradi = m_pZdroj->Serad(m_obsah, m_radky, nSloupec);
    } catch (const CDatabazovaChyba&) {
        m_pZdroj->Uvolni();
        return;
    }
    // Remembered only now, so a sort that failed for the shown rows is not applied to the held
    // ones later.
    Zapamatuj();

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The inverse of poradi: with positions 2, 0, 1 the old row 0 is now row 1, row 1 is row 2 and
    // row 2 is row 0.
    std::vector<int> novyRadek(m_radky.size());
    std::vector<qint64> radky;
    radky.reserve(m_radky.size());
    for (std::size_t i = 0; i < poradi.size(); ++i) {
        radky.push_back(m_radky[poradi[i]]);
        novyRadek[poradi[i]] = static_cast<int>(i);
    }
    m_radky.swap(radky);
    Uvolni(radky);
    ZahodStranky();
    // Persistent indexes, such as a view's selection, must follow their rows. They are collected
    // after layoutAboutToBeChanged, because listeners may create more of them in answer to it.
    const QModelIndexList stare = persistentIndexList();
    QModelIndexList nove;
    nove.reserve(stare.size());
    for (const QModelIndex& index : stare) {
        nove.append(this->index(novyRadek[index.row()], index.column()));
    }
    changePersistentIndexList(stare, nove);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    m_pZdroj->Uvolni();
}
