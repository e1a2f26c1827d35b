/*
 * Moves the query built by DotazSestavy into a request for the report view; a kind that yields no
 * SQL text gives a default-constructed request instead.
 */
#include "reports/PozadavekSestavy.h"

#include <utility>

PozadavekPohledu PozadavekSestavy(int nDruh, const SParametrySestavy& parametry) {
    SDotazSestavy dotaz = DotazSestavy(nDruh, parametry);
    if (dotaz.strSQL.isEmpty()) {
        return {};
    }
    PozadavekPohledu pozadavek;
    pozadavek.nPohled = PozadavekPohledu::SESTAVA;
    pozadavek.nDruhSestavy = nDruh;
    pozadavek.strSQL = std::move(dotaz.strSQL);
    pozadavek.aHodnoty = std::move(dotaz.aHodnoty);
    pozadavek.strNadpis = std::move(dotaz.strNadpis);
    return pozadavek;
}
