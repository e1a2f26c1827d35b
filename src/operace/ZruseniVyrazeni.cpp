/*
 * Finds a discarded book by its code and puts it back into stock. NajdiVyrazenouKnihu supplies the
 * identifier that ZrusVyrazeni then takes together with the chosen category. The update carries
 * the discarded state as a condition, so it fits only a book that is still discarded, and a later
 * read merely picks the message.
 */
#include "operace/ZruseniVyrazeni.h"

#include "common/Datum.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Dialekt.h"
#include "data/SetKnihy.h"

namespace {

constexpr int nNenalezena = 122;
constexpr int nChybaZruseni = 123;

} // namespace

int NajdiVyrazenouKnihu(CDatabaze& db, const QString& strKod, SVyrazenaKniha& kniha) {
    try {
        CSetKnihy knihy(&db);
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.KOD = ? AND KNIHY.VYRAZENO"),
                   {strKod});
        if (knihy.IsEmpty()) {
            return nNenalezena;
        }
        // The values follow the field order of SVyrazenaKniha. Swapping the two texts or the two
        // dates would still compile.
        kniha = {knihy.m_ID_KNIHY_KNIHY, knihy.m_NAZEV, knihy.m_AUTOR, knihy.m_DATUM_PORIZENI,
                 knihy.m_DATUM_VYRAZENI};
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaZruseni;
    }
}

// Only a book still discarded is taken back: one that another desk has taken back meanwhile
// is no longer found as discarded, as the dialog's look-up would not find it now.
int ZrusVyrazeni(CDatabaze& db, qint32 nIdKnihy, qint32 nIdKategorie) {
    try {
        const int nZmeneno =
            db.Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = ?, DATUM_VYRAZENI = ?, "
                                     "ID_KATEGORIE_KNIHY = ? WHERE ID_KNIHY_KNIHY = ? AND %1")
                          .arg(db.Dialekt().Je(QStringLiteral("VYRAZENO"))),
                      {false, nZadneDatum, nIdKategorie, nIdKnihy});
        if (nZmeneno == 1) {
            return 0;
        }
        CSetKnihy knihy(&db);
        // Nothing was updated: a row that still exists was no longer discarded and gives 122, a
        // vanished one gives 123.
        return knihy.OtevriKnihu(nIdKnihy) ? nNenalezena : nChybaZruseni;
    } catch (const CDatabazovaChyba&) {
        return nChybaZruseni;
    }
}

QString DotazVyrazenychKnih() {
    return QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.VYRAZENO ORDER BY KNIHY.KOD DESC");
}
