#pragma once

#include "reports/TiskProtokolu.h"

// The loan protocol printer, made for the loan a command prints: the books of one loan with
// their last day of return, and a line for the client's signature.
class CTiskProtokoluVypujcky : public CTiskProtokolu {
public:
    // The protocol of that number (-1: none yet), read from db when it is printed; its file
    // "vypujcka-<number>.pdf".
    explicit CTiskProtokoluVypujcky(CDatabaze& db, qint32 nCislo = -1);
};
