#pragma once

#include "data/Databaze.h"

#include <QString>
#include <QTemporaryDir>

// A fresh working folder for one test: the process's current directory moves into it, an
// empty Tesmar.mdb is made there (as `tesmar-db init` makes it) and opened. The previous
// directory comes back when the object goes.
class CPracovniSlozka {
public:
    CPracovniSlozka();
    ~CPracovniSlozka();

    QString Cesta() const;
    CDatabaze& Db() { return m_db; }

private:
    QTemporaryDir m_adresar;
    QString m_strPuvodni;
    CDatabaze m_db;
};
