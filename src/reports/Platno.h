#pragma once

#include <QColor>
#include <QSize>
#include <QString>

// A font as the printers ask for it: the face name, the size in tenths of a point and the
// weight (400 normal, 700 bold). The canvas makes it for its own device.
struct SPismo {
    QString strNazev;
    int nDesetinyBodu = 0;
    int nTloustka = 400;
    bool operator==(const SPismo&) const = default;
};

// A rectangle by its edges, in device units; the right and bottom edges lie outside it.
struct SObdelnik {
    int nLevy = 0;
    int nHorni = 0;
    int nPravy = 0;
    int nDolni = 0;
    bool operator==(const SObdelnik&) const = default;
};

struct SPero {
    QColor barva = Qt::black;
    int nSirka = 1;
    bool operator==(const SPero&) const = default;
};

// The metrics of the selected font in device units.
struct SMetrika {
    int nPrumernaSirka = 0;
    int nVyska = 0;     // ascent + descent
    int nMeziradek = 0; // external leading
};

// The surface the printers draw a page on, in device units with the origin at the top left of
// the printable area. Text and lines use the selected font and pen; rectangles are outlines.
class CPlatno {
public:
    virtual ~CPlatno() = default;

    // The printable width and height.
    virtual int Sirka() const = 0;
    virtual int Vyska() const = 0;

    // Each returns what was selected before, so a layout can restore it.
    virtual SPismo VyberPismo(const SPismo& pismo) = 0;
    virtual SPero VyberPero(const SPero& pero) = 0;

    virtual SMetrika Metrika() const = 0;
    virtual QSize RozmerTextu(const QString& strText) const = 0;

    // nZarovnani: Qt::AlignLeft/AlignHCenter/AlignRight with AlignTop/AlignVCenter/AlignBottom
    // and Qt::TextSingleLine. The text is clipped to the rectangle.
    virtual void Text(const SObdelnik& obdelnik, const QString& strText, int nZarovnani) = 0;
    virtual void Cara(int nX1, int nY1, int nX2, int nY2) = 0;
    virtual void Obdelnik(const SObdelnik& obdelnik) = 0;
};
