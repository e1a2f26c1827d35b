#pragma once

#include "common/MessageBox.h"

#include <QList>

// Notes every message box instead of showing it and answers from a script. Installed for
// its lifetime.
class CZaznamZprav : public CZobrazovacZprav {
public:
    CZaznamZprav();
    ~CZaznamZprav() override;

    int Zobraz(const SZpravaBox& zprava) override;

    // Answers for the next boxes, in order; when none is left, the first button's code.
    void Odpovidej(const QList<int>& odpovedi) { m_odpovedi = odpovedi; }

    QList<SZpravaBox> m_zpravy;
    // The catalogue numbers of the boxes shown (0 for a box with another text).
    QList<int> Cisla() const;
    void Vymaz() { m_zpravy.clear(); }

private:
    QList<int> m_odpovedi;
    CZobrazovacZprav* m_pPredchozi;
};
