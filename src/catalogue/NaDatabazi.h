#pragma once

#include "data/DatabazovaChyba.h"
#include "desk/DatabazeAplikace.h"

#include <utility>

// Runs one of the library's operations, or a read, on the application's database and hands back
// its result. A database failure that comes out of it, a database that is not open included,
// gives chyba, the result the operation gives for a failure of its own.
template <class TVysledek, class FnOperace>
TVysledek NaDatabazi(TVysledek chyba, FnOperace&& fnOperace) {
    try {
        return std::forward<FnOperace>(fnOperace)(DatabazeAplikace());
    } catch (const CDatabazovaChyba&) {
        return chyba;
    }
}
