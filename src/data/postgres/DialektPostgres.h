#pragma once

#include "data/Dialekt.h"

// The collation of every Text column: the program's equality and order. Nondeterministic, so
// PostgreSQL 15 refuses LIKE on it; the containment match runs under the plain Czech ICU
// collation, where ILIKE ignores letter case and a trigram index serves it.
inline constexpr const char* szKolacePostgres = "cs_ci";
inline constexpr const char* szKolaceObsahu = "\"cs-x-icu\"";
// The hidden identity column of each table, the last one.
inline constexpr const char* szKlicRadkuPostgres = "RADEK";

class CDialektPostgres : public CDialekt {
public:
    QString Cesky(const QString& strVyraz) const override;
    QString Obsahuje(const QString& strSloupec) const override;
    QString Je(const QString& strSloupec) const override;
    QString Neni(const QString& strSloupec) const override;
    QString KlicRadku() const override;
};
