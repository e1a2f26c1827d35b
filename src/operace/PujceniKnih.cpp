/*
 * Lends a list of books as one loan, all of them or none. Checks that need no database come first,
 * then the client is read, and only then does a transaction take the loan number, mark each book
 * as lent and add its loan row. LzePujcit serves both as the early check of a single book and,
 * after a refused update, to find out why the book could not be taken.
 */
#include "operace/PujceniKnih.h"

#include "common/Datum.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Dialekt.h"
#include "data/Identifikatory.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"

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
    // Books without a limit are passed over first, or their -1 would count as a date before the
    // loan. A limit on the loan day is accepted: for day 100, 100 passes and 99 is refused.
    if (std::any_of(knihy.begin(), knihy.end(), [nDatumPujcky](const SKnihaKPujceni& kniha) {
            return kniha.nDatumMax != nZadneDatum && kniha.nDatumMax < nDatumPujcky;
        })) {
        return nVratitPredPujckou;
    }
    // A book may be lent on the very day it was acquired, but not earlier.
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
            // A removed client keeps an inactive row, so finding the row is not enough and the
            // flag is tested too.
            if (!lide.OtevriKlienta(nIdKlienta) || !lide.m_UKAZOVAT) {
                return nKlientOdstranen;
            }
        }
        CTransakce transakce(db);
        // Taken inside the transaction, so that a rollback gives the number back.
        const qint32 nCislo = VezmiCislo(db, ECitac::Vypujcky);
        const CDialekt& dialekt = db.Dialekt();
        // The book is taken only in the state the page saw, in the library and in stock: of
        // two desks lending it at once, the second finds no such row, and its whole loan goes.
        const QString strPujc = QStringLiteral("UPDATE KNIHY SET VYPUJCENO = ?, ID_LIDE_KNIHY = ?, "
                                               "ID_VYPUJCKY_KNIHY = ? WHERE ID_KNIHY_KNIHY = ? "
                                               "AND %1 AND %2")
                                    .arg(dialekt.Neni(QStringLiteral("VYPUJCENO")),
                                         dialekt.Neni(QStringLiteral("VYRAZENO")));
        const QString strRadek = QStringLiteral(
            "INSERT INTO VYPUJCKY (ID_VYPUJCKY_VYPUJCKY, ID_LIDE_VYPUJCKY, ID_KNIHY_VYPUJCKY, "
            "VRACENO, DATUM_PUJCKY, OMEZOVAT, DATUM_MAX, DATUM_VRACENI) VALUES (?, ?, ?, ?, ?, ?, "
            "?, ?)");
        for (const SKnihaKPujceni& kniha : knihy) {
            // Exactly one changed row means the book was still free. A book listed twice fails on
            // its second turn, because the first has already marked it as lent.
            if (db.Proved(strPujc, {true, nIdKlienta, nCislo, kniha.nIdKnihy}) != 1) {
                // The count of rows does not give the reason, so the book is read again: lent
                // gives 62, discarded or deleted 59. Returning before Potvrd also undoes the books
                // already taken: if the third of three fails, the first two are free again.
                return LzePujcit(db, kniha.nIdKnihy) == nKnihaVypujcena ? nKnihaVypujcena
                                                                        : nChybaDatabaze;
            }
            // The limit flag is derived from the date itself, so the two columns agree. The row
            // starts as not returned, without a return date.
            db.Proved(strRadek, {nCislo, nIdKlienta, kniha.nIdKnihy, false, nDatumPujcky,
                                 kniha.nDatumMax != nZadneDatum, kniha.nDatumMax, nZadneDatum});
        }
        transakce.Potvrd();
        // Handed out only after the commit, so the caller gets no number of a loan that was rolled
        // back.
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
