/*
 * Creates the program's schema in a PostgreSQL database and compares an existing one with what the
 * program expects. The table descriptions and the index list below are turned by shared helpers
 * into the spelling the server's catalogs use, so creation and check work from the same texts.
 * Creation refuses a database that already has one of the tables, then makes everything in one
 * transaction and commits only if the full check finds nothing. The full check collects its
 * findings as sentences, whereas the quick one throws at the first missing table or column.
 */
#include "data/postgres/SchemaPostgres.h"

#include "data/DatabazovaChyba.h"
#include "data/Schema.h"
#include "data/Stroj.h"
#include "data/postgres/DialektPostgres.h"

#include <QHash>
#include <QSet>
#include <memory>

namespace {

// Hledani and Jedinecny become btree indexes, the latter UNIQUE; Obsah becomes a gin index over
// trigrams.
enum class EDruhIndexu { Hledani, Jedinecny, Obsah };

// Several columns are separated by exactly ", ": the index name is derived by replacing that
// separator, and the definition is compared with the server's text character by character.
struct SIndex {
    const char* szTabulka;
    const char* szSloupce;
    EDruhIndexu druh;
};

// The file database's look-up indexes; the unique ones stand behind the program's own checks
// of a code or name, which two desks could otherwise both pass at once. The containment
// searches (the search view, the lookup dialogs) get trigram indexes.
constexpr SIndex aIndexy[] = {
    {"KNIHY", "ID_KNIHY_KNIHY", EDruhIndexu::Hledani},
    {"KNIHY", "ID_KATEGORIE_KNIHY", EDruhIndexu::Hledani},
    {"KNIHY", "ID_LIDE_KNIHY", EDruhIndexu::Hledani},
    {"KNIHY", "ID_VYPUJCKY_KNIHY", EDruhIndexu::Hledani},
    {"KNIHY", "KOD", EDruhIndexu::Jedinecny},
    {"KNIHY", "PRIRUSTEK", EDruhIndexu::Jedinecny},
    {"KNIHY", "KOD", EDruhIndexu::Obsah},
    {"KNIHY", "NAZEV", EDruhIndexu::Obsah},
    {"KNIHY", "AUTOR", EDruhIndexu::Obsah},
    {"KNIHY", "VYDAVATEL", EDruhIndexu::Obsah},
    {"KNIHY", "KLICOVA_SLOVA", EDruhIndexu::Obsah},
    {"LIDE", "ID_LIDE_LIDE", EDruhIndexu::Hledani},
    {"LIDE", "KOD", EDruhIndexu::Jedinecny},
    {"LIDE", "PRIJMENI", EDruhIndexu::Hledani},
    {"LIDE", "KOD", EDruhIndexu::Obsah},
    {"LIDE", "JMENO", EDruhIndexu::Obsah},
    {"LIDE", "PRIJMENI", EDruhIndexu::Obsah},
    {"KATEGORIE", "ID_KATEGORIE_KATEGORIE", EDruhIndexu::Hledani},
    {"KATEGORIE", "NAZEV", EDruhIndexu::Jedinecny},
    {"VYPUJCKY", "ID_VYPUJCKY_VYPUJCKY, ID_KNIHY_VYPUJCKY", EDruhIndexu::Hledani},
    {"VYPUJCKY", "ID_LIDE_VYPUJCKY", EDruhIndexu::Hledani},
    {"VYPUJCKY", "ID_KNIHY_VYPUJCKY", EDruhIndexu::Hledani},
    {"VYPUJCKY", "DATUM_PUJCKY", EDruhIndexu::Hledani},
    {"VRACENI", "ID_VRACENI_VRACENI", EDruhIndexu::Hledani},
    {"VRACENI", "ID_KNIHY_VRACENI", EDruhIndexu::Hledani},
    {"VRACENI", "ID_LIDE_VRACENI", EDruhIndexu::Hledani},
    {"VRACENI", "DATUM_VRACENI", EDruhIndexu::Hledani},
};

// Must read as the catalog query in SloupceNaServeru puts it together, since the check compares
// the two as text.
constexpr const char* szTypKlice = "bigint GENERATED ALWAYS AS IDENTITY";

// Level 2 ignores letter case but keeps accents apart: "Novák" equals "NOVÁK" but not "Novak".
// Texts that differ in bytes can be equal only under a nondeterministic collation. IF NOT EXISTS
// leaves a collation of that name as it is, whatever its definition.
const char* const szKolace = "CREATE COLLATION IF NOT EXISTS cs_ci (provider = icu, "
                             "locale = 'cs-u-ks-level2', deterministic = false)";
// The same locale as in the statement above; the check compares the stored one with it, so the two
// must change together.
constexpr const char* szLokalitaKolace = "cs-u-ks-level2";

// The names are those format_type returns. With "int4" instead of "integer" the table would be
// created just the same, but the check would report every such column.
QString Typ(ETypSloupce typ) {
    switch (typ) {
    case ETypSloupce::Long:
        return QStringLiteral("integer");
    case ETypSloupce::Bool:
        return QStringLiteral("boolean");
    case ETypSloupce::Single:
        return QStringLiteral("real");
    case ETypSloupce::Text:
        break;
    }
    return QStringLiteral("text COLLATE ") + QLatin1String(szKolacePostgres);
}

// A column's name and full type text, used both for what the program expects and for what the
// server reports, so that the two can be compared directly.
struct SOcekavanySloupec {
    QString strJmeno;
    QString strTyp;
};

// The columns as the server describes them: names folded to lower case, as it folds the
// program's unquoted names.
QList<SOcekavanySloupec> Sloupce(const STabulka& tabulka) {
    QList<SOcekavanySloupec> sloupce;
    for (const SSloupec& sloupec : tabulka.sloupce) {
        sloupce.append({sloupec.strJmeno.toLower(), Typ(sloupec.typ)});
    }
    // The row key has to stay last: PrikazTabulky attaches PRIMARY KEY to the last column, and the
    // check compares the order.
    sloupce.append(
        {QString::fromLatin1(szKlicRadkuPostgres).toLower(), QString::fromLatin1(szTypKlice)});
    return sloupce;
}

// Each index as the server writes its definition back (pg_get_indexdef without the schema),
// so that the text that makes it is also the text the check expects.
QHash<QString, QString> Indexy(const QString& strTabulka) {
    const QString strMala = strTabulka.toLower();
    QHash<QString, QString> indexy;
    // The server makes this index itself and names it after the table, for example knihy_pkey for
    // KNIHY. It is listed for the check only; creation skips it.
    indexy.insert(strMala + QStringLiteral("_pkey"),
                  QStringLiteral("CREATE UNIQUE INDEX %1_pkey ON %1 USING btree (%2)")
                      .arg(strMala, QString::fromLatin1(szKlicRadkuPostgres).toLower()));
    for (const SIndex& index : aIndexy) {
        if (strTabulka != QLatin1String(index.szTabulka)) {
            continue;
        }
        const QString strSloupce = QString::fromLatin1(index.szSloupce).toLower();
        // The two-column index of VYPUJCKY becomes
        // ix_vypujcky_id_vypujcky_vypujcky_id_knihy_vypujcky. PostgreSQL cuts names at 63 bytes,
        // and a cut name would no longer match its key here; this one, the longest, has 50.
        QString strJmeno = QStringLiteral("ix_%1_%2").arg(strMala, strSloupce);
        strJmeno.replace(QStringLiteral(", "), QStringLiteral("_"));
        QString strDefinice;
        switch (index.druh) {
        case EDruhIndexu::Hledani:
        case EDruhIndexu::Jedinecny:
            strDefinice = QStringLiteral("CREATE %1INDEX %2 ON %3 USING btree (%4)")
                              .arg(index.druh == EDruhIndexu::Jedinecny ? "UNIQUE " : "", strJmeno,
                                   strMala, strSloupce);
            break;
        case EDruhIndexu::Obsah:
            // The suffix keeps the name apart from a btree index on the same column: KNIHY.KOD has
            // both ix_knihy_kod and ix_knihy_kod_trgm.
            strJmeno += QStringLiteral("_trgm");
            // The collation is spelled out because it differs from the column's own, and the
            // containment search uses this same one. The server includes it in the definition it
            // writes back for that reason.
            strDefinice = QStringLiteral("CREATE INDEX %1 ON %2 USING gin (%3 COLLATE %4 "
                                         "gin_trgm_ops)")
                              .arg(strJmeno, strMala, strSloupce, szKolaceObsahu);
            break;
        }
        indexy.insert(strJmeno, strDefinice);
    }
    return indexy;
}

// Builds the CREATE TABLE text from the columns the check expects. PRIMARY KEY is added only here,
// because the server reports it as an index and not as part of the column's type.
QString PrikazTabulky(const STabulka& tabulka) {
    QStringList sloupce;
    for (const SOcekavanySloupec& sloupec : Sloupce(tabulka)) {
        sloupce.append(sloupec.strJmeno + u' ' + sloupec.strTyp);
    }
    sloupce.last() += QStringLiteral(" PRIMARY KEY");
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(tabulka.strJmeno.toLower(), sloupce.join(", "));
}

// The server's name for the encoding of the connected database, such as UTF8.
QString Kodovani(CStroj& stroj) {
    return stroj
        .Hodnota(QStringLiteral("SELECT pg_encoding_to_char(encoding)::text FROM pg_database "
                                "WHERE datname = current_database()"))
        .toString();
}

// The column names of the table as the server folds them, with their types; in order.
QList<SOcekavanySloupec> SloupceNaServeru(CStroj& stroj, const QString& strTabulka) {
    // to_regclass gives NULL for an unknown name, so a missing table yields no rows instead of an
    // error, and so does a view, as only relkind 'r' is taken. System columns have numbers below
    // 1, and dropped columns stay in the catalog until filtered out. The type is extended by a
    // collation other than the default and by the identity clause, giving for instance "text
    // COLLATE cs_ci".
    const std::unique_ptr<CPrikazStroje> pSloupce = stroj.Priprav(QStringLiteral(
        "SELECT a.attname::text, format_type(a.atttypid, a.atttypmod) || CASE WHEN "
        "co.collname IS NULL OR co.collname = 'default' THEN '' ELSE ' COLLATE ' || "
        "quote_ident(co.collname) END || CASE a.attidentity WHEN 'a' THEN ' GENERATED ALWAYS "
        "AS IDENTITY' WHEN 'd' THEN ' GENERATED BY DEFAULT AS IDENTITY' ELSE '' END "
        "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid LEFT JOIN pg_collation co "
        "ON co.oid = a.attcollation WHERE a.attrelid = to_regclass(?)::oid AND c.relkind = 'r' "
        "AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum"));
    pSloupce->Svaz({strTabulka.toLower()});
    QList<SOcekavanySloupec> sloupce;
    while (pSloupce->Krok()) {
        sloupce.append({pSloupce->Text(0), pSloupce->Text(1)});
    }
    return sloupce;
}

// Adds a sentence to nalezy for each difference and throws none of them. Columns are compared by
// name, then by type, then by order, and the indexes follow.
void ZkontrolujTabulku(CStroj& stroj, const STabulka& tabulka, QStringList& nalezy) {
    QStringList nalezene;
    QHash<QString, QString> typy;
    for (const SOcekavanySloupec& sloupec : SloupceNaServeru(stroj, tabulka.strJmeno)) {
        nalezene.append(sloupec.strJmeno);
        typy.insert(sloupec.strJmeno, sloupec.strTyp);
    }
    // One sentence is enough for a missing table; going on would report each of its columns and
    // indexes as well.
    if (nalezene.isEmpty()) {
        nalezy.append(QStringLiteral("Chybí tabulka %1.").arg(tabulka.strJmeno));
        return;
    }
    QStringList ocekavane;
    for (const SOcekavanySloupec& sloupec : Sloupce(tabulka)) {
        ocekavane.append(sloupec.strJmeno);
        const QString strJmeno = tabulka.strJmeno + u'.' + sloupec.strJmeno.toUpper();
        if (!typy.contains(sloupec.strJmeno)) {
            nalezy.append(QStringLiteral("Chybí sloupec %1.").arg(strJmeno));
        } else if (typy.value(sloupec.strJmeno) != sloupec.strTyp) {
            nalezy.append(QStringLiteral("Sloupec %1 má typ %2 místo %3.")
                              .arg(strJmeno, typy.value(sloupec.strJmeno), sloupec.strTyp));
        }
    }
    for (const QString& strSloupec : std::as_const(nalezene)) {
        if (!ocekavane.contains(strSloupec)) {
            nalezy.append(QStringLiteral("Tabulka %1 má navíc sloupec %2.")
                              .arg(tabulka.strJmeno, strSloupec.toUpper()));
        }
    }
    // The order is judged only when both sides hold the same names. A missing or extra column has
    // already been reported and would shift the rest anyway.
    if (nalezene.size() == ocekavane.size() && nalezene != ocekavane &&
        QSet(nalezene.begin(), nalezene.end()) == QSet(ocekavane.begin(), ocekavane.end())) {
        nalezy.append(
            QStringLiteral("Sloupce tabulky %1 nejsou v pořadí programu.").arg(tabulka.strJmeno));
    }

    const std::unique_ptr<CPrikazStroje> pIndexy = stroj.Priprav(QStringLiteral(
        "SELECT ci.relname::text, replace(pg_get_indexdef(i.indexrelid), ' ON ' || "
        "quote_ident(n.nspname) || '.', ' ON ') FROM pg_index i JOIN pg_class ci ON ci.oid = "
        "i.indexrelid JOIN pg_class ct ON ct.oid = i.indrelid JOIN pg_namespace n ON n.oid = "
        "ct.relnamespace WHERE i.indrelid = to_regclass(?)::oid ORDER BY 1"));
    // The query takes the schema out of each definition, so "ON public.knihy USING" becomes "ON
    // knihy USING", the form Indexy writes.
    pIndexy->Svaz({tabulka.strJmeno.toLower()});
    // The expected indexes are struck off as the server's rows come in; whatever is left at the
    // end is missing.
    QHash<QString, QString> indexy = Indexy(tabulka.strJmeno);
    while (pIndexy->Krok()) {
        const QString strJmeno = pIndexy->Text(0);
        if (!indexy.contains(strJmeno)) {
            nalezy.append(
                QStringLiteral("Tabulka %1 má navíc index %2.").arg(tabulka.strJmeno, strJmeno));
        } else if (indexy.value(strJmeno) != pIndexy->Text(1)) {
            nalezy.append(QStringLiteral("Index %1 tabulky %2 je jiný: %3.")
                              .arg(strJmeno, tabulka.strJmeno, pIndexy->Text(1)));
        }
        // Also after a difference, so that an index defined otherwise is not reported as missing
        // too. Removing an unexpected name does nothing.
        indexy.remove(strJmeno);
    }
    QStringList chybejici = indexy.keys();
    // A QHash has no fixed order; sorting keeps the report the same from run to run.
    chybejici.sort();
    for (const QString& strJmeno : std::as_const(chybejici)) {
        nalezy.append(QStringLiteral("Chybí index %1 tabulky %2.").arg(strJmeno, tabulka.strJmeno));
    }
}

} // namespace

// Throws CDatabazovaChyba when the database is unsuitable or a statement fails. The tables and the
// encoding are examined before the transaction begins, so a refusal there has changed nothing.
void VytvorSchemaPostgres(CStroj& stroj) {
    for (const STabulka& tabulka : PopisTabulek()) {
        // to_regclass finds any relation of that name, so a view called like one of the tables
        // stops the creation too.
        if (stroj
                .Hodnota(QStringLiteral("SELECT to_regclass(?) IS NOT NULL"),
                         {tabulka.strJmeno.toLower()})
                .toBool()) {
            throw CDatabazovaChyba(
                QStringLiteral("Databáze už obsahuje tabulku %1, schéma programu nebylo vytvořeno.")
                    .arg(tabulka.strJmeno));
        }
    }
    // PostgreSQL fixes the encoding when a database is created, so no statement below could put it
    // right.
    const QString strKodovani = Kodovani(stroj);
    if (strKodovani != QLatin1String("UTF8")) {
        throw CDatabazovaChyba(QStringLiteral("Databáze má kódování %1, program potřebuje UTF8; "
                                              "schéma programu nebylo vytvořeno.")
                                   .arg(strKodovani));
    }
    // These two come first: the text columns name the collation and the trigram indexes need the
    // extension's operator class.
    QStringList prikazy = {QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm"),
                           QString::fromLatin1(szKolace)};
    for (const STabulka& tabulka : PopisTabulek()) {
        prikazy.append(PrikazTabulky(tabulka));
        // The hash returns the indexes in no fixed order, which does no harm: each depends only on
        // its own table, created just before.
        const QHash<QString, QString> indexy = Indexy(tabulka.strJmeno);
        for (auto it = indexy.cbegin(); it != indexy.cend(); ++it) {
            // The primary key's index comes with the table.
            if (!it.key().endsWith(QLatin1String("_pkey"))) {
                prikazy.append(it.value());
            }
        }
    }
    // The values fill the columns from the left, so the order of the table's description matters
    // here. The row key at the end gets no value, and the server generates it.
    prikazy.append(QStringLiteral("INSERT INTO ids VALUES (1, 1, 1, 1, 1, 0)"));

    // PostgreSQL rolls back schema changes like any others, so a failure halfway leaves no partial
    // schema. Inside a caller's transaction this is a savepoint, and the caller's commit decides.
    stroj.ZacniTransakci();
    try {
        stroj.ProvedPrimo(prikazy.join(QStringLiteral(";\n")));
        // A collation cs_ci that was there before, defined otherwise, would make every text
        // compare wrongly; what was made is checked before it is kept.
        const QStringList nalezy = ZkontrolujSchemaPostgres(stroj);
        // Thrown inside the try block, so the rollback below removes what was just created.
        if (!nalezy.isEmpty()) {
            throw CDatabazovaChyba(
                QStringLiteral("Vytvořené schéma neodpovídá programu: %1").arg(nalezy.join(u' ')));
        }
        // A failed commit reaches the handler too, where Vrat still brings the nesting level down.
        stroj.Potvrd();
    } catch (const CDatabazovaChyba&) {
        stroj.Vrat();
        throw;
    }
}

// Looks only for the presence of tables and columns and throws at the first one missing. Types,
// order, extra columns and indexes are left to ZkontrolujSchemaPostgres.
void OverTabulkyPostgres(CStroj& stroj) {
    for (const STabulka& tabulka : PopisTabulek()) {
        QStringList nalezene;
        for (const SOcekavanySloupec& sloupec : SloupceNaServeru(stroj, tabulka.strJmeno)) {
            nalezene.append(sloupec.strJmeno);
        }
        if (nalezene.isEmpty()) {
            throw CDatabazovaChyba(
                QStringLiteral("Databáze není databází programu, chybí tabulka %1.")
                    .arg(tabulka.strJmeno));
        }
        // The row key too: the record sets cannot work without it.
        for (const SOcekavanySloupec& sloupec : Sloupce(tabulka)) {
            if (!nalezene.contains(sloupec.strJmeno)) {
                throw CDatabazovaChyba(
                    QStringLiteral("Databáze není databází programu, chybí sloupec %1.%2.")
                        .arg(tabulka.strJmeno, sloupec.strJmeno.toUpper()));
            }
        }
    }
}

// Gathers every difference and returns an empty list when there is none. Findings are not thrown,
// but a query that fails still throws. VytvorSchemaPostgres calls it inside its open transaction,
// where the new objects are already visible to it.
QStringList ZkontrolujSchemaPostgres(CStroj& stroj) {
    QStringList nalezy;
    const QString strKodovani = Kodovani(stroj);
    if (strKodovani != QLatin1String("UTF8")) {
        nalezy.append(
            QStringLiteral("Databáze má kódování %1, program potřebuje UTF8.").arg(strKodovani));
    }
    // The locale's column is named differently from release to release of the server.
    const std::unique_ptr<CPrikazStroje> pKolace = stroj.Priprav(QStringLiteral(
        "SELECT c.collprovider::text, coalesce(to_jsonb(c) ->> 'colliculocale', to_jsonb(c) ->> "
        "'colllocale', c.collcollate), c.collisdeterministic FROM pg_collation c WHERE "
        "c.collname = ? AND pg_collation_is_visible(c.oid)"));
    // Read through to_jsonb, a locale column the server does not have gives NULL instead of an
    // error, and coalesce moves on to the next name.
    pKolace->Svaz({QString::fromLatin1(szKolacePostgres)});
    // Provider "i" is ICU, and the flag read as 0 means not deterministic. A collation of this
    // name outside the search path is not found, just as the column definitions would not find it.
    if (!pKolace->Krok()) {
        nalezy.append(QStringLiteral("Chybí řazení %1.").arg(szKolacePostgres));
    } else if (pKolace->Text(0) != QLatin1String("i") ||
               pKolace->Text(1) != QLatin1String(szLokalitaKolace) || pKolace->Cislo(2) != 0) {
        nalezy.append(QStringLiteral("Řazení %1 není nedeterministické řazení ICU %2.")
                          .arg(szKolacePostgres, szLokalitaKolace));
    }
    // Only one row was taken, so the run has not come to its end and the result would be held
    // until the function returns.
    pKolace->Reset();
    if (stroj.Hodnota(QStringLiteral("SELECT count(*) FROM pg_extension WHERE extname = 'pg_trgm'"))
            .toInt() == 0) {
        nalezy.append(QStringLiteral("Chybí rozšíření pg_trgm."));
    }
    for (const STabulka& tabulka : PopisTabulek()) {
        // Tables are checked in the order of their description, each adding to the same list.
        ZkontrolujTabulku(stroj, tabulka, nalezy);
    }
    return nalezy;
}
