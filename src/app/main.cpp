/*
 * Starts the program: reads the command line, makes the application object, prepares the working
 * folder, sets the Czech locale and the fonts, then runs the main loop. Help and version end with
 * 0, a bad command line or an unusable folder with 2, a failed InitInstance() with 1.
 */
#include "app/HlaseniNaTerminal.h"
#include "app/PracovniSlozkaProgramu.h"
#include "app/Tesmar2App.h"
#include "controls/Ikony.h"
#include "controls/QtZobrazovacZprav.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace {

// The message boxes are shown for as long as the program runs, and not after.
class CZobrazovaniZprav {
public:
    CZobrazovaniZprav() { NastavZobrazovacZprav(&m_zobrazovac); }
    ~CZobrazovaniZprav() { NastavZobrazovacZprav(nullptr); }
    // The registered pointer leads to this object's own member, and the destructor clears it, so a
    // copy that ended early would switch the message boxes off for the original.
    CZobrazovaniZprav(const CZobrazovaniZprav&) = delete;
    CZobrazovaniZprav& operator=(const CZobrazovaniZprav&) = delete;

private:
    CQtZobrazovacZprav m_zobrazovac;
};

} // namespace

int main(int argc, char** argv) {
    QStringList argumenty;
    for (int i = 0; i < argc; ++i) {
        argumenty.append(QString::fromLocal8Bit(argv[i]));
    }
    CPracovniSlozkaProgramu slozka;
    // Help, version and errors are answered on the terminal before the application object exists.
    switch (slozka.Rozeber(argumenty)) {
    case CPracovniSlozkaProgramu::EPrikaz::Napoveda:
        std::fputs(CPracovniSlozkaProgramu::Napoveda().toLocal8Bit().constData(), stdout);
        return 0;
    case CPracovniSlozkaProgramu::EPrikaz::Verze:
        std::fputs(CPracovniSlozkaProgramu::Verze().toLocal8Bit().constData(), stdout);
        return 0;
    case CPracovniSlozkaProgramu::EPrikaz::Chyba:
        HlasNaTerminal(slozka.m_strZprava + QStringLiteral(" Návod vypíše příkaz tesmar --help."));
        return 2;
    case CPracovniSlozkaProgramu::EPrikaz::Spustit:
        break;
    }

    CTesmar2App aplikace(argc, argv);

    const bool bSlozka = slozka.Priprav();
    // A message can come with success too: it is printed either way, and only a false result ends
    // the program.
    if (!slozka.m_strZprava.isEmpty()) {
        HlasNaTerminal(slozka.m_strZprava);
    }
    if (!bSlozka) {
        return 2;
    }

    const QLocale cestina(QLocale::Czech, QLocale::CzechRepublic);
    QLocale::setDefault(cestina);
    // Qt's own Czech: "Ano", "Ne", "Zrušit" on standard buttons, in file and print dialogs.
    QTranslator prekladQt;
    // When the translation cannot be loaded the program goes on, with Qt's own texts untranslated.
    if (prekladQt.load(cestina, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        aplikace.installTranslator(&prekladQt);
    }
    // fontconfig does not alias the CE names of the fonts the printouts ask for.
    QFont::insertSubstitution(QStringLiteral("Times New Roman CE"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial CE"), QStringLiteral("Liberation Sans"));

    // Stands before InitInstance() so that its messages find their boxes, and after aplikace so
    // that it is destroyed first.
    const CZobrazovaniZprav zobrazovani;
    aplikace.setWindowIcon(IkonaProgramu());

    if (!aplikace.InitInstance()) {
        return 1;
    }
    return aplikace.exec();
}
