#pragma once

#include "soak/Operace.h"

class CDatabaze;

// Performs the soak's operations on a real library: through the core's functions now, through
// the real pages and dialogs headless or on another engine later. The model and the checks
// are the same for every way.
class CProvadec {
public:
    virtual ~CProvadec() = default;

    // Performs the operation as the operator does it on its screen: each lookup and addition
    // to the screen's list, then the store, on the operation's day. Gives back what it showed.
    virtual SVysledekOperace Proved(const SOperace& operace) = 0;

    // The open database the checks read between operations.
    virtual CDatabaze& Databaze() = 0;
};
