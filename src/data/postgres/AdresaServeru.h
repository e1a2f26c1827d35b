#pragma once

#include <QString>

// Whether the text names a PostgreSQL database rather than a working folder: a libpq URI
// ("postgresql://host/dbname?...") or a libpq keyword string ("service=tesmar").
bool JeAdresaServeru(const QString& strText);

// Whether the address carries a password itself, which no file of the program may hold.
bool MaHeslo(const QString& strAdresa);

// The address as it may be shown or written anywhere: every setting of the connection but the
// password. A text libpq cannot read is not shown at all, as it may hold one.
QString AdresaBezHesla(const QString& strAdresa);
