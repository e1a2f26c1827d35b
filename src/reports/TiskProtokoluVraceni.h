#pragma once

#include "reports/TiskProtokolu.h"

// The return protocol printer, made for the return a command prints: the books of one return,
// each with its client, the loan date and the days of delay.
class CTiskProtokoluVraceni : public CTiskProtokolu {
public:
    // The protocol of that number (-1: none yet), read from db when it is printed; its file
    // "vraceni-<number>.pdf".
    explicit CTiskProtokoluVraceni(CDatabaze& db, qint32 nCislo = -1);
};
