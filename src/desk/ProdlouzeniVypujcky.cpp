/*
 * Looks up the open loan of a lent book and moves its return limit. NajdiVypujcku fills an
 * SVypujckaKnihy, and ProdluzVypujcku later uses the two ids in it to find the same loan. The rows
 * may have changed in between, so the second step checks them again inside its transaction before
 * it writes.
 */
#include "desk/ProdlouzeniVypujcky.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "data/SetVypujcky.h"

namespace {

// Both ids must match a loan not yet returned; otherwise the set stays empty.
void OtevriOtevrenouVypujcku(CSetVypujcky& vypujcky, qint32 nIdVypujcky, qint32 nIdKnihy) {
    vypujcky.Open(QStringLiteral("SELECT * FROM VYPUJCKY WHERE VYPUJCKY.ID_VYPUJCKY_VYPUJCKY = ? "
                                 "AND VYPUJCKY.ID_KNIHY_VYPUJCKY = ? AND NOT VYPUJCKY.VRACENO"),
                  {nIdVypujcky, nIdKnihy});
}

} // namespace

ENalezVypujcky NajdiVypujcku(CDatabaze& db, const QString& strKod, SVypujckaKnihy& vypujcka) {
    CSetKnihy knihy(&db);
    knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.KOD = ? AND NOT KNIHY.VYRAZENO"),
               {strKod});
    if (knihy.IsEmpty()) {
        return ENalezVypujcky::ZadnaKniha;
    }
    // Here, as when no book is found, vypujcka stays as the caller passed it.
    if (!knihy.m_VYPUJCENO) {
        return ENalezVypujcky::NeniVypujcena;
    }
    CSetVypujcky vypujcky(&db);
    OtevriOtevrenouVypujcku(vypujcky, knihy.m_ID_VYPUJCKY_KNIHY, knihy.m_ID_KNIHY_KNIHY);
    if (vypujcky.IsEmpty()) {
        throw CDatabazovaChyba(
            QStringLiteral("Vypůjčená kniha %1 nemá otevřenou výpůjčku.").arg(knihy.m_KOD));
    }
    CSetLide lide(&db);
    lide.Open(QStringLiteral("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = ?"),
              {vypujcky.m_ID_LIDE_VYPUJCKY});

    vypujcka.nIdKnihy = knihy.m_ID_KNIHY_KNIHY;
    vypujcka.nIdVypujcky = vypujcky.m_ID_VYPUJCKY_VYPUJCKY;
    vypujcka.strKod = knihy.m_KOD;
    vypujcka.strNazev = knihy.m_NAZEV;
    // A loan whose client row is missing still counts as found, with an empty client text.
    vypujcka.strKlient =
        lide.IsEmpty()
            ? QString()
            : QStringLiteral("%1  (%2 %3)").arg(lide.m_KOD, lide.m_PRIJMENI, lide.m_JMENO);
    vypujcka.nDatumPujcky = vypujcky.m_DATUM_PUJCKY;
    vypujcka.bOmezovat = vypujcky.m_OMEZOVAT;
    vypujcka.nDatumMax = vypujcky.m_DATUM_MAX;
    return ENalezVypujcky::Nalezena;
}

bool ProdluzVypujcku(CDatabaze& db, const SVypujckaKnihy& vypujcka, qint32 nDatumMax) {
    CTransakce transakce(db);
    CSetKnihy knihy(&db);
    knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.ID_KNIHY_KNIHY = ?"),
               {vypujcka.nIdKnihy});
    // Comparing the loan ids catches a book returned and lent again meanwhile: looked up under
    // loan 7 but now under loan 9, it is refused.
    if (knihy.IsEmpty() || !knihy.m_VYPUJCENO || knihy.m_VYRAZENO ||
        knihy.m_ID_VYPUJCKY_KNIHY != vypujcka.nIdVypujcky) {
        return false;
    }
    CSetVypujcky vypujcky(&db);
    OtevriOtevrenouVypujcku(vypujcky, vypujcka.nIdVypujcky, vypujcka.nIdKnihy);
    if (vypujcky.IsEmpty()) {
        return false;
    }
    vypujcky.Edit();
    // The flag is set along with the date, so a loan that had no limit gets one.
    vypujcky.m_OMEZOVAT = true;
    vypujcky.m_DATUM_MAX = nDatumMax;
    vypujcky.Update();
    transakce.Potvrd();
    return true;
}
