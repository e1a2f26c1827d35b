#pragma once

#include <QString>

// Puts strNova in the place of strDatabaze (the database is closed), keeping the previous
// file under strStara until the new one is in place. At every moment strDatabaze names a
// whole database, the old or the new one: the old file gets its second name by a hard link
// (a copy where the file system has none), the new one takes the name in one rename, and the
// folders are synced after each step. False when it could not be done: strDatabaze is then
// the old database, unchanged. strStara is removed in either case.
bool NahradDatabazi(const QString& strNova, const QString& strDatabaze, const QString& strStara);
