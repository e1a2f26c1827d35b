#pragma once

#include <functional>

enum class ENacteniProtokolu {
    Nacteno,
    Nenalezeno,     // no row has the number
    ChybaIntegrity, // a book or a client of the rows is missing
};

// The message for a load result: nZpravaNenalezeno when no row has the number, 108 when a book
// or a client is missing, 0 when it was loaded.
int ZpravaNacteni(ENacteniProtokolu vysledek, int nZpravaNenalezeno);

// Runs nacti under the wait cursor and gives the message for its result, or 109 when the
// database failed and 49 when memory ran out.
int NactiSeZpravou(const std::function<ENacteniProtokolu()>& nacti, int nZpravaNenalezeno);
