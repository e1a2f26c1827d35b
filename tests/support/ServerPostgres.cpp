/*
 * Runs a private PostgreSQL cluster for the test program and hands out databases in it. The
 * constructor goes through initdb, pg_ctl, the watcher process and an administrative connection in
 * that order, and a failed step leaves its reason in m_strChyba and no connection, which is how
 * Bezi tells the outcome. Databases are then created and dropped over that connection, so callers
 * check Bezi before asking for one. The end comes from the application's post routine or, after a
 * crash, from the watcher.
 */
#include "support/ServerPostgres.h"

#include "data/DatabazovaChyba.h"
#include "data/postgres/SchemaPostgres.h"
#include "data/postgres/StrojPostgres.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

CServerPostgres* g_pSdileny = nullptr;

// Qt calls this while the application object is being destroyed. Clearing the pointer lets a later
// Sdileny start a new server instead of returning a deleted one.
void ZastavSdileny() {
    delete g_pSdileny;
    g_pSdileny = nullptr;
}

// A port nobody listens on now: the one the system gives a socket bound to port 0.
int VolnyPort() {
    const int nSoket = socket(AF_INET, SOCK_STREAM, 0);
    if (nSoket < 0) {
        return 0;
    }
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t nDelka = sizeof adresa;
    int nPort = 0;
    // The port in the zeroed address is 0, so bind lets the system choose and getsockname writes
    // the choice back into adresa. If either call fails, the result stays 0.
    if (bind(nSoket, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa) == 0 &&
        getsockname(nSoket, reinterpret_cast<sockaddr*>(&adresa), &nDelka) == 0) {
        nPort = ntohs(adresa.sin_port);
    }
    close(nSoket);
    return nPort;
}

bool JeRoot() {
    return geteuid() == 0;
}

// Waits for the test program to end however it ends (a crash runs no destructor), then stops
// the server if it still runs and removes its folder. Arguments: the program's process, the
// data folder, the temporary folder, and the command that runs pg_ctl.
constexpr const char* szHlidac =
    "p=$1 d=$2 t=$3; shift 3\n"
    "while kill -0 \"$p\" 2>/dev/null; do sleep 0.5; done\n"
    "[ -f \"$d/postmaster.pid\" ] && \"$@\" -D \"$d\" -m immediate -w stop\n"
    "rm -rf \"$t\"\n";

} // namespace

bool TestyNaServeru() {
    return qEnvironmentVariable("TESMAR_TEST_SERVER") == QLatin1String("1");
}

// The object is kept even when its start failed, so later calls return the same error at once
// instead of trying again.
CServerPostgres& CServerPostgres::Sdileny() {
    if (g_pSdileny == nullptr) {
        g_pSdileny = new CServerPostgres;
        qAddPostRoutine(ZastavSdileny);
    }
    return *g_pSdileny;
}

CServerPostgres::CServerPostgres()
    : m_strProgramy(qEnvironmentVariable("TESMAR_PG_BIN", "/usr/lib/postgresql/15/bin"))
    , m_adresar(QDir::temp().filePath("tesmar-pg-XXXXXX")) {
    for (const char* szProgram : {"initdb", "pg_ctl", "postgres"}) {
        if (!QFileInfo(QDir(m_strProgramy).filePath(szProgram)).isExecutable()) {
            m_strChyba = QStringLiteral("Program %1 serveru PostgreSQL není ve složce %2 "
                                        "(balíček postgresql-15, scripts/setup.sh).")
                             .arg(szProgram, m_strProgramy);
            return;
        }
    }
    if (!m_adresar.isValid()) {
        m_strChyba = m_adresar.errorString();
        return;
    }
    // The folder belongs to root at this point and only its owner may enter it, so it must change
    // hands before initdb writes there as postgres.
    if (JeRoot()) {
        const passwd* pUzivatel = getpwnam("postgres");
        if (pUzivatel == nullptr || chown(QFile::encodeName(m_adresar.path()).constData(),
                                          pUzivatel->pw_uid, pUzivatel->pw_gid) != 0) {
            m_strChyba = QStringLiteral("Pod rootem běží server jako uživatel postgres, a ten "
                                        "v systému není.");
            return;
        }
    }
    const QString strData = m_adresar.filePath("data");
    if (!Spust("initdb", {"-D", strData, "-U", "tesmar", "--auth=trust", "-E", "UTF8",
                          "--locale=C.UTF-8", "--no-sync", "--no-instructions"})) {
        return;
    }
    // What the data's durability costs is of no use to a cluster that goes with the test.
    m_nPort = VolnyPort();
    const QString strVolby = QStringLiteral("-p %1 -c listen_addresses=127.0.0.1 "
                                            "-c unix_socket_directories='' -c fsync=off "
                                            "-c synchronous_commit=off -c full_page_writes=off")
                                 .arg(m_nPort);
    if (!Spust("pg_ctl", {"-D", strData, "-l", m_adresar.filePath("server.log"), "-w", "-t", "30",
                          "-o", strVolby, "start"})) {
        // Spust has already stored what pg_ctl printed; the log adds the server's own messages,
        // which usually name the cause.
        QFile zaznam(m_adresar.filePath("server.log"));
        if (zaznam.open(QIODevice::ReadOnly)) {
            m_strChyba += QString::fromUtf8(zaznam.readAll());
        }
        return;
    }
    // Set before anything else can fail, so that Zastav stops the server on the error path below
    // as well. The watcher also starts before the first connection, to cover a crash during the
    // wait.
    m_bSpusten = true;
    HlidejKonec();
    const QDeadlineTimer konec(30000);
    // A refused connection is tried again every 20 ms. Only a failure after the 30 seconds have
    // passed is recorded and stops the server.
    while (m_pSpravce == nullptr) {
        try {
            m_pSpravce = std::make_unique<CStrojPostgres>(Adresa("postgres"));
        } catch (const CDatabazovaChyba& chyba) {
            if (konec.hasExpired()) {
                m_strChyba = chyba.Popis();
                Zastav();
                return;
            }
            QThread::msleep(20);
        }
    }
}

CServerPostgres::~CServerPostgres() {
    Zastav();
}

void CServerPostgres::Zastav() {
    // The administrative connection goes first, while its server still runs. A second call does
    // nothing, as both members are already reset.
    m_pSpravce.reset();
    if (m_bSpusten) {
        // The data go with the folder: nothing needs an orderly shutdown.
        Spust("pg_ctl", {"-D", m_adresar.filePath("data"), "-m", "immediate", "-w", "stop"});
        m_bSpusten = false;
    }
}

// The first item is the program to start and the rest are its leading arguments. Under root that
// is runuser, then -u postgres -- and the full path; otherwise the path stands alone.
QStringList CServerPostgres::JakoUzivatelServeru(const QString& strProgram) const {
    const QString strCesta = QDir(m_strProgramy).filePath(strProgram);
    return JeRoot() ? QStringList{"runuser", "-u", "postgres", "--", strCesta}
                    : QStringList{strCesta};
}

void CServerPostgres::HlidejKonec() {
    QProcess hlidac;
    hlidac.setProgram("sh");
    // After -c and the script, sh takes the next item as $0, so the process number is $1, the data
    // folder $2 and the temporary folder $3. The script shifts these three away, which leaves the
    // pg_ctl command in "$@".
    hlidac.setArguments(QStringList{"-c", szHlidac, "tesmar-pg-hlidac", QString::number(getpid()),
                                    m_adresar.filePath("data"), m_adresar.path()} +
                        JakoUzivatelServeru("pg_ctl"));
    // Holding the test's output open would keep CTest waiting for it.
    hlidac.setStandardInputFile(QProcess::nullDevice());
    hlidac.setStandardOutputFile(QProcess::nullDevice());
    hlidac.setStandardErrorFile(QProcess::nullDevice());
    // Detached, because the watcher has to outlive the program it watches.
    hlidac.startDetached();
}

bool CServerPostgres::Spust(const QString& strProgram, const QStringList& argumenty) {
    QStringList vsechny = JakoUzivatelServeru(strProgram) + argumenty;
    const QString strCesta = vsechny.takeFirst();
    QProcess proces;
    proces.setProcessChannelMode(QProcess::MergedChannels);
    // The folder the test runs in may be closed to the user postgres.
    proces.setWorkingDirectory(m_adresar.path());
    proces.start(strCesta, vsechny);
    const bool bHotovo = proces.waitForFinished(60000);
    if (bHotovo && proces.exitStatus() == QProcess::NormalExit && proces.exitCode() == 0) {
        return true;
    }
    // A process that finished badly is reported with its merged output; one that did not start or
    // ran over 60 seconds has only QProcess's error text.
    m_strChyba =
        QStringLiteral("%1 %2 selhal: %3\n")
            .arg(strCesta, vsechny.join(u' '),
                 bHotovo ? QString::fromLocal8Bit(proces.readAll()) : proces.errorString());
    return false;
}

QString CServerPostgres::NovaDatabaze() {
    // NovaKnihovna counts with the same m_nDatabazi, so the names never collide within one server.
    const QString strJmeno = QStringLiteral("test%1").arg(++m_nDatabazi);
    m_pSpravce->ProvedPrimo(QStringLiteral("CREATE DATABASE %1").arg(strJmeno));
    return strJmeno;
}

QString CServerPostgres::NovaKnihovna() {
    // The first call makes two databases: on a fresh server test1 becomes the template and test2
    // is returned. The next call only copies, giving test3.
    if (m_strSablona.isEmpty()) {
        const QString strSablona = NovaDatabaze();
        {
            // The block closes this connection before the copy below, since PostgreSQL refuses to
            // copy a template that another session is connected to.
            CStrojPostgres stroj(Adresa(strSablona));
            VytvorSchemaPostgres(stroj);
        }
        // Stored only once the schema is complete, so an exception above never leaves a half-made
        // template for later calls.
        m_strSablona = strSablona;
    }
    const QString strJmeno = QStringLiteral("test%1").arg(++m_nDatabazi);
    m_pSpravce->ProvedPrimo(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY = FILE_COPY")
                                .arg(strJmeno, m_strSablona));
    return Adresa(strJmeno);
}

void CServerPostgres::ZrusDatabazi(const QString& strAdresa) {
    // The name is whatever follows the last slash. Rebuilding the address from it and comparing
    // makes sure that an address with another port or user drops nothing here.
    const QString strJmeno = strAdresa.section(u'/', -1);
    if (m_pSpravce != nullptr && strAdresa == Adresa(strJmeno)) {
        // FORCE makes PostgreSQL end sessions still connected to the database, where a plain DROP
        // would fail.
        m_pSpravce->ProvedPrimo(
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(strJmeno));
    }
}

QString CServerPostgres::Adresa(const QString& strDatabaze) const {
    return QStringLiteral("postgresql://tesmar@127.0.0.1:%1/%2").arg(m_nPort).arg(strDatabaze);
}
