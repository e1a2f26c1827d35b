#pragma once

#include <QString>

// The escape character of the patterns VzorLike makes; a LIKE with such a pattern ends with
// szEscapeLike: "NAZEV LIKE ? ESCAPE '\'".
inline constexpr char16_t chEscapeLike = u'\\';
inline constexpr const char* szEscapeLike = "ESCAPE '\\'";

// A pattern written with the Jet wildcard "*" (any run of characters) as an SQLite LIKE
// pattern: "*" becomes "%", while "%", "_" and the escape character itself are escaped, so
// they match only themselves. Every other character stands for itself.
QString VzorLike(const QString& strVzorJet);
