/*
 * Builds the sample library in memory and lets a test spoil it before it is handed over.
 * TabulkyKnihovny joins the literal rows of Radky with the descriptions from PopisTabulek by
 * position and gives an editable list. A test changes that list through Tabulka, OdeberSloupec or
 * OdeberTabulku, and Zdroj then turns it into a CPametovyZdroj. Rows carry no column names, so
 * columns and values must stay in the same order throughout.
 */
#include "ZdrojKnihovny.h"

#include "data/Schema.h"

namespace {

// Gives the type name that the source reports beside each column. Single leaves the switch and is
// answered by the last return, which also serves as the fallback.
QString NazevTypu(ETypSloupce typ) {
    switch (typ) {
    case ETypSloupce::Long:
        return QStringLiteral("Long Integer");
    case ETypSloupce::Text:
        return QStringLiteral("Text");
    case ETypSloupce::Bool:
        return QStringLiteral("Boolean");
    case ETypSloupce::Single:
        break;
    }
    return QStringLiteral("Single");
}

// An invalid QVariant stands for a database NULL and differs from T(""), which is a present but
// empty text. The import counts the two differently: book 4 has four NULLs and client 2 has one.
const QVariant NUL;

QVariant L(qint32 n) {
    return QVariant(n);
}
QVariant T(const char* sz) {
    return QVariant(QString::fromUtf8(sz));
}
QVariant B(bool b) {
    return QVariant(b);
}
QVariant S(float f) {
    return QVariant(f);
}

// The outer list must follow the table order of PopisTabulek, and each row the column order of its
// table, because nothing here names them. Dates are numbers in the form year, month, day, so
// 19990412 is 12 April 1999, and -1 means no date. A new client must also keep ID_LIDE_FIRSTFREE
// in IDS above the highest client id, now 3.
QList<QList<QVariantList>> Radky() {
    return {
        // KNIHY
        {
            {L(1),
             L(1),
             L(-1),
             L(-1),
             T("B0001"),
             L(101),
             T("Příliš žluťoučký kůň"),
             T("Čapek, Karel"),
             L(19990412),
             S(12.3f),
             L(1936),
             T("~román~~sci-fi~"),
             T("Československý spisovatel"),
             L(256),
             T("Řádek první\r\nŘádek druhý"),
             B(false),
             B(false),
             L(-1),
             B(true),
             B(true),
             B(true),
             B(true),
             B(true)},
            {L(2),
             L(2),
             L(1),
             L(7),
             T("B0002"),
             L(102),
             T("Dějiny udatného českého národa"),
             T("Kopecký, Lucie"),
             L(20080101),
             S(0.1f),
             L(-1),
             T(""),
             T(""),
             L(-1),
             T(""),
             B(false),
             B(true),
             L(-1),
             B(false),
             B(false),
             B(false),
             B(false),
             B(false)},
            {L(3),
             L(3),
             L(-1),
             L(-1),
             T("B0003"),
             L(103),
             T("Ďábel v Ústí"),
             T("Ňuňka, Ťopka"),
             L(19700101),
             S(1234.567f),
             L(1970),
             T(""),
             T(""),
             L(-1),
             T(""),
             B(true),
             B(false),
             L(20200115),
             B(false),
             B(true),
             B(false),
             B(false),
             B(false)},
            {L(4),        L(1),        L(-1),    L(-1), T("B0004"), L(104),   T("Bez vydavatele"),
             T("Anonym"), L(20100505), NUL,      L(-1), T(""),      NUL,      NUL,
             NUL,         B(false),    B(false), L(-1), B(false),   B(false), B(false),
             B(false),    B(false)},
        },
        // LIDE
        {
            {L(1), T("K001"), T("Jiří"), T("Šťastný"), B(true), T("OP123456"),
             T("Údolní 5\r\n602 00 Brno"), T("učitel"), L(19650312), B(true), B(true), B(true),
             B(true), B(true)},
            {L(2), T("K002"), T("Žofie"), T("Čermáková"), B(false), T(""), NUL, T(""), L(-1),
             B(true), B(false), B(false), B(false), B(false)},
            {L(3), T("K003"), T("Ondřej"), T("Dvořák"), B(false), T(""), T(""), T(""), L(-1),
             B(false), B(false), B(false), B(false), B(false)},
        },
        // KATEGORIE
        {
            {L(1), T("Beletrie"), B(true)},
            {L(2), T("Naučná literatura"), B(true)},
            {L(3), T("Zrušená řada"), B(false)},
        },
        // VYPUJCKY
        {
            {L(5), L(2), L(1), B(true), L(20190301), B(true), L(20190331), L(20190320)},
            {L(7), L(1), L(2), B(false), L(20201001), B(false), L(-1), L(-1)},
        },
        // VRACENI
        {
            {L(3), L(1), L(2), L(20190320), L(20190331), L(20190301), B(true)},
        },
        // IDS
        {
            {L(10), L(4), L(4), L(8), L(4), L(120)},
        },
    };
}

} // namespace

// The index is found before anything is removed, because the name is gone from the list
// afterwards. The same index then serves each row, which keeps values under their columns.
void SZdrojovaTabulka::OdeberSloupec(const QString& strSloupec) {
    const qsizetype n = Sloupec(strSloupec);
    sloupce.removeAt(n);
    for (QVariantList& radek : radky) {
        radek.removeAt(n);
    }
}

// The index holds for the column list and for the rows alike. The name must match exactly, case
// included.
qsizetype SZdrojovaTabulka::Sloupec(const QString& strSloupec) const {
    for (qsizetype i = 0; i < sloupce.size(); ++i) {
        if (sloupce.at(i).strJmeno == strSloupec) {
            return i;
        }
    }
    // A misspelt name in a test ends the program here, so callers need no check for a missing
    // column.
    qFatal("The fixture has no column %s in %s", qPrintable(strSloupec), qPrintable(strJmeno));
}

QList<SZdrojovaTabulka> TabulkyKnihovny() {
    QList<SZdrojovaTabulka> tabulky;
    const QList<QList<QVariantList>> radky = Radky();
    // Table i takes row set i, so a table added to PopisTabulek needs its rows in Radky at the
    // same place.
    for (qsizetype i = 0; i < PopisTabulek().size(); ++i) {
        const STabulka& popis = PopisTabulek().at(i);
        SZdrojovaTabulka tabulka{popis.strJmeno, {}, radky.at(i)};
        for (const SSloupec& sloupec : popis.sloupce) {
            tabulka.sloupce.append({sloupec.strJmeno, sloupec.typ, NazevTypu(sloupec.typ)});
        }
        tabulky.append(tabulka);
    }
    return tabulky;
}

// The reference points into the caller's list, so changes reach the fixture itself. It must not be
// used after tables are added to the list or removed from it.
SZdrojovaTabulka& Tabulka(QList<SZdrojovaTabulka>& tabulky, const QString& strJmeno) {
    for (SZdrojovaTabulka& tabulka : tabulky) {
        if (tabulka.strJmeno == strJmeno) {
            return tabulka;
        }
    }
    qFatal("The fixture has no table %s", qPrintable(strJmeno));
}

// A name that is not in the list changes nothing, unlike in Tabulka, which stops the program.
void OdeberTabulku(QList<SZdrojovaTabulka>& tabulky, const QString& strJmeno) {
    tabulky.removeIf([&](const SZdrojovaTabulka& t) { return t.strJmeno == strJmeno; });
}

CPametovyZdroj Zdroj(const QList<SZdrojovaTabulka>& tabulky) {
    CPametovyZdroj zdroj;
    for (const SZdrojovaTabulka& tabulka : tabulky) {
        zdroj.PridejTabulku(tabulka.strJmeno, tabulka.sloupce);
        for (const QVariantList& radek : tabulka.radky) {
            zdroj.PridejRadek(tabulka.strJmeno, radek);
        }
    }
    return zdroj;
}
