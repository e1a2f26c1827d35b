/*
 * Reads one client by identifier from LIDE and copies the code and names out; the outputs are
 * assigned after a row was found, so an unknown identifier leaves them as they were.
 */
#include "desk/HledaniKlienta.h"

#include "data/DatabazovaChyba.h"
#include "data/SetLide.h"
#include "desk/DatabazeAplikace.h"

bool NactiKlienta(qint32 nIdKlienta, QString& strKod, QString& strPrijmeni, QString& strJmeno) {
    try {
        CDatabaze& db = DatabazeAplikace();
        CSetLide lide(&db);
        lide.Open(QStringLiteral("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = ?"), {nIdKlienta});
        if (lide.IsEmpty()) {
            return false;
        }
        strKod = lide.m_KOD;
        strPrijmeni = lide.m_PRIJMENI;
        strJmeno = lide.m_JMENO;
        return true;
    } catch (const CDatabazovaChyba&) {
        return false;
    }
}
