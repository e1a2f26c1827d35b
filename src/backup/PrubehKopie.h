#pragma once

// Told after each copied block of a backup or a restore: the dialog shows the percentage and
// lets the waiting window events be handled.
class CPrubehKopie {
public:
    virtual ~CPrubehKopie() = default;
    virtual void Pokrok(int nProcent) = 0;
};
