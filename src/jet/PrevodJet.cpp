#include "jet/PrevodJet.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/KontrolaDat.h"
#include "data/Prikaz.h"
#include "data/Schema.h"
#include "jet/ChybaJet.h"

#include <QFile>

namespace {

// Often enough for a terminal to show movement, seldom enough to cost nothing.
constexpr qint64 nKrokPrubehu = 1000;

QString NazevTypu(ETypSloupce typ) {
    switch (typ) {
    case ETypSloupce::Long:
        return QStringLiteral("Long");
    case ETypSloupce::Text:
        return QStringLiteral("Text");
    case ETypSloupce::Bool:
        return QStringLiteral("Bool");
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

void Uprav(QVariant& hodnota, ETypSloupce typ, const QString& strMisto, qint64& nNull) {
    if (!hodnota.isValid()) {
        ++nNull;
        hodnota = PrazdnaHodnota(typ);
    } else if (hodnota.typeId() != TypHodnoty(typ)) {
        throw CChybaJet(
            QStringLiteral("Zdroj dal ve sloupci %1 hodnotu typu %2 místo %3.")
                .arg(strMisto, QString::fromLatin1(hodnota.typeName()), NazevTypu(typ)));
    }
}

void PrevedTabulku(CDatabaze& db, const CZdrojTabulek& zdroj, const STabulka& tabulka,
                   const QString& strZdroj, const QStringList& sloupceZdroje,
                   SPrevedenaTabulka& vysledek, const FPrubehPrevodu& fnPrubeh) {
    QStringList jmena;
    QStringList otazniky;
    for (const SSloupec& sloupec : tabulka.sloupce) {
        jmena.append(sloupec.strJmeno);
        otazniky.append(QStringLiteral("?"));
    }
    CPrikaz vloz(db.Handle(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(tabulka.strJmeno, jmena.join(", "), otazniky.join(", ")));
    const std::unique_ptr<CCteniTabulky> pCteni = zdroj.Cti(strZdroj, sloupceZdroje);
    const qint64 nCelkem = pCteni->PocetRadku();
    QVariantList radek;
    while (pCteni->Dalsi(radek)) {
        for (qsizetype i = 0; i < radek.size(); ++i) {
            const SSloupec& sloupec = tabulka.sloupce.at(i);
            Uprav(radek[i], sloupec.typ, tabulka.strJmeno + '.' + sloupec.strJmeno, vysledek.nNull);
        }
        vloz.Proved(radek);
        ++vysledek.nRadku;
        if (fnPrubeh && vysledek.nRadku % nKrokPrubehu == 0) {
            fnPrubeh(tabulka.strJmeno, vysledek.nRadku, nCelkem);
        }
    }
    if (fnPrubeh) {
        fnPrubeh(tabulka.strJmeno, vysledek.nRadku, nCelkem);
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
                              m_jmenaSloupcu.at(i), vysledek.tabulky.last(), fnPrubeh);
            }
            transakce.Potvrd();
        }
        vysledek.poruseni = ZkontrolujData(db);
        db.Close();
    } catch (...) {
        QFile::remove(strCil);
        throw;
    }
    return vysledek;
}
