#pragma once

#include "data/Databaze.h"

#include <QSqlQuery>
#include <QString>

// The spoiled data of the protocol error tests: "klient" and "kniha" delete the protocol's
// client or book, "databaze" renames table strTabulka away, so that reading it fails until
// Oprav renames it back. Any other kind leaves the data as it is. False when a statement failed.
inline bool Poskod(CDatabaze& db, const QString& strPoskozeni, qint32 nKlient, qint32 nKniha,
                   const QString& strTabulka) {
    QSqlQuery dotaz(db.Spojeni());
    if (strPoskozeni == QLatin1String("klient")) {
        return dotaz.exec(QStringLiteral("DELETE FROM LIDE WHERE ID_LIDE_LIDE = %1").arg(nKlient));
    }
    if (strPoskozeni == QLatin1String("kniha")) {
        return dotaz.exec(
            QStringLiteral("DELETE FROM KNIHY WHERE ID_KNIHY_KNIHY = %1").arg(nKniha));
    }
    if (strPoskozeni == QLatin1String("databaze")) {
        return dotaz.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1_PRYC").arg(strTabulka));
    }
    return true;
}

inline bool Oprav(CDatabaze& db, const QString& strPoskozeni, const QString& strTabulka) {
    if (strPoskozeni != QLatin1String("databaze")) {
        return true;
    }
    QSqlQuery dotaz(db.Spojeni());
    return dotaz.exec(QStringLiteral("ALTER TABLE %1_PRYC RENAME TO %1").arg(strTabulka));
}
