#pragma once

#include <QString>

// The protocol of a loan or return just stored, by the print mode of the settings: 0 always,
// 1 when the operator answers yes to strOtazka, 2 never.
bool TisknoutProtokol(quint16 nRezimTisku, const QString& strOtazka);
