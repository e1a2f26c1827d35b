#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

class CStrojPostgres;

// Whether the test program runs its data tests on the server rather than on SQLite files: the
// environment variable TESMAR_TEST_SERVER set to 1, as CTest sets it for the second run of
// the data layer's and the operations' tests.
bool TestyNaServeru();

// A PostgreSQL server of the test program's own: a cluster made by initdb in a temporary
// folder, listening on a free port of 127.0.0.1 only (no socket file), trusting its one
// superuser "tesmar". Started once per program on first use and stopped, folder and all, when
// the application object goes. The server refuses to run as root, so under root (as in CI) it
// runs as the system user postgres. A watcher process stops it should the program crash.
// Without the server's programs it does not start, and the
// tests that need it fail rather than skip: CI must exercise them.
class CServerPostgres {
public:
    static CServerPostgres& Sdileny();
    ~CServerPostgres();
    CServerPostgres(const CServerPostgres&) = delete;
    CServerPostgres& operator=(const CServerPostgres&) = delete;

    bool Bezi() const { return m_pSpravce != nullptr; }
    // Why it does not run, with the server's own output.
    const QString& Chyba() const { return m_strChyba; }

    // A new empty database (UTF-8, the cluster's C.UTF-8 locale); its name.
    QString NovaDatabaze();
    // A new database with the program's empty library (as `tesmar-db init` makes it); its
    // address. Copied from one made on first use, which is much faster than making each.
    QString NovaKnihovna();
    // Drops the database of the address once nobody is connected to it any more, so that a
    // program of many tests does not fill the disk with them.
    void ZrusDatabazi(const QString& strAdresa);
    QString Adresa(const QString& strDatabaze) const;

private:
    CServerPostgres();
    // The command that runs one of the server's programs as the server's user.
    QStringList JakoUzivatelServeru(const QString& strProgram) const;
    bool Spust(const QString& strProgram, const QStringList& argumenty);
    void HlidejKonec();
    void Zastav();

    QString m_strProgramy;
    QTemporaryDir m_adresar;
    int m_nPort = 0;
    int m_nDatabazi = 0;
    QString m_strSablona;
    bool m_bSpusten = false;
    QString m_strChyba;
    // The connection to the maintenance database that makes the test databases.
    std::unique_ptr<CStrojPostgres> m_pSpravce;
};
