#include "operace/ZruseniVyrazeni.h"

#include "common/Datum.h"
#include "data/DatabazovaChyba.h"
#include "data/SetKnihy.h"
#include "operace/KnihaVTransakci.h"

namespace {

constexpr int nChybaZruseni = 123;

} // namespace

int NajdiVyrazenouKnihu(CDatabaze& db, const QString& strKod, SVyrazenaKniha& kniha) {
    try {
        CSetKnihy knihy(&db);
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.KOD = ? AND KNIHY.VYRAZENO"),
                   {strKod});
        if (knihy.IsEmpty()) {
            return 122;
        }
        kniha = {knihy.m_ID_KNIHY_KNIHY, knihy.m_NAZEV, knihy.m_AUTOR, knihy.m_DATUM_PORIZENI,
                 knihy.m_DATUM_VYRAZENI};
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaZruseni;
    }
}

int ZrusVyrazeni(CDatabaze& db, qint32 nIdKnihy, qint32 nIdKategorie) {
    try {
        CKnihaVTransakci kniha(db, nIdKnihy);
        CSetKnihy& k = kniha.Kniha();
        k.Edit();
        k.m_VYRAZENO = false;
        k.m_DATUM_VYRAZENI = nZadneDatum;
        k.m_ID_KATEGORIE_KNIHY = nIdKategorie;
        k.Update();
        kniha.Potvrd();
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaZruseni;
    }
}

QString DotazVyrazenychKnih() {
    return QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.VYRAZENO ORDER BY KNIHY.KOD DESC");
}
