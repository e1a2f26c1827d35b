#pragma once

#include "reports/Platno.h"

// The three fonts every printed document uses.
inline const SPismo pismoTelo{QStringLiteral("Times New Roman CE"), 90, 400};
inline const SPismo pismoTitul{QStringLiteral("Arial CE"), 120, 700};
inline const SPismo pismoNadpis{QStringLiteral("Arial CE"), 100, 700};
