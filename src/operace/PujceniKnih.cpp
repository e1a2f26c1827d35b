#include "operace/PujceniKnih.h"

#include "common/Datum.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Identifikatory.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "data/SetVypujcky.h"

#include <algorithm>

namespace {

constexpr int nChybaDatabaze = 59;
constexpr int nKnihaVypujcena = 62;
constexpr int nBezKlienta = 63;
constexpr int nKlientOdstranen = 64;
constexpr int nBezKnih = 67;
constexpr int nNeplatneDatum = 68;
constexpr int nVratitPredPujckou = 83;
constexpr int nPorizenaPoPujcce = 85;

} // namespace

int LzePujcit(CDatabaze& db, qint32 nIdKnihy) {
    try {
        CSetKnihy knihy(&db);
        if (!knihy.OtevriKnihu(nIdKnihy)) {
            return nChybaDatabaze;
        }
        return knihy.m_VYPUJCENO ? nKnihaVypujcena : 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaDatabaze;
    }
}

int PujcKnihy(CDatabaze& db, qint32 nIdKlienta, const QDate& datumPujcky,
              const QList<SKnihaKPujceni>& knihy, qint32& nCisloVypujcky) {
    if (knihy.isEmpty()) {
        return nBezKnih;
    }
    if (!datumPujcky.isValid()) {
        return nNeplatneDatum;
    }
    const qint32 nDatumPujcky = DatumNaCislo(datumPujcky);
    if (std::any_of(knihy.begin(), knihy.end(), [nDatumPujcky](const SKnihaKPujceni& kniha) {
            return kniha.nDatumMax != nZadneDatum && kniha.nDatumMax < nDatumPujcky;
        })) {
        return nVratitPredPujckou;
    }
    if (std::any_of(knihy.begin(), knihy.end(), [nDatumPujcky](const SKnihaKPujceni& kniha) {
            return kniha.nDatumPorizeni > nDatumPujcky;
        })) {
        return nPorizenaPoPujcce;
    }
    if (nIdKlienta == -1) {
        return nBezKlienta;
    }
    try {
        {
            CSetLide lide(&db);
            if (!lide.OtevriKlienta(nIdKlienta) || !lide.m_UKAZOVAT) {
                return nKlientOdstranen;
            }
        }
        CTransakce transakce(db);
        const qint32 nCislo = VezmiCislo(db, ECitac::Vypujcky);
        // The set holds only the rows of this loan: none before they are added here.
        CSetVypujcky vypujcky(&db);
        vypujcky.Open(
            QStringLiteral("SELECT * FROM VYPUJCKY WHERE VYPUJCKY.ID_VYPUJCKY_VYPUJCKY = ?"),
            {nCislo});
        for (const SKnihaKPujceni& kniha : knihy) {
            CSetKnihy radek(&db);
            // A book lent meanwhile would leave its open loan orphaned.
            if (!radek.OtevriKnihu(kniha.nIdKnihy) || radek.m_VYPUJCENO) {
                throw CDatabazovaChyba(
                    QStringLiteral("Knihu %1 nelze vypůjčit").arg(kniha.nIdKnihy));
            }
            vypujcky.AddNew();
            vypujcky.m_ID_VYPUJCKY_VYPUJCKY = nCislo;
            vypujcky.m_ID_LIDE_VYPUJCKY = nIdKlienta;
            vypujcky.m_ID_KNIHY_VYPUJCKY = kniha.nIdKnihy;
            vypujcky.m_VRACENO = false;
            vypujcky.m_DATUM_PUJCKY = nDatumPujcky;
            vypujcky.m_OMEZOVAT = kniha.nDatumMax != nZadneDatum;
            vypujcky.m_DATUM_MAX = kniha.nDatumMax;
            vypujcky.m_DATUM_VRACENI = nZadneDatum;
            radek.Edit();
            radek.m_VYPUJCENO = true;
            radek.m_ID_LIDE_KNIHY = nIdKlienta;
            radek.m_ID_VYPUJCKY_KNIHY = nCislo;
            radek.Update();
            vypujcky.Update();
        }
        vypujcky.Close();
        transakce.Potvrd();
        nCisloVypujcky = nCislo;
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaDatabaze;
    }
}

QString DotazKnihKPujceni() {
    return QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND NOT "
                          "KNIHY.VYPUJCENO ORDER BY KNIHY.KOD DESC");
}
