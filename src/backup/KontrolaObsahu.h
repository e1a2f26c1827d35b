#pragma once

#include <QString>
#include <functional>

// A restored file may take the database's place only when it is a database of this program:
// SQLite opens it, its schema is exactly the one `tesmar-db init` makes (no trigger, view or
// other table or index, every column and index as the program makes them), and the engine's
// integrity check finds no fault. Read on connections of its own, read-only, so the file is
// left as it was. fnPrubeh, when given, hears how far the check has got (0 to 100: the least
// advanced of its checks, by the engine's steps against those its rows take), some forty
// times a second, and may let the dialog be painted; it is called on the calling thread.
bool JeDatabaziProgramu(const QString& strSoubor, const std::function<void(int)>& fnPrubeh = {});
