/*
 * Condenses the loan and return tables, which hold one row per book, into one entry per protocol
 * for a span of days. Both readers sort by protocol number so that the rows of a protocol stand
 * together, copy what they need from its first row and let a shared helper run past the rest while
 * it counts the books.
 */
#include "operace/ProtokolyObdobi.h"

#include "data/SetLide.h"
#include "data/SetVraceni.h"
#include "data/SetVypujcky.h"
#include "operace/CteniSeznamu.h"

namespace {

constexpr int nChybaProtokolu = 109;
constexpr int nChybaIntegrity = 108;
constexpr int nZadnaVypujcka = 113;
constexpr int nZadneVraceni = 117;

// Moves the set past the rows of the protocol it stands on; nCisloRadku is the set's field
// with the protocol number. How many rows (books) the protocol has.
int PreskocProtokol(CRecordSet& set, const qint32& nCisloRadku) {
    // The copy is needed because nCisloRadku refers to the set's own field, which changes with
    // each MoveNext. For rows numbered 9, 9, 7 the result is 2 and the set is left on the 7.
    const qint32 nCislo = nCisloRadku;
    int nRadku = 0;
    for (; !set.IsEOF() && nCisloRadku == nCislo; set.MoveNext()) {
        ++nRadku;
    }
    return nRadku;
}

} // namespace

int NactiVypujckyObdobi(CDatabaze& db, qint32 nOd, qint32 nDo, QList<SVypujckaObdobi>& vypujcky) {
    return NactiSeznam(vypujcky, nChybaProtokolu, [&] {
        CSetVypujcky set(&db);
        set.Open(QStringLiteral("SELECT * FROM VYPUJCKY WHERE VYPUJCKY.DATUM_PUJCKY >= ? AND "
                                "VYPUJCKY.DATUM_PUJCKY <= ? "
                                "ORDER BY VYPUJCKY.ID_VYPUJCKY_VYPUJCKY DESC"),
                 {nOd, nDo});
        if (set.IsEmpty()) {
            return nZadnaVypujcka;
        }
        // The loop has no MoveNext of its own: PreskocProtokol passes at least one row, since the
        // first number always equals its own copy.
        while (!set.IsEOF()) {
            SVypujckaObdobi vypujcka;
            vypujcka.nCislo = set.m_ID_VYPUJCKY_VYPUJCKY;
            vypujcka.nDatum = set.m_DATUM_PUJCKY;
            // The client must be saved before the count, which leaves the set on the next loan or
            // at the end.
            const qint32 nKlient = set.m_ID_LIDE_VYPUJCKY;
            vypujcka.nKnih = PreskocProtokol(set, set.m_ID_VYPUJCKY_VYPUJCKY);
            CSetLide lide(&db);
            if (!lide.OtevriKlienta(nKlient)) {
                return nChybaIntegrity;
            }
            vypujcka.strKod = lide.m_KOD;
            vypujcka.strKlient = lide.m_PRIJMENI + QLatin1Char(' ') + lide.m_JMENO;
            vypujcky.append(vypujcka);
        }
        return 0;
    });
}

int NactiVraceniObdobi(CDatabaze& db, qint32 nOd, qint32 nDo, QList<SVraceniObdobi>& vraceni) {
    return NactiSeznam(vraceni, nChybaProtokolu, [&] {
        CSetVraceni set(&db);
        set.Open(QStringLiteral("SELECT * FROM VRACENI WHERE VRACENI.DATUM_VRACENI >= ? AND "
                                "VRACENI.DATUM_VRACENI <= ? "
                                "ORDER BY VRACENI.ID_VRACENI_VRACENI DESC"),
                 {nOd, nDo});
        if (set.IsEmpty()) {
            return nZadneVraceni;
        }
        while (!set.IsEOF()) {
            SVraceniObdobi radek;
            radek.nCislo = set.m_ID_VRACENI_VRACENI;
            radek.nDatum = set.m_DATUM_VRACENI;
            // Number and date are copied before this call for the same reason. No client is looked
            // up, since in a return the client belongs to each book, not to the protocol.
            radek.nKnih = PreskocProtokol(set, set.m_ID_VRACENI_VRACENI);
            vraceni.append(radek);
        }
        return 0;
    });
}
