/*
 * Finds a client in LIDE by code or by identifier and copies the row into a plain SKlientPultu, so
 * that no open set outlives the call. Database exceptions end here, as a message number or as
 * false. The lookup by code clears its result first, while the reading by identifier leaves it
 * alone until a row is there.
 */
#include "operace/HledaniKlienta.h"

#include "data/DatabazovaChyba.h"
#include "data/SetLide.h"

namespace {

constexpr int nZadnyKlient = 64;
constexpr int nChybaDatabaze = 59;

SKlientPultu Klient(const CSetLide& lide) {
    return {lide.m_ID_LIDE_LIDE, lide.m_KOD, lide.m_PRIJMENI, lide.m_JMENO};
}

} // namespace

QString TextKlienta(const QString& strKod, const QString& strPrijmeni, const QString& strJmeno) {
    return strKod + QStringLiteral("  (") + strPrijmeni + QLatin1Char(' ') + strJmeno +
           QLatin1Char(')');
}

int HledejKlientaPodleKodu(CDatabaze& db, const QString& strKod, bool bJenAktivni,
                           SKlientPultu& klient) {
    klient = {};
    try {
        CSetLide lide(&db);
        // Both texts have one placeholder, so the same value list serves either.
        lide.Open(bJenAktivni
                      ? QStringLiteral("SELECT * FROM LIDE WHERE LIDE.KOD = ? AND LIDE.UKAZOVAT")
                      : QStringLiteral("SELECT * FROM LIDE WHERE LIDE.KOD = ?"),
                  {strKod});
        if (lide.IsEOF()) {
            return nZadnyKlient;
        }
        klient = Klient(lide);
        return 0;
    } catch (const CDatabazovaChyba&) {
        // Leaves klient empty wherever in the block the exception arose.
        klient = {};
        return nChybaDatabaze;
    }
}

bool NactiKlienta(CDatabaze& db, qint32 nIdKlienta, SKlientPultu& klient) {
    try {
        CSetLide lide(&db);
        if (!lide.OtevriKlienta(nIdKlienta)) {
            return false;
        }
        // Assigned only once the row is open, so a failure keeps the caller's client.
        klient = Klient(lide);
        return true;
    } catch (const CDatabazovaChyba&) {
        return false;
    }
}

QString DotazKlientuKVyberu() {
    return QStringLiteral("SELECT * FROM LIDE WHERE LIDE.UKAZOVAT ORDER BY LIDE.PRIJMENI DESC");
}
