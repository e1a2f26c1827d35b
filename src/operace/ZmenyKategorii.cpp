/*
 * Adds, renames and hides categories and moves books between them. The register changes run as
 * lambdas inside ZmenRegistr or ZmenRegistrKlic, and what the lambda returns is the message
 * number, 0 for success. Changes that store a name also pass fnStav, which looks up the status of
 * that name again. PresunKnihy works without this frame and handles its own transaction and
 * exceptions.
 */
#include "operace/ZmenyKategorii.h"

#include "data/SetKategorie.h"
#include "data/SetKnihy.h"
#include "operace/RamecZmen.h"

namespace {

constexpr SZpravyRegistru zpravy{.nObsazeny = 5, .nByvaly = 6, .nChyba = 4};
constexpr int nKnihaVeFondu = 90;
constexpr int nChybaPresunu = 34;

} // namespace

int StavNazvuKategorie(CDatabaze& db, const QString& strNazev) {
    CSetKategorie kategorie(&db);
    return zpravy.Stav(kategorie.NajdiNazev(strNazev));
}

int VlozKategorii(CDatabaze& db, const QString& strNazev, qint32& nId) {
    const auto fnStav = [&] { return StavNazvuKategorie(db, strNazev); };
    return ZmenRegistrKlic(zpravy, fnStav, [&] {
        CSetKategorie kategorie(&db);
        // The dialog's earlier check may be out of date, so the name is looked up again within the
        // change itself.
        if (const int nZprava = zpravy.Stav(kategorie.NajdiNazev(strNazev))) {
            return nZprava;
        }
        PridejRadek(db, kategorie, ECitac::Kategorie, kategorie.m_ID_KATEGORIE_KATEGORIE, nId, [&] {
            kategorie.m_NAZEV = strNazev;
            kategorie.m_UKAZOVAT = true;
        });
        return 0;
    });
}

int PrejmenujKategorii(CDatabaze& db, const QString& strStary, const QString& strNovy,
                       qint32& nId) {
    const auto fnStav = [&] { return StavNazvuKategorie(db, strNovy); };
    return ZmenRegistrKlic(zpravy, fnStav, [&] {
        // The category's own name gets no exception: a strNovy equal to strStary is reported as
        // not free.
        if (const int nZprava = StavNazvuKategorie(db, strNovy)) {
            return nZprava;
        }
        CSetKategorie kategorie(&db);
        kategorie.Open(QStringLiteral("SELECT * FROM KATEGORIE WHERE KATEGORIE.NAZEV = ?"),
                       {strStary});
        // The identifier is kept aside and reaches nId only when the rename succeeded, so a
        // failure leaves the caller's value alone.
        const qint32 nNalezena = kategorie.IsEOF() ? -1 : kategorie.m_ID_KATEGORIE_KATEGORIE;
        const int nZprava = UpravRadek(db, kategorie, zpravy.nChyba, [&] {
            kategorie.m_NAZEV = strNovy;
            // Tells UpravRadek that there is something to write; the name surely differs after the
            // check above.
            return true;
        });
        if (nZprava == 0) {
            nId = nNalezena;
        }
        return nZprava;
    });
}

int OdstranKategorii(CDatabaze& db, qint32 nId) {
    return ZmenRegistr(zpravy, [&] {
        CSetKategorie kategorie(&db);
        kategorie.OtevriKategorii(nId);
        return SkryjRadek(db, kategorie, zpravy.nChyba);
    });
}

int OverOdstraneniKategorie(CDatabaze& db, qint32 nId) {
    return ZmenRegistr(zpravy, [&] {
        CSetKnihy knihy(&db);
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.ID_KATEGORIE_KNIHY = ? AND "
                                  "NOT KNIHY.VYRAZENO"),
                   {nId});
        // Discarded books are left out by the query, so a category used only by them can still be
        // removed.
        return knihy.IsEOF() ? 0 : nKnihaVeFondu;
    });
}

// Each book moves only from the category the dialog saw it in: one another desk has moved
// meanwhile, or that is gone, finds no such row, and nothing of the move is kept.
int PresunKnihy(CDatabaze& db, const QList<SPresunKnihy>& presuny) {
    try {
        CTransakce transakce(db);
        for (const SPresunKnihy& presun : presuny) {
            // A book listed in category 3 and meant for 7 matches only while it is still in 3. If
            // it is in 5 by now, the count is 0 and the return skips Potvrd, so the moves before
            // it are dropped too. An empty list just commits and gives 0.
            if (db.Proved(QStringLiteral("UPDATE KNIHY SET ID_KATEGORIE_KNIHY = ? WHERE "
                                         "ID_KNIHY_KNIHY = ? AND ID_KATEGORIE_KNIHY = ?"),
                          {presun.nIdKategorie, presun.nIdKnihy, presun.nPuvodniKategorie}) != 1) {
                return nChybaPresunu;
            }
        }
        transakce.Potvrd();
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaPresunu;
    }
}
