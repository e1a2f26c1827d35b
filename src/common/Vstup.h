#pragma once

#include <QString>

// The characters that typed text may not contain when it goes into a query.
inline constexpr const char* strZakazaneZnaky = "[]%*'";

// Removes blanks, tabs and line breaks at both ends.
QString Vycisti(const QString& strText);
// True when the text contains none of the forbidden characters. The widget side of the rule
// (message 119, focus back on the field) is KontrolaZnaku in controls/.
bool JeBezZakazanychZnaku(const QString& strText);
