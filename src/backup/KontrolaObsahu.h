#pragma once

#include <QString>
#include <functional>

// A restored file may take the database's place only when it is a database of this program:
// SQLite opens it, its schema is exactly the one `tesmar-db init` makes (no trigger, view or
// other table or index, every column and index as the program makes them), and the engine's
// integrity check finds no fault. Read on a connection of its own, read-only, so
// the file is left as it was. fnPrubeh, when given, hears how far the integrity check has got
// (0 to 100, an estimate from the file's pages) and may let the dialog be painted.
bool JeDatabaziProgramu(const QString& strSoubor, const std::function<void(int)>& fnPrubeh = {});
