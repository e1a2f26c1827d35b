/*
 * Checks the folder rules of PravidlaPater.h in two ways. A table feeds PoruseniPater() single
 * lines under made-up paths and compares the breaches it returns; then the program's own sources
 * go through the same function file by file. The table's paths need no files on disk, because the
 * floor comes from the text of the path alone. The scan of the sources rests on TESMAR_ZDROJE
 * naming the folder from which those paths are counted.
 */
#include "PravidlaPater.h"
#include "support/TestMain.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

class CTestPatra : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each rule on a line that breaks it, and on its nearest line that does not.
    void pravidla_data() {
        QTest::addColumn<QString>("strSoubor");
        QTest::addColumn<QString>("strRadek");
        QTest::addColumn<QString>("strPravidlo"); // empty: no breach

        // These texts must match the ones inside PoruseniPater() letter for letter, as pravidla()
        // compares whole breach lines.
        const QString strWidget = QStringLiteral("a widget header in the core");
        const QString strObrazovka = QStringLiteral("a screen or app/ header in the core");
        const QString strApp = QStringLiteral("an app/ header in a screen");
        const QString strStranka = QStringLiteral("another folder's page or view");
        const QString strAplikace = QStringLiteral("the application object outside app/");
        const QString strSql = QStringLiteral("SQL text in a screen");

        QTest::newRow("core: a widget") << "operace/X.cpp"
                                        << "#include <QWidget>" << strWidget;
        QTest::newRow("core: a widget by module") << "sluzby/X.h"
                                                  << "#include <QtWidgets/QDialog>" << strWidget;
        // A bare Qt name carries no module, so JeHlavickaWidgetu() looks for it among the
        // installed Qt headers; this row fails where those of QtPrintSupport are not installed.
        QTest::newRow("core: the printer") << "common/X.cpp"
                                           << "#include <QPrinter>" << strWidget;
        QTest::newRow("core: a form") << "data/X.cpp"
                                      << "#include \"ui_X.h\"" << strWidget;
        QTest::newRow("core: QtCore") << "operace/X.cpp"
                                      << "#include <QString>" << QString();
        // Page.h has no capital letter after "Page" and so escapes the page rule: one breach here,
        // not two.
        QTest::newRow("core: a screen folder") << "sluzby/X.cpp"
                                               << "#include \"desk/Page.h\"" << strObrazovka;
        QTest::newRow("core: controls") << "common/X.cpp"
                                        << "#include \"controls/ZREdit.h\"" << strObrazovka;
        QTest::newRow("core: app") << "data/X.cpp"
                                   << "#include \"app/Tesmar2Doc.h\"" << strObrazovka;
        // Both files are in one folder, but the Dlg prefix puts the header among the screens while
        // Nastaveni.cpp stays core.
        QTest::newRow("core settings: its dialog")
            << "settings/Nastaveni.cpp"
            << "#include \"settings/DlgNastaveni.h\"" << strObrazovka;
        QTest::newRow("core backup: a widget") << "backup/Soubor.cpp"
                                               << "#include <QDialog>" << strWidget;
        QTest::newRow("core: the core") << "operace/X.cpp"
                                        << "#include \"backup/CestyZalohy.h\"" << QString();
        QTest::newRow("screen: app") << "reports/X.cpp"
                                     << "#include \"app/MainFrame.h\"" << strApp;
        // The Dlg prefix makes this backup/ file a screen. The path "app/Tesmar2App.h" lacks the C
        // of CTesmar2App, so the rule on the application object adds no second breach.
        QTest::newRow("backup dialog: app") << "backup/DlgExportDat.cpp"
                                            << "#include \"app/Tesmar2App.h\"" << strApp;
        QTest::newRow("screen: the services") << "desk/X.cpp"
                                              << "#include \"sluzby/Sluzby.h\"" << QString();
        QTest::newRow("feature: another's page")
            << "registers/X.cpp"
            << "#include \"desk/PageVypujcky.h\"" << strStranka;
        // The Prikazy prefix makes this file a screen; as core it would break the core's header
        // rule as well.
        QTest::newRow("feature: another's view")
            << "backup/PrikazyZalohy.cpp"
            << "#include \"desk/ViewZadavani.h\"" << strStranka;
        QTest::newRow("feature: the report view")
            << "search/X.cpp"
            << "#include \"reports/SestavaView.h\"" << strStranka;
        QTest::newRow("feature: the sheet") << "registers/X.cpp"
                                            << "#include \"desk/Sheet.h\"" << strStranka;
        QTest::newRow("feature: its own page") << "desk/X.cpp"
                                               << "#include \"desk/PageVraceni.h\"" << QString();
        QTest::newRow("feature: the page base") << "catalogue/PageX.h"
                                                << "#include \"desk/Page.h\"" << QString();
        QTest::newRow("feature: another's dialog")
            << "reports/X.cpp"
            << "#include \"catalogue/DlgDetailKnihy.h\"" << QString();
        QTest::newRow("app: any page") << "app/X.cpp"
                                       << "#include \"catalogue/PageOpravy.h\"" << QString();
        QTest::newRow("screen: the application")
            << "desk/X.cpp"
            << "CDatabaze* p = Aplikace()->m_pDB;" << strAplikace;
        QTest::newRow("core: the application") << "operace/X.cpp"
                                               << "CTesmar2App* pAplikace;" << strAplikace;
        QTest::newRow("app: the application") << "app/X.cpp"
                                              << "CTesmar2App* p = Aplikace();" << QString();
        QTest::newRow("screen: SELECT") << "catalogue/X.cpp"
                                        << "QStringLiteral(\"SELECT * FROM KNIHY\")" << strSql;
        QTest::newRow("screen: UPDATE") << "registers/X.cpp"
                                        << "q.exec(\"UPDATE LIDE SET X = 1\");" << strSql;
        QTest::newRow("screen: INSERT") << "search/X.cpp"
                                        << "\"INSERT INTO KNIHY VALUES (?)\"" << strSql;
        QTest::newRow("settings dialog: DELETE") << "settings/DlgX.cpp"
                                                 << "\"DELETE FROM IDS\"" << strSql;
        // The SQL pattern is case-sensitive and wants its keyword straight after the quote, so
        // ordinary words pass.
        QTest::newRow("screen: a word in a text")
            << "desk/X.cpp"
            << "QStringLiteral(\"Select a book\")" << QString();
        QTest::newRow("the list model") << "reports/ModelSestavy.cpp"
                                        << "\"SELECT COUNT(*) FROM KNIHY\"" << QString();
        QTest::newRow("core: SQL") << "operace/X.cpp"
                                   << "\"SELECT * FROM KNIHY\"" << QString();
    }
    void pravidla() {
        QFETCH(QString, strSoubor);
        QFETCH(QString, strRadek);
        QFETCH(QString, strPravidlo);
        const QString strObsah = QStringLiteral("// x\n") + strRadek + QStringLiteral("\n");
        // A row with a rule expects exactly one breach, such as "operace/X.cpp:2: the application
        // object outside app/: CTesmar2App* pAplikace;".
        const QStringList ocekavane =
            strPravidlo.isEmpty()
                ? QStringList()
                : QStringList{QStringLiteral("%1:2: %2: %3").arg(strSoubor, strPravidlo, strRadek)};
        QCOMPARE(PoruseniPater(strSoubor, strObsah), ocekavane);
    }

    // Every source file of the program keeps to the floors; a breach is named by file and line.
    void zdrojeDrziPatra() {
        const QDir zdroje(QStringLiteral(TESMAR_ZDROJE));
        QStringList poruseni;
        int nSouboru = 0;
        QDirIterator it(zdroje.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString strSoubor = it.next();
            QFile soubor(strSoubor);
            QVERIFY2(soubor.open(QIODevice::ReadOnly), qPrintable(strSoubor));
            // The path must be relative: an absolute one begins with a slash, its first section is
            // empty, and PatroSouboru() would answer Jine, to which the core and screen rules do
            // not apply.
            poruseni.append(PoruseniPater(zdroje.relativeFilePath(strSoubor),
                                          QString::fromUtf8(soubor.readAll())));
            ++nSouboru;
        }
        // A wrong or empty folder would yield no files and therefore no breaches; the minimum
        // count keeps that from passing. 200 files still fail, 201 pass.
        QVERIFY2(nSouboru > 200, qPrintable(QString::number(nSouboru)));
        // Checked after the loop, so that one run lists the breaches of the whole tree.
        QVERIFY2(poruseni.isEmpty(), qPrintable(poruseni.join(u'\n')));
    }
};

TESMAR_TEST(CTestPatra)

#include "tst_Patra.moc"
