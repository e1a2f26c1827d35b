#pragma once

#include <QString>

// The file beside tstts.dat that names the working folder's database, as INI: "databaze=" a
// file name (Tesmar.mdb, the default) or a server address ("postgresql://host/dbname?...",
// "service=tesmar"). The password of a server is never written there: libpq reads it from
// ~/.pgpass or the service file.
inline constexpr const char* szSouborVolbyDatabaze = "tesmar.conf";

// What CDatabaze::Open is to open for the working folder: without tesmar.conf, or without a
// database named in it, Tesmar.mdb in the folder; a file name relative to the folder; a server
// address as it is written. Throws CDatabazovaChyba when the file cannot be read or names a
// password.
QString DatabazeSlozky(const QString& strSlozka);
