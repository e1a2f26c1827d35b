/*
 * Prints the list's rows as a paged table. ZacniTisk takes the texts, scales the columns to the
 * canvas and counts the pages; then each page needs PripravStranku, which sets the first row and
 * its height, before KresliStranku draws it. The count in SpoctiStrany and the loop in KresliRadky
 * apply the same page-full test and must change together, or rows would be skipped or repeated
 * between pages. UkonciTisk clears the run, the copied widths included.
 */
#include "reports/TiskSestavy.h"

#include "common/Hodiny.h"
#include "reports/ModelSestavy.h"
#include "reports/PismaTisku.h"
#include "reports/Platno.h"
#include "reports/RozmeryPlatna.h"

#include <numeric>
#include <utility>

namespace {

constexpr int nJedenRadek = Qt::TextSingleLine;

} // namespace

CTiskSestavy::CTiskSestavy(const CModelSestavy& model, std::function<QString()> fnNadpis,
                           std::function<QString()> fnSouhrn)
    : m_model(model)
    , m_fnNadpis(std::move(fnNadpis))
    , m_fnSouhrn(std::move(fnSouhrn)) {}

// The two text functions and the file name survive. The copied widths do not, so a run started
// without setting them again uses the list's initial proportions.
void CTiskSestavy::Reset() {
    m_strNadpis.clear();
    m_strSouhrn.clear();
    m_pPlatno = nullptr;
    m_sirkySeznamu.clear();
    m_sirky.clear();
    m_rozmery = {};
    m_nPocetRadku = 0;
    m_nPocetStran = 0;
    m_nStrana = 0;
    m_nDalsiRadek = 0;
    m_nY = 0;
    m_nRadkuNaStranu = 0;
}

void CTiskSestavy::NastavSirkySeznamu(const QList<int>& sirky) {
    m_sirkySeznamu = sirky;
}

std::function<void()> CTiskSestavy::Priprava() {
    // The widths are captured by value because the end of a run clears the member; calling the
    // function restores them for another run. It also holds this, so the document must outlive it.
    return [this, sirky = m_sirkySeznamu] {
        Reset();
        NastavSirkySeznamu(sirky);
    };
}

void CTiskSestavy::NastavPlatno(CPlatno& platno) {
    // The canvas is borrowed for one run and not owned; Reset drops the pointer.
    m_pPlatno = &platno;
    m_rozmery = ZmerPlatno(platno);
}

bool CTiskSestavy::ZacniTisk(CPlatno& platno) {
    m_strNadpis = m_fnNadpis ? m_fnNadpis() : QString();
    m_strSouhrn = m_fnSouhrn ? m_fnSouhrn() : QString();
    NastavPlatno(platno);

    // Columns that all have no width (a list never laid out) would divide by zero: they print
    // in the proportions the list starts with.
    QList<int> sirky = m_sirkySeznamu;
    if (sirky.size() != CModelSestavy::POCET_SLOUPCU ||
        std::accumulate(sirky.cbegin(), sirky.cend(), 0) <= 0) {
        sirky = CModelSestavy::SirkyPriVytvoreni();
    }
    // The list's pixels are scaled to fill the page: with a page 6000 units wide and widths adding
    // up to 600, a column of 80 becomes 800. Fractions are cut off, so the columns together do not
    // run past the page edge.
    const double dMeritko = static_cast<double>(m_rozmery.nSirkaStranky) /
                            std::accumulate(sirky.cbegin(), sirky.cend(), 0);
    m_sirky.clear();
    for (const int nSirka : std::as_const(sirky)) {
        m_sirky.append(static_cast<int>(nSirka * dMeritko));
    }

    m_nPocetRadku = m_model.rowCount();
    SpoctiStrany();
    return true;
}

// The drawing's own rule, so that page p always starts at row rows-per-page * (p - 1).
void CTiskSestavy::SpoctiStrany() {
    const int nZacatek = 4 * m_rozmery.nVyskaRadku;
    int nY = nZacatek;
    bool bPrvniStrana = true;
    bool bPrvniNaStrance = true;
    m_nPocetStran = 1;
    m_nRadkuNaStranu = 0;
    for (int nRadek = 0; nRadek < m_nPocetRadku; ++nRadek) {
        // The first row is placed without the test, as KresliRadky also draws a row before
        // testing, so even a very low page holds one row.
        if (!bPrvniNaStrance && m_rozmery.nVyskaStranky - nY <= 3 * m_rozmery.nVyskaRadku) {
            ++m_nPocetStran;
            bPrvniStrana = false;
            nY = nZacatek;
        }
        nY += m_rozmery.nVyskaRadku;
        bPrvniNaStrance = false;
        if (bPrvniStrana) {
            ++m_nRadkuNaStranu;
        }
    }
    // The summary goes to a page of its own when the last page has no room for it.
    if (m_rozmery.nVyskaStranky - nY <= 4 * m_rozmery.nVyskaRadku) {
        ++m_nPocetStran;
    }
}

void CTiskSestavy::PripravStranku(int nStrana) {
    // Pages come in counted from 1 and are kept from 0. With 13 rows a page, page 3 starts at row
    // 26.
    m_nStrana = nStrana - 1;
    m_nY = 4 * m_rozmery.nVyskaRadku;
    m_nDalsiRadek = m_nRadkuNaStranu * (nStrana - 1);
}

void CTiskSestavy::KresliStranku() {
    if (m_pPlatno == nullptr) {
        return;
    }
    const SPismo predchozi = m_pPlatno->VyberPismo(pismoTitul);
    KresliPaticku();
    KresliHlavicku();
    KresliRadky();
    if (m_nStrana == m_nPocetStran - 1) {
        KresliSouhrn();
    }
    m_pPlatno->VyberPismo(predchozi);
}

void CTiskSestavy::KresliPaticku() {
    CPlatno& platno = *m_pPlatno;
    const int nW = m_rozmery.nSirkaStranky;
    const int nH = m_rozmery.nVyskaStranky;
    const int nHorni = nH - 2 * m_rozmery.nVyskaRadku;
    platno.VyberPismo(pismoTitul);

    // The leading spaces are part of the measured width.
    const QString strStrana =
        QStringLiteral("            strana %1 / %2").arg(m_nStrana + 1).arg(m_nPocetStran);
    platno.Text({nW - platno.RozmerTextu(strStrana).width(), nHorni, nW, nH}, strStrana,
                Qt::AlignRight | Qt::AlignBottom | nJedenRadek);

    const QDate dnes = CHodiny::Dnes();
    const QString strZpracovano =
        QStringLiteral("Zpracováno programem TESMAR 2.0 dne %1.%2.%3             ")
            .arg(dnes.day(), 2, 10, QLatin1Char('0'))
            .arg(dnes.month(), 2, 10, QLatin1Char('0'))
            .arg(dnes.year());
    platno.Text({0, nHorni, platno.RozmerTextu(strZpracovano).width(), nH}, strZpracovano,
                Qt::AlignLeft | Qt::AlignBottom | nJedenRadek);

    // Five lines one unit apart make up a single thick rule.
    for (int i = 5; i <= 9; ++i) {
        platno.Cara(0, nHorni + i, nW, nHorni + i);
    }
}

void CTiskSestavy::KresliHlavicku() {
    CPlatno& platno = *m_pPlatno;
    const int nW = m_rozmery.nSirkaStranky;
    const int nDolni = 4 * m_rozmery.nVyskaRadku;
    platno.VyberPismo(pismoTitul);
    platno.Text({0, 0, nW, nDolni}, m_strNadpis, Qt::AlignHCenter | Qt::AlignTop | nJedenRadek);
    // Measured while the title font is still selected, since the column headings are placed below
    // the title by its height.
    const int nVyskaX = platno.RozmerTextu(QStringLiteral("X")).height();

    platno.VyberPismo(pismoNadpis);
    const int nHorni = static_cast<int>(1.8 * nVyskaX);
    const QStringList& nadpisy = CModelSestavy::NadpisySloupcu();
    int nX = 0;
    for (int i = 0; i < m_sirky.size(); ++i) {
        const int nVodorovne = i == CModelSestavy::CENA ? Qt::AlignRight : Qt::AlignLeft;
        platno.Text({nX, nHorni, nX + m_sirky.at(i), nDolni}, nadpisy.at(i),
                    nVodorovne | Qt::AlignTop | nJedenRadek);
        nX += m_sirky.at(i);
    }
    for (int i = 5; i <= 9; ++i) {
        platno.Cara(0, nDolni - i, nW, nDolni - i);
    }
}

void CTiskSestavy::KresliRadky() {
    CPlatno& platno = *m_pPlatno;
    platno.VyberPismo(pismoTelo);
    // The second test stops the drawing if the model now has fewer rows than were counted at the
    // start of the run.
    while (m_nDalsiRadek < m_nPocetRadku && m_nDalsiRadek < m_model.rowCount()) {
        const QStringList bunky = m_model.Bunky(m_nDalsiRadek);
        int nX = 0;
        for (int i = 0; i < m_sirky.size(); ++i) {
            const bool bCena = i == CModelSestavy::CENA;
            // Texts stop one average character short of the next column; the price is
            // right-aligned to its column's edge.
            const int nPravy = nX + m_sirky.at(i) - (bCena ? 0 : m_rozmery.nPrumernaSirka);
            platno.Text({nX, m_nY, nPravy, m_nY + m_rozmery.nVyskaRadku}, bunky.at(i),
                        (bCena ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop | nJedenRadek);
            nX += m_sirky.at(i);
        }
        m_nY += m_rozmery.nVyskaRadku;
        ++m_nDalsiRadek;
        if (m_rozmery.nVyskaStranky - m_nY <= 3 * m_rozmery.nVyskaRadku) {
            m_nY = 4 * m_rozmery.nVyskaRadku;
            break;
        }
    }
}

void CTiskSestavy::KresliSouhrn() {
    CPlatno& platno = *m_pPlatno;
    platno.VyberPismo(pismoNadpis);
    // Starts one heading line below the last row and ends where the footer's two lines begin.
    m_nY += platno.RozmerTextu(QStringLiteral("X")).height();
    platno.Text(
        {0, m_nY, m_rozmery.nSirkaStranky, m_rozmery.nVyskaStranky - 2 * m_rozmery.nVyskaRadku},
        m_strSouhrn, Qt::AlignHCenter | Qt::AlignTop | nJedenRadek);
}
