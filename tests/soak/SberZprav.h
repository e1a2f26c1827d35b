#pragma once

#include "common/MessageBox.h"

#include <QList>

// Collects the message boxes the program's core shows while it is installed (the numbers of
// catalogue messages; 0 for a box with another text) and answers each with its first button,
// as the operator who goes on would. The collector installed before comes back when it goes.
class CSberZprav : public CZobrazovacZprav {
public:
    explicit CSberZprav(QList<int>& zpravy);
    ~CSberZprav() override;
    CSberZprav(const CSberZprav&) = delete;
    CSberZprav& operator=(const CSberZprav&) = delete;

    int Zobraz(const SZpravaBox& zprava) override;

private:
    QList<int>& m_zpravy;
    CZobrazovacZprav* m_pPredchozi;
};
