#pragma once

#include <QString>
#include <QStringList>

// Where the program works: its current folder, as it always has, unless the command line
// names another. The desktop entry starts it with --desktop: then it works in the user's own
// data folder and prepares it on the very first start there.
class CPracovniSlozkaProgramu {
public:
    // The answer to --help or --version anywhere on the command line (program name first),
    // empty when neither is asked. Read before the application connects to a display, so a
    // terminal without one gets its answer too.
    static QString TextProTerminal(const QStringList& argumenty);

    // Reads the options of the command line (the application's arguments, after Qt has taken
    // its own) and moves into the working folder. False: bad use or a folder that cannot be
    // made; m_strZprava says why (for stderr). True with m_strZprava set: the database could
    // not be made, and the start-up will report it.
    bool Priprav(const QStringList& argumenty);

    QString m_strZprava;

    // The folder of the desktop start: the XDG data home (~/.local/share unless
    // XDG_DATA_HOME names another absolute folder) with "tesmar" under it.
    static QString SlozkaPlochy();

private:
    // Makes the folder when missing and moves into it; on the desktop start also makes an
    // empty database when the folder holds no file of that name.
    bool VstupDoSlozky(const QString& strSlozka, bool bPripravitDatabazi);
};
