/*
 * Reads one loan into plain data: the client and the loan date once, from the first row, then an
 * entry for each lent book. An unknown number gives Nenalezeno and a missing client or book
 * ChybaIntegrity, and the result is left empty either way.
 */
#include "reports/ObsahVypujcky.h"

#include "common/Datum.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "data/SetVypujcky.h"

QString VratitDoNaText(qint32 nVratitDo) {
    return nVratitDo == -1 ? QStringLiteral("---") : CisloNaText(nVratitDo);
}

ENacteniProtokolu NactiVypujcku(CDatabaze* pDB, qint32 nCislo, SObsahVypujcky& obsah) {
    obsah = {};
    CSetVypujcky vypujcky(pDB);
    vypujcky.Open(QStringLiteral("SELECT * FROM VYPUJCKY WHERE VYPUJCKY.ID_VYPUJCKY_VYPUJCKY = ? "
                                 "ORDER BY VYPUJCKY.ID_KNIHY_VYPUJCKY"),
                  {nCislo});
    if (vypujcky.IsEmpty()) {
        return ENacteniProtokolu::Nenalezeno;
    }

    {
        CSetLide lide(pDB);
        lide.Open(QStringLiteral("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = ?"),
                  {vypujcky.m_ID_LIDE_VYPUJCKY});
        if (lide.IsEmpty()) {
            // Only the cleared result exists at this point, so it needs no second clearing, unlike
            // in the loop below.
            return ENacteniProtokolu::ChybaIntegrity;
        }
        obsah.strKlient =
            lide.m_KOD + QStringLiteral("  (") + lide.m_PRIJMENI + ' ' + lide.m_JMENO + ')';
    }
    obsah.nDatumPujcky = vypujcky.m_DATUM_PUJCKY;

    for (; !vypujcky.IsEOF(); vypujcky.MoveNext()) {
        CSetKnihy knihy(pDB);
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.ID_KNIHY_KNIHY = ?"),
                   {vypujcky.m_ID_KNIHY_VYPUJCKY});
        if (knihy.IsEmpty()) {
            obsah = {};
            return ENacteniProtokolu::ChybaIntegrity;
        }
        // A loan without a limit gets -1 whatever its DATUM_MAX holds, and VratitDoNaText shows
        // that as "---".
        obsah.knihy.append({knihy.m_KOD, knihy.m_NAZEV, knihy.m_AUTOR,
                            vypujcky.m_OMEZOVAT ? vypujcky.m_DATUM_MAX : -1,
                            vypujcky.m_ID_KNIHY_VYPUJCKY});
    }
    return ENacteniProtokolu::Nacteno;
}
