#pragma once

#include "soak/Operace.h"

#include <QList>
#include <QString>

// One line of the journal of a run with kills.
struct SZaznamDeniku {
    enum EDruh : char {
        Zacatek = 'S',   // the step begins its operation
        Konec = 'E',     // the operation is over, with nCasti of its writes done
        Preruseni = 'K', // the step was killed; nCasti is what the parent found done (with
                         // none done the step runs again)
    };
    EDruh druh = Zacatek;
    qint64 nKrok = 0;
    int nCasti = -1; // -1: all of them
    EDruhOperace operace = EDruhOperace::Pujceni;
    // The step ran under failing writes: '-' no, 'L' a file-size limit, 'D' a full disk.
    char cSelhani = '-';
};

// The journal beside a run's working folder: each line is on the disk before the next thing
// happens, so that after a kill the parent knows which step was running and whether it
// ended. The child writes the beginnings and ends, the parent the verdicts on killed steps.
class CDenik {
public:
    explicit CDenik(const QString& strSoubor);
    ~CDenik();
    CDenik(const CDenik&) = delete;
    CDenik& operator=(const CDenik&) = delete;

    void Zapis(const SZaznamDeniku& zaznam);

    // Every whole line of the file; a line cut off by a kill is left out.
    static QList<SZaznamDeniku> Precti(const QString& strSoubor);

private:
    int m_nSoubor = -1;
};
