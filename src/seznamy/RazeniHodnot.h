#pragma once

#include "seznamy/SloupecSeznamu.h"

#include <QString>
#include <QVariant>
#include <vector>

// The sort every list shares, on values the caller has gathered: the positions 0 .. n-1 in
// stable ascending order. Texts sort by Czech collation keys (letter case counting), made
// once per row; numbers by value.
std::vector<int> PoradiTextu(const std::vector<QString>& texty);
std::vector<int> PoradiCisel(const std::vector<double>& cisla);

// The number a value of a value column sorts by; a missing one before every other.
double CisloHodnoty(const QVariant& hodnota);

// The text a column of the kind shows for a value read from a table: a date text, a whole
// number, a price with two decimals; nothing for a missing value or "no date".
QString TextHodnoty(const QVariant& hodnota, EDruhSloupce eDruh);
