/*
 * Fills the category and book lists inside NactiSeznam, which empties the list first and turns a
 * database or memory failure into a message number. The lambdas therefore only append, order the
 * rows and return 0.
 */
#include "operace/CteniKategorii.h"

#include "common/CeskeRazeni.h"
#include "data/SetKategorie.h"
#include "data/SetKnihy.h"
#include "operace/CteniSeznamu.h"

#include <QCollator>
#include <algorithm>

namespace {

constexpr int nChybaKategorii = 4;
constexpr int nChybaKnih = 34;

} // namespace

int NactiKategorie(CDatabaze& db, QList<SKategorie>& kategorie) {
    return NactiSeznam(kategorie, nChybaKategorii, [&] {
        CSetKategorie set(&db);
        set.Open(QStringLiteral("SELECT * FROM KATEGORIE WHERE KATEGORIE.UKAZOVAT"));
        for (; !set.IsEOF(); set.MoveNext()) {
            kategorie.append({set.m_ID_KATEGORIE_KATEGORIE, set.m_NAZEV});
        }
        const QCollator& razeni = CeskeRazeni();
        // The order is made here with the Czech collator because the query asks for none. The sort
        // is stable, so names that compare equal keep the order in which they were read.
        std::stable_sort(kategorie.begin(), kategorie.end(),
                         [&razeni](const SKategorie& a, const SKategorie& b) {
                             return razeni.compare(a.strNazev, b.strNazev) < 0;
                         });
        return 0;
    });
}

int NactiKnihyKategorie(CDatabaze& db, qint32 nIdKategorie, QList<SKnihaKategorie>& knihy) {
    return NactiSeznam(knihy, nChybaKnih, [&] {
        // Read descending, each row put first.
        CSetKnihy set(&db);
        set.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.ID_KATEGORIE_KNIHY = ? AND NOT "
                                "KNIHY.VYRAZENO ORDER BY KNIHY.KOD DESC"),
                 {nIdKategorie});
        for (; !set.IsEOF(); set.MoveNext()) {
            // Putting each row first turns the order round: codes read as C, B, A end up as A, B,
            // C.
            knihy.prepend({set.m_ID_KNIHY_KNIHY, set.m_KOD, set.m_NAZEV, set.m_ID_KATEGORIE_KNIHY});
        }
        return 0;
    });
}
