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

// What QGuiApplication, QApplication and the X11 platform take from the command line for
// themselves. The check runs before they do, so it has to know them to let them pass.
struct SVolbaQt {
    const char* szJmeno;
    bool bHodnota;
};
constexpr SVolbaQt aVolbyQt[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
};

// The parser's own texts are English; the program speaks Czech. Besides unknown options it
// refuses only a value missing after an option or given to one that takes none, and names
// the option between quotes.
QString ChybaRozboru(const QCommandLineParser& parser) {
    const QStringList nezname = parser.unknownOptionNames();
    if (!nezname.isEmpty()) {
        const QString& strVolba = nezname.first();
        return QStringLiteral("neznámá volba %1%2.")
            .arg(strVolba.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), strVolba);
    }
    const QString strText = parser.errorText();
    const QString strVolba = strText.section(u'\'', 1, 1);
    return strText.startsWith(QLatin1String("Missing"))
               ? QStringLiteral("volbě %1 chybí hodnota.").arg(strVolba)
               : QStringLiteral("volba %1 nemá hodnotu.").arg(strVolba);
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

// The layout of `tesmar-db --help`: each way to run the program, then what it does.
QString CPracovniSlozkaProgramu::Napoveda() {
    return QStringLiteral(
        "Použití:\n"
        "  tesmar\n"
        "      spustí program v aktuální složce (databáze Tesmar.mdb, nastavení tstts.dat)\n"
        "  tesmar --pracovni-slozka SLOŽKA\n"
        "      spustí program ve zvolené složce (chybějící složku vytvoří, databáze v ní\n"
        "      musí být; prázdnou vytvoří příkaz tesmar-db init SLOŽKA)\n"
        "  tesmar --desktop\n"
        "      spustí program ve vlastní složce uživatele ($XDG_DATA_HOME/tesmar, jinak\n"
        "      ~/.local/share/tesmar); při prvním spuštění ji vytvoří s prázdnou databází\n"
        "  tesmar --help\n"
        "      vypíše tento návod\n"
        "  tesmar --version\n"
        "      vypíše verzi programu\n");
}

QString CPracovniSlozkaProgramu::Verze() {
    return QString::fromLatin1("tesmar " TESMAR_VERZE "\n");
}

CPracovniSlozkaProgramu::EPrikaz CPracovniSlozkaProgramu::Rozeber(const QStringList& argumenty) {
    QCommandLineParser parser;
    // Qt's own options are written with one dash ("-platform offscreen").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption volbaSlozka(QStringLiteral("pracovni-slozka"), QString(),
                                         QStringLiteral("SLOŽKA"));
    const QCommandLineOption volbaPlocha(QStringLiteral("desktop"));
    const QCommandLineOption volbaNapoveda(
        QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption volbaVerze(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({volbaSlozka, volbaPlocha, volbaNapoveda, volbaVerze});
    for (const SVolbaQt& volba : aVolbyQt) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(volba.szJmeno), QString(),
                                            volba.bHodnota ? QStringLiteral("x") : QString()));
    }

    m_strZprava.clear();
    const bool bRozebrano = parser.parse(argumenty);
    // Asked for help, the user gets it even when the rest of the line is wrong.
    if (parser.isSet(volbaNapoveda)) {
        return EPrikaz::Napoveda;
    }
    if (!bRozebrano) {
        m_strZprava = ChybaRozboru(parser);
        return EPrikaz::Chyba;
    }
    if (parser.isSet(volbaVerze)) {
        return EPrikaz::Verze;
    }
    if (!parser.positionalArguments().isEmpty()) {
        m_strZprava =
            QStringLiteral("nečekaný argument %1.").arg(parser.positionalArguments().first());
        return EPrikaz::Chyba;
    }
    if (parser.isSet(volbaSlozka) && parser.isSet(volbaPlocha)) {
        m_strZprava = QStringLiteral("volby --desktop a --pracovni-slozka se vylučují.");
        return EPrikaz::Chyba;
    }
    m_eSlozka = parser.isSet(volbaPlocha)   ? ESlozka::Plochy
                : parser.isSet(volbaSlozka) ? ESlozka::Zvolena
                                            : ESlozka::Aktualni;
    m_strSlozka = parser.value(volbaSlozka);
    if (m_eSlozka == ESlozka::Zvolena && m_strSlozka.isEmpty()) {
        m_strZprava = QStringLiteral("volbě --pracovni-slozka chybí složka.");
        return EPrikaz::Chyba;
    }
    return EPrikaz::Spustit;
}

bool CPracovniSlozkaProgramu::Priprav() {
    m_strZprava.clear();
    switch (m_eSlozka) {
    case ESlozka::Plochy:
        return VstupDoSlozky(SlozkaPlochy(), true);
    case ESlozka::Zvolena:
        return VstupDoSlozky(m_strSlozka, false);
    case ESlozka::Aktualni:
        break;
    }
    return true;
}

bool CPracovniSlozkaProgramu::VstupDoSlozky(const QString& strSlozka, bool bPripravitDatabazi) {
    if (!QDir().mkpath(strSlozka) || !QDir::setCurrent(strSlozka)) {
        m_strZprava = QStringLiteral("ve složce %1 nelze pracovat.").arg(strSlozka);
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
