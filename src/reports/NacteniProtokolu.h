#pragma once

#include "operace/NacteniProtokolu.h"

#include <functional>

// Runs nacti under the wait cursor and gives the message for its result (ZpravaNacteni),
// database and memory failures thrown by nacti included.
int NactiSeZpravou(const std::function<ENacteniProtokolu()>& nacti, int nZpravaNenalezeno);
