#pragma once

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The floors of the source tree, read from the text of the files: what each folder may include
// and name. A breach is one line "folder/File.cpp:line: rule: text".

enum class EPatro { Jadro, Obrazovka, Aplikace, Jine };

// The floor of a file by its path under src/, as the folders' CMakeLists.txt place it: the
// dialogs and menu commands of backup/ and the dialogs of settings/ are screens, the rest of
// those two folders is core.
inline EPatro PatroSouboru(const QString& strCesta) {
    const QString strSlozka = strCesta.section(u'/', 0, 0);
    const QString strJmeno = strCesta.section(u'/', -1);
    if (strSlozka == QLatin1String("app")) {
        return EPatro::Aplikace;
    }
    static const QStringList jadro{"common", "data", "operace", "sluzby", "seznamy", "jet"};
    static const QStringList obrazovky{"desk",    "catalogue", "registers",
                                       "reports", "search",    "controls"};
    if (jadro.contains(strSlozka)) {
        return EPatro::Jadro;
    }
    if (obrazovky.contains(strSlozka)) {
        return EPatro::Obrazovka;
    }
    if (strSlozka == QLatin1String("backup")) {
        static const QRegularExpression obrazovka(QStringLiteral("^(Dlg|Prikazy)"));
        return obrazovka.match(strJmeno).hasMatch() ? EPatro::Obrazovka : EPatro::Jadro;
    }
    if (strSlozka == QLatin1String("settings")) {
        return strJmeno.startsWith(QLatin1String("Dlg")) ? EPatro::Obrazovka : EPatro::Jadro;
    }
    return EPatro::Jine;
}

// A header of Qt's widget, GUI or print modules, by its module path or by the module folder
// that holds it.
inline bool JeHlavickaWidgetu(const QString& strHlavicka) {
    static const QStringList moduly{"QtWidgets", "QtGui", "QtPrintSupport", "QtCharts"};
    const QString strModul = strHlavicka.section(u'/', 0, 0);
    if (strHlavicka.contains(u'/')) {
        return moduly.contains(strModul);
    }
    static const QDir hlavicky(QLibraryInfo::path(QLibraryInfo::HeadersPath));
    for (const QString& strModulQt : moduly) {
        if (QFileInfo::exists(hlavicky.filePath(strModulQt + u'/' + strHlavicka))) {
            return true;
        }
    }
    return false;
}

// A page or view, which another folder reaches through the view factory or the commands, never
// by its header: the pages are Page<Name> (desk/Page.h is the base every sheet page derives
// from, not a page).
inline bool JeStrankaNeboPohled(const QString& strHlavicka) {
    static const QRegularExpression stranka(
        QStringLiteral("^(View|Page)[A-Z]\\w*\\.h$|^(Sheet|SestavaView|Vyhledavani)\\.h$"));
    return stranka.match(strHlavicka.section(u'/', -1)).hasMatch();
}

// The only screen files that hold SQL text: the two list models fetch their rows a page at a
// time by the query they are handed, until the one list model of the core replaces them.
inline bool SmiDrzetSql(const QString& strCesta) {
    static const QStringList modely{"desk/ModelDotazu.h", "desk/ModelDotazu.cpp",
                                    "reports/ModelSestavy.h", "reports/ModelSestavy.cpp"};
    return modely.contains(strCesta);
}

// The breaches of one file, strCesta its path under src/.
inline QStringList PoruseniPater(const QString& strCesta, const QString& strObsah) {
    static const QRegularExpression vlozeni(
        QStringLiteral("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]"));
    static const QRegularExpression sql(
        QStringLiteral("\"(SELECT |UPDATE |INSERT INTO |DELETE FROM )"));
    const EPatro patro = PatroSouboru(strCesta);
    const QString strSlozka = strCesta.section(u'/', 0, 0);
    QStringList poruseni;
    const QStringList radky = strObsah.split(u'\n');
    for (int i = 0; i < radky.size(); ++i) {
        const QString& strRadek = radky.at(i);
        const auto porus = [&](const char* szPravidlo) {
            poruseni.append(QStringLiteral("%1:%2: %3: %4")
                                .arg(strCesta)
                                .arg(i + 1)
                                .arg(QLatin1String(szPravidlo), strRadek.trimmed()));
        };
        if (patro != EPatro::Aplikace && (strRadek.contains(QLatin1String("Aplikace()")) ||
                                          strRadek.contains(QLatin1String("CTesmar2App")))) {
            porus("the application object outside app/");
        }
        if (patro == EPatro::Obrazovka && !SmiDrzetSql(strCesta) &&
            sql.match(strRadek).hasMatch()) {
            porus("SQL text in a screen");
        }
        const QRegularExpressionMatch shoda = vlozeni.match(strRadek);
        if (!shoda.hasMatch()) {
            continue;
        }
        const QString strHlavicka = shoda.captured(2);
        const bool bSystemova = shoda.captured(1) == QLatin1String("<");
        const QString strCil = strHlavicka.section(u'/', 0, 0);
        const bool bProjektova = !bSystemova && strHlavicka.contains(u'/');
        const EPatro patroCile = bProjektova ? PatroSouboru(strHlavicka) : EPatro::Jine;
        if (patro == EPatro::Jadro) {
            if ((bSystemova && JeHlavickaWidgetu(strHlavicka)) ||
                strHlavicka.startsWith(QLatin1String("ui_"))) {
                porus("a widget header in the core");
            } else if (bProjektova && patroCile != EPatro::Jadro) {
                porus("a screen or app/ header in the core");
            }
        }
        if (patro == EPatro::Obrazovka && patroCile == EPatro::Aplikace) {
            porus("an app/ header in a screen");
        }
        if (patro != EPatro::Aplikace && bProjektova && strCil != strSlozka &&
            JeStrankaNeboPohled(strHlavicka)) {
            porus("another folder's page or view");
        }
    }
    return poruseni;
}
