/*
 * Prints one protocol page by page on a canvas. ZacniTisk measures the canvas, loads the texts and
 * counts the pages by simulating the row layout; PripravStranku then sets the position for a page,
 * and KresliStranku draws its header, footer and rows. The position lives in members, so the steps
 * must run in that order. Heights come from SRozvrh as multiples of the body line height, which
 * lets one class print protocols of different layouts.
 */
#include "reports/TiskProtokolu.h"

#include "common/Datum.h"
#include "common/Hodiny.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "reports/PismaTisku.h"
#include "reports/Platno.h"
#include "reports/RamovanyTitul.h"
#include "reports/RozmeryPlatna.h"

#include <utility>

namespace {

// The edges of the label bands, in line heights.
constexpr double dHranicePopisku[] = {5.0, 6.3, 7.6, 8.9, 10.2};

constexpr int nJedenRadek = Qt::TextSingleLine;

} // namespace

CTiskProtokolu::CTiskProtokolu(CDatabaze& db, SRozvrh rozvrh, qint32 nCislo)
    : m_db(db)
    , m_rozvrh(std::move(rozvrh))
    , m_nCislo(nCislo) {}

void CTiskProtokolu::Reset() {
    m_nCislo = -1;
    m_pPlatno = nullptr;
    m_sirky.clear();
    m_rozmery = {};
    m_nPocetStran = 0;
    m_nStrana = 0;
    m_nDalsiRadek = 0;
    m_nY = 0;
    m_nRadkuNaStranu = 0;
    m_texty = {};
}

void CTiskProtokolu::NastavCislo(qint32 nCislo) {
    m_nCislo = nCislo;
}

// The number is captured by value because Reset sets it to -1: for protocol 12 the returned
// function resets and then puts 12 back. It also holds this, so it must not be called after the
// object is gone.
std::function<void()> CTiskProtokolu::Priprava() {
    return [this, nCislo = m_nCislo] {
        Reset();
        NastavCislo(nCislo);
    };
}

void CTiskProtokolu::NastavPlatno(CPlatno& platno) {
    // Just the address is kept, so the canvas must live until the last page is drawn.
    m_pPlatno = &platno;
    m_rozmery = ZmerPlatno(platno);
}

bool CTiskProtokolu::ZacniTisk(CPlatno& platno) {
    // Measuring comes first, since Nacti computes column widths and pages from the measured sizes.
    NastavPlatno(platno);
    return Nacti();
}

bool CTiskProtokolu::Nacti() {
    CCekaciKurzor kurzor;
    m_sirky.clear();
    for (const int nProcent : std::as_const(m_rozvrh.procentaSloupcu)) {
        // Truncated to whole units: 25 percent of a width of 2410 is 602.5 and gives 602.
        m_sirky.append(static_cast<int>(nProcent * (m_rozmery.nSirkaStranky * 0.01)));
    }
    // A protocol without rows still has one page, with header and footer.
    m_nPocetStran = 1;
    m_nStrana = 0;
    m_nDalsiRadek = 0;
    m_nRadkuNaStranu = 0;
    m_nY = m_rozmery.Radky(m_rozvrh.dPrvniRadek);
    m_texty = {};

    const int nZprava = NactiSeZpravou([this] { return m_rozvrh.fnNacti(m_db, m_nCislo, m_texty); },
                                       m_rozvrh.nZpravaNenalezeno);
    if (nZprava != 0) {
        m_texty = {};
        CZprava(nZprava).Zobraz();
        return false;
    }

    // The same rule as the drawing, so that page p starts at row (p - 1) * rows per page.
    const int nZacatek = m_rozmery.Radky(m_rozvrh.dPrvniRadek);
    // With a page height of 1000, line height 20, first row at 240 and a reserve of 5 lines, a
    // page is full once nY reaches 900, after 33 rows; 70 rows then take 3 pages.
    int nY = nZacatek;
    int nNaStrance = 0;
    for (int nRadek = 0; nRadek < PocetRadku(); ++nRadek) {
        // Tested before placing a row, so exactly 33 rows do not open an empty second page. A page
        // takes at least one row however low it is, as in KresliRadky; otherwise the two would
        // disagree.
        if (nNaStrance > 0 &&
            m_rozmery.nVyskaStranky - nY <= m_rozvrh.nRezervaDole * m_rozmery.nVyskaRadku) {
            ++m_nPocetStran;
            nY = nZacatek;
            nNaStrance = 0;
        }
        nY += m_rozmery.nVyskaRadku;
        ++nNaStrance;
        // Counting the first page is enough, because the later ones start at the same height and
        // break by the same test.
        if (m_nPocetStran == 1) {
            ++m_nRadkuNaStranu;
        }
    }
    return true;
}

// nStrana counts from 1 while m_nStrana counts from 0. With 33 rows a page, page 3 starts at row
// 66, whichever page was drawn before it.
void CTiskProtokolu::PripravStranku(int nStrana) {
    m_nStrana = nStrana - 1;
    m_nY = m_rozmery.Radky(m_rozvrh.dPrvniRadek);
    m_nDalsiRadek = m_nRadkuNaStranu * (nStrana - 1);
}

void CTiskProtokolu::KresliStranku() {
    if (m_pPlatno == nullptr) {
        return;
    }
    KresliHlavicku();
    KresliPaticku();
    KresliRadky();
}

void CTiskProtokolu::KresliHlavicku() {
    CPlatno& platno = *m_pPlatno;
    const int nW = m_rozmery.nSirkaStranky;
    KresliRamovanyTitul(platno, nW, 3 * m_rozmery.nVyskaRadku, m_rozvrh.strTitul);

    const SPero predchoziPero = platno.VyberPero(SPero{});
    const SPismo predchoziPismo = platno.VyberPismo(pismoNadpis);
    // Measured after the heading font is selected, so that the colons line up just behind the
    // space the sample label takes in that font.
    const int nDvojtecka = platno.RozmerTextu(m_rozvrh.strMiraPopisku).width();
    const int nHodnota = nDvojtecka + 4 * m_rozmery.nPrumernaSirka;
    // The protocol number is put in front, so value i belongs to label i; a missing value prints
    // as empty.
    const QStringList hodnoty = QStringList{QString::number(m_nCislo)} + m_texty.hodnoty;
    const int nPasu = static_cast<int>(m_rozvrh.popisky.size());
    // Band i uses edges i and i + 1, so the five edges allow at most four labels.
    for (int i = 0; i < nPasu; ++i) {
        const int nHorni = m_rozmery.Radky(dHranicePopisku[i]);
        const int nDolni = m_rozmery.Radky(dHranicePopisku[i + 1]);
        const int nZarovnani = Qt::AlignLeft | Qt::AlignVCenter | nJedenRadek;
        platno.Text({4, nHorni, nW - 4, nDolni}, m_rozvrh.popisky.at(i), nZarovnani);
        platno.Text({nDvojtecka, nHorni, nW - 4, nDolni}, QStringLiteral(":"), nZarovnani);
        platno.Text({nHodnota, nHorni, nW - 4, nDolni}, hodnoty.value(i), nZarovnani);
    }

    int nX = 0;
    const int nNadpisyHorni = m_rozmery.Radky(m_rozvrh.dNadpisySloupcu);
    const int nNadpisyDolni = m_rozmery.Radky(m_rozvrh.dPrvniRadek);
    for (int i = 0; i < m_sirky.size(); ++i) {
        // The headings need at least as many entries as there are column percentages, since at()
        // does not accept an index past the end.
        platno.Text({nX, nNadpisyHorni, nW, nNadpisyDolni}, m_rozvrh.nadpisySloupcu.at(i),
                    Qt::AlignLeft | Qt::AlignTop | nJedenRadek);
        nX += m_sirky.at(i);
    }
    const int nLinka = m_rozmery.Radky(m_rozvrh.dLinkaHlavicky);
    for (int i = 0; i < 5; ++i) {
        platno.Cara(0, nLinka + i, nW, nLinka + i);
    }

    platno.VyberPismo(predchoziPismo);
    platno.VyberPero(predchoziPero);
}

void CTiskProtokolu::KresliPaticku() {
    CPlatno& platno = *m_pPlatno;
    const int nW = m_rozmery.nSirkaStranky;
    const int nH = m_rozmery.nVyskaStranky;
    const SPismo predchoziPismo = platno.VyberPismo(pismoNadpis);
    if (m_rozvrh.bPodpis) {
        platno.Text({0, nH - 4 * m_rozmery.nVyskaRadku, nW, nH - 2 * m_rozmery.nVyskaRadku},
                    QStringLiteral("Podpis klienta:"), Qt::AlignLeft | Qt::AlignTop | nJedenRadek);
    }

    // The first saved font is not overwritten here, so the single restore at the end undoes both
    // font changes.
    platno.VyberPismo(pismoTitul);
    const int nHorni = nH - 2 * m_rozmery.nVyskaRadku;
    platno.Text(
        {0, nHorni, nW, nH},
        QStringLiteral("Zpracováno programem TESMAR 2.0 dne %1").arg(DatumNaText(CHodiny::Dnes())),
        Qt::AlignLeft | Qt::AlignTop | nJedenRadek);
    // The sample text reserves room for three-digit page numbers; the real text is aligned right
    // within it.
    const int nStrana = nW - platno.RozmerTextu(QStringLiteral("strana XXX / XXX")).width();
    platno.Text({nStrana, nHorni, nW, nH},
                QStringLiteral("strana %1 / %2").arg(m_nStrana + 1).arg(m_nPocetStran),
                Qt::AlignRight | Qt::AlignTop | nJedenRadek);

    const SPero predchoziPero = platno.VyberPero(SPero{});
    // With a line height of 20 the rule begins 48 units above the bottom edge, just over the
    // footer text, which begins at 40.
    const int nLinka = nH - m_rozmery.Radky(2.4);
    for (int i = 0; i < 5; ++i) {
        platno.Cara(0, nLinka + i, nW, nLinka + i);
    }
    platno.VyberPero(predchoziPero);
    platno.VyberPismo(predchoziPismo);
}

void CTiskProtokolu::KresliRadky() {
    CPlatno& platno = *m_pPlatno;
    const SPismo predchoziPismo = platno.VyberPismo(pismoTelo);
    const int nSloupcu = static_cast<int>(m_sirky.size());
    while (m_nDalsiRadek < PocetRadku()) {
        const QStringList bunky = Bunky(m_nDalsiRadek);
        int nX = 0;
        for (int i = 0; i < nSloupcu; ++i) {
            const bool bPosledni = i == nSloupcu - 1;
            // A cell stops one average character short of the next column, which keeps
            // neighbouring texts apart; the last column may run to the page edge.
            const int nPravy = bPosledni && m_rozvrh.bPosledniSloupecDoKraje
                                   ? m_rozmery.nSirkaStranky
                                   : nX + m_sirky.at(i) - m_rozmery.nPrumernaSirka;
            platno.Text({nX, m_nY, nPravy, m_nY + m_rozmery.nVyskaRadku}, bunky.value(i),
                        Qt::AlignLeft | Qt::AlignTop | nJedenRadek);
            nX += m_sirky.at(i);
        }
        m_nY += m_rozmery.nVyskaRadku;
        ++m_nDalsiRadek;
        // The same limit as in Nacti, tested after the row is drawn. m_nDalsiRadek already points
        // to the first row of the next page.
        if (m_rozmery.nVyskaStranky - m_nY <= m_rozvrh.nRezervaDole * m_rozmery.nVyskaRadku) {
            m_nY = m_rozmery.Radky(m_rozvrh.dPrvniRadek);
            break;
        }
    }
    platno.VyberPismo(predchoziPismo);
}

QStringList CTiskProtokolu::Bunky(int nRadek) const {
    QStringList bunky;
    for (const SBunkaProtokolu& bunka : m_texty.radky.at(nRadek).bunky) {
        bunky.append(bunka.strText);
    }
    return bunky;
}

QString CTiskProtokolu::JmenoSouboru() const {
    return m_rozvrh.strJmenoSouboru.arg(m_nCislo);
}
