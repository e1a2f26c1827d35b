/*
 * Looks up a book in KNIHY together with its row in KATEGORIE, either by code for a full record or
 * by identifier to refresh the category alone. Both ways go through OtevriKategorii and count a
 * missing category as a failure. The results are written only after both rows have been read, and
 * database exceptions become a message number or false.
 */
#include "operace/HledaniKnihy.h"

#include "data/DatabazovaChyba.h"
#include "data/SetKategorie.h"
#include "data/SetKnihy.h"

namespace {

// False when the category is gone.
bool OtevriKategorii(CSetKategorie& kategorie, qint32 nIdKategorie) {
    // UKAZOVAT is not tested here, so a book whose category is no longer offered is still found;
    // KontrolaKategorieKnihy is stricter.
    kategorie.Open(
        QStringLiteral("SELECT * FROM KATEGORIE WHERE KATEGORIE.ID_KATEGORIE_KATEGORIE = ?"),
        {nIdKategorie});
    return !kategorie.IsEOF();
}

} // namespace

int HledejKnihuPodleKodu(CDatabaze& db, const QString& strKod, const SZpravyNalezuKnihy& zpravy,
                         SNalezenaKniha& kniha) {
    kniha = {};
    try {
        CSetKnihy knihy(&db);
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.KOD = ? AND NOT KNIHY.VYRAZENO"),
                   {strKod});
        if (knihy.IsEOF()) {
            return zpravy.nZadnaKniha;
        }
        CSetKategorie kategorie(&db);
        if (!OtevriKategorii(kategorie, knihy.m_ID_KATEGORIE_KNIHY)) {
            return zpravy.nZadnaKategorie;
        }
        // Copying starts only now, so the return for a missing category leaves kniha in its
        // cleared state.
        kniha.nIdKnihy = knihy.m_ID_KNIHY_KNIHY;
        kniha.nIdKategorie = knihy.m_ID_KATEGORIE_KNIHY;
        kniha.nIdKlienta = knihy.m_ID_LIDE_KNIHY;
        kniha.nIdVypujcky = knihy.m_ID_VYPUJCKY_KNIHY;
        kniha.nPrirustek = knihy.m_PRIRUSTEK;
        kniha.nDatumPorizeni = knihy.m_DATUM_PORIZENI;
        kniha.strNazev = knihy.m_NAZEV;
        kniha.strAutor = knihy.m_AUTOR;
        kniha.strKategorie = kategorie.m_NAZEV;
        return 0;
    } catch (const CDatabazovaChyba&) {
        kniha = {};
        return zpravy.nChybaDatabaze;
    }
}

bool ObnovKategoriiKnihy(CDatabaze& db, qint32 nIdKnihy, qint32& nIdKategorie, QString& strNazev) {
    try {
        CSetKnihy knihy(&db);
        if (!knihy.OtevriKnihu(nIdKnihy)) {
            return false;
        }
        CSetKategorie kategorie(&db);
        if (!OtevriKategorii(kategorie, knihy.m_ID_KATEGORIE_KNIHY)) {
            return false;
        }
        // Both outputs are set together at the end, so the identifier and the name belong to the
        // same category.
        nIdKategorie = knihy.m_ID_KATEGORIE_KNIHY;
        strNazev = kategorie.m_NAZEV;
        return true;
    } catch (const CDatabazovaChyba&) {
        return false;
    }
}
