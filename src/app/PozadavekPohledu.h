#pragma once

#include <QString>

// A request to the frame's view switch; the switch may rewrite it.
struct PozadavekPohledu {
    enum : int { SESTAVA = 1, ZADAVANI = 2, VYHLEDAVANI = 3 };

    int nPohled = ZADAVANI;
    QString strSQL;    // report view: the complete SELECT that fills the report
    QString strNadpis; // report view: the heading
    int nDruhSestavy = 0;
};
