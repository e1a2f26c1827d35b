/*
 * Looks up a book for its return and later closes a whole batch of returns. HledejKnihuKVraceni
 * only reads: it gathers the book, its client and its loan and works out the days late. VratKnihy
 * gets the books as they were seen earlier and repeats their identifiers in the WHERE clauses of
 * its updates, so a row that has changed since matches nothing. On such a miss JeVracena reads the
 * rows again to choose between the messages 75 and 72.
 */
#include "operace/VraceniKnih.h"

#include "common/Datum.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Dialekt.h"
#include "data/Identifikatory.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "data/SetVypujcky.h"
#include "operace/HledaniKlienta.h"

namespace {

constexpr int nZadnaKniha = 70;
constexpr int nChybiUdaje = 71;
constexpr int nChybaDatabaze = 72;
constexpr int nNeplatneDatum = 73;
constexpr int nNeniVypujcena = 75;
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
    // An identifier of -1 means no client or no loan, and that part keeps its defaults. An
    // identifier whose row cannot be found is an error instead.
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
        // Positive when the return falls after the latest date: due on the 10th and returned on
        // the 13th gives 3, while returned on the 8th gives a negative number, which the next line
        // turns into 0. An unlimited loan skips the calculation.
        const int nDnu = vypujcky.m_OMEZOVAT ? DnuMezi(vypujcky.m_DATUM_MAX, nDatumVraceni) : 0;
        vysledek.nProdleni = nDnu > 0 ? nDnu : 0;
    }
    return 0;
}

// The loan the page saw is closed already and the book is no longer lent under it: another
// desk has taken it back meanwhile. A row missing instead is a failure.
bool JeVracena(CDatabaze& db, const SVracenaKniha& kniha) {
    CSetVypujcky vypujcky(&db);
    if (!OtevriVypujckuKnihy(vypujcky, kniha.nIdVypujcky, kniha.nIdKnihy) || !vypujcky.m_VRACENO) {
        return false;
    }
    CSetKnihy knihy(&db);
    // A book lent again under a newer loan also counts as returned here, since its loan identifier
    // differs from the one the page saw.
    return knihy.OtevriKnihu(kniha.nIdKnihy) &&
           !(knihy.m_VYPUJCENO && knihy.m_ID_VYPUJCKY_KNIHY == kniha.nIdVypujcky);
}

} // namespace

int HledejKnihuKVraceni(CDatabaze& db, const QString& strKod, const QDate& datumVraceni,
                        SKnihaKVraceni& vysledek) {
    vysledek = {};
    int nZprava = HledejKnihuPodleKodu(db, strKod, {nZadnaKniha, nChybiUdaje, nChybaDatabaze},
                                       vysledek.kniha);
    // The date is checked only after the book was found, so a wrong code is reported before a
    // wrong date.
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
        // A failed search must not leave half of a book behind, so all is reset except the return
        // date. That is still -1 when the code or the date itself was refused.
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
        // Each return before Potvrd leaves the transaction unconfirmed, which also gives back the
        // number taken from the counter.
        CTransakce transakce(db);
        const qint32 nCislo = VezmiCislo(db, ECitac::Vraceni);
        const CDialekt& dialekt = db.Dialekt();
        // The loan and the book are closed only in the state the page saw, the book lent under
        // that loan: a book another desk has just taken back finds no such rows.
        const QString strVypujcka =
            QStringLiteral("UPDATE VYPUJCKY SET VRACENO = ?, DATUM_VRACENI = ? WHERE "
                           "ID_VYPUJCKY_VYPUJCKY = ? AND ID_KNIHY_VYPUJCKY = ? AND %1")
                .arg(dialekt.Neni(QStringLiteral("VRACENO")));
        const QString strKniha =
            QStringLiteral("UPDATE KNIHY SET VYPUJCENO = ?, ID_LIDE_KNIHY = -1, "
                           "ID_VYPUJCKY_KNIHY = -1 WHERE ID_KNIHY_KNIHY = ? AND %1 AND "
                           "ID_VYPUJCKY_KNIHY = ?")
                .arg(dialekt.Je(QStringLiteral("VYPUJCENO")));
        const QString strRadek = QStringLiteral(
            "INSERT INTO VRACENI (ID_VRACENI_VRACENI, ID_KNIHY_VRACENI, ID_LIDE_VRACENI, "
            "DATUM_VRACENI, DATUM_VRACENI_MAX, DATUM_PUJCKY, OMEZOVAT) VALUES (?, ?, ?, ?, ?, ?, "
            "?)");
        for (const SVracenaKniha& kniha : knihy) {
            // Both updates must hit exactly one row, the loan first and then the book. The same
            // book twice in the list fails on its second entry, as its loan is closed by then, and
            // the whole batch is dropped.
            if (db.Proved(strVypujcka,
                          {true, kniha.nDatumVraceni, kniha.nIdVypujcky, kniha.nIdKnihy}) != 1 ||
                db.Proved(strKniha, {false, kniha.nIdKnihy, kniha.nIdVypujcky}) != 1) {
                // JeVracena runs before transakce is destroyed, so it also sees the updates made
                // above.
                return JeVracena(db, kniha) ? nNeniVypujcena : nChybaDatabaze;
            }
            db.Proved(strRadek, {nCislo, kniha.nIdKnihy, kniha.nIdKlienta, kniha.nDatumVraceni,
                                 kniha.nDatumMax, kniha.nDatumPujcky, kniha.bOmezovat});
        }
        transakce.Potvrd();
        // Handed over only after the commit, so the caller's number stays untouched on a failure.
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
