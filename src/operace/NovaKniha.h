#pragma once

#include "operace/HodnotyKnihy.h"

class CDatabaze;

// Saving a new book to the catalogue.

// The accession number to propose, PRIRUSTEK_MAX + 1: 0, or 31 when it cannot be read (the
// operator then enters it by hand).
int NavrhniPrirustekKnihy(CDatabaze& db, qint32& nPrirustek);

// A new book in stock with the checked values, the next identifier of the counter (returned in
// nId) and PRIRUSTEK_MAX raised to its number, all in one transaction: 0, or 34 with nothing
// stored; 35 to 38 as the form's check gives them when another desk has stored a book with the
// same code or accession number since the check.
int VlozKnihu(CDatabaze& db, const SHodnotyKnihy& hodnoty, qint32& nId);
