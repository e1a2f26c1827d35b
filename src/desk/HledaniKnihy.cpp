/*
 * Finds a book together with its category in two steps: the row of KNIHY first, then the KATEGORIE
 * row its m_ID_KATEGORIE_KNIHY points to. NajdiKnihu() does this on sets the caller supplies and
 * lets database errors through; HledejKnihuPodleKodu() wraps it and turns a failure into a message
 * number; ObnovKategoriiKnihy() repeats the two steps by identifier.
 */
#include "desk/HledaniKnihy.h"

#include "controls/CekaciKurzor.h"
#include "data/DatabazovaChyba.h"
#include "data/SetKategorie.h"
#include "data/SetKnihy.h"
#include "desk/DatabazeAplikace.h"

namespace {

void OtevriKategorii(CSetKategorie& kategorie, qint32 nIdKategorie) {
    kategorie.Open(
        QStringLiteral("SELECT * FROM KATEGORIE WHERE KATEGORIE.ID_KATEGORIE_KATEGORIE = ?"),
        {nIdKategorie});
}

} // namespace

ENalezKnihy NajdiKnihu(const QString& strKod, CSetKnihy& knihy, CSetKategorie& kategorie) {
    knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.KOD = ? AND NOT KNIHY.VYRAZENO"),
               {strKod});
    if (knihy.IsEmpty()) {
        return ENalezKnihy::ZadnaKniha;
    }
    OtevriKategorii(kategorie, knihy.m_ID_KATEGORIE_KNIHY);
    return kategorie.IsEmpty() ? ENalezKnihy::ZadnaKategorie : ENalezKnihy::Nalezena;
}

bool ObnovKategoriiKnihy(qint32 nIdKnihy, qint32& nIdKategorie, QString& strNazev) {
    try {
        CDatabaze& db = DatabazeAplikace();
        CSetKnihy knihy(&db);
        // Unlike the lookup by code, this query also finds a discarded book, so one already on
        // display still gets its category.
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.ID_KNIHY_KNIHY = ?"),
                   {nIdKnihy});
        if (knihy.IsEmpty()) {
            return false;
        }
        CSetKategorie kategorie(&db);
        OtevriKategorii(kategorie, knihy.m_ID_KATEGORIE_KNIHY);
        if (kategorie.IsEmpty()) {
            return false;
        }
        nIdKategorie = knihy.m_ID_KATEGORIE_KNIHY;
        strNazev = kategorie.m_NAZEV;
        return true;
    } catch (const CDatabazovaChyba&) {
        return false;
    }
}

int HledejKnihuPodleKodu(
    const QString& strKod, const SZpravyNalezuKnihy& zpravy,
    const std::function<void(const CSetKnihy&, const CSetKategorie&)>& fnNalezena) {
    try {
        CCekaciKurzor kurzor;
        CDatabaze& db = DatabazeAplikace();
        CSetKnihy knihy(&db);
        CSetKategorie kategorie(&db);
        const ENalezKnihy eNalez = NajdiKnihu(strKod, knihy, kategorie);
        if (eNalez == ENalezKnihy::ZadnaKniha) {
            return zpravy.nZadnaKniha;
        }
        if (eNalez == ENalezKnihy::ZadnaKategorie) {
            return zpravy.nZadnaKategorie;
        }
        // The sets live only until this function returns, so fnNalezena must copy what it needs. A
        // CDatabazovaChyba it throws is reported as nChybaDatabaze too.
        fnNalezena(knihy, kategorie);
    } catch (const CDatabazovaChyba&) {
        return zpravy.nChybaDatabaze;
    }
    // 0 stands for success, so the message numbers in zpravy must not be 0.
    return 0;
}
