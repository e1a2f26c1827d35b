#pragma once

#include "common/MessageBox.h"

#include <QList>

// Notes every message box instead of showing it and answers from a script. Installed for
// its lifetime. A question (a box with a choice) that the script has no answer for is one the
// test did not expect: it fails the test at once with its text.
class CZaznamZprav : public CZobrazovacZprav {
public:
    CZaznamZprav();
    ~CZaznamZprav() override;

    int Zobraz(const SZpravaBox& zprava) override;

    // Answers for the next boxes, in order; when none is left, the first button's code for
    // an OK box.
    void Odpovidej(const QList<int>& odpovedi) { m_odpovedi = odpovedi; }

    QList<SZpravaBox> m_zpravy;
    // The catalogue numbers of the boxes shown (0 for a box with another text).
    QList<int> Cisla() const;
    void Vymaz() { m_zpravy.clear(); }

private:
    QList<int> m_odpovedi;
    CZobrazovacZprav* m_pPredchozi;
};
