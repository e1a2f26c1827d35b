#pragma once

#include <QDate>
#include <QDateTime>

// The one clock of the program: every "today" and "now" goes through it, so that tests can
// fix the day they run on.
class CHodiny {
public:
    static QDateTime Ted();
    static QDate Dnes();

    // Fixes the clock at the given moment (tests); an invalid value returns it to real time.
    static void Nastav(const QDateTime& dtTed);
    static void Obnov();
};
