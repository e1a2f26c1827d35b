/*
 * Moves the process into a temporary folder and opens an empty library there, either a database
 * file in that folder or a database on the shared test server; the destructor undoes both.
 */
#include "support/PracovniSlozka.h"

#include "data/Schema.h"
#include "support/ServerPostgres.h"

#include <QDir>
#include <QTest>

CPracovniSlozka::CPracovniSlozka()
    : m_strPuvodni(QDir::currentPath()) {
    if (!m_adresar.isValid()) {
        qFatal("Nelze vytvořit dočasnou pracovní složku: %s", qPrintable(m_adresar.errorString()));
    }
    QDir::setCurrent(m_adresar.path());
    if (TestyNaServeru()) {
        CServerPostgres& server = CServerPostgres::Sdileny();
        if (!server.Bezi()) {
            qFatal("Testovací server PostgreSQL neběží: %s", qPrintable(server.Chyba()));
        }
        m_strServer = server.NovaKnihovna();
        m_db.Open(m_strServer);
        return;
    }
    const QString strSoubor = m_adresar.filePath(QString::fromLatin1(strSouborDatabaze));
    VytvorPrazdnouDatabazi(strSoubor);
    m_db.Open(strSoubor);
}

CPracovniSlozka::~CPracovniSlozka() {
    // The connection closes before its database is dropped, and the process leaves the folder
    // before m_adresar deletes it.
    m_db.Close();
    if (!m_strServer.isEmpty()) {
        CServerPostgres::Sdileny().ZrusDatabazi(m_strServer);
    }
    QDir::setCurrent(m_strPuvodni);
}

QString CPracovniSlozka::Cesta() const {
    return m_adresar.path();
}
