#include "jet/PrevodJet.h"

#include "common/Sklonovani.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/KontrolaDat.h"
#include "data/Schema.h"
#include "jet/ChybaJet.h"

#include <QFile>
#include <cmath>

namespace {

// Often enough for a terminal to show movement, seldom enough to cost nothing.
constexpr qint64 nKrokPrubehu = 1000;

// The type a column must have, as the Jet engine names it, so that a refusal speaks of both
// types in one language.
QString NazevTypu(ETypSloupce typ) {
    switch (typ) {
    case ETypSloupce::Long:
        return QStringLiteral("Long Integer");
    case ETypSloupce::Text:
        return QStringLiteral("Text nebo Memo");
    case ETypSloupce::Bool:
        return QStringLiteral("Boolean");
    case ETypSloupce::Single:
        break;
    }
    return QStringLiteral("Single");
}

qsizetype Najdi(const QStringList& jmena, const QString& strJmeno) {
    for (qsizetype i = 0; i < jmena.size(); ++i) {
        if (jmena.at(i).compare(strJmeno, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

// The value as the program itself writes it: NULL becomes the column's empty value, the one a
// record set's new row starts with, since no reader of the program expects a NULL.
QVariant PrazdnaHodnota(ETypSloupce typ) {
    switch (typ) {
    case ETypSloupce::Long:
        return QVariant(qint32(0));
    case ETypSloupce::Bool:
        return QVariant(false);
    case ETypSloupce::Single:
        return QVariant(0.0f);
    case ETypSloupce::Text:
        break;
    }
    return QVariant(QString(QLatin1String("")));
}

int TypHodnoty(ETypSloupce typ) {
    switch (typ) {
    case ETypSloupce::Long:
        return QMetaType::Int;
    case ETypSloupce::Bool:
        return QMetaType::Bool;
    case ETypSloupce::Single:
        return QMetaType::Float;
    case ETypSloupce::Text:
        break;
    }
    return QMetaType::QString;
}

// What one table's copy found beside its rows.
struct SPrubehTabulky {
    SPrevedenaTabulka& vysledek;
    QStringList& poruseni;
};

// The row for a breach: by the table's first column, its identifier in each of the six.
QString Radek(const STabulka& tabulka, const QVariantList& radek) {
    return QStringLiteral("%1: řádek %2 %3")
        .arg(tabulka.strJmeno, tabulka.sloupce.first().strJmeno, radek.first().toString());
}

void Uprav(QVariantList& radek, const STabulka& tabulka, SPrubehTabulky& prubeh) {
    for (qsizetype i = 0; i < radek.size(); ++i) {
        QVariant& hodnota = radek[i];
        const SSloupec& sloupec = tabulka.sloupce.at(i);
        if (!hodnota.isValid()) {
            ++prubeh.vysledek.nNull;
            hodnota = PrazdnaHodnota(sloupec.typ);
        } else if (hodnota.typeId() != TypHodnoty(sloupec.typ)) {
            throw CChybaJet(QStringLiteral("Zdroj dal ve sloupci %1.%2 hodnotu typu %3 místo %4.")
                                .arg(tabulka.strJmeno, sloupec.strJmeno,
                                     QString::fromLatin1(hodnota.typeName()),
                                     NazevTypu(sloupec.typ)));
        } else if (sloupec.typ == ETypSloupce::Single && std::isnan(hodnota.toFloat())) {
            // SQLite would store a NaN as NULL, which no reader of the program expects; 0 is
            // what a new row starts with, and the breach says that the price was lost.
            prubeh.poruseni.append(
                QStringLiteral("%1 má ve sloupci %2 hodnotu NaN (není číslo), uložena je 0.")
                    .arg(Radek(tabulka, radek), sloupec.strJmeno));
            hodnota = PrazdnaHodnota(sloupec.typ);
        }
    }
}

// The count beside a Jet table's header is the engine's own note, not the rows: a table that
// reads to its end with more rows is taken whole and the difference reported; fewer rows than
// the note says may be a data page that could not be read, and that is refused.
void OverPocet(const STabulka& tabulka, qint64 nPrecteno, qint64 nCelkem, QStringList& poruseni) {
    if (nPrecteno < nCelkem) {
        throw CChybaJet(QStringLiteral("Tabulku %1 nelze dočíst: přečteno %2 z %3.")
                            .arg(tabulka.strJmeno, QString::number(nPrecteno),
                                 PocetSTvarem(nCelkem, QStringLiteral("řádku"),
                                              QStringLiteral("řádků"), QStringLiteral("řádků"))));
    }
    if (nPrecteno > nCelkem) {
        poruseni.append(QStringLiteral("%1: záhlaví tabulky udává %2, přečteno a převzato %3.")
                            .arg(tabulka.strJmeno,
                                 PocetSTvarem(nCelkem, QStringLiteral("řádek"),
                                              QStringLiteral("řádky"), QStringLiteral("řádků")),
                                 QString::number(nPrecteno)));
    }
}

void PrevedTabulku(CDatabaze& db, const CZdrojTabulek& zdroj, const STabulka& tabulka,
                   const QString& strZdroj, const QStringList& sloupceZdroje, SPrubehTabulky prubeh,
                   const FPrubehPrevodu& fnPrubeh) {
    QStringList jmena;
    QStringList otazniky;
    for (const SSloupec& sloupec : tabulka.sloupce) {
        jmena.append(sloupec.strJmeno);
        otazniky.append(QStringLiteral("?"));
    }
    const std::unique_ptr<CPrikazStroje> pVloz =
        db.Priprav(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(tabulka.strJmeno, jmena.join(", "), otazniky.join(", ")));
    const std::unique_ptr<CCteniTabulky> pCteni = zdroj.Cti(strZdroj, sloupceZdroje);
    const qint64 nCelkem = pCteni->PocetRadku();
    qint64& nRadku = prubeh.vysledek.nRadku;
    QVariantList radek;
    while (pCteni->Dalsi(radek)) {
        Uprav(radek, tabulka, prubeh);
        pVloz->Proved(radek);
        ++nRadku;
        if (fnPrubeh && nRadku % nKrokPrubehu == 0) {
            fnPrubeh(tabulka.strJmeno, nRadku, qMax(nCelkem, nRadku));
        }
    }
    OverPocet(tabulka, nRadku, nCelkem, prubeh.poruseni);
    if (fnPrubeh) {
        fnPrubeh(tabulka.strJmeno, nRadku, nRadku);
    }
}

} // namespace

CPrevodJet::CPrevodJet(const CZdrojTabulek& zdroj)
    : m_zdroj(zdroj) {
    const QStringList tabulkyZdroje = zdroj.Tabulky();
    QList<bool> pouzite(tabulkyZdroje.size(), false);
    for (const STabulka& tabulka : PopisTabulek()) {
        const qsizetype nTabulka = Najdi(tabulkyZdroje, tabulka.strJmeno);
        m_jmenaTabulek.append(nTabulka >= 0 ? tabulkyZdroje.at(nTabulka) : QString());
        m_jmenaSloupcu.append(QStringList());
        if (nTabulka < 0) {
            m_chyby.append(QStringLiteral("Chybí tabulka %1.").arg(tabulka.strJmeno));
            continue;
        }
        pouzite[nTabulka] = true;
        const QList<SSloupecZdroje> sloupce = zdroj.Sloupce(tabulkyZdroje.at(nTabulka));
        QStringList jmenaZdroje;
        for (const SSloupecZdroje& sloupec : sloupce) {
            jmenaZdroje.append(sloupec.strJmeno);
        }
        QList<bool> pouziteSloupce(sloupce.size(), false);
        for (const SSloupec& sloupec : tabulka.sloupce) {
            const qsizetype nSloupec = Najdi(jmenaZdroje, sloupec.strJmeno);
            if (nSloupec < 0) {
                m_chyby.append(QStringLiteral("Tabulka %1 nemá sloupec %2.")
                                   .arg(tabulka.strJmeno, sloupec.strJmeno));
                continue;
            }
            pouziteSloupce[nSloupec] = true;
            const SSloupecZdroje& zdrojovy = sloupce.at(nSloupec);
            if (zdrojovy.typ != sloupec.typ) {
                m_chyby.append(QStringLiteral("Sloupec %1.%2 je typu %3, má být %4.")
                                   .arg(tabulka.strJmeno, sloupec.strJmeno, zdrojovy.strNazevTypu,
                                        NazevTypu(sloupec.typ)));
            }
            m_jmenaSloupcu.last().append(zdrojovy.strJmeno);
        }
        for (qsizetype i = 0; i < sloupce.size(); ++i) {
            if (!pouziteSloupce.at(i)) {
                m_navic.append(
                    QStringLiteral("Sloupec %1.%2 (%3) se nepřevezme.")
                        .arg(tabulka.strJmeno, sloupce.at(i).strJmeno, sloupce.at(i).strNazevTypu));
            }
        }
    }
    for (qsizetype i = 0; i < tabulkyZdroje.size(); ++i) {
        if (!pouzite.at(i)) {
            m_navic.append(QStringLiteral("Tabulka %1 se nepřevezme.").arg(tabulkyZdroje.at(i)));
        }
    }
}

SVysledekPrevodu CPrevodJet::Proved(const QString& strCil, const FPrubehPrevodu& fnPrubeh) const {
    if (!m_chyby.isEmpty()) {
        throw CChybaJet(m_chyby.join('\n'));
    }
    VytvorPrazdnouDatabazi(strCil);
    SVysledekPrevodu vysledek;
    try {
        CDatabaze db;
        db.Open(strCil);
        {
            CTransakce transakce(db);
            // The source's own counters replace the fresh ones of init.
            db.Proved(QStringLiteral("DELETE FROM IDS"));
            const QList<STabulka>& tabulky = PopisTabulek();
            for (qsizetype i = 0; i < tabulky.size(); ++i) {
                vysledek.tabulky.append({tabulky.at(i).strJmeno, 0, 0});
                PrevedTabulku(db, m_zdroj, tabulky.at(i), m_jmenaTabulek.at(i),
                              m_jmenaSloupcu.at(i), {vysledek.tabulky.last(), vysledek.poruseni},
                              fnPrubeh);
            }
            transakce.Potvrd();
        }
        vysledek.poruseni += ZkontrolujData(db);
        db.Close();
    } catch (...) {
        QFile::remove(strCil);
        throw;
    }
    return vysledek;
}
