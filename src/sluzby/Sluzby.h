#pragma once

#include "data/DatabazovaChyba.h"

#include <utility>

class CDatabaze;
class CHistoriePoli;
class CNastaveni;
class COznameni;
class CPrepinacPohledu;
class CSluzbaTisku;

// What the screens are handed instead of the application object: the database, the settings,
// the field history, the print service, the view switch and the change notices. The
// application implements it for the run; views get it from the view factory, pages from their
// view, dialogs from whoever opens them.
class CSluzby {
public:
    // The database of the run. Throws CDatabazovaChyba when none is open, so that an operation
    // reports it as any other database failure.
    virtual CDatabaze& Databaze() = 0;
    virtual CNastaveni& Nastaveni() = 0;
    virtual CHistoriePoli& HistoriePoli() = 0;
    virtual CSluzbaTisku& Tisk() = 0;
    virtual CPrepinacPohledu& Pohledy() = 0;
    virtual COznameni& Oznameni() = 0;

protected:
    ~CSluzby() = default;
};

// Runs an operation of the core, or a read, on the database of the services and gives its
// result. A database failure that comes out of it, a database that is not open included, gives
// chyba: what the operation gives for a failure of its own.
template <class T, class FnOperace>
T NaDatabazi(CSluzby& sluzby, T chyba, FnOperace&& fnOperace) {
    try {
        return std::forward<FnOperace>(fnOperace)(sluzby.Databaze());
    } catch (const CDatabazovaChyba&) {
        return chyba;
    }
}
