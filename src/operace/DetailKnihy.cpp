/*
 * Gathers a book's row, its category, its current loan and its loan history into one local
 * SDetailKnihy, which reaches the caller only when every step has succeeded. A missing row ends
 * the reading with its own number, either returned directly or thrown as SChyba from the helpers
 * and turned back into a result at the end.
 */
#include "operace/DetailKnihy.h"

#include "common/Datum.h"
#include "data/DatabazovaChyba.h"
#include "data/SetKnihy.h"
#include "data/SetVypujcky.h"
#include "operace/CteniKatalogu.h"

#include <QHash>
#include <new>

namespace {

constexpr int nChybaKnihy = 34;
constexpr int nChybaKategorie = 94;
constexpr int nChybaKlienta = 96;
constexpr int nChybaIntegrity = 97;
constexpr int nChybaPameti = 49;

// A missing row that ends the reading with its message.
struct SChyba {
    int nZprava;
};

SKlientKnihy Klient(CDatabaze& db, qint32 nIdKlienta) {
    SKlientKnihy klient;
    if (!NactiKlienta(db, nIdKlienta, klient)) {
        throw SChyba{nChybaKlienta};
    }
    return klient;
}

int DnuProdleni(const CSetVypujcky& vypujcka) {
    // A return on the latest date itself is not late: with a latest date of 100, a return on 100
    // gives -1 and one on 101 goes on to DnuMezi.
    if (!vypujcka.m_OMEZOVAT || !vypujcka.m_VRACENO ||
        vypujcka.m_DATUM_VRACENI <= vypujcka.m_DATUM_MAX) {
        return -1;
    }
    return DnuMezi(vypujcka.m_DATUM_MAX, vypujcka.m_DATUM_VRACENI);
}

void NactiHistorii(CDatabaze& db, qint32 nIdKnihy, QList<SVypujckaVHistorii>& historie) {
    // A client usually borrowed the book more than once.
    QHash<qint32, SKlientKnihy> klienti;
    CSetVypujcky vypujcky(&db);
    // Loans of the same day are ordered by identifier, the highest first, so their order is fixed.
    vypujcky.Open(QStringLiteral("SELECT * FROM VYPUJCKY WHERE ID_KNIHY_VYPUJCKY = ? "
                                 "ORDER BY DATUM_PUJCKY DESC, ID_VYPUJCKY_VYPUJCKY DESC"),
                  {nIdKnihy});
    for (; !vypujcky.IsEOF(); vypujcky.MoveNext()) {
        // Each client is read once per history: three loans to one client cost a single lookup in
        // LIDE.
        auto it = klienti.find(vypujcky.m_ID_LIDE_VYPUJCKY);
        if (it == klienti.end()) {
            it = klienti.insert(vypujcky.m_ID_LIDE_VYPUJCKY,
                                Klient(db, vypujcky.m_ID_LIDE_VYPUJCKY));
        }
        historie.append({it->strKod, it->strJmeno, it->strPrijmeni, vypujcky.m_DATUM_PUJCKY,
                         vypujcky.m_DATUM_VRACENI, DnuProdleni(vypujcky)});
    }
}

} // namespace

int NactiDetailKnihy(CDatabaze& db, qint32 nIdKnihy, SDetailKnihy& detail) {
    try {
        SDetailKnihy d;
        CSetKnihy kniha(&db);
        if (!kniha.OtevriKnihu(nIdKnihy)) {
            return nChybaKnihy;
        }
        d.hodnoty = HodnotyZeSetu(kniha);
        if (!NazevKategorie(db, kniha.m_ID_KATEGORIE_KNIHY, d.strKategorie)) {
            return nChybaKategorie;
        }
        d.bVypujceno = kniha.m_VYPUJCENO;
        // For a book that is not lent the loan fields keep their defaults, such as -1 for the
        // dates.
        if (d.bVypujceno) {
            d.strKlient = TextKlienta(Klient(db, kniha.m_ID_LIDE_KNIHY));
            CSetVypujcky vypujcka(&db);
            // Both identifiers must match, so a loan row that belongs to another book counts as
            // missing and gives 97.
            vypujcka.Open(QStringLiteral("SELECT * FROM VYPUJCKY WHERE ID_VYPUJCKY_VYPUJCKY = ? "
                                         "AND ID_KNIHY_VYPUJCKY = ?"),
                          {kniha.m_ID_VYPUJCKY_KNIHY, nIdKnihy});
            if (vypujcka.IsEOF()) {
                return nChybaIntegrity;
            }
            d.nDatumPujcky = vypujcka.m_DATUM_PUJCKY;
            d.bOmezovat = vypujcka.m_OMEZOVAT;
            d.nDatumMax = vypujcka.m_DATUM_MAX;
        }
        d.bVyrazeno = kniha.m_VYRAZENO;
        d.nDatumVyrazeni = kniha.m_DATUM_VYRAZENI;
        // One missing client of an old loan throws SChyba here and fails the whole detail with 96.
        NactiHistorii(db, nIdKnihy, d.historie);
        detail = d;
        return 0;
    } catch (const SChyba& chyba) {
        return chyba.nZprava;
    } catch (const CDatabazovaChyba&) {
        return nChybaKnihy;
    } catch (const std::bad_alloc&) {
        return nChybaPameti;
    }
}
