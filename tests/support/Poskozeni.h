#pragma once

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"

#include <QString>

// Runs the statement; false when it failed.
inline bool ProvedBezChyby(CDatabaze& db, const QString& strSQL, const QVariantList& hodnoty = {}) {
    try {
        db.Proved(strSQL, hodnoty);
        return true;
    } catch (const CDatabazovaChyba&) {
        return false;
    }
}

// The spoiled data of the protocol error tests: "klient" and "kniha" delete the protocol's
// client or book, "databaze" renames table strTabulka away, so that reading it fails until
// Oprav renames it back. Any other kind leaves the data as it is. False when a statement failed.
inline bool Poskod(CDatabaze& db, const QString& strPoskozeni, qint32 nKlient, qint32 nKniha,
                   const QString& strTabulka) {
    if (strPoskozeni == QLatin1String("klient")) {
        return ProvedBezChyby(db, QStringLiteral("DELETE FROM LIDE WHERE ID_LIDE_LIDE = ?"),
                              {nKlient});
    }
    if (strPoskozeni == QLatin1String("kniha")) {
        return ProvedBezChyby(db, QStringLiteral("DELETE FROM KNIHY WHERE ID_KNIHY_KNIHY = ?"),
                              {nKniha});
    }
    if (strPoskozeni == QLatin1String("databaze")) {
        return ProvedBezChyby(db,
                              QStringLiteral("ALTER TABLE %1 RENAME TO %1_PRYC").arg(strTabulka));
    }
    return true;
}

inline bool Oprav(CDatabaze& db, const QString& strPoskozeni, const QString& strTabulka) {
    if (strPoskozeni != QLatin1String("databaze")) {
        return true;
    }
    return ProvedBezChyby(db, QStringLiteral("ALTER TABLE %1_PRYC RENAME TO %1").arg(strTabulka));
}
