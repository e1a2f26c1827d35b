/*
 * Lays sheets out in one or two columns, works out which of them the viewport shows and paints
 * them from a small cache of images. Changes of zoom, fitting, layout or size go through Rozvrhni,
 * which recomputes the zoom and the scroll ranges and puts an anchor point back in the middle of
 * the view. Positions are derived afresh from the zoom and the scroll bars by ObdelnikStrany, so
 * no page rectangle is stored. Painting asks Obraz for each visible part, drops other images
 * through Zahod and schedules KresliDopredu for the following page. The images hold pixels of one
 * zoom and must be cleared whenever it changes.
 */
#include "reports/PlochaNahledu.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// Around and between the sheets, in screen pixels.
constexpr int nMezera = 12;
// How far the shadow sticks out to the right and below; less than nMezera, so it never reaches the
// next sheet.
constexpr int nStin = 3;
// The zoom the fitting never goes below, whatever the view's size.
constexpr double dNejmensi = 0.01;

} // namespace

CPlochaNahledu::CPlochaNahledu(QWidget* pRodic)
    : QAbstractScrollArea(pRodic) {
    // Always there, so that fitting the width cannot make the bar come and go.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole viewport itself, so Qt need not erase it first, which would only
    // cause flicker.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void CPlochaNahledu::NastavStranky(int nPocet, const QSize& papir, const QPoint& tisk,
                                   int nRozliseni, FKresliStranu fnKresli) {
    // Taken before the members change, since Stred() works out its point from the old paper, count
    // and zoom.
    const SKotva stred = Stred();
    m_nPocet = std::max(0, nPocet);
    // At least 1 x 1, as Rozvrhni divides by the paper's size; the resolution below is a divisor
    // in Meritko() and gets the same lower limit.
    m_papir = papir.expandedTo(QSize(1, 1));
    m_tisk = tisk;
    m_nRozliseni = std::max(1, nRozliseni);
    m_fnKresli = std::move(fnKresli);
    m_obrazy.clear();
    // The inner max keeps the upper bound at 1 for an empty document; std::clamp is undefined when
    // its upper bound is below the lower.
    m_nAktualni = std::clamp(m_nAktualni, 1, std::max(1, m_nPocet));
    Rozvrhni(stred);
    viewport()->update();
}

// At zoom 1.0, a 96 dpi screen and 600 dpi pages this is 0.16, so paper 4960 units wide takes 794
// pixels.
double CPlochaNahledu::Meritko() const {
    return m_dPriblizeni * logicalDpiY() / m_nRozliseni;
}

QSize CPlochaNahledu::VelikostStrany() const {
    const double dMeritko = Meritko();
    return QSize(std::max(1, static_cast<int>(std::lround(m_papir.width() * dMeritko))),
                 std::max(1, static_cast<int>(std::lround(m_papir.height() * dMeritko))));
}

int CPlochaNahledu::Sloupcu() const {
    return m_rozlozeni == ERozlozeni::Protilehle ? 2 : 1;
}

// The first page of facing pairs stands alone on the right, as a book's does.
QSize CPlochaNahledu::VelikostObsahu() const {
    const QSize strana = VelikostStrany();
    const int nSloupcu = Sloupcu();
    // Facing pairs count the empty place left of page 1: 4 pages take 5 places and (5 + 1) / 2 = 3
    // rows.
    const int nMist = m_nPocet + (nSloupcu == 2 ? 1 : 0);
    const int nRadku = std::max(1, (nMist + nSloupcu - 1) / nSloupcu);
    return QSize(nSloupcu * strana.width() + (nSloupcu + 1) * nMezera,
                 nRadku * strana.height() + (nRadku + 1) * nMezera);
}

QRect CPlochaNahledu::ObdelnikStrany(int nStrana) const {
    const QSize strana = VelikostStrany();
    const QSize obsah = VelikostObsahu();
    const QSize pohled = viewport()->size();
    const int nSloupcu = Sloupcu();
    // In facing pairs page 1 has place 1 (row 0, right), page 2 place 2 (row 1, left) and page 3
    // place 3 (row 1, right). Content smaller than the view is centred; otherwise that term is 0
    // and the scroll values shift the sheet.
    const int nMisto = nStrana - 1 + (nSloupcu == 2 ? 1 : 0);
    const int nX = std::max(0, (pohled.width() - obsah.width()) / 2) + nMezera +
                   (nMisto % nSloupcu) * (strana.width() + nMezera) -
                   horizontalScrollBar()->value();
    const int nY = std::max(0, (pohled.height() - obsah.height()) / 2) + nMezera +
                   (nMisto / nSloupcu) * (strana.height() + nMezera) - verticalScrollBar()->value();
    return QRect(QPoint(nX, nY), strana);
}

std::vector<int> CPlochaNahledu::Viditelne() const {
    std::vector<int> stranky;
    if (m_nPocet == 0) {
        return stranky;
    }
    const QRect pohled = viewport()->rect();
    const int nRadek = VelikostStrany().height() + nMezera;
    const int nSloupcu = Sloupcu();
    const int nPosun = nSloupcu == 2 ? 1 : 0;
    // The row at the top of the view, then on while the rows start above its bottom.
    const int nHorni = std::max(0, (verticalScrollBar()->value() - nMezera) / nRadek);
    for (int nMisto = nHorni * nSloupcu; nMisto - nPosun < m_nPocet; ++nMisto) {
        const int nStrana = nMisto - nPosun + 1;
        // Place 0 of facing pairs holds no page.
        if (nStrana < 1) {
            continue;
        }
        const QRect obdelnik = ObdelnikStrany(nStrana);
        if (obdelnik.top() > pohled.bottom()) {
            break;
        }
        if (obdelnik.intersects(pohled)) {
            stranky.push_back(nStrana);
        }
    }
    return stranky;
}

CPlochaNahledu::SKotva CPlochaNahledu::Stred() const {
    const QPoint stred = viewport()->rect().center();
    for (const int nStrana : Viditelne()) {
        const QRect obdelnik = ObdelnikStrany(nStrana);
        if (obdelnik.contains(stred)) {
            // Fractions rather than pixels, so the same point of the sheet can be found again
            // after the zoom has changed.
            return {nStrana, (stred.x() - obdelnik.left()) / static_cast<double>(obdelnik.width()),
                    (stred.y() - obdelnik.top()) / static_cast<double>(obdelnik.height())};
        }
    }
    return {m_nAktualni, 0.5, 0.5};
}

void CPlochaNahledu::Rozvrhni(const SKotva& kotva) {
    const QSize pohled = viewport()->size();
    const double dPredchozi = m_dPriblizeni;
    if (m_prizpusobeni != EPrizpusobeni::Zadne && pohled.isValid()) {
        const int nSloupcu = Sloupcu();
        const double dNaDpi = static_cast<double>(m_nRozliseni) / logicalDpiY();
        // The inverse of Meritko(): the width left after the gaps, turned into paper units. A view
        // 421 pixels wide with one column at 96 and 600 dpi gives 397 * 6.25 / 4960, about 0.5.
        double dPriblizeni = (pohled.width() - (nSloupcu + 1) * nMezera) * dNaDpi /
                             (static_cast<double>(nSloupcu) * m_papir.width());
        if (m_prizpusobeni == EPrizpusobeni::Strana) {
            dPriblizeni = std::min(dPriblizeni, (pohled.height() - 2 * nMezera) * dNaDpi /
                                                    static_cast<double>(m_papir.height()));
        }
        // A view narrower than its gaps gives a negative zoom; the lower limit keeps it positive.
        m_dPriblizeni = std::max(dNejmensi, dPriblizeni);
    }
    if (m_dPriblizeni != dPredchozi) {
        m_obrazy.clear();
    }
    const QSize obsah = VelikostObsahu();
    const QSize strana = VelikostStrany();
    // Setting ranges and values calls scrollContentsBy at half-finished positions; the flag stops
    // it from naming a current page until ObnovAktualni() below does so once.
    m_bSkok = true;
    horizontalScrollBar()->setRange(0, std::max(0, obsah.width() - pohled.width()));
    horizontalScrollBar()->setPageStep(pohled.width());
    horizontalScrollBar()->setSingleStep(std::max(1, strana.width() / 20));
    verticalScrollBar()->setRange(0, std::max(0, obsah.height() - pohled.height()));
    verticalScrollBar()->setPageStep(pohled.height());
    verticalScrollBar()->setSingleStep(std::max(1, strana.height() / 20));
    if (m_nPocet > 0) {
        const QRect obdelnik = ObdelnikStrany(std::clamp(kotva.nStrana, 1, m_nPocet));
        const QPoint stred = viewport()->rect().center();
        // ObdelnikStrany already has the scroll value subtracted, so adding it back and taking off
        // the middle of the view gives the new value, which the bar limits to its range.
        horizontalScrollBar()->setValue(
            horizontalScrollBar()->value() +
            static_cast<int>(std::lround(obdelnik.left() + kotva.dX * obdelnik.width())) -
            stred.x());
        verticalScrollBar()->setValue(
            verticalScrollBar()->value() +
            static_cast<int>(std::lround(obdelnik.top() + kotva.dY * obdelnik.height())) -
            stred.y());
    }
    m_bSkok = false;
    ObnovAktualni();
    if (m_dPriblizeni != dPredchozi) {
        Q_EMIT PriblizeniZmeneno(m_dPriblizeni);
    }
}

void CPlochaNahledu::JdiNaStranu(int nStrana) {
    if (m_nPocet == 0) {
        return;
    }
    nStrana = std::clamp(nStrana, 1, m_nPocet);
    const QRect obdelnik = ObdelnikStrany(nStrana);
    // Both targets are distances from the present scroll position: a fitted page is centred,
    // otherwise its top stops one gap below the view's edge.
    const int nCilY = m_prizpusobeni == EPrizpusobeni::Strana
                          ? obdelnik.center().y() - viewport()->height() / 2
                          : obdelnik.top() - nMezera;
    m_bSkok = true;
    verticalScrollBar()->setValue(verticalScrollBar()->value() + nCilY);
    if (horizontalScrollBar()->maximum() > 0) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + obdelnik.left() - nMezera);
    }
    m_bSkok = false;
    // Named explicitly, because a page near the end may not reach the top of the view and a
    // neighbour could then show the larger part.
    if (nStrana != m_nAktualni) {
        m_nAktualni = nStrana;
        Q_EMIT StranaZmenena(m_nAktualni);
    }
}

void CPlochaNahledu::NastavPriblizeni(double dPriblizeni) {
    const SKotva stred = Stred();
    m_prizpusobeni = EPrizpusobeni::Zadne;
    const double dPredchozi = m_dPriblizeni;
    // Set before Rozvrhni, which therefore sees no change of zoom and neither clears the images
    // nor emits the signal; both are done here.
    m_dPriblizeni = std::max(dNejmensi, dPriblizeni);
    if (m_dPriblizeni != dPredchozi) {
        m_obrazy.clear();
        Rozvrhni(stred);
        Q_EMIT PriblizeniZmeneno(m_dPriblizeni);
        viewport()->update();
    }
}

void CPlochaNahledu::Prizpusob(EPrizpusobeni prizpusobeni) {
    m_prizpusobeni = prizpusobeni;
    // Stred() is evaluated before Rozvrhni runs, so the anchor still belongs to the old zoom.
    Rozvrhni(Stred());
    if (prizpusobeni != EPrizpusobeni::Zadne) {
        JdiNaStranu(m_nAktualni);
    }
    viewport()->update();
}

void CPlochaNahledu::NastavRozlozeni(ERozlozeni rozlozeni) {
    if (rozlozeni == m_rozlozeni) {
        return;
    }
    m_rozlozeni = rozlozeni;
    m_obrazy.clear();
    // Remembered first, since Rozvrhni may make another page current while the sheets move to
    // their new places.
    const int nStrana = m_nAktualni;
    Rozvrhni(Stred());
    JdiNaStranu(nStrana);
    viewport()->update();
}

void CPlochaNahledu::resizeEvent(QResizeEvent* pUdalost) {
    QAbstractScrollArea::resizeEvent(pUdalost);
    // Rozvrhni can change the current page, so a fitted view is sent back to the one it showed
    // before.
    const int nStrana = m_nAktualni;
    Rozvrhni(Stred());
    if (m_prizpusobeni != EPrizpusobeni::Zadne) {
        JdiNaStranu(nStrana);
    }
}

void CPlochaNahledu::scrollContentsBy(int, int) {
    if (!m_bSkok) {
        ObnovAktualni();
    }
    // Nothing is shifted on screen; the whole viewport is painted again, mostly from the cached
    // images.
    viewport()->update();
}

// The page with the largest part in view; of two alike, the earlier.
void CPlochaNahledu::ObnovAktualni() {
    // Below any real area, so the first visible page is always taken; with none in view the
    // current page stays.
    int nNejvetsi = -1;
    int nStrana = m_nAktualni;
    for (const int nViditelna : Viditelne()) {
        const QRect cast = ObdelnikStrany(nViditelna) & viewport()->rect();
        const int nPlocha = cast.width() * cast.height();
        if (nPlocha > nNejvetsi) {
            nNejvetsi = nPlocha;
            nStrana = nViditelna;
        }
    }
    if (nStrana != m_nAktualni) {
        m_nAktualni = nStrana;
        Q_EMIT StranaZmenena(m_nAktualni);
    }
}

// potreba is in pixels from the page's top left corner. The reference points into m_obrazy and
// holds only until the next call that adds or erases images, so the caller must use it at once.
const CPlochaNahledu::SObraz& CPlochaNahledu::Obraz(int nStrana, const QRect& potreba) {
    for (const SObraz& obraz : m_obrazy) {
        if (obraz.nStrana == nStrana && obraz.oblast.contains(potreba)) {
            return obraz;
        }
    }
    // A quarter of a view more on each side, so that the next scroll steps find the page
    // drawn, while a page zoomed far beyond the view costs little more than the view.
    const QSize pohled = viewport()->size();
    const QRect oblast = potreba.adjusted(-pohled.width() / 4, -pohled.height() / 4,
                                          pohled.width() / 4, pohled.height() / 4) &
                         QRect(QPoint(0, 0), VelikostStrany());
    const qreal dPomer = devicePixelRatioF();
    // oblast is in logical pixels; on a screen with ratio 2 the image gets twice as many each way,
    // and the ratio set on it lets the painter go on in logical ones.
    QImage obraz(oblast.size() * dPomer, QImage::Format_RGB32);
    obraz.setDevicePixelRatio(dPomer);
    // Fonts in points take their size in the printer's units, as the layout measured them.
    obraz.setDotsPerMeterX(static_cast<int>(std::lround(m_nRozliseni / 0.0254)));
    obraz.setDotsPerMeterY(static_cast<int>(std::lround(m_nRozliseni / 0.0254)));
    obraz.fill(Qt::white);
    if (m_fnKresli && !obraz.isNull()) {
        QPainter malir(&obraz);
        // The painter applies these in reverse: a point in page units is first moved by m_tisk,
        // then scaled, then taken relative to oblast. With m_tisk (100, 100) and scale 0.16 the
        // origin lands on pixel (16, 16) of the page.
        malir.translate(-oblast.topLeft());
        const double dMeritko = Meritko();
        malir.scale(dMeritko, dMeritko);
        malir.translate(m_tisk);
        m_fnKresli(nStrana, malir);
    }
    // The page's older image, whose part was too small, goes first, so each page has at most one.
    std::erase_if(m_obrazy, [nStrana](const SObraz& stary) { return stary.nStrana == nStrana; });
    m_obrazy.push_back({nStrana, oblast, std::move(obraz)});
    return m_obrazy.back();
}

void CPlochaNahledu::Zahod(const std::vector<int>& ponechat) {
    std::erase_if(m_obrazy, [&ponechat](const SObraz& obraz) {
        return std::find(ponechat.cbegin(), ponechat.cend(), obraz.nStrana) == ponechat.cend();
    });
}

void CPlochaNahledu::paintEvent(QPaintEvent*) {
    QPainter malir(viewport());
    malir.fillRect(viewport()->rect(), Qt::gray);
    std::vector<int> stranky = Viditelne();
    const QRect pohled = viewport()->rect();
    for (const int nStrana : stranky) {
        const QRect obdelnik = ObdelnikStrany(nStrana);
        malir.fillRect(obdelnik.translated(nStin, nStin), Qt::darkGray);
        // The visible part, moved from viewport coordinates to the page's own, as Obraz expects.
        const QRect potreba = (obdelnik & pohled).translated(-obdelnik.topLeft());
        const SObraz& obraz = Obraz(nStrana, potreba);
        malir.drawImage(obdelnik.topLeft() + obraz.oblast.topLeft(), obraz.obraz);
        malir.setPen(Qt::black);
        malir.drawRect(obdelnik.adjusted(0, 0, -1, -1));
    }
    // The following page is kept too, or each repaint would throw away what KresliDopredu had
    // drawn.
    if (!stranky.empty() && stranky.back() < m_nPocet) {
        stranky.push_back(stranky.back() + 1);
    }
    Zahod(stranky);
    // However many paints come first, one call is pending; the zero timer lets it run from the
    // event loop, after this paint.
    if (!m_bDopreduNaplanovano) {
        m_bDopreduNaplanovano = true;
        QTimer::singleShot(0, this, &CPlochaNahledu::KresliDopredu);
    }
}

// The page after the last one in view, its top as the view would show it.
void CPlochaNahledu::KresliDopredu() {
    m_bDopreduNaplanovano = false;
    // Worked out again, as the view may have scrolled since the timer was set.
    const std::vector<int> stranky = Viditelne();
    if (stranky.empty() || stranky.back() >= m_nPocet) {
        return;
    }
    const int nDalsi = stranky.back() + 1;
    const QSize strana = VelikostStrany();
    // If the cached image already covers this part, Obraz returns without drawing.
    Obraz(nDalsi, QRect(0, 0, std::min(strana.width(), viewport()->width()),
                        std::min(strana.height(), viewport()->height())));
}
