/*
 * Stores category changes in the database: adding, renaming, hiding and moving books between
 * categories. The functions that write return 0 or a message number and turn a CDatabazovaChyba
 * into such a number instead of letting it out. Each makes its change inside a CTransakce and
 * calls Potvrd() as the last database step, so an exception on the way skips the confirmation.
 * Adding and renaming first pass the name through ZpravaStavu(), which decides whether it may be
 * used.
 */
#include "registers/ZmenyKategorii.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Identifikatory.h"
#include "data/SetKategorie.h"
#include "data/SetKnihy.h"

namespace {

constexpr int nChybaKategorii = 4;
constexpr int nNazevExistuje = 5;
constexpr int nNazevByvaly = 6;

// Translates the result of NajdiNazev(): 0 or more gives message 5, -2 gives 6 and -1 gives 0,
// meaning the name is free. Another negative value, such as -3, counts as a database failure and
// gives 4.
int ZpravaStavu(qint32 nStav) {
    if (nStav >= 0) {
        return nNazevExistuje;
    }
    if (nStav == -2) {
        return nNazevByvaly;
    }
    return nStav == -1 ? 0 : nChybaKategorii;
}

} // namespace

// There is no catch here, so a CDatabazovaChyba passes to the caller; PrejmenujKategorii() makes
// the call inside its own try block.
int StavNazvuKategorie(CDatabaze& db, const QString& strNazev) {
    CSetKategorie kategorie(&db);
    return ZpravaStavu(kategorie.NajdiNazev(strNazev));
}

int VlozKategorii(CDatabaze& db, const QString& strNazev, qint32& nId) {
    try {
        CSetKategorie kategorie(&db);
        if (const int nZprava = ZpravaStavu(kategorie.NajdiNazev(strNazev))) {
            return nZprava;
        }
        CTransakce transakce(db);
        kategorie.AddNew();
        kategorie.m_ID_KATEGORIE_KATEGORIE = VezmiCislo(db, ECitac::Kategorie);
        kategorie.m_NAZEV = strNazev;
        kategorie.m_UKAZOVAT = true;
        const qint32 nNova = kategorie.m_ID_KATEGORIE_KATEGORIE;
        kategorie.Update();
        transakce.Potvrd();
        // The caller's nId is set only after the confirmation, so it keeps its old value on any
        // failure.
        nId = nNova;
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaKategorii;
    }
}

int PrejmenujKategorii(CDatabaze& db, const QString& strStary, const QString& strNovy,
                       qint32& nId) {
    try {
        if (const int nZprava = StavNazvuKategorie(db, strNovy)) {
            return nZprava;
        }
        CSetKategorie kategorie(&db);
        kategorie.Open(QStringLiteral("SELECT * FROM KATEGORIE WHERE KATEGORIE.NAZEV = ?"),
                       {strStary});
        // No category with the old name means there is nothing to rename, which is reported like a
        // database failure.
        if (kategorie.IsEOF()) {
            return nChybaKategorii;
        }
        CTransakce transakce(db);
        kategorie.Edit();
        kategorie.m_NAZEV = strNovy;
        const qint32 nNalezena = kategorie.m_ID_KATEGORIE_KATEGORIE;
        kategorie.Update();
        transakce.Potvrd();
        nId = nNalezena;
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaKategorii;
    }
}

int OdstranKategorii(CDatabaze& db, qint32 nId) {
    try {
        CSetKategorie kategorie(&db);
        kategorie.Open(
            QStringLiteral("SELECT * FROM KATEGORIE WHERE KATEGORIE.ID_KATEGORIE_KATEGORIE = ?"),
            {nId});
        if (kategorie.IsEOF()) {
            return nChybaKategorii;
        }
        CTransakce transakce(db);
        kategorie.Edit();
        // Removal only clears the flag; the row stays in KATEGORIE, so books that refer to it keep
        // a valid identifier.
        kategorie.m_UKAZOVAT = false;
        kategorie.Update();
        transakce.Potvrd();
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaKategorii;
    }
}

int PresunKnihy(CDatabaze& db, const QList<SPresunKnihy>& presuny) {
    try {
        // One transaction covers the whole list, so the moves are confirmed together or not at
        // all. An empty list changes nothing and returns 0.
        CTransakce transakce(db);
        for (const SPresunKnihy& presun : presuny) {
            CSetKnihy kniha(&db);
            kniha.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.ID_KNIHY_KNIHY = ?"),
                       {presun.nIdKnihy});
            if (kniha.IsEOF()) {
                // The exception is caught at the end of this function: it leaves the loop before
                // Potvrd(), and the caller gets 34, not the text.
                throw CDatabazovaChyba(QStringLiteral("Kniha %1 chybí").arg(presun.nIdKnihy));
            }
            kniha.Edit();
            kniha.m_ID_KATEGORIE_KNIHY = presun.nIdKategorie;
            kniha.Update();
        }
        transakce.Potvrd();
        return 0;
    } catch (const CDatabazovaChyba&) {
        return 34;
    }
}
