/*
 * Reaches the database through the application object; a missing application counts the same as a
 * database not open.
 */
#include "desk/DatabazeAplikace.h"

#include "app/Tesmar2App.h"
#include "data/DatabazovaChyba.h"

CDatabaze& DatabazeAplikace() {
    CTesmar2App* pAplikace = Aplikace();
    if (pAplikace == nullptr || pAplikace->m_pDB == nullptr) {
        throw CDatabazovaChyba(QStringLiteral("Databáze není otevřena"));
    }
    return *pAplikace->m_pDB;
}
