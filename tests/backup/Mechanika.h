#pragma once

#include "common/MessageBox.h"
#include "common/Zpravy.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <functional>

// Stands in for the operator at the diskette drive: notes every box, and at each "Výzva"
// prompt first runs fnVymena (which puts the next volume in the drive), then answers from the
// script of prompt answers (IDOK when it has run out). The questions that follow a cancelled
// prompt take their answers from m_otazky (IDANO when it has run out). After nNejvicVyzev
// prompts it cancels for good, so a reader that keeps asking ends instead of looping.
class CMechanika : public CZobrazovacZprav {
public:
    CMechanika()
        : m_pPredchozi(ZobrazovacZprav()) {
        NastavZobrazovacZprav(this);
    }
    ~CMechanika() override { NastavZobrazovacZprav(m_pPredchozi); }
    CMechanika(const CMechanika&) = delete;
    CMechanika& operator=(const CMechanika&) = delete;

    int Zobraz(const SZpravaBox& zprava) override {
        m_zpravy.append(zprava);
        if (fnPriZprave) {
            fnPriZprave(zprava);
        }
        if (zprava.strTitulek == TextZpravy(ETextZpravy::TitulekVyzvy)) {
            ++m_nVyzev;
            if (m_nVyzev > nNejvicVyzev) {
                return IDNE;
            }
            if (fnVymena) {
                fnVymena(m_nVyzev);
            }
            return m_vyzvy.isEmpty() ? int(IDOK) : m_vyzvy.takeFirst();
        }
        if (zprava.nTlacitka == TLACITKA_ANO_NE) {
            return m_otazky.isEmpty() ? int(IDANO) : m_otazky.takeFirst();
        }
        return PrvniTlacitko(zprava.nTlacitka);
    }

    // The catalogue numbers shown, 0 for the other boxes.
    QList<int> Cisla() const {
        QList<int> cisla;
        for (const SZpravaBox& zprava : m_zpravy) {
            cisla.append(zprava.nCislo);
        }
        return cisla;
    }
    // The texts of the "Výzva" prompts, in order.
    QStringList Vyzvy() const {
        QStringList vyzvy;
        for (const SZpravaBox& zprava : m_zpravy) {
            if (zprava.strTitulek == TextZpravy(ETextZpravy::TitulekVyzvy)) {
                vyzvy.append(zprava.strText);
            }
        }
        return vyzvy;
    }
    bool Ukazano(ETextZpravy eText) const {
        for (const SZpravaBox& zprava : m_zpravy) {
            if (zprava.strText == TextZpravy(eText)) {
                return true;
            }
        }
        return false;
    }

    static constexpr int nNejvicVyzev = 20;
    std::function<void(int nVyzva)> fnVymena;
    // Looks at the screen as each box comes (the progress at the success message).
    std::function<void(const SZpravaBox&)> fnPriZprave;
    QList<int> m_vyzvy;
    QList<int> m_otazky;
    QList<SZpravaBox> m_zpravy;
    int m_nVyzev = 0;

private:
    CZobrazovacZprav* m_pPredchozi;
};

// A file's bytes; a null array when it cannot be read.
inline QByteArray Obsah(const QString& strCesta) {
    QFile soubor(strCesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

inline bool Uloz(const QString& strCesta, const QByteArray& data) {
    QFile soubor(strCesta);
    return soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           soubor.write(data) == data.size();
}

// Bytes that tell their offsets apart: a volume copied twice or out of order shows.
inline QByteArray Vzorek(qint64 nDelka, quint32 nSemeno = 1) {
    QByteArray data(nDelka, Qt::Uninitialized);
    quint32 nStav = nSemeno * 2654435761u + 12345u;
    for (qint64 i = 0; i < nDelka; ++i) {
        nStav = nStav * 1664525u + 1013904223u;
        data[i] = char(nStav >> 24);
    }
    return data;
}
