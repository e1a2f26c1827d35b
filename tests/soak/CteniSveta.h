#pragma once

#include "soak/StavKnihovny.h"

#include <QString>
#include <optional>

class CDatabaze;

// What the library's files hold, read back for the comparison with the model.
struct SSvet {
    SDataKnihovny data;
    SNastaveniKnihovny nastaveni;
    bool bZalohaPrectena = false;        // the backup file was read too
    std::optional<SDataKnihovny> zaloha; // its database; none while the file is missing
    QString strChyba;                    // a file that could not be read, in words
};

// Every row of the six tables.
SDataKnihovny PrectiDatabazi(CDatabaze& db);

// The database, the settings file of the working folder and, with bZaloha, the database in
// the default backup file (restored into a file of strPracovni, removed afterwards).
SSvet PrectiSvet(CDatabaze& db, bool bZaloha, const QString& strPracovni);

// The first difference between the model's world and the files, as one line; empty when
// they agree. The backup is compared only when it was read.
QString RozdilSveta(const SStavKnihovny& model, const SSvet& svet);
