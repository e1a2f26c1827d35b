#pragma once

#include "data/KontrolaDat.h"

#include <QStringList>

// The checks of the whole database: the program's invariants and the engine's integrity
// check; empty when both pass.
inline QStringList KontrolaDatabaze(CDatabaze& db) {
    return ZkontrolujData(db) + ZkontrolujSoubor(db);
}
