#pragma once

#include "app/Tesmar2App.h"
#include "common/Hodiny.h"
#include "support/PracovniSlozka.h"

#include <QDateTime>
#include <memory>

// A test class's whole run on a fresh database: the clock stands at dtTed, and the program
// works on the database of a new working folder until the object goes.
class CPracovniDatabaze {
public:
    explicit CPracovniDatabaze(const QDateTime& dtTed) {
        CHodiny::Nastav(dtTed);
        m_pSlozka = std::make_unique<CPracovniSlozka>();
        Aplikace()->m_pDB = &m_pSlozka->Db();
    }
    ~CPracovniDatabaze() {
        Aplikace()->m_pDB = nullptr;
        m_pSlozka.reset();
        CHodiny::Obnov();
    }
    CPracovniDatabaze(const CPracovniDatabaze&) = delete;
    CPracovniDatabaze& operator=(const CPracovniDatabaze&) = delete;

    CDatabaze& Db() { return m_pSlozka->Db(); }
    QString Cesta() const { return m_pSlozka->Cesta(); }

private:
    std::unique_ptr<CPracovniSlozka> m_pSlozka;
};
