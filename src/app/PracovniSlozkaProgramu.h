#pragma once

#include <QString>
#include <QStringList>

// Where the program works: its current folder, as it always has, unless the command line
// names another. The desktop entry starts it with --desktop: then it works in the user's own
// data folder and prepares it on the very first start there.
class CPracovniSlozkaProgramu {
public:
    enum class EPrikaz {
        Spustit,  // start the program (Priprav next)
        Napoveda, // print Napoveda() to stdout and end
        Verze,    // print Verze() to stdout and end
        Chyba,    // bad use: m_strZprava says why (for stderr)
    };

    // Reads the whole command line (program name first) before the application object is
    // made: a terminal without a display gets its answer too, and bad use never reaches the
    // display connection. The options of Qt's own application object pass untouched.
    EPrikaz Rozeber(const QStringList& argumenty);

    static QString Napoveda();
    static QString Verze();

    // Moves into the working folder the command line named. False: a folder that cannot be
    // made; m_strZprava says why (for stderr). True with m_strZprava set: the database could
    // not be made, and the start-up will report it.
    bool Priprav();

    QString m_strZprava;

    // The folder of the desktop start: the XDG data home (~/.local/share unless
    // XDG_DATA_HOME names another absolute folder) with "tesmar" under it.
    static QString SlozkaPlochy();

private:
    // Makes the folder when missing and moves into it; on the desktop start also makes an
    // empty database when the folder holds no file of that name.
    bool VstupDoSlozky(const QString& strSlozka, bool bPripravitDatabazi);

    enum class ESlozka { Aktualni, Plochy, Zvolena };
    ESlozka m_eSlozka = ESlozka::Aktualni;
    QString m_strSlozka;
};
