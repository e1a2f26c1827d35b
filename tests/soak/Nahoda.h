#pragma once

#include <QList>
#include <QtGlobal>
#include <random>

// The random source of one step: the same seed and step give the same draws on every machine
// (the standard engine's sequence is fixed; the standard distributions are not, so the draws
// are made here).
class CNahoda {
public:
    CNahoda(quint64 nSeed, quint64 nKrok)
        : m_generator(Smichej(nSeed ^ Smichej(nKrok + 0x9e3779b97f4a7c15ULL))) {}

    // A whole number from nOd to nDo, both included.
    qint64 Cislo(qint64 nOd, qint64 nDo) {
        const quint64 nRozsah = quint64(nDo - nOd) + 1;
        return nRozsah == 0 ? qint64(m_generator()) : nOd + qint64(m_generator() % nRozsah);
    }
    // True with the probability (0 to 1).
    bool Sance(double dPravdepodobnost) {
        return double(m_generator() >> 11) * 0x1.0p-53 < dPravdepodobnost;
    }
    template <class T>
    const T& Vyber(const QList<T>& seznam) {
        return seznam.at(qsizetype(Cislo(0, seznam.size() - 1)));
    }
    // An index drawn by the weights.
    int PodleVah(const QList<int>& vahy) {
        int nCelkem = 0;
        for (int nVaha : vahy) {
            nCelkem += nVaha;
        }
        qint64 nTah = Cislo(0, nCelkem - 1);
        for (int i = 0; i < vahy.size(); ++i) {
            nTah -= vahy.at(i);
            if (nTah < 0) {
                return i;
            }
        }
        return int(vahy.size()) - 1;
    }

private:
    static quint64 Smichej(quint64 n) {
        n += 0x9e3779b97f4a7c15ULL;
        n = (n ^ (n >> 30)) * 0xbf58476d1ce4e5b9ULL;
        n = (n ^ (n >> 27)) * 0x94d049bb133111ebULL;
        return n ^ (n >> 31);
    }

    std::mt19937_64 m_generator;
};
