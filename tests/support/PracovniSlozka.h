#pragma once

#include "data/Databaze.h"

#include <QString>
#include <QTemporaryDir>

// A fresh working folder for one test: the process's current directory moves into it, an
// empty Tesmar.mdb is made there (as `tesmar-db init` makes it) and opened; or, when the tests
// run on the server (TestyNaServeru), an empty library in a new database of the test server.
// The previous directory comes back when the object goes.
class CPracovniSlozka {
public:
    CPracovniSlozka();
    ~CPracovniSlozka();

    QString Cesta() const;
    CDatabaze& Db() { return m_db; }

private:
    QTemporaryDir m_adresar;
    QString m_strPuvodni;
    // The address of the database on the test server; empty for a file.
    QString m_strServer;
    CDatabaze m_db;
};
