#pragma once

#include "reports/Platno.h"
#include "reports/TiskProtokolu.h"
#include "reports/TiskovyDokument.h"

#include <QList>
#include <QStringList>
#include <QTest>
#include <utility>

// One call on the canvas. A line keeps its two points in the rectangle's fields
// (x1 = nLevy, y1 = nHorni, x2 = nPravy, y2 = nDolni).
struct SKresba {
    enum EDruh { Text, Cara, Obdelnik };
    EDruh druh;
    SObdelnik obdelnik;
    QString strText;
    SPismo pismo;
    SPero pero;
    int nZarovnani = 0;
};

// A canvas that records every call and measures with fixed rules, so layouts can be checked
// number by number: a font of n tenths of a point is n * 7 / 30 units high with 2 units of
// external leading, and every character is n / 10 units wide. The body font (90) thus has a
// line height of 23, the heading font (100) characters 10 wide, the title font (120) 12.
class CZaznamovePlatno : public CPlatno {
public:
    CZaznamovePlatno(int nSirka, int nVyska)
        : m_nSirka(nSirka)
        , m_nVyska(nVyska) {}

    int Sirka() const override { return m_nSirka; }
    int Vyska() const override { return m_nVyska; }
    SPismo VyberPismo(const SPismo& pismo) override { return std::exchange(m_pismo, pismo); }
    SPero VyberPero(const SPero& pero) override { return std::exchange(m_pero, pero); }
    SMetrika Metrika() const override {
        return {m_pismo.nDesetinyBodu / 10, m_pismo.nDesetinyBodu * 7 / 30, 2};
    }
    QSize RozmerTextu(const QString& strText) const override {
        return {static_cast<int>(strText.size()) * (m_pismo.nDesetinyBodu / 10),
                m_pismo.nDesetinyBodu * 7 / 30};
    }
    void Text(const SObdelnik& obdelnik, const QString& strText, int nZarovnani) override {
        m_kresby.append({SKresba::Text, obdelnik, strText, m_pismo, m_pero, nZarovnani});
    }
    void Cara(int nX1, int nY1, int nX2, int nY2) override {
        m_kresby.append({SKresba::Cara, {nX1, nY1, nX2, nY2}, {}, m_pismo, m_pero, 0});
    }
    void Obdelnik(const SObdelnik& obdelnik) override {
        m_kresby.append({SKresba::Obdelnik, obdelnik, {}, m_pismo, m_pero, 0});
    }

    QList<SKresba> m_kresby;

private:
    int m_nSirka;
    int m_nVyska;
    SPismo m_pismo{QStringLiteral("System"), 100, 400};
    SPero m_pero;
};

// Readable values in failed comparisons.
inline char* toString(const SObdelnik& obdelnik) {
    return QTest::toString(QStringLiteral("(%1, %2, %3, %4)")
                               .arg(obdelnik.nLevy)
                               .arg(obdelnik.nHorni)
                               .arg(obdelnik.nPravy)
                               .arg(obdelnik.nDolni));
}
inline char* toString(const SPismo& pismo) {
    return QTest::toString(QStringLiteral("%1 %2/10 pt %3")
                               .arg(pismo.strNazev)
                               .arg(pismo.nDesetinyBodu)
                               .arg(pismo.nTloustka));
}

using SStranka = QList<SKresba>;

inline QList<SKresba> Druhu(const SStranka& stranka, SKresba::EDruh druh) {
    QList<SKresba> vybrane;
    for (const SKresba& kresba : stranka) {
        if (kresba.druh == druh) {
            vybrane.append(kresba);
        }
    }
    return vybrane;
}

// The lines drawn, in order.
inline QList<SObdelnik> Cary(const SStranka& stranka) {
    QList<SObdelnik> cary;
    for (const SKresba& kresba : Druhu(stranka, SKresba::Cara)) {
        cary.append(kresba.obdelnik);
    }
    return cary;
}

// The protocol rules: five lines one unit apart from each of the heights, across the page.
inline QList<SObdelnik> Linky(const QList<int>& vysky, int nSirka) {
    QList<SObdelnik> linky;
    for (const int nY : vysky) {
        for (int i = 0; i < 5; ++i) {
            linky.append({0, nY + i, nSirka, nY + i});
        }
    }
    return linky;
}

// The texts drawn, in order; with nHorni, only those whose top edge is there.
inline QStringList Texty(const SStranka& stranka, int nHorni = -1) {
    QStringList texty;
    for (const SKresba& kresba : Druhu(stranka, SKresba::Text)) {
        if (nHorni == -1 || kresba.obdelnik.nHorni == nHorni) {
            texty.append(kresba.strText);
        }
    }
    return texty;
}

// The first text drawn with exactly this content; an empty drawing (no text) when none.
inline SKresba Najdi(const SStranka& stranka, const QString& strText) {
    for (const SKresba& kresba : stranka) {
        if (kresba.druh == SKresba::Text && kresba.strText == strText) {
            return kresba;
        }
    }
    return {SKresba::Text, {}, {}, {}, {}, 0};
}

// Runs a document on the recorder as the print route does and keeps each page's drawings.
// Empty when the document could not begin.
inline QList<SStranka> VytiskniStranky(CTiskovyDokument& dokument, CZaznamovePlatno& platno) {
    QList<SStranka> stranky;
    if (dokument.ZacniTisk(platno)) {
        for (int nStrana = 1; nStrana <= dokument.PocetStran(); ++nStrana) {
            platno.m_kresby.clear();
            dokument.PripravStranku(nStrana);
            dokument.KresliStranku();
            stranky.append(platno.m_kresby);
        }
    }
    dokument.UkonciTisk();
    return stranky;
}

// Prints protocol nCislo on a fresh recorder of the size, from the reset printer.
inline QList<SStranka> VytiskniProtokol(CTiskProtokolu& tisk, qint32 nCislo, int nSirka,
                                        int nVyska) {
    tisk.Reset();
    tisk.NastavCislo(nCislo);
    CZaznamovePlatno platno(nSirka, nVyska);
    return VytiskniStranky(tisk, platno);
}
