#include "data/sqlite/DialektSqlite.h"

#include "data/VzorLike.h"
#include "data/sqlite/RozsireniSqlite.h"

QString CDialektSqlite::Cesky(const QString& strVyraz) const {
    return strVyraz + QLatin1String(" COLLATE ") + QLatin1String(szKolaceCesky);
}

QString CDialektSqlite::Obsahuje(const QString& strSloupec) const {
    return strSloupec + QLatin1String(" LIKE ? ") + QLatin1String(szEscapeLike);
}

// Bool columns are INTEGER here; a comparison, unlike the bare column, can use an index.
QString CDialektSqlite::Je(const QString& strSloupec) const {
    return strSloupec + QLatin1String(" <> 0");
}

QString CDialektSqlite::Neni(const QString& strSloupec) const {
    return strSloupec + QLatin1String(" = 0");
}

QString CDialektSqlite::KlicRadku() const {
    return QStringLiteral("rowid");
}
