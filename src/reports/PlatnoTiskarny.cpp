/*
 * Draws page layouts through QPainter, either onto the QPrinter itself or onto a painter lent
 * through KresliNa. The selected font and pen live in members, so a layout can choose and measure
 * them before a painter exists. Malir() hands them over when it begins the printer's own painter,
 * and AktivniMalir() lets later changes take effect at once. Without a lent painter the first call
 * of Malir() opens the print job, which Ukonci() or the destructor ends.
 */
#include "reports/PlatnoTiskarny.h"

#include <QFontMetrics>
#include <QPrinter>

namespace {

// Matches by prefix, so "Times New Roman CE" finds its twin as the plain name does; for other
// faces the empty result makes Font() add no substitute.
QString NahradniPismo(const QString& strNazev) {
    if (strNazev.startsWith(QLatin1String("Times New Roman"))) {
        return QStringLiteral("Liberation Serif");
    }
    if (strNazev.startsWith(QLatin1String("Arial"))) {
        return QStringLiteral("Liberation Sans");
    }
    return {};
}

QPen PeroQt(const SPero& pero) {
    return QPen(pero.barva, pero.nSirka, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// A line that would come out thinner than a pixel (on a preview's image of a page at a small
// zoom) would all but vanish: it is drawn one pixel wide, as the page shows at that size.
QPen PeroNa(const QPainter& malir, const SPero& pero) {
    QPen qpero = PeroQt(pero);
    // A pen 1 unit wide at a scale of 0.16 would cover 0.16 of a pixel; width 0 is Qt's cosmetic
    // pen, one pixel wide at whatever scale.
    if (pero.nSirka * malir.worldTransform().m22() < 1.0) {
        qpero.setWidth(0);
    }
    return qpero;
}

} // namespace

CPlatnoTiskarny::CPlatnoTiskarny(QPrinter* pTiskarna)
    : m_pTiskarna(pTiskarna)
    , m_pismo{QStringLiteral("Times New Roman CE"), 100, 400}
    , m_font(Font(m_pismo)) {}

CPlatnoTiskarny::~CPlatnoTiskarny() {
    Ukonci();
}

QFont CPlatnoTiskarny::Font(const SPismo& pismo) {
    QFont font;
    QStringList rodiny{pismo.strNazev};
    const QString strNahradni = NahradniPismo(pismo.strNazev);
    if (!strNahradni.isEmpty()) {
        rodiny.append(strNahradni);
    }
    font.setFamilies(rodiny);
    font.setPointSizeF(pismo.nDesetinyBodu / 10.0);
    font.setWeight(static_cast<QFont::Weight>(pismo.nTloustka));
    return font;
}

int CPlatnoTiskarny::Sirka() const {
    return m_pTiskarna->width();
}

int CPlatnoTiskarny::Vyska() const {
    return m_pTiskarna->height();
}

SPismo CPlatnoTiskarny::VyberPismo(const SPismo& pismo) {
    const SPismo predchozi = m_pismo;
    m_pismo = pismo;
    // Kept even without a painter, because Metrika() and RozmerTextu() measure with m_font.
    m_font = Font(pismo);
    if (QPainter* pMalir = AktivniMalir()) {
        pMalir->setFont(m_font);
    }
    return predchozi;
}

SPero CPlatnoTiskarny::VyberPero(const SPero& pero) {
    const SPero predchozi = m_pero;
    m_pero = pero;
    if (QPainter* pMalir = AktivniMalir()) {
        pMalir->setPen(PeroNa(*pMalir, m_pero));
    }
    return predchozi;
}

SMetrika CPlatnoTiskarny::Metrika() const {
    const QFontMetrics metrika(m_font, m_pTiskarna);
    return {metrika.averageCharWidth(), metrika.height(), metrika.leading()};
}

QSize CPlatnoTiskarny::RozmerTextu(const QString& strText) const {
    const QFontMetrics metrika(m_font, m_pTiskarna);
    return {metrika.horizontalAdvance(strText), metrika.height()};
}

void CPlatnoTiskarny::Text(const SObdelnik& obdelnik, const QString& strText, int nZarovnani) {
    const QRect ramec(obdelnik.nLevy, obdelnik.nHorni, obdelnik.nPravy - obdelnik.nLevy,
                      obdelnik.nDolni - obdelnik.nHorni);
    // Returning before Malir() keeps an empty rectangle from opening a print job.
    if (ramec.isEmpty()) {
        return;
    }
    QPainter& malir = Malir();
    malir.save();
    malir.setClipRect(ramec);
    malir.drawText(ramec, nZarovnani, strText);
    malir.restore();
}

void CPlatnoTiskarny::Cara(int nX1, int nY1, int nX2, int nY2) {
    Malir().drawLine(nX1, nY1, nX2, nY2);
}

void CPlatnoTiskarny::Obdelnik(const SObdelnik& obdelnik) {
    // A stroked QRect covers one unit more than its size: the outline lies inside the edges.
    QPainter& malir = Malir();
    malir.setBrush(Qt::NoBrush);
    // Edges 10 and 20 give a width of 9, so the stroke covers units 10 to 19.
    malir.drawRect(obdelnik.nLevy, obdelnik.nHorni, obdelnik.nPravy - obdelnik.nLevy - 1,
                   obdelnik.nDolni - obdelnik.nHorni - 1);
}

void CPlatnoTiskarny::DalsiStranka() {
    // newPage() needs an active print job, so one is begun here if nothing has been drawn yet.
    Malir();
    m_pTiskarna->newPage();
}

void CPlatnoTiskarny::Ukonci() {
    if (m_malir.isActive()) {
        m_malir.end();
    }
}

void CPlatnoTiskarny::KresliNa(QPainter* pMalir) {
    m_pCiziMalir = pMalir;
    if (pMalir != nullptr) {
        pMalir->setFont(m_font);
        pMalir->setPen(PeroNa(*pMalir, m_pero));
    }
}

QPainter* CPlatnoTiskarny::AktivniMalir() {
    if (m_pCiziMalir != nullptr) {
        return m_pCiziMalir;
    }
    return m_malir.isActive() ? &m_malir : nullptr;
}

QPainter& CPlatnoTiskarny::Malir() {
    if (m_pCiziMalir != nullptr) {
        return *m_pCiziMalir;
    }
    if (!m_malir.isActive()) {
        m_malir.begin(m_pTiskarna);
        // begin() resets the painter to its defaults, so the font and pen chosen earlier must be
        // set after it.
        m_malir.setFont(m_font);
        m_malir.setPen(PeroQt(m_pero));
    }
    return m_malir;
}
