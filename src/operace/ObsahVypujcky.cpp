/*
 * Loads one loan protocol, which the table keeps as one row per book under a shared loan number.
 * The inner reader fills the caller's structure as it goes and stops at the first client or book
 * it cannot find. The outer function clears the structure before the reading and after such a
 * stop, so half a loan does not get out.
 */
#include "operace/ObsahVypujcky.h"

#include "common/Datum.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "data/SetVypujcky.h"
#include "operace/HledaniKlienta.h"

namespace {

ENacteniProtokolu Nacti(CDatabaze& db, qint32 nCislo, SObsahVypujcky& obsah) {
    CSetVypujcky vypujcky(&db);
    vypujcky.Open(QStringLiteral("SELECT * FROM VYPUJCKY WHERE VYPUJCKY.ID_VYPUJCKY_VYPUJCKY = ? "
                                 "ORDER BY VYPUJCKY.ID_KNIHY_VYPUJCKY"),
                  {nCislo});
    if (vypujcky.IsEOF()) {
        return ENacteniProtokolu::Nenalezeno;
    }
    {
        CSetLide lide(&db);
        if (!lide.OtevriKlienta(vypujcky.m_ID_LIDE_VYPUJCKY)) {
            return ENacteniProtokolu::ChybaIntegrity;
        }
        obsah.strKlient = TextKlienta(lide.m_KOD, lide.m_PRIJMENI, lide.m_JMENO);
    }
    // Client and date come from the first row alone, because lending writes the same ones into
    // each row of a loan.
    obsah.nDatumPujcky = vypujcky.m_DATUM_PUJCKY;

    for (; !vypujcky.IsEOF(); vypujcky.MoveNext()) {
        CSetKnihy knihy(&db);
        if (!knihy.OtevriKnihu(vypujcky.m_ID_KNIHY_VYPUJCKY)) {
            return ENacteniProtokolu::ChybaIntegrity;
        }
        // Without the limit flag the row's DATUM_MAX is ignored, whatever it holds.
        obsah.knihy.append({knihy.m_KOD, knihy.m_NAZEV, knihy.m_AUTOR,
                            vypujcky.m_OMEZOVAT ? vypujcky.m_DATUM_MAX : -1,
                            vypujcky.m_ID_KNIHY_VYPUJCKY});
    }
    return ENacteniProtokolu::Nacteno;
}

} // namespace

QString VratitDoNaText(qint32 nVratitDo) {
    return nVratitDo == -1 ? QStringLiteral("---") : CisloNaText(nVratitDo);
}

ENacteniProtokolu NactiVypujcku(CDatabaze& db, qint32 nCislo, SObsahVypujcky& obsah) {
    obsah = {};
    const ENacteniProtokolu vysledek = NactiBezVyjimek([&] { return Nacti(db, nCislo, obsah); });
    if (vysledek != ENacteniProtokolu::Nacteno) {
        obsah = {};
    }
    return vysledek;
}
