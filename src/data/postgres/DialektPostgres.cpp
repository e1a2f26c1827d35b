/*
 * Supplies the PostgreSQL spelling of the SQL fragments that differ between engines, as pure text
 * building without any state.
 */
#include "data/postgres/DialektPostgres.h"

#include "data/VzorLike.h"

QString CDialektPostgres::Cesky(const QString& strVyraz) const {
    return strVyraz + QLatin1String(" COLLATE ") + QLatin1String(szKolacePostgres);
}

// For AUTOR this gives: AUTOR COLLATE "cs-x-icu" ILIKE ? ESCAPE '\'. The caller binds the pattern
// to the "?".
QString CDialektPostgres::Obsahuje(const QString& strSloupec) const {
    return strSloupec + QLatin1String(" COLLATE ") + QLatin1String(szKolaceObsahu) +
           QLatin1String(" ILIKE ? ") + QLatin1String(szEscapeLike);
}

// A boolean column is a condition by itself here and needs no comparison.
QString CDialektPostgres::Je(const QString& strSloupec) const {
    return strSloupec;
}

QString CDialektPostgres::Neni(const QString& strSloupec) const {
    return QLatin1String("NOT ") + strSloupec;
}

QString CDialektPostgres::KlicRadku() const {
    return QString::fromLatin1(szKlicRadkuPostgres);
}
