#pragma once

#include <QtGlobal>

// What a run is asked to do.
struct SVolbyBehu {
    quint64 nSeed = 1;
    qint64 nKroku = 1000;
    bool bZabijeni = false;
    int nZabiti = -1; // -1: one for every 40 steps
    bool bSelhaniZapisu = false;
    // The full disk of the write failures needs the working folder on a file system of its
    // own; without one the run uses the file-size limit only.
    bool bPlnyDisk = false;
    // Self-test: after this step a row is changed behind the program's back (-1: never).
    qint64 nPodvrh = -1;
    // Each step's operation and messages on stderr.
    bool bStopa = false;
};
