#pragma once

#include <functional>

// How reading a protocol, a protocol list or the notices ended.
enum class ENacteniProtokolu {
    Nacteno,
    Nenalezeno,     // no row has the number
    ChybaIntegrity, // a book or a client of the rows is missing
    ChybaDatabaze,
    NedostatekPameti,
};

// The message for a load result: nZpravaNenalezeno when no row has the number, 108 when a book
// or a client is missing, 109 when the database failed, 49 when memory ran out, 0 when it was
// loaded.
int ZpravaNacteni(ENacteniProtokolu vysledek, int nZpravaNenalezeno);

// Runs fnNacti, which may throw database and memory failures, and gives its result with them
// among the results.
ENacteniProtokolu NactiBezVyjimek(const std::function<ENacteniProtokolu()>& fnNacti);
