/*
 * Adds, edits and hides rows of the table LIDE and tells whether a client code is free. The
 * functions return 0 on success and otherwise a message number; for the code checks ZpravaStavu()
 * derives it from the result of NajdiKod(). The writers work through a CSetLide recordset inside a
 * CTransakce, calling Update() before Potvrd(), and turn a CDatabazovaChyba into nChybaKlientu.
 * The form's values come in as SUdajeKlienta, where a flag beside each optional value says whether
 * it is present.
 */
#include "registers/ZmenyKlientu.h"

#include "common/Datum.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Identifikatory.h"
#include "data/SetLide.h"

namespace {

constexpr int nKodExistuje = 11;
constexpr int nKodByvaly = 12;
constexpr int nChybaKlientu = 13;

// Maps a lookup result to a message number, 0 meaning that the code is free. A result of 57 gives
// 11, -1 gives 0, -2 gives 12, and a lower one such as -3 gives 13.
int ZpravaStavu(qint32 nStav) {
    if (nStav >= 0) {
        return nKodExistuje;
    }
    if (nStav == -2) {
        return nKodByvaly;
    }
    return nStav == -1 ? 0 : nChybaKlientu;
}

qint32 CisloNarozeni(const SUdajeKlienta& udaje) {
    return udaje.bIsNarozeni ? DatumNaCislo(udaje.narozeni) : nZadneDatum;
}

// Sets a column to the value when it differs; true when it did.
template <class T>
bool Zmen(T& sloupec, const T& hodnota) {
    if (sloupec == hodnota) {
        return false;
    }
    sloupec = hodnota;
    return true;
}

} // namespace

int StavKoduKlienta(CDatabaze& db, const QString& strKod) {
    CSetLide lide(&db);
    return ZpravaStavu(lide.NajdiKod(strKod));
}

int VlozKlienta(CDatabaze& db, const SUdajeKlienta& udaje, qint32& nId) {
    try {
        CSetLide lide(&db);
        // Checked before a record is begun, so a code in use returns with nothing written and no
        // number taken from the counter.
        if (const int nZprava = ZpravaStavu(lide.NajdiKod(udaje.strKod))) {
            return nZprava;
        }
        CTransakce transakce(db);
        lide.AddNew();
        lide.m_ID_LIDE_LIDE = VezmiCislo(db, ECitac::Lide);
        lide.m_KOD = udaje.strKod;
        lide.m_JMENO = udaje.strJmeno;
        lide.m_PRIJMENI = udaje.strPrijmeni;
        lide.m_IS_DOKLAD = udaje.bIsDoklad;
        lide.m_IS_ADRESA = udaje.bIsAdresa;
        lide.m_IS_FUNKCE = udaje.bIsFunkce;
        lide.m_IS_NAROZENI = udaje.bIsNarozeni;
        lide.m_ROZSIRENE = udaje.bRozsireneUlozit;
        lide.m_UKAZOVAT = true;
        // A value that is not present is not written: the column keeps the empty default.
        if (udaje.bIsDoklad) {
            lide.m_DOKLAD = udaje.strDoklad;
        }
        if (udaje.bIsAdresa) {
            lide.m_ADRESA = udaje.strAdresa;
        }
        if (udaje.bIsFunkce) {
            lide.m_FUNKCE = udaje.strFunkce;
        }
        lide.m_DATUM_NAROZENI = CisloNarozeni(udaje);
        const qint32 nNovy = lide.m_ID_LIDE_LIDE;
        lide.Update();
        transakce.Potvrd();
        // Set after the commit, so a failed insert leaves the caller's nId as it was.
        nId = nNovy;
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaKlientu;
    }
}

int OpravKlienta(CDatabaze& db, const QString& strPuvodniKod, const SUdajeKlienta& udaje,
                 qint32& nId) {
    try {
        CSetLide lide(&db);
        const qint32 nNalezeny = lide.NajdiKod(strPuvodniKod);
        // This covers -2 as well as -1: a row that the lookup reports as -2 cannot be edited here.
        if (nNalezeny < 0) {
            return nChybaKlientu;
        }
        // From here on the caller has the row's id, even when a later step returns a message
        // number.
        nId = nNalezeny;
        // Only a code that really changed is checked: the own code would be found as taken.
        if (udaje.strKod != strPuvodniKod) {
            if (const int nZprava = ZpravaStavu(lide.NajdiKod(udaje.strKod))) {
                return nZprava;
            }
        }
        CSetLide radek(&db);
        radek.Open(QStringLiteral("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = ?"), {nNalezeny});
        if (radek.IsEOF()) {
            return nChybaKlientu;
        }
        radek.Edit();
        CTransakce transakce(db);
        bool bZmena = false;
        // The |= evaluates its right side each time, so the columns after the first difference are
        // still compared and set; a short-circuiting || would skip them.
        bZmena |= Zmen(radek.m_KOD, udaje.strKod);
        bZmena |= Zmen(radek.m_JMENO, udaje.strJmeno);
        bZmena |= Zmen(radek.m_PRIJMENI, udaje.strPrijmeni);
        bZmena |= Zmen(radek.m_ROZSIRENE, udaje.bRozsireneUlozit);
        bZmena |= Zmen(radek.m_IS_DOKLAD, udaje.bIsDoklad);
        bZmena |= Zmen(radek.m_IS_ADRESA, udaje.bIsAdresa);
        bZmena |= Zmen(radek.m_IS_FUNKCE, udaje.bIsFunkce);
        bZmena |= Zmen(radek.m_IS_NAROZENI, udaje.bIsNarozeni);
        // A value no longer present keeps its old column contents; the flag hides them.
        if (udaje.bIsDoklad) {
            bZmena |= Zmen(radek.m_DOKLAD, udaje.strDoklad);
        }
        if (udaje.bIsAdresa) {
            bZmena |= Zmen(radek.m_ADRESA, udaje.strAdresa);
        }
        if (udaje.bIsFunkce) {
            bZmena |= Zmen(radek.m_FUNKCE, udaje.strFunkce);
        }
        if (udaje.bIsNarozeni) {
            bZmena |= Zmen(radek.m_DATUM_NAROZENI, CisloNarozeni(udaje));
        }
        if (!bZmena) {
            radek.CancelUpdate();
            return 0; // the transaction rolls back as it goes
        }
        radek.Update();
        transakce.Potvrd();
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaKlientu;
    }
}

// The row stays in the table and just gets m_UKAZOVAT = false. An unknown id gives nChybaKlientu,
// while hiding a row that is already hidden gives 0 again.
int OdstranKlienta(CDatabaze& db, qint32 nId) {
    try {
        CSetLide lide(&db);
        lide.Open(QStringLiteral("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = ?"), {nId});
        if (lide.IsEOF()) {
            return nChybaKlientu;
        }
        CTransakce transakce(db);
        lide.Edit();
        lide.m_UKAZOVAT = false;
        lide.Update();
        transakce.Potvrd();
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaKlientu;
    }
}
