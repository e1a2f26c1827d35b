#pragma once

#include "jet/PrevodJet.h"
#include "jet/ZdrojTabulek.h"

#include <QString>
#include <QStringList>

// What became of a restored file that may hold a Jet database of the earlier platform.
enum class EPrevodZalohy {
    // Not a Jet file: the restore checks it as any file of this program.
    NeniJet,
    // A Jet file without the six tables, or one that cannot be read (also when it crashed the
    // reader or kept it reading past its limits): a foreign file (102).
    CiziJet,
    // The reader process is missing from the installation: the file was not looked at.
    ChybiCtenar,
    // The converted database could not be written at the target (an existing file there is
    // refused as well); nothing is left at the target.
    ChybaZapisu,
    // The target holds the database in this program's form, opened as the program opens it.
    Prevedeno,
};

struct SPrevodZalohy {
    EPrevodZalohy vysledek = EPrevodZalohy::NeniJet;
    // Why the file was refused or could not be written, for the log; empty on success.
    QString strPopis;
    // Breaches of the integrity check, taken over with the data as they were.
    QStringList poruseni;
};

// The restore's step between reading the backup and replacing Tesmar.mdb: when
// strObnovenySoubor is a Jet database with the six tables, converts it into strCil (a path
// that must not exist yet, in Temp/). strObnovenySoubor itself is only read, by the reader
// process (CZdrojVProcesu). fnPrubeh, when
// given, hears of the rows copied, table by table, so a dialog can show them and stay painted.
SPrevodZalohy PrevedZalohuJet(const QString& strObnovenySoubor, const QString& strCil,
                              const FPrubehPrevodu& fnPrubeh = {});
// The same from any table source, for the tests.
SPrevodZalohy PrevedZalohuJet(const CZdrojTabulek& zdroj, const QString& strCil,
                              const FPrubehPrevodu& fnPrubeh = {});
