/*
 * Reads one return protocol into plain data: a VRACENI row for each returned book, completed from
 * KNIHY and LIDE, with the delay worked out by Prodleni. A missing book or client row drops the
 * books already read and gives ChybaIntegrity, so a caller never gets part of a protocol as a
 * result.
 */
#include "reports/ObsahVraceni.h"

#include "common/Datum.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "data/SetVraceni.h"

// The last permitted day still counts as in time and gives -1, the same as a loan without a limit;
// ProdleniNaText shows both as "---".
int Prodleni(bool bOmezovat, qint32 nDatumVraceniMax, qint32 nDatumVraceni) {
    if (!bOmezovat || nDatumVraceni <= nDatumVraceniMax) {
        return -1;
    }
    return DnuMezi(nDatumVraceniMax, nDatumVraceni);
}

QString ProdleniNaText(int nProdleni) {
    return nProdleni == -1 ? QStringLiteral("---") : QString::number(nProdleni);
}

ENacteniProtokolu NactiVraceni(CDatabaze* pDB, qint32 nCislo, SObsahVraceni& obsah) {
    obsah = {};
    CSetVraceni vraceni(pDB);
    vraceni.Open(QStringLiteral("SELECT * FROM VRACENI WHERE VRACENI.ID_VRACENI_VRACENI = ? "
                                "ORDER BY VRACENI.ID_KNIHY_VRACENI"),
                 {nCislo});
    if (vraceni.IsEmpty()) {
        return ENacteniProtokolu::Nenalezeno;
    }
    // The protocol's date comes from its first row, while each delay below is counted from its own
    // row's date.
    obsah.nDatumVraceni = vraceni.m_DATUM_VRACENI;

    for (; !vraceni.IsEOF(); vraceni.MoveNext()) {
        SKnihaVraceni kniha;
        {
            CSetKnihy knihy(pDB);
            knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.ID_KNIHY_KNIHY = ?"),
                       {vraceni.m_ID_KNIHY_VRACENI});
            if (knihy.IsEmpty()) {
                obsah = {};
                return ENacteniProtokolu::ChybaIntegrity;
            }
            kniha.strKod = knihy.m_KOD;
            kniha.strNazev = knihy.m_NAZEV;
        }
        kniha.nIdKnihy = vraceni.m_ID_KNIHY_VRACENI;
        kniha.nProdleni =
            Prodleni(vraceni.m_OMEZOVAT, vraceni.m_DATUM_VRACENI_MAX, vraceni.m_DATUM_VRACENI);
        kniha.nDatumPujcky = vraceni.m_DATUM_PUJCKY;
        {
            CSetLide lide(pDB);
            lide.Open(QStringLiteral("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = ?"),
                      {vraceni.m_ID_LIDE_VRACENI});
            if (lide.IsEmpty()) {
                obsah = {};
                return ENacteniProtokolu::ChybaIntegrity;
            }
            kniha.strKodKlienta = lide.m_KOD;
            kniha.strJmenoKlienta = lide.m_PRIJMENI + ' ' + lide.m_JMENO;
        }
        obsah.knihy.append(kniha);
    }
    return ENacteniProtokolu::Nacteno;
}
