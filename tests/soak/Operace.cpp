/*
 * Turns operations and their results into text for the journal and for failure reports, and reads
 * a journal name back into its kind. NazevDruhu and DruhPodleNazvu share one table of names,
 * indexed by the kind's number. PopisOperace picks the wording by the type held in the variant,
 * leaves dates, lists, book values and client data to small helpers, and puts the kind's name and
 * the day in front. No state is kept between calls.
 */
#include "soak/Operace.h"

#include "common/Datum.h"

#include <iterator>

namespace {

// Entry i names the kind with number i, which is also the index of its type in VVstupOperace, so
// the three orders must change together. A name written to a journal before a rename is no longer
// found by DruhPodleNazvu.
constexpr const char* aNazvy[] = {
    "pujceni",
    "vraceni",
    "prodlouzeni",
    "nova-kniha",
    "oprava-knihy",
    "vymazani-knihy",
    "vyrazeni",
    "zruseni-vyrazeni",
    "novy-klient",
    "oprava-klienta",
    "odstraneni-klienta",
    "nova-kategorie",
    "prejmenovani-kategorie",
    "odstraneni-kategorie",
    "presun-knih",
    "zaloha",
    "obnova",
    "zmena-nastaveni",
};
// A missing or surplus name stops the build here; two swapped names would pass.
static_assert(std::size(aNazvy) == nDruhuOperaci);

// Operations may carry an invalid date on purpose, so it gets a text of its own instead of going
// to DatumNaText.
QString Datum(const QDate& datum) {
    return datum.isValid() ? DatumNaText(datum).trimmed() : QStringLiteral("(neplatné)");
}

// The brackets keep an empty list visible as [].
QString Texty(const QStringList& texty) {
    return QLatin1Char('[') + texty.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString Cisla(const QList<qint32>& cisla) {
    QStringList texty;
    for (qint32 n : cisla) {
        texty.append(QString::number(n));
    }
    return Texty(texty);
}

// Title, author and publisher are cut to 40 characters and the words to 60, and the annotation
// gives only its length, so that the line stays short. A book with bIsVydavatel off shows - for
// the publisher, which tells it from one whose publisher is switched on but empty.
QString Hodnoty(const SHodnotyKnihy& h) {
    return QStringLiteral("kód \"%1\" přír. %2 datum %3 název \"%4\" autor \"%5\" kat. %6 "
                          "vyd. %7 rok %8 stran %9 cena %10 slova \"%11\" anotace %12 znaků")
        .arg(h.strKod)
        .arg(h.nPrirustek)
        .arg(h.nDatum)
        .arg(h.strNazev.left(40), h.strAutor.left(40))
        .arg(h.nIdKategorie)
        .arg(h.bIsVydavatel ? h.strVydavatel.left(40) : QStringLiteral("-"))
        .arg(h.nRok)
        .arg(h.nStrany)
        .arg(double(h.fCena), 0, 'f', 2)
        .arg(h.strSlova.left(60))
        .arg(h.strAnotace.size());
}

QString Udaje(const SUdajeKlienta& u) {
    return QStringLiteral("kód \"%1\" \"%2 %3\" rozšířené %4 doklad \"%5\" narození \"%6\" "
                          "funkce \"%7\" adresa %8 znaků")
        .arg(u.strKod, u.strJmeno, u.strPrijmeni)
        .arg(u.bRozsirene ? 1 : 0)
        .arg(u.strDoklad, u.strNarozeni, u.strFunkce)
        .arg(u.strAdresa.size());
}

} // namespace

// The kind must be one of the enumerators, as its number indexes the table directly.
const char* NazevDruhu(EDruhOperace druh) {
    return aNazvy[int(druh)];
}

// Compares exactly, letter case included. When no name matches, druh keeps its old value, so the
// caller must look at the result first.
bool DruhPodleNazvu(const QString& strNazev, EDruhOperace& druh) {
    for (int i = 0; i < nDruhuOperaci; ++i) {
        if (strNazev == QLatin1String(aNazvy[i])) {
            druh = EDruhOperace(i);
            return true;
        }
    }
    return false;
}

// The visitor has one lambda for each input type and no generic one, so a type added to
// VVstupOperace does not compile until it gets its wording here.
QString PopisOperace(const SOperace& operace) {
    const QString strVstup = std::visit(
        SPretizeni{
            [](const SPujceni& o) {
                QStringList knihy;
                for (const SKnihaKPujcce& k : o.knihy) {
                    // The date is printed for Zadana only, since the other two choices do not use
                    // it.
                    const QString strLhuta = k.lhuta == ELhuta::Vychozi ? QStringLiteral("výchozí")
                                             : k.lhuta == ELhuta::Bez   ? QStringLiteral("bez")
                                                                        : Datum(k.datum);
                    knihy.append(QStringLiteral("\"%1\" do %2").arg(k.strKod, strLhuta));
                }
                return QStringLiteral("knihy %1 klient \"%2\" dne %3")
                    .arg(Texty(knihy), o.strKlient, Datum(o.datum));
            },
            [](const SVraceni& o) {
                return QStringLiteral("knihy %1 dne %2").arg(Texty(o.kody), Datum(o.datum));
            },
            [](const SProdlouzeni& o) {
                return QStringLiteral("kniha \"%1\" do %2").arg(o.strKod, Datum(o.datum));
            },
            [](const SNovaKniha& o) { return Hodnoty(o.hodnoty); },
            [](const SOpravaKnihy& o) {
                return QStringLiteral("kniha \"%1\" na %2").arg(o.strKod, Hodnoty(o.hodnoty));
            },
            [](const SVymazaniKnihy& o) { return QStringLiteral("kniha \"%1\"").arg(o.strKod); },
            [](const SVyrazeni& o) {
                return QStringLiteral("knihy %1 dne %2").arg(Texty(o.kody), Datum(o.datum));
            },
            [](const SZruseniVyrazeni& o) {
                return QStringLiteral("kniha \"%1\" do kategorie %2")
                    .arg(o.strKod)
                    .arg(o.nIdKategorie);
            },
            [](const SNovyKlient& o) { return Udaje(o.udaje); },
            [](const SOpravaKlienta& o) {
                return QStringLiteral("klient \"%1\" na %2").arg(o.strKod, Udaje(o.udaje));
            },
            [](const SOdstraneniKlienta& o) {
                return QStringLiteral("klient \"%1\"").arg(o.strKod);
            },
            [](const SNovaKategorie& o) { return QStringLiteral("\"%1\"").arg(o.strNazev); },
            [](const SPrejmenovaniKategorie& o) {
                return QStringLiteral("kategorie %1 na \"%2\"").arg(o.nIdKategorie).arg(o.strNazev);
            },
            [](const SOdstraneniKategorie& o) {
                return QStringLiteral("kategorie %1").arg(o.nIdKategorie);
            },
            [](const SPresunKnih& o) {
                QStringList presuny;
                for (const SPresunVyberu& p : o.presuny) {
                    // Each press shows as an arrow with its books, in the order pressed: →[4, 9]
                    // ←[4] means that 4 and 9 went right and 4 was then sent back.
                    presuny.append((p.bDoprava ? QStringLiteral("→") : QStringLiteral("←")) +
                                   Cisla(p.knihy));
                }
                return QStringLiteral("mezi %1 a %2: %3")
                    .arg(o.nLeva)
                    .arg(o.nPrava)
                    .arg(presuny.join(QLatin1Char(' ')));
            },
            [](const SZaloha&) { return QStringLiteral("do Export/zaloha.tzl"); },
            [](const SObnova&) { return QStringLiteral("z Export/zaloha.tzl"); },
            [](const SZmenaNastaveni& o) {
                const SNastaveniKnihovny& n = o.nastaveni;
                return QStringLiteral("tisk %1/%2 %3 %4 dní čtečka %5")
                    .arg(n.nTiskPujcky)
                    .arg(n.nTiskVraceni)
                    .arg(n.bNeomezovat ? QStringLiteral("neomezovat") : QStringLiteral("omezovat"))
                    .arg(n.nDnuVypujcky)
                    .arg(n.bCteckaKodu ? 1 : 0);
            },
        },
        operace.vstup);
    return QStringLiteral("%1 (dne %2): %3")
        .arg(QString::fromLatin1(NazevDruhu(operace.Druh())), Datum(operace.dnes), strVstup);
}

QString PopisVysledku(const SVysledekOperace& vysledek) {
    return QStringLiteral("zprávy %1, prodlení %2")
        .arg(Cisla(vysledek.zpravy), Cisla(vysledek.prodleni));
}
