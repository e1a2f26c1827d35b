#pragma once

#include <QString>
#include <array>

// The last stored value of each numbered entry field, for the whole run (not saved).
// Fields 1 to 38; 19 to 26 have no slot.
class CHistoriePoli {
public:
    void Uloz(const QString& strText, int nPole);
    // Copies the slot into strText; leaves it as it was for a number without a slot.
    void Nacti(QString& strText, int nPole) const;

private:
    std::array<QString, 39> m_aSloty;
};
