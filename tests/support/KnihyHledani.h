#pragma once

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "support/Fixtura.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariantList>

// The small library that the search's criteria are tried on, for the query's own tests and
// for the search form's.

// The fixture's books by name; each row catches a toy version of one criterion.
struct SKnihaFixtury {
    const char* szJmeno;
    const char* szKod;
    const char* szNazev;
    const char* szAutor;
    const char* szVydavatel;
    float fCena;
    int nKategorie; // index into the fixture's categories
    qint32 nPrirustek;
    qint32 nPorizeni;
    const char* szSlova;
    qint32 nVyrazeni; // -1 not discarded
};

inline constexpr SKnihaFixtury aKnihyHledani[] = {
    {"cestina", "A1", "Čeština", "Novák", "Albatros", 12.30f, 0, 10, 20200101, "~čeština~~jazyk~",
     -1},
    {"cizinci", "A2", "čeština pro cizince", "Nováková", "Fraus", 0.10f, 1, 11, 20200315,
     "~češtinář~", -1},
    {"podtrzitko", "B1", "a_b", "Dvořák", "a_b tisk", 99.99f, 0, 12, 20210101, "", -1},
    {"axb", "B2", "axb", "Dvořáček", "axb tisk", 12.29f, 0, 13, 20210102, "", -1},
    {"vyrazena1", "C1", "Kniha", "ČAPEK", "Melantrich", 12.31f, 1, 14, 20191231, "", 20220101},
    {"vyrazena2", "C2", "Kniha II", "Čapek Karel", "Melantrich", 99.99f, 1, 15, 20190101, "",
     20220601},
    {"pujcenaK1", "D1", "Román", "Havel", "Odeon", 100.0f, 0, 16, 20180101, "~jazyk~~slovník~", -1},
    {"pujcenaK2", "D2", "Povídky", "Hrabal", "Odeon", 100.0f, 0, 17, 20180102, "~slovník~", -1},
    {"pujcenaK3", "D3", "Básně", "Seifert", "Odeon", 100.0f, 2, 18, 20180103, "", -1},
    {"slovnik", "E1", "Slovník", "Kolektiv", "Leda", 0.11f, 1, 19, 20230101,
     "~jazyk~~slovník~~čeština~", -1},
    {"chata", "E2", "Chata", "Chalupa", "Chvojka", 50.0f, 0, 20, 20230102, "~chata~", -1},
    {"procento", "F1", "100% Kniha", "Procházka", "Svoboda", 0.09f, 0, 21, 20230103, "~jaz_yk~",
     -1},
};

// The fixture written into a database: the books' names by identifier, the active
// categories' identifiers by name, the clients' identifiers by code. K1 and K2 are active
// and have pujcenaK1 and pujcenaK2; the removed K3 has pujcenaK3.
struct SKnihovnaHledani {
    QHash<qint32, QString> jmena;
    QHash<QString, qint32> kategorie;
    QHash<QString, qint32> klienti;
};

inline SKnihovnaHledani ZalozKnihovnuHledani(CDatabaze& db) {
    SKnihovnaHledani knihovna;
    const qint32 aKategorie[] = {
        PridejKategorii(db, QStringLiteral("Beletrie")),
        PridejKategorii(db, QStringLiteral("Učebnice")),
        PridejKategorii(db, QStringLiteral("Zrušená"), false),
    };
    knihovna.kategorie = {{QStringLiteral("Beletrie"), aKategorie[0]},
                          {QStringLiteral("Učebnice"), aKategorie[1]}};
    PridejKategorii(db, QStringLiteral("Cestopisy"));
    QHash<QString, qint32> knihy;
    for (const SKnihaFixtury& k : aKnihyHledani) {
        SKniha kniha;
        kniha.strKod = QString::fromUtf8(k.szKod);
        kniha.strNazev = QString::fromUtf8(k.szNazev);
        kniha.strAutor = QString::fromUtf8(k.szAutor);
        kniha.nKategorie = aKategorie[k.nKategorie];
        kniha.nPrirustek = k.nPrirustek;
        kniha.nDatumPorizeni = k.nPorizeni;
        kniha.fCena = k.fCena;
        const qint32 nId = PridejKnihu(db, kniha);
        db.Proved(QStringLiteral("UPDATE KNIHY SET VYDAVATEL = ?, KLICOVA_SLOVA = ?, "
                                 "VYRAZENO = ?, DATUM_VYRAZENI = ? WHERE ID_KNIHY_KNIHY = ?"),
                  {QString::fromUtf8(k.szVydavatel), QString::fromUtf8(k.szSlova),
                   k.nVyrazeni != -1, k.nVyrazeni, nId});
        knihovna.jmena.insert(nId, QLatin1String(k.szJmeno));
        knihy.insert(QLatin1String(k.szJmeno), nId);
    }
    knihovna.klienti = {
        {QStringLiteral("K1"), PridejKlienta(db, QStringLiteral("K1"), "Jan", "První")},
        {QStringLiteral("K2"), PridejKlienta(db, QStringLiteral("K2"), "Eva", "Druhá")},
        {QStringLiteral("K3"), PridejKlienta(db, QStringLiteral("K3"), "Petr", "Třetí", false)},
    };
    for (const char* szKod : {"K1", "K2", "K3"}) {
        Pujc(db, knihovna.klienti.value(QLatin1String(szKod)),
             {knihy.value(QStringLiteral("pujcena") + QLatin1String(szKod))}, 20240101, -1);
    }
    return knihovna;
}

inline QStringList VsechnyKnihyHledani() {
    QStringList jmena;
    for (const SKnihaFixtury& kniha : aKnihyHledani) {
        jmena.append(QLatin1String(kniha.szJmeno));
    }
    return jmena;
}

inline QStringList KnihyHledaniKrome(const QStringList& vynechane) {
    QStringList jmena = VsechnyKnihyHledani();
    for (const QString& strJmeno : vynechane) {
        jmena.removeAll(strJmeno);
    }
    return jmena;
}

// The set of book names a query finds, run with its bound values.
inline QSet<QString> NalezeneKnihy(CDatabaze& db, const QString& strSQL,
                                   const QVariantList& aHodnoty,
                                   const QHash<qint32, QString>& jmena) {
    QSet<QString> nalezene;
    try {
        // The queries select whole rows of KNIHY: the book's identifier comes first.
        const std::unique_ptr<CPrikazStroje> pDotaz = db.Priprav(strSQL);
        pDotaz->Svaz(aHodnoty);
        while (pDotaz->Krok()) {
            nalezene.insert(
                jmena.value(static_cast<qint32>(pDotaz->Cislo(0)), QStringLiteral("?")));
        }
    } catch (const CDatabazovaChyba& chyba) {
        qWarning("%s", qPrintable(chyba.Popis()));
        return {QStringLiteral("<chyba dotazu>")};
    }
    return nalezene;
}
