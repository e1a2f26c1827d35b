/*
 * Adds, edits and hides clients and checks whether one may be removed. Each change is a lambda run
 * by ZmenRegistr or ZmenRegistrKlic and returns a message number, 0 for success. The client's data
 * arrive in SUdajeKlienta, whose presence flags must already be set by SpoctiPritomnost, because
 * they decide which optional columns are written. A new row gets its columns set outright, while
 * an edit goes through Zmen column by column to learn whether anything differs.
 */
#include "operace/ZmenyKlientu.h"

#include "common/Datum.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "operace/RamecZmen.h"

namespace {

constexpr SZpravyRegistru zpravy{.nObsazeny = 11, .nByvaly = 12, .nChyba = 13};
constexpr int nNenalezen = 15;
constexpr int nMaKnihu = 89;

// The flag decides, not the date: a valid date left over while the flag is off still gives
// nZadneDatum.
qint32 CisloNarozeni(const SUdajeKlienta& udaje) {
    return udaje.bIsNarozeni ? DatumNaCislo(udaje.narozeni) : nZadneDatum;
}

// Sets a column to the value when it differs; true when it did.
template <class T>
bool Zmen(T& sloupec, const T& hodnota) {
    // Comparing first lets OpravKlienta report an unchanged row, for which nothing is then
    // written.
    if (sloupec == hodnota) {
        return false;
    }
    sloupec = hodnota;
    return true;
}

} // namespace

int StavKoduKlienta(CDatabaze& db, const QString& strKod) {
    CSetLide lide(&db);
    return zpravy.Stav(lide.NajdiKod(strKod));
}

int VlozKlienta(CDatabaze& db, const SUdajeKlienta& udaje, qint32& nId) {
    const auto fnStav = [&] { return StavKoduKlienta(db, udaje.strKod); };
    return ZmenRegistrKlic(zpravy, fnStav, [&] {
        CSetLide lide(&db);
        // Looked up again within the change, since the code may have been taken after the dialog
        // checked it.
        if (const int nZprava = zpravy.Stav(lide.NajdiKod(udaje.strKod))) {
            return nZprava;
        }
        PridejRadek(db, lide, ECitac::Lide, lide.m_ID_LIDE_LIDE, nId, [&] {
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
            // Unlike the optional texts, the birth date is set in any case, with nZadneDatum
            // standing for a missing one.
            lide.m_DATUM_NAROZENI = CisloNarozeni(udaje);
        });
        return 0;
    });
}

int OpravKlienta(CDatabaze& db, const QString& strPuvodniKod, const SUdajeKlienta& udaje,
                 qint32& nId) {
    const auto fnStav = [&] { return StavKoduKlienta(db, udaje.strKod); };
    return ZmenRegistrKlic(zpravy, fnStav, [&] {
        CSetLide lide(&db);
        const qint32 nNalezeny = lide.NajdiKod(strPuvodniKod);
        // The client was loaded under this code before, so not finding it now is reported as
        // message 13 and not as an unknown client.
        if (nNalezeny < 0) {
            return zpravy.nChyba;
        }
        // Set before the remaining checks, so the caller has the identifier even when the new code
        // is refused.
        nId = nNalezeny;
        // Only a code that really changed is checked: the own code would be found as taken.
        if (udaje.strKod != strPuvodniKod) {
            if (const int nZprava = zpravy.Stav(lide.NajdiKod(udaje.strKod))) {
                return nZprava;
            }
        }
        // The row is opened by its identifier in a set of its own, because lide may last have
        // searched for the new code.
        CSetLide radek(&db);
        radek.OtevriKlienta(nNalezeny);
        return UpravRadek(db, radek, zpravy.nChyba, [&] {
            bool bZmena = false;
            // Each Zmen call must run, as it also stores the value. With |= the right side is
            // evaluated even when bZmena is already true; a short-circuiting || would stop at the
            // first difference, so a changed code would keep a changed name from being written.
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
            // Without a birth date the old number stays in the column, where VlozKlienta would
            // store nZadneDatum; readers have to go by m_IS_NAROZENI.
            if (udaje.bIsNarozeni) {
                bZmena |= Zmen(radek.m_DATUM_NAROZENI, CisloNarozeni(udaje));
            }
            return bZmena;
        });
    });
}

int OdstranKlienta(CDatabaze& db, qint32 nId) {
    return ZmenRegistr(zpravy, [&] {
        CSetLide lide(&db);
        lide.OtevriKlienta(nId);
        return SkryjRadek(db, lide, zpravy.nChyba);
    });
}

int OverOdstraneniKlienta(CDatabaze& db, const QString& strKod, qint32& nId) {
    return ZmenRegistr(zpravy, [&] {
        CSetLide lide(&db);
        lide.Open(QStringLiteral("SELECT * FROM LIDE WHERE LIDE.KOD = ?"), {strKod});
        if (lide.IsEOF()) {
            return nNenalezen;
        }
        // Filled before the books are checked, so nId is also set when the answer is 89.
        nId = lide.m_ID_LIDE_LIDE;
        CSetKnihy knihy(&db);
        // VratKnihy sets ID_LIDE_KNIHY to -1, so a returned book no longer matches here.
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.ID_LIDE_KNIHY = ?"), {nId});
        return knihy.IsEOF() ? 0 : nMaKnihu;
    });
}
