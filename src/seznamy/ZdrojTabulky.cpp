#include "seznamy/ZdrojTabulky.h"

#include "common/CeskeRazeni.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Dialekt.h"
#include "data/Stroj.h"
#include "data/VzorLike.h"
#include "seznamy/RazeniHodnot.h"

#include <algorithm>
#include <utility>

namespace {

// One statement of this many placeholders reads any page: a page shorter binds NULL to the
// rest, so the engine compiles it once for the whole run.
constexpr int nKlicuDotazu = 64;

QString Klic(const QString& strTabulka) {
    return strTabulka + QStringLiteral(".rowid");
}

QString Kde(const SPozadavekSeznamu& pozadavek) {
    return pozadavek.strPodminka.trimmed().isEmpty()
               ? QString()
               : QStringLiteral(" WHERE ") + pozadavek.strPodminka;
}

// "SELECT <key>, <expressions> FROM <table> WHERE <key> IN (?, ?, ...)".
QString DotazNaKlice(const QString& strTabulka, const QStringList& vyrazy) {
    const QStringList otazniky(nKlicuDotazu, QStringLiteral("?"));
    return QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 IN (%4)")
        .arg(Klic(strTabulka), vyrazy.join(QStringLiteral(", ")), strTabulka,
             otazniky.join(QStringLiteral(", ")));
}

// Where each key stands in a list, to place a row the engine gives. A table's row identifiers
// are mostly dense, so a table of positions indexed by the key serves wherever it is not much
// longer than the list; otherwise (and for a key listed twice) the keys are sorted and looked
// up by halving.
class CPoziceKlicu {
public:
    explicit CPoziceKlicu(std::span<const qint64> klice) {
        if (klice.empty()) {
            return;
        }
        const auto [itNejmensi, itNejvetsi] = std::minmax_element(klice.begin(), klice.end());
        const qint64 nRozsah = *itNejvetsi - *itNejmensi + 1;
        if (nRozsah <= static_cast<qint64>(4 * klice.size() + 1024)) {
            m_nNejmensi = *itNejmensi;
            m_pozice.assign(static_cast<std::size_t>(nRozsah), -1);
            bool bOpakovany = false;
            for (std::size_t i = 0; i < klice.size() && !bOpakovany; ++i) {
                int& nPozice = m_pozice[static_cast<std::size_t>(klice[i] - m_nNejmensi)];
                bOpakovany = nPozice != -1;
                nPozice = static_cast<int>(i);
            }
            if (!bOpakovany) {
                return;
            }
            std::vector<int>().swap(m_pozice);
        }
        m_serazene.reserve(klice.size());
        for (std::size_t i = 0; i < klice.size(); ++i) {
            m_serazene.emplace_back(klice[i], static_cast<int>(i));
        }
        std::sort(m_serazene.begin(), m_serazene.end());
    }

    // fnPozice(nPozice) for each position of the key in the list.
    template <typename TFn>
    void Pro(qint64 nKlic, TFn fnPozice) const {
        if (!m_pozice.empty()) {
            const qint64 i = nKlic - m_nNejmensi;
            if (i >= 0 && i < static_cast<qint64>(m_pozice.size()) &&
                m_pozice[static_cast<std::size_t>(i)] >= 0) {
                fnPozice(m_pozice[static_cast<std::size_t>(i)]);
            }
            return;
        }
        auto it = std::lower_bound(m_serazene.cbegin(), m_serazene.cend(), std::pair{nKlic, -1});
        for (; it != m_serazene.cend() && it->first == nKlic; ++it) {
            fnPozice(it->second);
        }
    }

private:
    qint64 m_nNejmensi = 0;
    std::vector<int> m_pozice;
    std::vector<std::pair<qint64, int>> m_serazene;
};

// Runs the statement over the keys a page at a time; fnRadek gets each row the engine gives
// and each position in klice of its key.
template <typename TFn>
void ProKlice(CPrikazStroje& dotaz, std::span<const qint64> klice, TFn fnRadek) {
    const CPoziceKlicu pozice(klice);
    QVariantList hodnoty;
    for (std::size_t nOd = 0; nOd < klice.size(); nOd += nKlicuDotazu) {
        hodnoty.clear();
        for (std::size_t i = nOd; i < nOd + nKlicuDotazu; ++i) {
            hodnoty.append(i < klice.size() ? QVariant(klice[i]) : QVariant());
        }
        dotaz.Svaz(hodnoty);
        while (dotaz.Krok()) {
            pozice.Pro(dotaz.Cislo(0), [&](int nPozice) { fnRadek(dotaz, nPozice); });
        }
    }
}

} // namespace

CZdrojTabulky::CZdrojTabulky(CDatabaze& db, std::size_t nPrahRazeni)
    : m_db(db)
    , m_nPrahRazeni(nPrahRazeni) {}

void CZdrojTabulky::OverSpojeni() const {
    if (!m_db.IsOpen()) {
        throw CDatabazovaChyba(QStringLiteral("Databáze není otevřena."));
    }
}

std::vector<qint64> CZdrojTabulky::Vyber(const SPozadavekSeznamu& pozadavek) {
    OverSpojeni();
    QString strSQL = QStringLiteral("SELECT %1 FROM %2%3")
                         .arg(Klic(pozadavek.strTabulka), pozadavek.strTabulka, Kde(pozadavek));
    if (!pozadavek.strPoradi.trimmed().isEmpty()) {
        strSQL += QStringLiteral(" ORDER BY ") + pozadavek.strPoradi;
    }
    const std::unique_ptr<CPrikazStroje> pPrikazDotaz = m_db.Priprav(strSQL);
    CPrikazStroje& dotaz = *pPrikazDotaz;
    dotaz.Svaz(pozadavek.hodnoty);
    std::vector<qint64> klice;
    while (dotaz.Krok()) {
        klice.push_back(dotaz.Cislo(0));
    }
    return klice;
}

void CZdrojTabulky::Nacti(const SObsahSeznamu& obsah, std::span<const qint64> klice,
                          std::vector<SRadekSeznamu>& radky) {
    const int nSloupcu = static_cast<int>(obsah.sloupce.size());
    bool bHodnoty = false;
    QStringList vyrazy;
    for (const SSloupecSeznamu& sloupec : obsah.sloupce) {
        vyrazy.append(sloupec.strVyraz);
        bHodnoty = bHodnoty || RadiHodnotou(sloupec.eDruh);
    }
    vyrazy.append(obsah.strData.isEmpty() ? QStringLiteral("NULL") : obsah.strData);
    radky.assign(klice.size(), SRadekSeznamu{QStringList(nSloupcu), {}, {}});
    OverSpojeni();
    const std::unique_ptr<CPrikazStroje> pPrikazDotaz =
        m_db.Priprav(DotazNaKlice(obsah.strTabulka, vyrazy));
    CPrikazStroje& dotaz = *pPrikazDotaz;
    ProKlice(dotaz, klice, [&](const CPrikazStroje& radek, int nPozice) {
        SRadekSeznamu& cil = radky[nPozice];
        if (bHodnoty) {
            cil.hodnoty = QVariantList(nSloupcu);
        }
        for (int nSloupec = 0; nSloupec < nSloupcu; ++nSloupec) {
            const EDruhSloupce eDruh = obsah.sloupce.at(nSloupec).eDruh;
            if (RadiHodnotou(eDruh)) {
                cil.hodnoty[nSloupec] = radek.Hodnota(nSloupec + 1);
                cil.texty[nSloupec] = TextHodnoty(cil.hodnoty.at(nSloupec), eDruh);
            } else {
                cil.texty[nSloupec] = radek.Text(nSloupec + 1);
            }
        }
        cil.data = radek.Hodnota(nSloupcu + 1);
    });
}

std::vector<int> CZdrojTabulky::Serad(const SObsahSeznamu& obsah, const std::vector<qint64>& klice,
                                      int nSloupec) {
    OverSpojeni();
    const SSloupecSeznamu& sloupec = obsah.sloupce.at(nSloupec);
    if (klice.size() < m_nPrahRazeni) {
        return SeradKratky(obsah, klice, sloupec);
    }
    const QString strPoradi =
        QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %4")
            .arg(Klic(obsah.strTabulka), sloupec.strVyraz, obsah.strTabulka,
                 RadiHodnotou(sloupec.eDruh) ? sloupec.strVyraz
                                             : m_db.Dialekt().Cesky(sloupec.strVyraz));
    return DavaIndex(strPoradi) ? SeradIndexem(strPoradi, klice, sloupec)
                                : SeradPruchodem(obsah, klice, sloupec);
}

// The engine's plan tells whether it walks an index in that order or sorts the rows itself.
bool CZdrojTabulky::DavaIndex(const QString& strPoradi) {
    const auto it = m_davaIndex.constFind(strPoradi);
    if (it != m_davaIndex.constEnd()) {
        return *it;
    }
    bool bTridi = false;
    const std::unique_ptr<CPrikazStroje> pPrikazPlan =
        m_db.Priprav(QStringLiteral("EXPLAIN QUERY PLAN ") + strPoradi);
    CPrikazStroje& plan = *pPrikazPlan;
    plan.Svaz(QVariantList());
    while (plan.Krok()) {
        bTridi =
            bTridi || plan.Text(plan.PocetSloupcu() - 1).contains(QLatin1String("TEMP B-TREE"));
    }
    m_davaIndex.insert(strPoradi, !bTridi);
    return !bTridi;
}

// The engine reads the column of every row once, in the table's own order, and the rows of
// the list are sorted here: what the engine's sorter would do through the collation, but with
// each distinct text's key made once.
std::vector<int> CZdrojTabulky::SeradPruchodem(const SObsahSeznamu& obsah,
                                               const std::vector<qint64>& klice,
                                               const SSloupecSeznamu& sloupec) {
    const CPoziceKlicu pozice(klice);
    const std::unique_ptr<CPrikazStroje> pPrikazDotaz =
        m_db.Priprav(QStringLiteral("SELECT %1, %2 FROM %3")
                         .arg(Klic(obsah.strTabulka), sloupec.strVyraz, obsah.strTabulka));
    CPrikazStroje& dotaz = *pPrikazDotaz;
    dotaz.Svaz(QVariantList());
    const bool bCislo = RadiHodnotou(sloupec.eDruh);
    std::vector<double> cisla(bCislo ? klice.size() : 0, CisloHodnoty({}));
    std::vector<QString> texty(bCislo ? 0 : klice.size());
    while (dotaz.Krok()) {
        pozice.Pro(dotaz.Cislo(0), [&](int nPozice) {
            if (bCislo) {
                cisla[nPozice] = CisloHodnoty(dotaz.Hodnota(1));
            } else {
                texty[nPozice] = dotaz.Text(1);
            }
        });
    }
    return bCislo ? PoradiCisel(cisla) : PoradiTextu(texty);
}

std::vector<int> CZdrojTabulky::SeradKratky(const SObsahSeznamu& obsah,
                                            const std::vector<qint64>& klice,
                                            const SSloupecSeznamu& sloupec) {
    const std::unique_ptr<CPrikazStroje> pPrikazDotaz =
        m_db.Priprav(DotazNaKlice(obsah.strTabulka, {sloupec.strVyraz}));
    CPrikazStroje& dotaz = *pPrikazDotaz;
    if (RadiHodnotou(sloupec.eDruh)) {
        std::vector<double> cisla(klice.size(), CisloHodnoty({}));
        ProKlice(dotaz, klice, [&cisla](const CPrikazStroje& radek, int nPozice) {
            cisla[nPozice] = CisloHodnoty(radek.Hodnota(1));
        });
        return PoradiCisel(cisla);
    }
    std::vector<QString> texty(klice.size());
    ProKlice(dotaz, klice,
             [&texty](const CPrikazStroje& radek, int nPozice) { texty[nPozice] = radek.Text(1); });
    return PoradiTextu(texty);
}

// The engine walks the index in its collation, which ignores letter case; rows it holds equal
// come next to each other, and only among them is letter case compared here. The order with
// letter case refines the order without it, so the result is that of sorting with letter case
// throughout, at the cost of the engine's walk. A missing value (NULL) comes first in both
// orders and shows as an empty text, so it joins the empty texts.
std::vector<int> CZdrojTabulky::SeradIndexem(const QString& strPoradi,
                                             const std::vector<qint64>& klice,
                                             const SSloupecSeznamu& sloupec) {
    const CPoziceKlicu pozice(klice);
    const bool bCislo = RadiHodnotou(sloupec.eDruh);
    const std::unique_ptr<CPrikazStroje> pPrikazDotaz = m_db.Priprav(strPoradi);
    CPrikazStroje& dotaz = *pPrikazDotaz;
    dotaz.Svaz(QVariantList());
    std::vector<int> poradi;
    poradi.reserve(klice.size());
    std::vector<bool> zarazen(klice.size(), false);
    // The positions and texts of one run of equal values.
    std::vector<std::pair<int, QString>> skupina;
    QString strPredchozi;
    double dPredchozi = 0;
    std::vector<int> poziceRadku;
    const auto Uzavri = [&] {
        if (skupina.size() > 1 && !bCislo) {
            std::sort(skupina.begin(), skupina.end(), [](const auto& a, const auto& b) {
                const int nPorovnani = a.second == b.second ? 0 : PorovnejCesky(a.second, b.second);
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
        poziceRadku.clear();
        pozice.Pro(dotaz.Cislo(0), [&poziceRadku](int nPozice) { poziceRadku.push_back(nPozice); });
        if (poziceRadku.empty()) {
            continue;
        }
        QString strText = bCislo ? QString() : dotaz.Text(1);
        const double dCislo = bCislo ? CisloHodnoty(dotaz.Hodnota(1)) : 0;
        const bool bStejny =
            !skupina.empty() &&
            (bCislo ? dCislo == dPredchozi
                    : (strText == strPredchozi ||
                       PorovnejCesky(strText, strPredchozi, Qt::CaseInsensitive) == 0));
        if (!bStejny) {
            Uzavri();
        }
        for (const int nPozice : poziceRadku) {
            skupina.emplace_back(nPozice, strText);
        }
        strPredchozi = std::move(strText);
        dPredchozi = dCislo;
    }
    Uzavri();
    // Rows gone from the table meanwhile stay at the end, in their order.
    for (std::size_t i = 0; i < klice.size(); ++i) {
        if (!zarazen[i]) {
            poradi.push_back(static_cast<int>(i));
        }
    }
    return poradi;
}

std::vector<qint64> CZdrojTabulky::Obsahujici(const SObsahSeznamu& obsah,
                                              const std::vector<qint64>& klice,
                                              const QList<int>& sloupce, const QString& strText) {
    OverSpojeni();
    QStringList podminky;
    QVariantList hodnoty;
    const QString strVzor = VzorLike(QLatin1Char('*') + strText + QLatin1Char('*'));
    for (const int nSloupec : sloupce) {
        podminky.append(obsah.sloupce.at(nSloupec).strVyraz + QStringLiteral(" LIKE ? ") +
                        QLatin1String(szEscapeLike));
        hodnoty.append(strVzor);
    }
    std::vector<qint64> nalezene;
    {
        const std::unique_ptr<CPrikazStroje> pPrikazDotaz =
            m_db.Priprav(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                             .arg(Klic(obsah.strTabulka), obsah.strTabulka,
                                  podminky.join(QStringLiteral(" OR "))));
        CPrikazStroje& dotaz = *pPrikazDotaz;
        dotaz.Svaz(hodnoty);
        while (dotaz.Krok()) {
            nalezene.push_back(dotaz.Cislo(0));
        }
    }
    std::sort(nalezene.begin(), nalezene.end());
    std::vector<qint64> vysledek;
    for (const qint64 nKlic : klice) {
        if (std::binary_search(nalezene.cbegin(), nalezene.cend(), nKlic)) {
            vysledek.push_back(nKlic);
        }
    }
    return vysledek;
}

void CZdrojTabulky::Uvolni() {
    if (m_db.IsOpen()) {
        m_db.UvolniPamet();
    }
}

CZdrojTabulky::SSouhrn CZdrojTabulky::Souhrn(const SPozadavekSeznamu& pozadavek,
                                             const QString& strSoucet, const QString& strPodminka) {
    OverSpojeni();
    const std::unique_ptr<CPrikazStroje> pPrikazDotaz =
        m_db.Priprav(QStringLiteral("SELECT SUM(%1), MAX(%2) FROM %3%4")
                         .arg(strSoucet, strPodminka, pozadavek.strTabulka, Kde(pozadavek)));
    CPrikazStroje& dotaz = *pPrikazDotaz;
    dotaz.Svaz(pozadavek.hodnoty);
    SSouhrn souhrn;
    if (dotaz.Krok()) {
        souhrn.dSoucet = dotaz.Realne(0);
        souhrn.bSplnena = dotaz.Cislo(1) != 0;
    }
    dotaz.Reset();
    return souhrn;
}
