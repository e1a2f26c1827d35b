/*
 * Reads one return protocol: the VRACENI rows that share a number, each completed by looking up
 * its book and its client. A single missing book or client ends the whole load, and NactiVraceni
 * then empties what was gathered. Prodleni works out the delay, for the notices as well, and
 * ProdleniNaText puts it into text.
 */
#include "operace/ObsahVraceni.h"

#include "common/Datum.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "data/SetVraceni.h"

namespace {

ENacteniProtokolu Nacti(CDatabaze& db, qint32 nCislo, SObsahVraceni& obsah) {
    CSetVraceni vraceni(&db);
    vraceni.Open(QStringLiteral("SELECT * FROM VRACENI WHERE VRACENI.ID_VRACENI_VRACENI = ? "
                                "ORDER BY VRACENI.ID_KNIHY_VRACENI"),
                 {nCislo});
    if (vraceni.IsEOF()) {
        return ENacteniProtokolu::Nenalezeno;
    }
    // Comes from the first row, so it must follow the test for no rows; the delays below use each
    // row's own date.
    obsah.nDatumVraceni = vraceni.m_DATUM_VRACENI;

    for (; !vraceni.IsEOF(); vraceni.MoveNext()) {
        SKnihaVraceni kniha;
        {
            // The inner block closes this set before the client's is opened.
            CSetKnihy knihy(&db);
            if (!knihy.OtevriKnihu(vraceni.m_ID_KNIHY_VRACENI)) {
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
            CSetLide lide(&db);
            if (!lide.OtevriKlienta(vraceni.m_ID_LIDE_VRACENI)) {
                return ENacteniProtokolu::ChybaIntegrity;
            }
            kniha.strKodKlienta = lide.m_KOD;
            kniha.strJmenoKlienta = lide.m_PRIJMENI + ' ' + lide.m_JMENO;
        }
        obsah.knihy.append(kniha);
    }
    return ENacteniProtokolu::Nacteno;
}

} // namespace

int Prodleni(bool bOmezovat, qint32 nDatumVraceniMax, qint32 nDatumVraceni) {
    // The last day itself is not late: with 100 as the last day, a return on 100 gives -1 and one
    // on 101 goes on to the day count.
    if (!bOmezovat || nDatumVraceni <= nDatumVraceniMax) {
        return -1;
    }
    return DnuMezi(nDatumVraceniMax, nDatumVraceni);
}

QString ProdleniNaText(int nProdleni) {
    return nProdleni == -1 ? QStringLiteral("---") : QString::number(nProdleni);
}

ENacteniProtokolu NactiVraceni(CDatabaze& db, qint32 nCislo, SObsahVraceni& obsah) {
    obsah = {};
    const ENacteniProtokolu vysledek = NactiBezVyjimek([&] { return Nacti(db, nCislo, obsah); });
    if (vysledek != ENacteniProtokolu::Nacteno) {
        // A failure midway would otherwise leave the date and the books read so far.
        obsah = {};
    }
    return vysledek;
}
