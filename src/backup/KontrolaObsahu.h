#pragma once

#include <QString>

// A restored file may take the database's place only when it is a database of this program:
// SQLite opens it, it has every table and column the program's open asks for, and the
// engine's integrity check finds no fault. Read on a connection of its own, read-only, so
// the file is left as it was.
bool JeDatabaziProgramu(const QString& strSoubor);
