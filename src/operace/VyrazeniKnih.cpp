#include "operace/VyrazeniKnih.h"

#include "data/DatabazovaChyba.h"
#include "data/SetKnihy.h"
#include "operace/KnihaVTransakci.h"

namespace {

constexpr int nKnihuNelzeVyradit = 47;

} // namespace

int KnihaKVyrazeni(CDatabaze& db, qint32 nIdKnihy, QString& strNazev, QString& strAutor) {
    try {
        CSetKnihy knihy(&db);
        if (!knihy.OtevriKnihu(nIdKnihy)) {
            return nKnihuNelzeVyradit;
        }
        if (knihy.m_VYPUJCENO) {
            return 53;
        }
        strNazev = knihy.m_NAZEV;
        strAutor = knihy.m_AUTOR;
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nKnihuNelzeVyradit;
    }
}

int VyradKnihu(CDatabaze& db, qint32 nIdKnihy, qint32 nDatumVyrazeni) {
    try {
        CKnihaVTransakci kniha(db, nIdKnihy);
        CSetKnihy& k = kniha.Kniha();
        if (k.m_VYPUJCENO || k.m_VYRAZENO) {
            return nKnihuNelzeVyradit;
        }
        k.Edit();
        k.m_VYRAZENO = true;
        k.m_DATUM_VYRAZENI = nDatumVyrazeni;
        k.Update();
        kniha.Potvrd();
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nKnihuNelzeVyradit;
    }
}

QString DotazKnihKVyrazeni() {
    return QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND NOT "
                          "KNIHY.VYPUJCENO ORDER BY KNIHY.KOD DESC");
}
