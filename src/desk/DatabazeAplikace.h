#pragma once

#include "data/DatabazovaChyba.h"

class CDatabaze;

// The running application's database. Throws CDatabazovaChyba when none is open, so that an
// operation reports it as any other database failure.
CDatabaze& DatabazeAplikace();

// Runs an operation of the core on the running application's database and gives its result;
// with none open, chyba: what the operation gives when its database fails.
template <class T, class FnOperace>
T NaDatabaziAplikace(T chyba, FnOperace&& fnOperace) {
    try {
        return fnOperace(DatabazeAplikace());
    } catch (const CDatabazovaChyba&) {
        return chyba;
    }
}
