/*
 * Value structs for the library's tables, each offering the same small interface to generic code:
 * szTabulka with the table's name, Klic() with the row's key, and Sloupce, which hands the columns
 * to a callable one after another. A template over the row type can therefore read, print or
 * compare rows of different tables without a case for each. Equality is separate from that walk:
 * it is the compiler's own comparison of the members. A new column needs both a member and a line
 * in Sloupce.
 */
#pragma once

#include <QString>
#include <QtGlobal>
#include <utility>

// The rows of the six tables as the shadow model keeps them and as the database gives them
// back: one member per column, in the table's column order. Sloupce visits the members with
// their column names, so that one reader fills every table and a difference names its column.

struct SRadekKnihy {
    static constexpr const char* szTabulka = "KNIHY";

    // Defaults differ by column: the ids, ROK_VYDANI, POCET_STRAN and DATUM_VYRAZENI start at -1,
    // while PRIRUSTEK, DATUM_PORIZENI and CENA start at 0. A row built by hand must set whatever
    // should differ from these.
    qint32 nIdKnihy = -1;
    qint32 nIdKategorie = -1;
    qint32 nIdLide = -1;
    qint32 nIdVypujcky = -1;
    QString strKod;
    qint32 nPrirustek = 0;
    QString strNazev;
    QString strAutor;
    qint32 nDatumPorizeni = 0;
    // Compared exactly by the defaulted ==, with no tolerance, so the model must arrive at the
    // very same float as the database gives back.
    float fCena = 0.0f;
    qint32 nRokVydani = -1;
    QString strKlicovaSlova;
    QString strVydavatel;
    qint32 nPocetStran = -1;
    QString strAnotace;
    bool bVyrazeno = false;
    bool bVypujceno = false;
    qint32 nDatumVyrazeni = -1;
    bool bIsVydavatel = false;
    bool bIsRokVydani = false;
    bool bIsPocetStran = false;
    bool bIsAnotace = false;
    bool bIsKlicoveSlovo = false;

    // Covers each member declared above, also one forgotten in Sloupce. Such a member would make
    // two rows unequal with no column to name as the cause.
    bool operator==(const SRadekKnihy&) const = default;
    qint32 Klic() const { return nIdKnihy; }

    // TRadek is deduced, so one body serves a const row that is only read and a mutable row whose
    // members fn fills through the references; a const member function could do only the first.
    // The value arrives in its own type, so for this table fn must accept qint32, QString, float
    // and bool, by overloads or as a generic lambda.
    template <class TRadek, class Fn>
    static void Sloupce(TRadek& r, Fn&& fn) {
        // Some column names, such as KOD, NAZEV and OMEZOVAT, occur in more than one table, so a
        // name points to a value only together with szTabulka.
        fn("ID_KNIHY_KNIHY", r.nIdKnihy);
        fn("ID_KATEGORIE_KNIHY", r.nIdKategorie);
        fn("ID_LIDE_KNIHY", r.nIdLide);
        fn("ID_VYPUJCKY_KNIHY", r.nIdVypujcky);
        fn("KOD", r.strKod);
        fn("PRIRUSTEK", r.nPrirustek);
        fn("NAZEV", r.strNazev);
        fn("AUTOR", r.strAutor);
        fn("DATUM_PORIZENI", r.nDatumPorizeni);
        fn("CENA", r.fCena);
        fn("ROK_VYDANI", r.nRokVydani);
        fn("KLICOVA_SLOVA", r.strKlicovaSlova);
        fn("VYDAVATEL", r.strVydavatel);
        fn("POCET_STRAN", r.nPocetStran);
        fn("ANOTACE", r.strAnotace);
        fn("VYRAZENO", r.bVyrazeno);
        fn("VYPUJCENO", r.bVypujceno);
        fn("DATUM_VYRAZENI", r.nDatumVyrazeni);
        fn("IS_VYDAVATEL", r.bIsVydavatel);
        fn("IS_ROKVYDANI", r.bIsRokVydani);
        fn("IS_POCETSTRAN", r.bIsPocetStran);
        fn("IS_ANOTACE", r.bIsAnotace);
        fn("IS_KLICOVESLOVO", r.bIsKlicoveSlovo);
    }
};

struct SRadekKlienta {
    static constexpr const char* szTabulka = "LIDE";

    qint32 nIdLide = -1;
    QString strKod;
    QString strJmeno;
    QString strPrijmeni;
    bool bRozsirene = false;
    QString strDoklad;
    QString strAdresa;
    QString strFunkce;
    qint32 nDatumNarozeni = -1;
    // The one flag of this row that starts true; a row meant to hold 0 here must say so.
    bool bUkazovat = true;
    bool bIsDoklad = false;
    bool bIsAdresa = false;
    bool bIsFunkce = false;
    bool bIsNarozeni = false;

    bool operator==(const SRadekKlienta&) const = default;
    qint32 Klic() const { return nIdLide; }

    template <class TRadek, class Fn>
    static void Sloupce(TRadek& r, Fn&& fn) {
        fn("ID_LIDE_LIDE", r.nIdLide);
        fn("KOD", r.strKod);
        fn("JMENO", r.strJmeno);
        fn("PRIJMENI", r.strPrijmeni);
        fn("ROZSIRENE", r.bRozsirene);
        fn("DOKLAD", r.strDoklad);
        fn("ADRESA", r.strAdresa);
        fn("FUNKCE", r.strFunkce);
        fn("DATUM_NAROZENI", r.nDatumNarozeni);
        fn("UKAZOVAT", r.bUkazovat);
        fn("IS_DOKLAD", r.bIsDoklad);
        fn("IS_ADRESA", r.bIsAdresa);
        fn("IS_FUNKCE", r.bIsFunkce);
        fn("IS_NAROZENI", r.bIsNarozeni);
    }
};

struct SRadekKategorie {
    static constexpr const char* szTabulka = "KATEGORIE";

    qint32 nIdKategorie = -1;
    QString strNazev;
    bool bUkazovat = true;

    bool operator==(const SRadekKategorie&) const = default;
    qint32 Klic() const { return nIdKategorie; }

    template <class TRadek, class Fn>
    static void Sloupce(TRadek& r, Fn&& fn) {
        fn("ID_KATEGORIE_KATEGORIE", r.nIdKategorie);
        fn("NAZEV", r.strNazev);
        fn("UKAZOVAT", r.bUkazovat);
    }
};

// A loan row is one book of one loan operation: the pair is its key.
struct SRadekVypujcky {
    static constexpr const char* szTabulka = "VYPUJCKY";

    qint32 nIdVypujcky = -1;
    qint32 nIdLide = -1;
    qint32 nIdKnihy = -1;
    bool bVraceno = false;
    qint32 nDatumPujcky = -1;
    bool bOmezovat = false;
    qint32 nDatumMax = -1;
    qint32 nDatumVraceni = -1;

    bool operator==(const SRadekVypujcky&) const = default;
    // Ordered by the loan first and the book second, so in a map the rows of one loan stand
    // together: 7/3 and 7/9 come before 8/1.
    std::pair<qint32, qint32> Klic() const { return {nIdVypujcky, nIdKnihy}; }

    template <class TRadek, class Fn>
    static void Sloupce(TRadek& r, Fn&& fn) {
        fn("ID_VYPUJCKY_VYPUJCKY", r.nIdVypujcky);
        fn("ID_LIDE_VYPUJCKY", r.nIdLide);
        fn("ID_KNIHY_VYPUJCKY", r.nIdKnihy);
        fn("VRACENO", r.bVraceno);
        fn("DATUM_PUJCKY", r.nDatumPujcky);
        fn("OMEZOVAT", r.bOmezovat);
        fn("DATUM_MAX", r.nDatumMax);
        fn("DATUM_VRACENI", r.nDatumVraceni);
    }
};

struct SRadekVraceni {
    static constexpr const char* szTabulka = "VRACENI";

    qint32 nIdVraceni = -1;
    qint32 nIdKnihy = -1;
    qint32 nIdLide = -1;
    qint32 nDatumVraceni = -1;
    qint32 nDatumVraceniMax = -1;
    qint32 nDatumPujcky = -1;
    bool bOmezovat = false;

    bool operator==(const SRadekVraceni&) const = default;
    // A pair as in VYPUJCKY: with the id alone as key, the books of one return would collapse into
    // a single map entry.
    std::pair<qint32, qint32> Klic() const { return {nIdVraceni, nIdKnihy}; }

    template <class TRadek, class Fn>
    static void Sloupce(TRadek& r, Fn&& fn) {
        // The book stands before the client here, the reverse of VYPUJCKY. Both are qint32, so
        // values passed by position in the wrong order would still compile; copy them by member
        // name.
        fn("ID_VRACENI_VRACENI", r.nIdVraceni);
        fn("ID_KNIHY_VRACENI", r.nIdKnihy);
        fn("ID_LIDE_VRACENI", r.nIdLide);
        fn("DATUM_VRACENI", r.nDatumVraceni);
        fn("DATUM_VRACENI_MAX", r.nDatumVraceniMax);
        fn("DATUM_PUJCKY", r.nDatumPujcky);
        fn("OMEZOVAT", r.bOmezovat);
    }
};

// The one row of counters; an empty database starts every counter at 1.
struct SRadekIds {
    static constexpr const char* szTabulka = "IDS";

    qint32 nKnihy = 1;
    qint32 nLide = 1;
    qint32 nKategorie = 1;
    qint32 nVypujcky = 1;
    qint32 nVraceni = 1;
    // Starts at 0, unlike the first-free counters above: by its column it holds a maximum, not the
    // next number to give out.
    qint32 nPrirustekMax = 0;

    bool operator==(const SRadekIds&) const = default;
    // A constant, since the table has a single row; it keeps the Klic() call valid for this struct
    // too.
    int Klic() const { return 0; }

    template <class TRadek, class Fn>
    static void Sloupce(TRadek& r, Fn&& fn) {
        fn("ID_KNIHY_FIRSTFREE", r.nKnihy);
        fn("ID_LIDE_FIRSTFREE", r.nLide);
        fn("ID_KATEGORIE_FIRSTFREE", r.nKategorie);
        fn("ID_VYPUJCKY_FIRSTFREE", r.nVypujcky);
        fn("ID_VRACENI_FIRSTFREE", r.nVraceni);
        fn("PRIRUSTEK_MAX", r.nPrirustekMax);
    }
};
