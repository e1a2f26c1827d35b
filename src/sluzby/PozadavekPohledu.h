#pragma once

#include <QString>
#include <QVariantList>

// A request to the frame's view switch; the switch may rewrite it.
struct PozadavekPohledu {
    enum : int { SESTAVA = 1, ZADAVANI = 2, VYHLEDAVANI = 3 };

    int nPohled = ZADAVANI;
    QString strSQL;    // report view: the complete SELECT that fills the report
    QString strNadpis; // report view: the heading
    int nDruhSestavy = 0;
    // Report view: the values bound to the SELECT's placeholders, in order. They travel with
    // the query, so a refresh after an import or an undone discard re-runs the same report.
    QVariantList aHodnoty;
};
