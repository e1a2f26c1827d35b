#pragma once

#include "data/DatabazovaChyba.h"

#include <utility>

class CDatabaze;

// The running application's database. Throws CDatabazovaChyba when none is open, so that an
// operation reports it as any other database failure.
CDatabaze& DatabazeAplikace();

// Runs an operation of the core, or a read, on the running application's database and gives its
// result. A database failure that comes out of it, a database that is not open included, gives
// chyba: what the operation gives for a failure of its own.
template <class T, class FnOperace>
T NaDatabaziAplikace(T chyba, FnOperace&& fnOperace) {
    try {
        return std::forward<FnOperace>(fnOperace)(DatabazeAplikace());
    } catch (const CDatabazovaChyba&) {
        return chyba;
    }
}
