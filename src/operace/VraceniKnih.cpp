#include "operace/VraceniKnih.h"

#include "common/Datum.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Identifikatory.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "data/SetVraceni.h"
#include "data/SetVypujcky.h"
#include "operace/HledaniKlienta.h"

namespace {

constexpr int nZadnaKniha = 70;
constexpr int nChybiUdaje = 71;
constexpr int nChybaDatabaze = 72;
constexpr int nNeplatneDatum = 73;
constexpr int nBezKnih = 78;

// The loan row of the book, returned or not; false when there is none.
bool OtevriVypujckuKnihy(CSetVypujcky& vypujcky, qint32 nIdVypujcky, qint32 nIdKnihy) {
    vypujcky.Open(QStringLiteral("SELECT * FROM VYPUJCKY WHERE VYPUJCKY.ID_VYPUJCKY_VYPUJCKY = ? "
                                 "AND VYPUJCKY.ID_KNIHY_VYPUJCKY = ?"),
                  {nIdVypujcky, nIdKnihy});
    return !vypujcky.IsEOF();
}

// The client and the loan of the book found, for a return on nDatumVraceni.
int NactiVypujcku(CDatabaze& db, qint32 nDatumVraceni, SKnihaKVraceni& vysledek) {
    const SNalezenaKniha& kniha = vysledek.kniha;
    if (kniha.nIdKlienta != -1) {
        CSetLide lide(&db);
        if (!lide.OtevriKlienta(kniha.nIdKlienta)) {
            return nChybiUdaje;
        }
        vysledek.strKlient = TextKlienta(lide.m_KOD, lide.m_PRIJMENI, lide.m_JMENO);
    }
    if (kniha.nIdVypujcky != -1) {
        CSetVypujcky vypujcky(&db);
        if (!OtevriVypujckuKnihy(vypujcky, kniha.nIdVypujcky, kniha.nIdKnihy)) {
            return nChybiUdaje;
        }
        vysledek.nDatumPujcky = vypujcky.m_DATUM_PUJCKY;
        vysledek.nDatumMax = vypujcky.m_DATUM_MAX;
        vysledek.bOmezovat = vypujcky.m_OMEZOVAT;
        const int nDnu = vypujcky.m_OMEZOVAT ? DnuMezi(vypujcky.m_DATUM_MAX, nDatumVraceni) : 0;
        vysledek.nProdleni = nDnu > 0 ? nDnu : 0;
    }
    return 0;
}

} // namespace

int HledejKnihuKVraceni(CDatabaze& db, const QString& strKod, const QDate& datumVraceni,
                        SKnihaKVraceni& vysledek) {
    vysledek = {};
    int nZprava = HledejKnihuPodleKodu(db, strKod, {nZadnaKniha, nChybiUdaje, nChybaDatabaze},
                                       vysledek.kniha);
    if (nZprava == 0 && !datumVraceni.isValid()) {
        nZprava = nNeplatneDatum;
    }
    if (nZprava == 0) {
        vysledek.nDatumVraceni = DatumNaCislo(datumVraceni);
        try {
            nZprava = NactiVypujcku(db, vysledek.nDatumVraceni, vysledek);
        } catch (const CDatabazovaChyba&) {
            nZprava = nChybaDatabaze;
        }
    }
    if (nZprava != 0) {
        const qint32 nPrijate = vysledek.nDatumVraceni;
        vysledek = {};
        vysledek.nDatumVraceni = nPrijate;
    }
    return nZprava;
}

int VratKnihy(CDatabaze& db, const QList<SVracenaKniha>& knihy, qint32& nCisloVraceni) {
    if (knihy.isEmpty()) {
        return nBezKnih;
    }
    try {
        CTransakce transakce(db);
        const qint32 nCislo = VezmiCislo(db, ECitac::Vraceni);
        for (const SVracenaKniha& kniha : knihy) {
            CSetVypujcky vypujcky(&db);
            if (!OtevriVypujckuKnihy(vypujcky, kniha.nIdVypujcky, kniha.nIdKnihy)) {
                throw CDatabazovaChyba(QStringLiteral("Výpůjčka %1 knihy %2 chybí")
                                           .arg(kniha.nIdVypujcky)
                                           .arg(kniha.nIdKnihy));
            }
            vypujcky.Edit();
            vypujcky.m_VRACENO = true;
            vypujcky.m_DATUM_VRACENI = kniha.nDatumVraceni;
            vypujcky.Update();
            vypujcky.Close();

            CSetKnihy radek(&db);
            if (!radek.OtevriKnihu(kniha.nIdKnihy)) {
                throw CDatabazovaChyba(QStringLiteral("Kniha %1 chybí").arg(kniha.nIdKnihy));
            }
            radek.Edit();
            radek.m_VYPUJCENO = false;
            radek.m_ID_LIDE_KNIHY = -1;
            radek.m_ID_VYPUJCKY_KNIHY = -1;
            radek.Update();
            radek.Close();

            // The set holds only the rows of this return: none before they are added here.
            CSetVraceni vraceni(&db);
            vraceni.Open(QStringLiteral("SELECT * FROM VRACENI WHERE VRACENI.ID_VRACENI_VRACENI "
                                        "= ? AND VRACENI.ID_KNIHY_VRACENI = ?"),
                         {nCislo, kniha.nIdKnihy});
            vraceni.AddNew();
            vraceni.m_ID_VRACENI_VRACENI = nCislo;
            vraceni.m_ID_LIDE_VRACENI = kniha.nIdKlienta;
            vraceni.m_ID_KNIHY_VRACENI = kniha.nIdKnihy;
            vraceni.m_DATUM_VRACENI = kniha.nDatumVraceni;
            vraceni.m_DATUM_VRACENI_MAX = kniha.nDatumMax;
            vraceni.m_DATUM_PUJCKY = kniha.nDatumPujcky;
            vraceni.m_OMEZOVAT = kniha.bOmezovat;
            vraceni.Update();
            vraceni.Close();
        }
        transakce.Potvrd();
        nCisloVraceni = nCislo;
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaDatabaze;
    }
}

QString DotazVypujcenychKnih() {
    return QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND "
                          "KNIHY.VYPUJCENO ORDER BY KNIHY.KOD DESC");
}
