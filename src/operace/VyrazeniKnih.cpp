/*
 * Checks whether a book may be discarded and marks it as discarded. KnihaKVyrazeni reads the book
 * for the list, and VyradKnihu later writes with the same conditions inside its UPDATE, so no
 * transaction is needed between check and write. When the update matches no row, KnihaKVyrazeni is
 * called again just to choose the message.
 */
#include "operace/VyrazeniKnih.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Dialekt.h"
#include "data/SetKnihy.h"

namespace {

constexpr int nKnihuNelzeVyradit = 47;
constexpr int nKnihaVypujcena = 53;

} // namespace

int KnihaKVyrazeni(CDatabaze& db, qint32 nIdKnihy, QString& strNazev, QString& strAutor) {
    try {
        CSetKnihy knihy(&db);
        if (!knihy.OtevriKnihu(nIdKnihy)) {
            return nKnihuNelzeVyradit;
        }
        if (knihy.m_VYPUJCENO) {
            return nKnihaVypujcena;
        }
        // Both outputs are set only on success; after 47 or 53 the caller's texts are unchanged.
        strNazev = knihy.m_NAZEV;
        strAutor = knihy.m_AUTOR;
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nKnihuNelzeVyradit;
    }
}

// The book is discarded only in the state the list saw, in the library and in stock: one that
// another desk has lent or discarded meanwhile finds no such row.
int VyradKnihu(CDatabaze& db, qint32 nIdKnihy, qint32 nDatumVyrazeni) {
    try {
        const CDialekt& dialekt = db.Dialekt();
        const int nZmeneno =
            db.Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = ?, DATUM_VYRAZENI = ? WHERE "
                                     "ID_KNIHY_KNIHY = ? AND %1 AND %2")
                          .arg(dialekt.Neni(QStringLiteral("VYPUJCENO")),
                               dialekt.Neni(QStringLiteral("VYRAZENO"))),
                      {true, nDatumVyrazeni, nIdKnihy});
        if (nZmeneno == 1) {
            return 0;
        }
        QString strNazev;
        QString strAutor;
        // The new look-up may find the book free again, for example when it was returned just
        // after the update missed. Its 0 must not pass for success, as nothing was written, so it
        // becomes 47.
        return KnihaKVyrazeni(db, nIdKnihy, strNazev, strAutor) == nKnihaVypujcena
                   ? nKnihaVypujcena
                   : nKnihuNelzeVyradit;
    } catch (const CDatabazovaChyba&) {
        return nKnihuNelzeVyradit;
    }
}

QString DotazKnihKVyrazeni() {
    return QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND NOT "
                          "KNIHY.VYPUJCENO ORDER BY KNIHY.KOD DESC");
}
