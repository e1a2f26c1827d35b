#include "NaServeru.h"

#include "support/TestMain.h"

#include <QProcess>

// `tesmar-db init` given a server database instead of a folder, run as its own process.
class TestInitServeru : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void vytvoriKnihovnu_data();
    void vytvoriKnihovnu();
    void odmitne_data();
    void odmitne();
};

namespace {

struct SBeh {
    int nKod = -1;
    QString strVystup;
    QString strChyby;
};

SBeh Init(const QString& strAdresa) {
    QProcess proces;
    proces.start(QStringLiteral(TESMAR_DB_PROGRAM), {"init", strAdresa});
    if (!proces.waitForFinished(60000) || proces.exitStatus() != QProcess::NormalExit) {
        proces.kill();
        return {};
    }
    return {proces.exitCode(), QString::fromUtf8(proces.readAllStandardOutput()),
            QString::fromUtf8(proces.readAllStandardError())};
}

// The test server trusts its user, so any password passes; it must show nowhere.
constexpr const char* szHeslo = "tajneheslo";

} // namespace

void TestInitServeru::initTestCase() {
    VYZADUJ_SERVER();
}

void TestInitServeru::vytvoriKnihovnu_data() {
    QTest::addColumn<bool>("bUri");

    QTest::newRow("URI") << true;
    QTest::newRow("klíčová slova") << false;
}

void TestInitServeru::vytvoriKnihovnu() {
    QFETCH(bool, bUri);

    CServerPostgres& server = CServerPostgres::Sdileny();
    const QString strDatabaze = server.NovaDatabaze();
    QString strAdresa = server.Adresa(strDatabaze);
    const qsizetype nZavinac = strAdresa.indexOf('@');
    const QString strPort = strAdresa.mid(strAdresa.lastIndexOf(':') + 1).section('/', 0, 0);
    strAdresa = bUri ? strAdresa.left(nZavinac) + ':' + szHeslo + strAdresa.mid(nZavinac)
                     : QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=tesmar password=%3")
                           .arg(strPort, strDatabaze, szHeslo);

    const SBeh beh = Init(strAdresa);
    QVERIFY2(beh.nKod == 0, qPrintable(beh.strChyby));
    QVERIFY2(beh.strVystup.startsWith("Vytvořena prázdná databáze ") &&
                 beh.strVystup.contains("dbname=" + strDatabaze) &&
                 !beh.strVystup.contains(szHeslo),
             qPrintable(beh.strVystup));
    CStrojPostgres stroj(server.Adresa(strDatabaze));
    QCOMPARE(ZkontrolujSchemaPostgres(stroj), QStringList());
    QCOMPARE(Sloupec(stroj, "SELECT PRIRUSTEK_MAX FROM IDS"), QStringList{"0"});
}

void TestInitServeru::odmitne_data() {
    QTest::addColumn<QString>("strPriprava");
    QTest::addColumn<QString>("strDuvod");

    QTest::newRow("knihovna už tu je") << "knihovna"
                                       << "obsahuje tabulku KNIHY";
    QTest::newRow("server nedostupný") << "nedostupny"
                                       << "nelze připojit";
}

// The exit code of a failure, the reason on the error output, the password nowhere, and the
// library that was there untouched.
void TestInitServeru::odmitne() {
    QFETCH(QString, strPriprava);
    QFETCH(QString, strDuvod);

    CServerPostgres& server = CServerPostgres::Sdileny();
    QString strAdresa = QStringLiteral("postgresql://tesmar:%1@127.0.0.1:1/knihovna").arg(szHeslo);
    std::unique_ptr<CStrojPostgres> pKnihovna;
    if (strPriprava == QLatin1String("knihovna")) {
        const QString strDatabaze = server.NovaDatabaze();
        pKnihovna = std::make_unique<CStrojPostgres>(server.Adresa(strDatabaze));
        VytvorSchemaPostgres(*pKnihovna);
        pKnihovna->Proved("UPDATE IDS SET ID_KNIHY_FIRSTFREE = 42");
        strAdresa = server.Adresa(strDatabaze)
                        .replace("tesmar@", QStringLiteral("tesmar:%1@").arg(szHeslo));
    }

    const SBeh beh = Init(strAdresa);
    QCOMPARE(beh.nKod, 2);
    QVERIFY2(beh.strChyby.contains(strDuvod) && !beh.strChyby.contains(szHeslo),
             qPrintable(beh.strChyby));
    QVERIFY(beh.strVystup.isEmpty());
    if (pKnihovna != nullptr) {
        QCOMPARE(Sloupec(*pKnihovna, "SELECT ID_KNIHY_FIRSTFREE FROM IDS"), QStringList{"42"});
    }
}

TESMAR_TEST(TestInitServeru)
#include "tst_InitServeru.moc"
