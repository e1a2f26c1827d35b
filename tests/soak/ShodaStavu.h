#pragma once

#include "soak/CteniSveta.h"
#include "soak/ModelKnihovny.h"

#include <QString>
#include <optional>

// The outcome of an operation that may have been cut short: the model after the operation
// with nCasti of its writes done (-1: all of them) that matches the files.
struct SShoda {
    int nCasti = -1;
    CModelKnihovny model;
};

// Which outcome the files show after the operation began on the state pred: the whole
// operation, none of its writes, or (for a discard) some of its books. With pSkutecnost the
// messages shown must be those of that outcome too. Empty when no outcome matches; strRozdil
// then tells how the files differ from the whole operation.
std::optional<SShoda> NajdiShodu(const CModelKnihovny& pred, const SOperace& operace,
                                 const SVysledekOperace* pSkutecnost, const SSvet& svet,
                                 QString& strRozdil);
