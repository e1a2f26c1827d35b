/*
 * Builds one small library of books and serves it through whichever kind of source a test asks
 * for. The constructor first adds the books to the table and remembers each identifier by code,
 * then picks the source: rows in memory that borrow those identifiers, or a source over the table
 * itself. Nastav gives a model its columns and Pozadavek the query to fill it with, and the free
 * functions turn a model's rows and an expected string into lists of codes that can be compared.
 */
#include "VzorekSeznamu.h"

#include "common/Datum.h"
#include "common/Formaty.h"
#include "support/Fixtura.h"

namespace {

struct SKnihaVzorku {
    const char* szKod;
    const char* szNazev;
    const char* szAutor;
    float fCena;
    qint32 nPorizeno;
};

// In the order of codes; the table gets them in another order.
const SKnihaVzorku aKnihy[] = {
    {"K01", "chata", "Cibulka", 25.5f, 20230615}, {"K02", "Chata", "Čapek", 7.9f, 20231231},
    {"K03", "cibule", "Chalupa", 0.5f, 20240229}, {"K04", "Čáp", "adam", 7.9f, 20240101},
    {"K05", "Stejný", "Adam", 1000.0f, 20240101}, {"K06", "Cukr", "hora", 25.5f, 20231130},
    {"K07", "hrad", "Zeman", 100.0f, 20240105},   {"K08", "Stejný", "Hora", 100.0f, 20220101},
    {"K09", "100 % bio", "Žák", 12.0f, 20200101},
};
// Indexes into aKnihy: K07 goes in first, then K02, and K06 last, so the order of codes can't come
// from the order of adding. A new book needs its index here too, or its row in memory would get
// the identifier 0.
const int aPoradiVTabulce[] = {6, 1, 4, 0, 8, 3, 7, 2, 5};

} // namespace

CVzorekSeznamu::CVzorekSeznamu(EZdrojVzorku eZdroj) {
    for (const int i : aPoradiVTabulce) {
        const SKnihaVzorku& kniha = aKnihy[i];
        m_idKnih.insert(QString::fromUtf8(kniha.szKod),
                        PridejKnihu(Db(), {.strKod = QString::fromUtf8(kniha.szKod),
                                           .strNazev = QString::fromUtf8(kniha.szNazev),
                                           .strAutor = QString::fromUtf8(kniha.szAutor),
                                           .nDatumPorizeni = kniha.nPorizeno,
                                           .fCena = kniha.fCena}));
    }
    if (eZdroj == EZdrojVzorku::Pamet) {
        auto pPamet = std::make_shared<CZdrojVPameti>();
        for (const SKnihaVzorku& kniha : aKnihy) {
            const QString strKod = QString::fromUtf8(kniha.szKod);
            // Texts, then values, then the identifier from the table. The text columns carry no
            // value of their own; the price is the float widened, so it equals
            // static_cast<double>(7.9f) in the tests.
            pPamet->Pridej(
                {{strKod, QString::fromUtf8(kniha.szNazev), QString::fromUtf8(kniha.szAutor),
                  Cena(kniha.fCena), CisloNaText(kniha.nPorizeno)},
                 {{}, {}, {}, static_cast<double>(kniha.fCena), kniha.nPorizeno},
                 m_idKnih.value(strKod)});
        }
        m_pZdroj = pPamet;
    } else {
        if (eZdroj == EZdrojVzorku::Stroj) {
            Db().Proved(QStringLiteral("CREATE INDEX VZOREK_NAZEV ON KNIHY (NAZEV)"));
        }
        m_pZdroj = std::make_shared<CZdrojTabulky>(
            Db(), eZdroj == EZdrojVzorku::Stroj ? 0 : CZdrojTabulky::nVychoziPrahRazeni);
    }
}

void CVzorekSeznamu::Nastav(CModelSeznamu& model) const {
    model.Nastav(
        m_pZdroj,
        {{QStringLiteral("Kód"), QStringLiteral("KOD"), EDruhSloupce::Kod},
         {QStringLiteral("Název"), QStringLiteral("NAZEV")},
         {QStringLiteral("Autor"), QStringLiteral("AUTOR")},
         {QStringLiteral("Cena"), QStringLiteral("CENA"), EDruhSloupce::Cena, Qt::AlignRight},
         {QStringLiteral("Pořízeno"), QStringLiteral("DATUM_PORIZENI"), EDruhSloupce::Datum}},
        QStringLiteral("ID_KNIHY_KNIHY"));
}

SPozadavekSeznamu CVzorekSeznamu::Pozadavek(bool bObracene) const {
    return {QStringLiteral("KNIHY"), {}, QStringLiteral("KOD"), {}, bObracene};
}

// A code that isn't in the sample gives -1.
qint32 CVzorekSeznamu::IdKnihy(const QString& strKod) const {
    return m_idKnih.value(strKod, -1);
}

QStringList KodySeznamu(const QAbstractItemModel& model) {
    QStringList kody;
    for (int nRadek = 0; nRadek < model.rowCount(); ++nRadek) {
        kody.append(model.index(nRadek, KOD).data().toString());
    }
    return kody;
}

// An empty string gives an empty list, not one empty code, which the cases expecting no rows rely
// on.
QStringList Kody(const char* szKody) {
    return QString::fromLatin1(szKody).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
