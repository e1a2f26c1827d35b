/*
 * Reads client rows and reports the outcome as a message number. NactiKlienta and
 * NactiDetailKlienta both pass the row through Udaje, so optional values are blanked in the same
 * way for both. NactiKlienty leaves catching to NactiSeznam, while the other reads catch the
 * database failure themselves.
 */
#include "operace/CteniKlientu.h"

#include "common/Datum.h"
#include "data/DatabazovaChyba.h"
#include "data/SetLide.h"
#include "operace/CteniSeznamu.h"

namespace {

constexpr int nNenalezen = 15;
constexpr int nOdstraneny = 16;
constexpr int nChybaKlientu = 13;

SUdajeKlienta Udaje(const CSetLide& lide) {
    SUdajeKlienta udaje;
    udaje.strKod = lide.m_KOD;
    udaje.strJmeno = lide.m_JMENO;
    udaje.strPrijmeni = lide.m_PRIJMENI;
    udaje.bRozsirene = lide.m_ROZSIRENE;
    udaje.bIsDoklad = lide.m_IS_DOKLAD;
    udaje.bIsAdresa = lide.m_IS_ADRESA;
    udaje.bIsFunkce = lide.m_IS_FUNKCE;
    udaje.bIsNarozeni = lide.m_IS_NAROZENI;
    // Both bRozsirene and bRozsireneUlozit are filled from the same column, so they start out
    // equal.
    udaje.bRozsireneUlozit = lide.m_ROZSIRENE;
    // A value whose flag is off is an old one the operator switched off: never shown.
    udaje.strDoklad = lide.m_IS_DOKLAD ? lide.m_DOKLAD : QString();
    udaje.strAdresa = lide.m_IS_ADRESA ? lide.m_ADRESA : QString();
    udaje.strFunkce = lide.m_IS_FUNKCE ? lide.m_FUNKCE : QString();
    udaje.strNarozeni = lide.m_IS_NAROZENI ? CisloNaText(lide.m_DATUM_NAROZENI) : QString();
    return udaje;
}

} // namespace

int NactiKlienta(CDatabaze& db, const QString& strKod, qint32& nId, SUdajeKlienta& udaje) {
    try {
        CSetLide lide(&db);
        lide.Open(QStringLiteral("SELECT * FROM LIDE WHERE LIDE.KOD = ?"), {strKod});
        if (lide.IsEOF()) {
            return nNenalezen;
        }
        // Asked only after the row is known to exist, so that a removed client gives 16 and an
        // unknown code 15. The outputs are written after both checks.
        if (!lide.m_UKAZOVAT) {
            return nOdstraneny;
        }
        nId = lide.m_ID_LIDE_LIDE;
        udaje = Udaje(lide);
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaKlientu;
    }
}

int NactiDetailKlienta(CDatabaze& db, qint32 nId, SUdajeKlienta& udaje) {
    try {
        CSetLide lide(&db);
        // Without a row udaje is not touched, so the caller should pass it in empty.
        if (lide.OtevriKlienta(nId)) {
            udaje = Udaje(lide);
        }
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaKlientu;
    }
}

int NactiKlienty(CDatabaze& db, QList<SKlient>& klienti) {
    return NactiSeznam(klienti, nChybaKlientu, [&] {
        CSetLide lide(&db);
        lide.Open(QStringLiteral("SELECT * FROM LIDE WHERE LIDE.UKAZOVAT"));
        for (; !lide.IsEOF(); lide.MoveNext()) {
            klienti.append({lide.m_ID_LIDE_LIDE, lide.m_KOD, lide.m_JMENO, lide.m_PRIJMENI});
        }
        return 0;
    });
}

int NajdiKlienta(CDatabaze& db, const QString& strKod, bool bJenAktivni, SKlient& klient) {
    try {
        CSetLide lide(&db);
        // The filter is part of the query, so a removed client simply yields no row and gives 15,
        // not 16 as in NactiKlienta.
        lide.Open(bJenAktivni
                      ? QStringLiteral("SELECT * FROM LIDE WHERE LIDE.KOD = ? AND LIDE.UKAZOVAT")
                      : QStringLiteral("SELECT * FROM LIDE WHERE LIDE.KOD = ?"),
                  {strKod});
        // An empty code is refused even if a stored client has one. The query has already run by
        // then, so a database failure gives 13 for an empty code too.
        if (strKod.isEmpty() || lide.IsEmpty()) {
            return nNenalezen;
        }
        klient = {lide.m_ID_LIDE_LIDE, lide.m_KOD, lide.m_JMENO, lide.m_PRIJMENI};
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaKlientu;
    }
}
