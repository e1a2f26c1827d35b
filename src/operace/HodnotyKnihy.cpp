/*
 * Copies the catalogue data between a KNIHY row and a plain SHodnotyKnihy, in both directions.
 * Reading replaces optional values whose flag is off, while writing takes everything as given.
 * ZapisDoSetu only fills the set's fields; storing them is left to the caller, as VlozKnihu does
 * with AddNew before and Update after.
 */
#include "operace/HodnotyKnihy.h"

#include "data/SetKnihy.h"

SHodnotyKnihy HodnotyZeSetu(const CSetKnihy& knihy) {
    SHodnotyKnihy h;
    h.strKod = knihy.m_KOD;
    h.nPrirustek = knihy.m_PRIRUSTEK;
    h.nDatum = knihy.m_DATUM_PORIZENI;
    h.strNazev = knihy.m_NAZEV;
    h.strAutor = knihy.m_AUTOR;
    h.nIdKategorie = knihy.m_ID_KATEGORIE_KNIHY;
    h.fCena = knihy.m_CENA;
    h.bIsVydavatel = knihy.m_IS_VYDAVATEL;
    h.bIsRok = knihy.m_IS_ROKVYDANI;
    h.bIsStrany = knihy.m_IS_POCETSTRAN;
    h.bIsAnotace = knihy.m_IS_ANOTACE;
    h.bIsSlova = knihy.m_IS_KLICOVESLOVO;
    // The flags must be copied before this point. A row with its year flag off and 1990 in the
    // column gives nRok -1, so such a leftover does not count as a difference in operator==.
    h.strVydavatel = h.bIsVydavatel ? knihy.m_VYDAVATEL : QString();
    h.nRok = h.bIsRok ? knihy.m_ROK_VYDANI : -1;
    h.nStrany = h.bIsStrany ? knihy.m_POCET_STRAN : -1;
    h.strAnotace = h.bIsAnotace ? knihy.m_ANOTACE : QString();
    h.strSlova = h.bIsSlova ? knihy.m_KLICOVA_SLOVA : QString();
    return h;
}

// Flags and values must already agree: a year given with bIsRok false would be stored, yet read
// back as -1.
void ZapisDoSetu(const SHodnotyKnihy& h, CSetKnihy& knihy) {
    knihy.m_ANOTACE = h.strAnotace;
    knihy.m_AUTOR = h.strAutor;
    knihy.m_DATUM_PORIZENI = h.nDatum;
    knihy.m_CENA = h.fCena;
    knihy.m_ID_KATEGORIE_KNIHY = h.nIdKategorie;
    knihy.m_KLICOVA_SLOVA = h.strSlova;
    knihy.m_KOD = h.strKod;
    knihy.m_NAZEV = h.strNazev;
    knihy.m_ROK_VYDANI = h.nRok;
    knihy.m_POCET_STRAN = h.nStrany;
    knihy.m_PRIRUSTEK = h.nPrirustek;
    knihy.m_VYDAVATEL = h.strVydavatel;
    knihy.m_IS_VYDAVATEL = h.bIsVydavatel;
    knihy.m_IS_ROKVYDANI = h.bIsRok;
    knihy.m_IS_POCETSTRAN = h.bIsStrany;
    knihy.m_IS_ANOTACE = h.bIsAnotace;
    knihy.m_IS_KLICOVESLOVO = h.bIsSlova;
}
