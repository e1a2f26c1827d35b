/*
 * Prints a day's overdue notices, each on as many pages as its books need. ZacniTisk measures the
 * canvas, reads the notices and cuts them into m_strany, whose entries name a notice, its first
 * book and the number of books; PripravStranku then picks an entry and KresliStranku draws it. The
 * day must be set before the run, and the end of the run clears it with everything else.
 * ZacatekKnih serves both the page division and the drawing, so a change to the header's layout
 * has to be made there too.
 */
#include "reports/TiskUpominek.h"

#include "common/Datum.h"
#include "common/MessageBox.h"
#include "common/Zpravy.h"
#include "reports/NacteniProtokolu.h"
#include "reports/PismaTisku.h"
#include "reports/Platno.h"
#include "reports/RamovanyTitul.h"
#include "reports/RozmeryPlatna.h"

#include <utility>

namespace {

constexpr int nJedenRadek = Qt::TextSingleLine;
constexpr int nVlevo = Qt::AlignLeft | Qt::AlignVCenter | nJedenRadek;

// Percentages of the page width, adding up to 100. The headings below are read by the same index,
// so both arrays need the same length.
constexpr int aProcentaSloupcu[] = {12, 36, 26, 13, 13};
const char* const aNadpisySloupcu[] = {"Kód", "Název", "Autor", "Vrátit do", "Dnů prodlení"};

// The request, line by line as it is printed.
const char* const aTextUpominky[] = {
    "Vážená čtenářko, vážený čtenáři,",
    "",
    "podle záznamů naší knihovny máte vypůjčeny knihy uvedené níže, jejichž výpůjční lhůta",
    "již uplynula. Prosíme Vás o jejich vrácení v nejbližším možném termínu.",
    "Pokud jste knihy mezitím vrátili, považujte prosím tuto upomínku za bezpředmětnou.",
    "",
    "Děkujeme za pochopení.",
};

// Top of the first band of the client's data, and the height of one band, in lines.
constexpr double dPrvniUdaj = 4.5;
constexpr double dVyskaUdaje = 1.3;
// Room kept free at the bottom of a page, in lines.
constexpr int nRezervaDole = 3;

} // namespace

CTiskUpominek::CTiskUpominek(CDatabaze& db)
    : m_db(db) {}

void CTiskUpominek::Reset() {
    m_nDen = 0;
    m_upominky.clear();
    m_strany.clear();
    m_pPlatno = nullptr;
    m_sirky.clear();
    m_rozmery = {};
    m_nStrana = 0;
}

std::function<void()> CTiskUpominek::Priprava() {
    // The day is captured by value because Reset sets it to zero; calling the function puts it
    // back for another run.
    return [this, nDen = m_nDen] {
        Reset();
        NastavDen(nDen);
    };
}

bool CTiskUpominek::Nacti() {
    m_upominky.clear();
    const int nZprava =
        NactiSeZpravou([this] { return NactiUpominky(m_db, m_nDen, m_upominky); }, 0);
    if (nZprava != 0) {
        // Nothing partly read may stay in the list after a failure.
        m_upominky.clear();
        CZprava(nZprava).Zobraz();
        return false;
    }
    // A day without overdue books is no failure, but false still stops the run, so no empty
    // document is printed.
    if (m_upominky.isEmpty()) {
        ZRMessageBox(QString(), TextZpravy(ETextZpravy::ZadnaKniha), ZPRAVA_INFORMACE, TLACITKA_OK);
        return false;
    }
    return true;
}

QList<std::pair<QString, QString>> CTiskUpominek::Udaje(const SUpominka& upominka) const {
    QList<std::pair<QString, QString>> udaje{
        {QStringLiteral("Klient"), upominka.strPrijmeni + QLatin1Char(' ') + upominka.strJmeno},
        {QStringLiteral("Kód klienta"), upominka.strKod},
    };
    // Only the first address line has a label; the others get an empty one, which KresliHlavicku
    // takes as a sign to draw the value alone.
    for (qsizetype i = 0; i < upominka.adresa.size(); ++i) {
        udaje.append({i == 0 ? QStringLiteral("Adresa") : QString(), upominka.adresa.at(i)});
    }
    udaje.append({QStringLiteral("Ke dni"), CisloNaText(m_nDen)});
    return udaje;
}

// Below the data, the request, a blank line, the column headings and their rule.
int CTiskUpominek::ZacatekKnih(const SUpominka& upominka) const {
    // The height depends on the address: three address lines make six bands, so the data ends at
    // 4.5 + 6 * 1.3 = 12.3 lines. With the seven lines of the request the books start at 12.3 + 1
    // + 7 + 1 + 1.5 = 22.8 lines.
    const double dUdaje = dPrvniUdaj + dVyskaUdaje * static_cast<double>(Udaje(upominka).size());
    return m_rozmery.Radky(dUdaje + 1.0 + static_cast<double>(std::size(aTextUpominky)) + 1.0 +
                           1.5);
}

bool CTiskUpominek::ZacniTisk(CPlatno& platno) {
    m_pPlatno = &platno;
    // The metrics must be known before the division into pages below, which works in the canvas's
    // units.
    m_rozmery = ZmerPlatno(platno);
    m_sirky.clear();
    for (const int nProcent : aProcentaSloupcu) {
        m_sirky.append(static_cast<int>(nProcent * (m_rozmery.nSirkaStranky * 0.01)));
    }
    if (!Nacti()) {
        return false;
    }
    m_strany.clear();
    for (int nUpominka = 0; nUpominka < m_upominky.size(); ++nUpominka) {
        const SUpominka& upominka = m_upominky.at(nUpominka);
        const int nMisto =
            m_rozmery.nVyskaStranky - ZacatekKnih(upominka) - nRezervaDole * m_rozmery.nVyskaRadku;
        // At least one book a page, or the loop below would never advance; the inner maximum
        // prevents a division by zero. On a page of 60 lines with the books starting at 22.8, 34.2
        // lines remain, so 34 books fit.
        const int nNaStranu = std::max(1, nMisto / std::max(1, m_rozmery.nVyskaRadku));
        const int nKnih = static_cast<int>(upominka.knihy.size());
        // With 34 books a page, 80 books give pages starting at books 0, 34 and 68, the last with
        // 12. A notice without books gets no page.
        for (int nPrvni = 0; nPrvni < nKnih; nPrvni += nNaStranu) {
            m_strany.append({nUpominka, nPrvni, std::min(nNaStranu, nKnih - nPrvni)});
        }
    }
    m_nStrana = 0;
    return true;
}

void CTiskUpominek::PripravStranku(int nStrana) {
    m_nStrana = nStrana - 1;
}

// Drawn in full on each page of a notice, so all its pages hold the same number of books. On
// return nY is the top of the first book row.
void CTiskUpominek::KresliHlavicku(const SUpominka& upominka, int& nY) {
    CPlatno& platno = *m_pPlatno;
    const int nW = m_rozmery.nSirkaStranky;
    KresliRamovanyTitul(platno, nW, 3 * m_rozmery.nVyskaRadku, QStringLiteral("Upomínka"));

    const SPismo predchoziPismo = platno.VyberPismo(pismoNadpis);
    const SPero predchoziPero = platno.VyberPero(SPero{});
    // The colons line up at the width of this sample text, and the values start four average
    // characters further right.
    const int nDvojtecka = platno.RozmerTextu(QStringLiteral("Kód klienta XX")).width();
    const int nHodnota = nDvojtecka + 4 * m_rozmery.nPrumernaSirka;
    const QList<std::pair<QString, QString>> udaje = Udaje(upominka);
    double dHorni = dPrvniUdaj;
    for (const auto& [strPopisek, strHodnota] : udaje) {
        const int nHorni = m_rozmery.Radky(dHorni);
        const int nDolni = m_rozmery.Radky(dHorni + dVyskaUdaje);
        if (!strPopisek.isEmpty()) {
            platno.Text({4, nHorni, nW - 4, nDolni}, strPopisek, nVlevo);
            platno.Text({nDvojtecka, nHorni, nW - 4, nDolni}, QStringLiteral(":"), nVlevo);
        }
        platno.Text({nHodnota, nHorni, nW - 4, nDolni}, strHodnota, nVlevo);
        dHorni += dVyskaUdaje;
    }

    platno.VyberPismo(pismoTelo);
    nY = m_rozmery.Radky(dHorni + 1.0);
    for (const char* szRadek : aTextUpominky) {
        // An empty line draws nothing but still takes its height, as ZacatekKnih counts it.
        if (*szRadek != '\0') {
            platno.Text({4, nY, nW - 4, nY + m_rozmery.nVyskaRadku}, QString::fromUtf8(szRadek),
                        Qt::AlignLeft | Qt::AlignTop | nJedenRadek);
        }
        nY += m_rozmery.nVyskaRadku;
    }

    platno.VyberPismo(pismoNadpis);
    nY += m_rozmery.nVyskaRadku;
    int nX = 0;
    for (int i = 0; i < m_sirky.size(); ++i) {
        platno.Text({nX, nY, nW, nY + m_rozmery.nVyskaRadku}, QString::fromUtf8(aNadpisySloupcu[i]),
                    Qt::AlignLeft | Qt::AlignTop | nJedenRadek);
        nX += m_sirky.at(i);
    }
    // The rule lies a quarter of a line below the headings, inside the 1.5 lines ZacatekKnih
    // allows for both.
    const int nLinka = nY + m_rozmery.nVyskaRadku + m_rozmery.nVyskaRadku / 4;
    for (int i = 0; i < 5; ++i) {
        platno.Cara(0, nLinka + i, nW, nLinka + i);
    }
    // Taken from ZacatekKnih and not from the running height, so the rows begin exactly where the
    // page division assumed.
    nY = ZacatekKnih(upominka);
    platno.VyberPero(predchoziPero);
    platno.VyberPismo(predchoziPismo);
}

void CTiskUpominek::KresliStranku() {
    // Without a canvas, or with a page outside the list, nothing is drawn.
    if (m_pPlatno == nullptr || m_nStrana < 0 || m_nStrana >= m_strany.size()) {
        return;
    }
    const SStrana& strana = m_strany.at(m_nStrana);
    const SUpominka& upominka = m_upominky.at(strana.nUpominka);
    int nY = 0;
    KresliHlavicku(upominka, nY);

    CPlatno& platno = *m_pPlatno;
    const SPismo predchoziPismo = platno.VyberPismo(pismoTelo);
    const int nSloupcu = static_cast<int>(m_sirky.size());
    for (int nKniha = strana.nPrvniKniha; nKniha < strana.nPrvniKniha + strana.nKnih; ++nKniha) {
        const SKnihaUpominky& kniha = upominka.knihy.at(nKniha);
        const QStringList bunky{kniha.strKod, kniha.strNazev, kniha.strAutor,
                                CisloNaText(kniha.nDatumMax), QString::number(kniha.nProdleni)};
        int nX = 0;
        for (int i = 0; i < nSloupcu; ++i) {
            // Columns stop one average character short of the next one; the last runs to the page
            // edge and so also gets the units lost in rounding.
            const int nPravy = i == nSloupcu - 1 ? m_rozmery.nSirkaStranky
                                                 : nX + m_sirky.at(i) - m_rozmery.nPrumernaSirka;
            platno.Text({nX, nY, nPravy, nY + m_rozmery.nVyskaRadku}, bunky.value(i),
                        Qt::AlignLeft | Qt::AlignTop | nJedenRadek);
            nX += m_sirky.at(i);
        }
        nY += m_rozmery.nVyskaRadku;
    }
    platno.VyberPismo(predchoziPismo);
}

QString CTiskUpominek::JmenoSouboru() const {
    // The name has to be asked for while the day is set, before the end of a run clears it.
    return QStringLiteral("upominky-%1.pdf").arg(CisloNaDatum(m_nDen).toString(Qt::ISODate));
}
