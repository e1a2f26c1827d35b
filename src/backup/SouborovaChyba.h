#pragma once

#include <stdexcept>

// A failure of a backup file: a volume that cannot be read or written, a damaged or foreign
// volume. It carries the number of the message that tells the operator.
class CSouborovaChyba : public std::runtime_error {
public:
    explicit CSouborovaChyba(int nZprava)
        : std::runtime_error("backup file error")
        , m_nZprava(nZprava) {}
    int Zprava() const { return m_nZprava; }

private:
    int m_nZprava;
};
