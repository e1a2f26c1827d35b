/*
 * Finds the open loan of a lent book and sets its last day of return. The search goes from the
 * book to the loan number it carries, from there to the loan row and on to the client. Its result
 * is a snapshot that the caller passes back for the change, where its identifiers are compared
 * with the tables again before the one row is written.
 */
#include "operace/ProdlouzeniVypujcky.h"

#include "common/Datum.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "data/SetVypujcky.h"
#include "operace/HledaniKlienta.h"

namespace {

constexpr int nKnihaNenalezena = 70;
constexpr int nNeniVypujcena = 201;
constexpr int nNeplatneDatum = 202;
constexpr int nDatumPredPujckou = 203;
constexpr int nChybaDatabaze = 204;

// The loan number alone would match a row for each book of the loan, so the book is part of the
// condition. On success the set stands on the row, ready to be read or edited.
bool OtevriOtevrenouVypujcku(CSetVypujcky& vypujcky, qint32 nIdVypujcky, qint32 nIdKnihy) {
    vypujcky.Open(QStringLiteral("SELECT * FROM VYPUJCKY WHERE VYPUJCKY.ID_VYPUJCKY_VYPUJCKY = ? "
                                 "AND VYPUJCKY.ID_KNIHY_VYPUJCKY = ? AND NOT VYPUJCKY.VRACENO"),
                  {nIdVypujcky, nIdKnihy});
    return !vypujcky.IsEOF();
}

int Najdi(CDatabaze& db, const QString& strKod, SVypujckaKnihy& vypujcka) {
    CSetKnihy knihy(&db);
    knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.KOD = ? AND NOT KNIHY.VYRAZENO"),
               {strKod});
    if (knihy.IsEOF()) {
        return nKnihaNenalezena;
    }
    if (!knihy.m_VYPUJCENO) {
        return nNeniVypujcena;
    }
    CSetVypujcky vypujcky(&db);
    if (!OtevriOtevrenouVypujcku(vypujcky, knihy.m_ID_VYPUJCKY_KNIHY, knihy.m_ID_KNIHY_KNIHY)) {
        return nChybaDatabaze;
    }
    CSetLide lide(&db);
    // A missing client is no failure here: the loan is still found, with strKlient empty.
    const bool bKlient = lide.OtevriKlienta(vypujcky.m_ID_LIDE_VYPUJCKY);

    vypujcka.nIdKnihy = knihy.m_ID_KNIHY_KNIHY;
    vypujcka.nIdVypujcky = vypujcky.m_ID_VYPUJCKY_VYPUJCKY;
    vypujcka.strKod = knihy.m_KOD;
    vypujcka.strNazev = knihy.m_NAZEV;
    vypujcka.strKlient =
        bKlient ? TextKlienta(lide.m_KOD, lide.m_PRIJMENI, lide.m_JMENO) : QString();
    vypujcka.nDatumPujcky = vypujcky.m_DATUM_PUJCKY;
    vypujcka.bOmezovat = vypujcky.m_OMEZOVAT;
    vypujcka.nDatumMax = vypujcky.m_DATUM_MAX;
    return 0;
}

} // namespace

int NajdiVypujcku(CDatabaze& db, const QString& strKod, SVypujckaKnihy& vypujcka) {
    vypujcka = {};
    int nZprava = nChybaDatabaze;
    try {
        nZprava = Najdi(db, strKod, vypujcka);
    } catch (const CDatabazovaChyba&) {
        nZprava = nChybaDatabaze;
    }
    if (nZprava != 0) {
        vypujcka = {};
    }
    return nZprava;
}

int ProdluzVypujcku(CDatabaze& db, const SVypujckaKnihy& vypujcka, const QDate& datum) {
    if (!datum.isValid()) {
        return nNeplatneDatum;
    }
    const qint32 nDatumMax = DatumNaCislo(datum);
    // The loan date itself is allowed: for a loan of day 100, 100 passes and 99 does not. The
    // former limit is not compared, so the date may also move back.
    if (nDatumMax < vypujcka.nDatumPujcky) {
        return nDatumPredPujckou;
    }
    try {
        CTransakce transakce(db);
        CSetKnihy knihy(&db);
        // Being lent is not enough: a book returned and lent again meanwhile carries another loan
        // number, and that newer loan must not be touched.
        if (!knihy.OtevriKnihu(vypujcka.nIdKnihy) || !knihy.m_VYPUJCENO || knihy.m_VYRAZENO ||
            knihy.m_ID_VYPUJCKY_KNIHY != vypujcka.nIdVypujcky) {
            return nNeniVypujcena;
        }
        CSetVypujcky vypujcky(&db);
        if (!OtevriOtevrenouVypujcku(vypujcky, vypujcka.nIdVypujcky, vypujcka.nIdKnihy)) {
            return nNeniVypujcena;
        }
        vypujcky.Edit();
        // The flag has to go with the date, since readers of the loan ignore DATUM_MAX without it.
        vypujcky.m_OMEZOVAT = true;
        vypujcky.m_DATUM_MAX = nDatumMax;
        vypujcky.Update();
        transakce.Potvrd();
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaDatabaze;
    }
}
