/*
 * Checks a book's code, accession number, acquisition date and category against the database, each
 * check answering with 0 or a message number. SKontrolaKnihy carries what is known of the book
 * being corrected, and its default values stand for a new one. ZpravaDuplicity runs the duplicate
 * check again to explain a write that was refused. Database exceptions are turned into message
 * numbers here.
 */
#include "operace/KontrolaKnihy.h"

#include "data/DatabazovaChyba.h"
#include "data/SetKategorie.h"
#include "data/SetKnihy.h"
#include "data/SetVypujcky.h"

namespace {

constexpr int nChybaKontroly = 34;
constexpr int nChybaVypujcky = 42;
constexpr int nChybaKategorie = 4;

} // namespace

int KontrolaDuplicitKnihy(CDatabaze& db, const SKontrolaKnihy& kontrola, const QString& strKod,
                          qint32 nPrirustek) {
    try {
        CSetKnihy knihy(&db);
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.KOD = ? AND "
                                  "KNIHY.ID_KNIHY_KNIHY <> ?"),
                   {strKod, kontrola.nIdKnihy});
        if (!knihy.IsEmpty()) {
            return knihy.m_VYRAZENO ? 35 : 36;
        }
        // An empty nPuvodniPrirustek differs from every number, so a new book is always checked.
        // The query below does not exclude the book's own row; this comparison does it instead:
        // loaded as 120, the number 120 is skipped and 121 is looked up.
        if (nPrirustek != kontrola.nPuvodniPrirustek) {
            knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.PRIRUSTEK = ?"),
                       {nPrirustek});
            if (!knihy.IsEmpty()) {
                return knihy.m_VYRAZENO ? 37 : 38;
            }
        }
    } catch (const CDatabazovaChyba&) {
        return nChybaKontroly;
    }
    return 0;
}

int ZpravaDuplicity(CDatabaze& db, const SKontrolaKnihy& kontrola, const QString& strKod,
                    qint32 nPrirustek, int nChyba) {
    const int nZprava = KontrolaDuplicitKnihy(db, kontrola, strKod, nPrirustek);
    // 34 says only that the check itself failed, not that there is a duplicate, so it gives way to
    // nChyba just as 0 does; 35 to 38 pass through.
    return nZprava != 0 && nZprava != nChybaKontroly ? nZprava : nChyba;
}

int KontrolaPorizeniKnihy(CDatabaze& db, const SKontrolaKnihy& kontrola, qint32 nDatumPorizeni) {
    if (kontrola.nIdVypujcky == -1) {
        return 0;
    }
    try {
        CSetVypujcky vypujcky(&db);
        vypujcky.Open(QStringLiteral("SELECT * FROM VYPUJCKY WHERE "
                                     "VYPUJCKY.ID_VYPUJCKY_VYPUJCKY = ? AND "
                                     "VYPUJCKY.ID_KNIHY_VYPUJCKY = ?"),
                      {kontrola.nIdVypujcky, kontrola.nIdKnihy});
        // The query asks for the book as well as the loan, so a loan number that leads to another
        // book's row also counts as missing.
        if (vypujcky.IsEmpty()) {
            return 43;
        }
        // Acquisition on the day of the loan passes: with a loan on day 100, 100 gives 0 and 101
        // gives 87.
        if (vypujcky.m_DATUM_PUJCKY < nDatumPorizeni) {
            return 87;
        }
    } catch (const CDatabazovaChyba&) {
        return nChybaVypujcky;
    }
    return 0;
}

int KontrolaKategorieKnihy(CDatabaze& db, qint32 nIdKategorie) {
    try {
        CSetKategorie kategorie(&db);
        kategorie.Open(
            QStringLiteral("SELECT * FROM KATEGORIE WHERE "
                           "KATEGORIE.ID_KATEGORIE_KATEGORIE = ? AND KATEGORIE.UKAZOVAT"),
            {nIdKategorie});
        // A category with UKAZOVAT off gives the same message as one that does not exist.
        return kategorie.IsEmpty() ? nChybaKategorie : 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaKategorie;
    }
}
