#include "app/PracovniSlozkaProgramu.h"

#include "data/DatabazovaChyba.h"
#include "data/Schema.h"

#include <QCommandLineParser>
#include <QDir>
#include <filesystem>
#include <system_error>

namespace {

// A dangling link of that name counts as a file too: the program never makes a database
// where something of that name already lies.
bool NecoSeJmenem(const QString& strCesta) {
    std::error_code chyba;
    const auto stav = std::filesystem::symlink_status(strCesta.toStdString(), chyba);
    return !chyba && stav.type() != std::filesystem::file_type::not_found;
}

} // namespace

QString CPracovniSlozkaProgramu::SlozkaPlochy() {
    QString strDomov = qEnvironmentVariable("XDG_DATA_HOME");
    // The XDG rule: a relative path is not a data home and is ignored.
    if (strDomov.isEmpty() || QDir::isRelativePath(strDomov)) {
        strDomov = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(strDomov + QStringLiteral("/tesmar"));
}

QString CPracovniSlozkaProgramu::TextProTerminal(const QStringList& argumenty) {
    for (const QString& strArgument : argumenty.mid(1)) {
        if (strArgument == u"--help" || strArgument == u"-h") {
            return QStringLiteral(
                "Usage: tesmar [--desktop | --pracovni-slozka FOLDER]\n"
                "Tesmar 2.0: the lending desk and catalogue of a small library.\n"
                "It works in the current folder (database Tesmar.mdb, settings tstts.dat)\n"
                "unless an option names another.\n"
                "\n"
                "  --desktop                 work in the user's data folder\n"
                "                            ($XDG_DATA_HOME/tesmar, else ~/.local/share/tesmar),\n"
                "                            made with an empty database on the first start\n"
                "  --pracovni-slozka FOLDER  work in FOLDER instead of the current folder\n"
                "  --help                    show this text\n"
                "  --version                 show the version\n");
        }
        if (strArgument == u"--version" || strArgument == u"-v") {
            return QString::fromLatin1("tesmar " TESMAR_VERZE "\n");
        }
    }
    return {};
}

bool CPracovniSlozkaProgramu::Priprav(const QStringList& argumenty) {
    QCommandLineParser parser;
    const QCommandLineOption volbaSlozka(QStringLiteral("pracovni-slozka"), QString(),
                                         QStringLiteral("FOLDER"));
    const QCommandLineOption volbaPlocha(QStringLiteral("desktop"));
    parser.addOption(volbaSlozka);
    parser.addOption(volbaPlocha);

    m_strZprava.clear();
    if (!parser.parse(argumenty)) {
        m_strZprava = parser.errorText();
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        m_strZprava =
            QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first());
        return false;
    }
    if (parser.isSet(volbaSlozka) && parser.isSet(volbaPlocha)) {
        m_strZprava = QStringLiteral("--desktop and --pracovni-slozka exclude each other.");
        return false;
    }
    if (parser.isSet(volbaPlocha)) {
        return VstupDoSlozky(SlozkaPlochy(), true);
    }
    if (parser.isSet(volbaSlozka)) {
        return VstupDoSlozky(parser.value(volbaSlozka), false);
    }
    return true;
}

bool CPracovniSlozkaProgramu::VstupDoSlozky(const QString& strSlozka, bool bPripravitDatabazi) {
    if (strSlozka.isEmpty() || !QDir().mkpath(strSlozka) || !QDir::setCurrent(strSlozka)) {
        m_strZprava = QStringLiteral("Cannot work in the folder %1.").arg(strSlozka);
        return false;
    }
    const QString strDatabaze = QString::fromLatin1(strSouborDatabaze);
    if (bPripravitDatabazi && !NecoSeJmenem(strDatabaze)) {
        try {
            VytvorPrazdnouDatabazi(strDatabaze);
        } catch (const CDatabazovaChyba& chyba) {
            // The program's own start then reports the missing database with its message.
            m_strZprava = chyba.Popis();
        }
    }
    return true;
}
