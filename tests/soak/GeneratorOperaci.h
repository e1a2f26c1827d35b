#pragma once

#include "soak/Operace.h"

class CModelKnihovny;
class CNahoda;

// The next operation of the soak, drawn from the model's state: the mix of a library's working
// day (mostly loans and returns), with the bad inputs an operator gives (books already lent,
// discarded or unknown, codes of other rows in other letter case, dates out of order, fields
// at their limits, Czech letters everywhere). It depends only on the state and the draws, so
// a seed gives the same run on every replay.
SOperace VytvorOperaci(const CModelKnihovny& model, CNahoda& nahoda);
