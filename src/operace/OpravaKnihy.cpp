/*
 * Looks a book up by its code for correction, then rewrites or deletes it by its identifier. Both
 * changes go through a CKnihaVTransakci whose Potvrd is the last step, so an exception on the way
 * leaves before anything is confirmed. Database exceptions are turned into message numbers here.
 */
#include "operace/OpravaKnihy.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Identifikatory.h"
#include "data/SetKnihy.h"
#include "operace/CteniKatalogu.h"
#include "operace/KnihaVTransakci.h"
#include "operace/KontrolaKnihy.h"

namespace {

constexpr int nChybaOpravy = 42;

} // namespace

int NactiKnihuKOprave(CDatabaze& db, const QString& strKod, SKnihaKOprave& kniha) {
    try {
        CSetKnihy knihy(&db);
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.KOD = ? AND NOT KNIHY.VYRAZENO"),
                   {strKod});
        if (knihy.IsEmpty()) {
            return 41;
        }
        // Filled in a local and copied at the very end, so the caller's kniha keeps its old
        // content on 41, 42 and 43.
        SKnihaKOprave nactena;
        nactena.nIdKnihy = knihy.m_ID_KNIHY_KNIHY;
        nactena.nIdVypujcky = knihy.m_ID_VYPUJCKY_KNIHY;
        nactena.hodnoty = HodnotyZeSetu(knihy);
        // A category with an empty name is refused just like one that has no row.
        if (!NazevKategorie(db, knihy.m_ID_KATEGORIE_KNIHY, nactena.strKategorie) ||
            nactena.strKategorie.isEmpty()) {
            return 43;
        }
        kniha = nactena;
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaOpravy;
    }
}

int OpravKnihu(CDatabaze& db, qint32 nIdKnihy, const SHodnotyKnihy& hodnoty) {
    try {
        CKnihaVTransakci kniha(db, nIdKnihy);
        kniha.Kniha().Edit();
        ZapisDoSetu(hodnoty, kniha.Kniha());
        kniha.Kniha().Update();
        ZvysPrirustekMax(db, hodnoty.nPrirustek);
        kniha.Potvrd();
        return 0;
    } catch (const CDatabazovaChyba& chyba) {
        // Only a refusal by a unique index is looked into further, to name the value that clashes;
        // other failures are plain 42.
        if (chyba.Druh() != CDatabazovaChyba::EDruh::Jedinecnost) {
            return nChybaOpravy;
        }
        // The check of the number then includes the book's own, unchanged in the table.
        SKontrolaKnihy kontrola;
        kontrola.nIdKnihy = nIdKnihy;
        return ZpravaDuplicity(db, kontrola, hodnoty.strKod, hodnoty.nPrirustek, nChybaOpravy);
    }
}

int VymazKnihu(CDatabaze& db, qint32 nIdKnihy) {
    try {
        CKnihaVTransakci kniha(db, nIdKnihy);
        kniha.Kniha().Delete();
        // The rows go by book, not by protocol: when book 5 is deleted, a loan of books 5 and 7
        // keeps its row for 7.
        db.Proved(QStringLiteral("DELETE FROM VYPUJCKY WHERE VYPUJCKY.ID_KNIHY_VYPUJCKY = ?"),
                  {nIdKnihy});
        db.Proved(QStringLiteral("DELETE FROM VRACENI WHERE VRACENI.ID_KNIHY_VRACENI = ?"),
                  {nIdKnihy});
        kniha.Potvrd();
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaOpravy;
    }
}

QString DotazKnihKOprave() {
    return QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO ORDER BY KNIHY.KOD DESC");
}
