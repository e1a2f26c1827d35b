#pragma once

#include "operace/DotazySestav.h"
#include "sluzby/PozadavekPohledu.h"

// The request for the report view that shows report nDruh (1 to 9) with its query, its bound
// values, its heading and its kind.
PozadavekPohledu PozadavekSestavy(int nDruh, const SParametrySestavy& parametry = {});
