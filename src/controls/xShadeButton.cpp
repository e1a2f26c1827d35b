/*
 * Paints a push button by hand: a shaded rounded face, optional grain, border, focus frame, then
 * icon and caption. The setters only store clamped settings and ask for a repaint; paintEvent
 * derives the colours from them, the palette and the button's state. The grain is costly to build,
 * so it is kept in m_obrZrno until the size or the shading changes.
 */
#include "controls/xShadeButton.h"

#include "controls/Ikony.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

constexpr int nOkraj = 6;        // from the edge to the icon or the caption
constexpr int nMezera = 4;       // between the icon and the caption
constexpr qreal dZaobleni = 3.0; // corner radius of the face

// Linear mix per channel; the percentage is the share of the second colour, so 25 gives three
// quarters of the first and one quarter of the second.
QColor Smichej(const QColor& prvni, const QColor& druha, int nProcentDruhe) {
    const qreal d = qBound(0, nProcentDruhe, 100) / 100.0;
    return QColor::fromRgbF(prvni.redF() * (1 - d) + druha.redF() * d,
                            prvni.greenF() * (1 - d) + druha.greenF() * d,
                            prvni.blueF() * (1 - d) + druha.blueF() * d);
}

} // namespace

CxShadeButton::CxShadeButton(QWidget* pParent)
    : QPushButton(pParent) {
    // Makes Qt repaint when the pointer enters or leaves, which the hover colour in BarvaPlochy
    // depends on.
    setAttribute(Qt::WA_Hover);
    setIconSize(QSize(20, 20));
}

// Any alignment other than BS_RIGHT counts as left, and the last two arguments are ignored. The
// icon changes sizeHint, so the layout has to be told as well.
void CxShadeButton::SetIcon(int nIkona, int nZarovnani, int, int) {
    m_nZarovnaniIkony = nZarovnani == BS_RIGHT ? BS_RIGHT : BS_LEFT;
    setIcon(IkonaCislo(nIkona));
    updateGeometry();
    update();
}

void CxShadeButton::SetShade(int nStyl, int nZrnitost, int nZvyrazneni, int nBarveni,
                             unsigned nBarva) {
    m_nStyl = nStyl == SHADE_ZRNITY ? SHADE_ZRNITY : SHADE_MEKKY;
    m_nZrnitost = qBound(0, nZrnitost, 64);
    m_nZvyrazneni = qBound(0, nZvyrazneni, 100);
    m_nBarveni = qBound(0, nBarveni, 100);
    m_nBarva = nBarva;
    // Zrno compares only the size, so without this a new grain strength would not show until the
    // button was resized.
    m_obrZrno = QImage();
    update();
}

// The icon is a square that shrinks with a low button but not below 8 pixels: with an icon height
// of 20, a button 24 high gives min(20, 18) = 18. Without an icon the size is invalid, which
// paintEvent tests for.
QSize CxShadeButton::VelikostIkony() const {
    if (icon().isNull()) {
        return QSize();
    }
    const int nStrana = qMin(iconSize().height(), qMax(8, height() - 2 * 3));
    return QSize(nStrana, nStrana);
}

// For a caption 60 by 16 with a 20-pixel icon: width 60 + 12 + 4 + 20 + 4 = 100, height 20 + 10 =
// 30. The width never falls below 75.
QSize CxShadeButton::sizeHint() const {
    const QFontMetrics metriky = fontMetrics();
    const QSize velikostTextu = metriky.size(Qt::TextShowMnemonic, text());
    int nSirka = velikostTextu.width() + 2 * nOkraj + 4;
    int nVyska = velikostTextu.height();
    if (!icon().isNull()) {
        nSirka += iconSize().width() + nMezera;
        nVyska = qMax(nVyska, iconSize().height());
    }
    return QSize(qMax(nSirka, 75), nVyska + 10);
}

QSize CxShadeButton::minimumSizeHint() const {
    return sizeHint();
}

QColor CxShadeButton::BarvaPlochy() const {
    QColor barva = palette().color(QPalette::Button);
    if (m_nBarveni > 0) {
        // Red is in the lowest byte, then green, then blue: 0x0000FF is pure red.
        const QColor odstin(int(m_nBarva & 0xFF), int((m_nBarva >> 8) & 0xFF),
                            int((m_nBarva >> 16) & 0xFF));
        barva = Smichej(barva, odstin, m_nBarveni);
    }
    // Returns before the hover step, so a disabled button never lights up under the pointer.
    if (!isEnabled()) {
        return Smichej(barva, palette().color(QPalette::Window), 50);
    }
    if (underMouse() && !isDown()) {
        barva = barva.lighter(100 + m_nZvyrazneni);
    }
    return barva;
}

const QImage& CxShadeButton::Zrno(const QSize& velikost) {
    if (m_obrZrno.size() != velikost) {
        // A fixed seed: the grain of a button stays the same from one paint to the next.
        QRandomGenerator nahoda(0x7E5A);
        m_obrZrno = QImage(velikost, QImage::Format_ARGB32_Premultiplied);
        // Strength sets the highest opacity of a grain: 10 gives alpha from 0 to 30, and the limit
        // of 64 gives at most 192.
        const int nAlfa = qMin(255, m_nZrnitost * 3);
        for (int y = 0; y < velikost.height(); ++y) {
            auto* pRadek = reinterpret_cast<QRgb*>(m_obrZrno.scanLine(y));
            for (int x = 0; x < velikost.width(); ++x) {
                const int nSeda = nahoda.bounded(2) == 0 ? 0 : 255;
                const int nA = nahoda.bounded(nAlfa + 1);
                // The image format expects colour channels already multiplied by alpha.
                pRadek[x] = qPremultiply(qRgba(nSeda, nSeda, nSeda, nA));
            }
        }
    }
    return m_obrZrno;
}

void CxShadeButton::paintEvent(QPaintEvent*) {
    QPainter malir(this);
    malir.setRenderHint(QPainter::Antialiasing);

    const bool bStisknut = isDown() || isChecked();
    const QColor plocha = BarvaPlochy();
    // Moved in by half a pixel so that a border one pixel wide covers whole pixels instead of
    // blurring over two.
    const QRectF obrys = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath cesta;
    cesta.addRoundedRect(obrys, dZaobleni, dZaobleni);

    QLinearGradient prechod(0, 0, 0, height());
    // The close stops at 0.45 and 0.55 make a visible edge across the middle; the other style
    // blends smoothly.
    if (m_nStyl == SHADE_ZRNITY) {
        prechod.setColorAt(0.0, bStisknut ? plocha.darker(130) : plocha.lighter(135));
        prechod.setColorAt(0.45, bStisknut ? plocha.darker(115) : plocha.lighter(112));
        prechod.setColorAt(0.55, bStisknut ? plocha.darker(110) : plocha.darker(104));
        prechod.setColorAt(1.0, bStisknut ? plocha : plocha.darker(125));
    } else if (bStisknut) {
        prechod.setColorAt(0.0, plocha.darker(135));
        prechod.setColorAt(1.0, plocha.darker(105));
    } else {
        prechod.setColorAt(0.0, plocha.lighter(140));
        prechod.setColorAt(0.6, plocha);
        prechod.setColorAt(1.0, plocha.darker(125));
    }
    malir.fillPath(cesta, prechod);

    if (m_nStyl == SHADE_ZRNITY && m_nZrnitost > 0 && isEnabled()) {
        // The grain is a rectangle, so it is clipped to the rounded face; restore lifts the clip
        // before the border is drawn.
        malir.save();
        malir.setClipPath(cesta);
        malir.drawImage(0, 0, Zrno(size()));
        malir.restore();
    }

    const bool bZvyraznenyOkraj = hasFocus() || isDefault();
    QPen pero(bZvyraznenyOkraj && isEnabled() ? palette().color(QPalette::Highlight)
                                              : plocha.darker(170));
    pero.setWidthF(bZvyraznenyOkraj ? 1.6 : 1.0);
    malir.setPen(pero);
    malir.setBrush(Qt::NoBrush);
    malir.drawPath(cesta);

    if (hasFocus()) {
        QPen tecky(palette().color(QPalette::ButtonText));
        tecky.setStyle(Qt::DotLine);
        malir.setPen(tecky);
        // Smoothing would blur the dots of this one-pixel frame, so it is off just for the
        // rectangle.
        malir.setRenderHint(QPainter::Antialiasing, false);
        malir.drawRect(rect().adjusted(3, 3, -4, -4));
        malir.setRenderHint(QPainter::Antialiasing);
    }

    // The content sinks by one pixel while the button is held down.
    QRect obsah = rect().adjusted(nOkraj, 2, -nOkraj, -2);
    if (bStisknut) {
        obsah.translate(1, 1);
    }
    const QSize velikostIkony = VelikostIkony();
    if (velikostIkony.isValid()) {
        const int nY = obsah.top() + (obsah.height() - velikostIkony.height()) / 2;
        QRect misto(QPoint(obsah.left(), nY), velikostIkony);
        // The icon takes its side first and obsah shrinks to the rest, so the caption is centred
        // in the space left over, not in the whole button.
        if (m_nZarovnaniIkony == BS_RIGHT) {
            misto.moveRight(obsah.right());
            obsah.setRight(misto.left() - nMezera);
        } else {
            // QRect's right() is the last pixel inside: an icon 20 wide at 6 ends at 25, so the
            // caption area starts at 30.
            obsah.setLeft(misto.right() + 1 + nMezera);
        }
        icon().paint(&malir, misto, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }

    int nZarovnani = Qt::AlignCenter | Qt::TextShowMnemonic;
    QStyleOptionButton volby;
    initStyleOption(&volby);
    // When the style does not want shortcuts underlined, the ampersand is still dropped from the
    // caption but no line is drawn.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &volby, this)) {
        nZarovnani |= Qt::TextHideMnemonic;
    }
    style()->drawItemText(&malir, obsah, nZarovnani, palette(), isEnabled(), text(),
                          QPalette::ButtonText);
}
