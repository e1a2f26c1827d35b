/*
 * Checks that the stored rows agree with one another and that the database itself is in order, and
 * can repair an SQLite schema. The consistency rules are a table of queries, each finding what
 * breaks its rule, paired with a message that Vypln fills from the found row. ZkontrolujData and
 * ZkontrolujSoubor return the messages as a list, empty when nothing was found. The functions
 * reach the engine through CDatabaze::Stroj(), so the database must be open or they throw.
 */
#include "data/KontrolaDat.h"

#include "common/Sklonovani.h"
#include "data/Databaze.h"
#include "data/Schema.h"
#include "data/postgres/SchemaPostgres.h"
#include "data/sqlite/StrojSqlite.h"

namespace {

// One rule the stored data must keep. The query selects the violations, so a rule holds when its
// query finds no row, and adding a rule takes only another entry in aPravidla.
struct SPravidlo {
    // The message, with %1, %2 ... taken from the columns of each row the query finds; a count
    // followed by {one|two|five} gets the noun in the form the count asks for.
    const char* szZprava;
    // The columns must stand in the order of the placeholders: the first fills %1, the second %2.
    // The text goes to either engine unchanged, with no dialect in between. The counter rules
    // differ by one: ID_KNIHY_FIRSTFREE 57 beside a largest stored identifier of 57 is reported,
    // because VezmiCislo would hand out 57 again, while PRIRUSTEK_MAX 57 beside a largest number
    // of 57 passes, because NavrhniPrirustek proposes 58. MAX over an empty table is NULL, which
    // makes the comparison not true, so nothing is reported.
    const char* szDotaz;
};

// Duplicates are grouped with the columns' own collation, so codes that differ only in
// letter case count as the same code, as every look-up of the program finds them.
const SPravidlo aPravidla[] = {
    {"IDS: tabulka má %1{řádek|řádky|řádků}, musí mít právě jeden.",
     "SELECT COUNT(*) FROM IDS HAVING COUNT(*) <> 1"},

    {"KNIHY: kniha %1 (kód %2) je vypůjčená, ale ID_LIDE_KNIHY %3 neukazuje na žádného klienta.",
     "SELECT ID_KNIHY_KNIHY, KOD, ID_LIDE_KNIHY FROM KNIHY WHERE VYPUJCENO AND NOT EXISTS "
     "(SELECT 1 FROM LIDE WHERE ID_LIDE_LIDE = KNIHY.ID_LIDE_KNIHY)"},
    {"KNIHY: kniha %1 (kód %2) je vypůjčená, ale nemá otevřenou výpůjčku %3 u klienta %4.",
     "SELECT ID_KNIHY_KNIHY, KOD, ID_VYPUJCKY_KNIHY, ID_LIDE_KNIHY FROM KNIHY WHERE VYPUJCENO "
     "AND NOT EXISTS (SELECT 1 FROM VYPUJCKY WHERE ID_VYPUJCKY_VYPUJCKY = "
     "KNIHY.ID_VYPUJCKY_KNIHY AND ID_KNIHY_VYPUJCKY = KNIHY.ID_KNIHY_KNIHY AND "
     "ID_LIDE_VYPUJCKY = KNIHY.ID_LIDE_KNIHY AND NOT VRACENO)"},
    {"KNIHY: kniha %1 (kód %2) není vypůjčená, ale má ID_LIDE_KNIHY %3 a ID_VYPUJCKY_KNIHY %4 "
     "(mají být -1).",
     "SELECT ID_KNIHY_KNIHY, KOD, ID_LIDE_KNIHY, ID_VYPUJCKY_KNIHY FROM KNIHY WHERE NOT "
     "VYPUJCENO AND (ID_LIDE_KNIHY <> -1 OR ID_VYPUJCKY_KNIHY <> -1)"},
    {"KNIHY: kniha %1 (kód %2) je vyřazená a přitom vypůjčená.",
     "SELECT ID_KNIHY_KNIHY, KOD FROM KNIHY WHERE VYRAZENO AND VYPUJCENO"},
    {"KNIHY: kniha %1 (kód %2) má VYRAZENO %3, ale DATUM_VYRAZENI %4.",
     "SELECT ID_KNIHY_KNIHY, KOD, VYRAZENO, DATUM_VYRAZENI FROM KNIHY WHERE (VYRAZENO AND "
     "DATUM_VYRAZENI = -1) OR (NOT VYRAZENO AND DATUM_VYRAZENI <> -1)"},
    {"KNIHY: kniha %1 (kód %2) patří do neexistující kategorie %3.",
     "SELECT ID_KNIHY_KNIHY, KOD, ID_KATEGORIE_KNIHY FROM KNIHY WHERE NOT EXISTS (SELECT 1 FROM "
     "KATEGORIE WHERE ID_KATEGORIE_KATEGORIE = KNIHY.ID_KATEGORIE_KNIHY)"},
    {"KNIHY: identifikátor %1 má %2{knihu|knihy|knih}.",
     "SELECT ID_KNIHY_KNIHY, COUNT(*) FROM KNIHY GROUP BY ID_KNIHY_KNIHY HAVING COUNT(*) > 1"},
    {"KNIHY: kód %1 má %2{knihu|knihy|knih}.",
     "SELECT KOD, COUNT(*) FROM KNIHY GROUP BY KOD HAVING COUNT(*) > 1"},
    {"KNIHY: přírůstkové číslo %1 má %2{knihu|knihy|knih}.",
     "SELECT PRIRUSTEK, COUNT(*) FROM KNIHY GROUP BY PRIRUSTEK HAVING COUNT(*) > 1"},

    {"LIDE: identifikátor %1 má %2{klienta|klienty|klientů}.",
     "SELECT ID_LIDE_LIDE, COUNT(*) FROM LIDE GROUP BY ID_LIDE_LIDE HAVING COUNT(*) > 1"},
    {"LIDE: kód %1 má %2{klienta|klienty|klientů}.",
     "SELECT KOD, COUNT(*) FROM LIDE GROUP BY KOD HAVING COUNT(*) > 1"},
    {"KATEGORIE: identifikátor %1 má %2{kategorii|kategorie|kategorií}.",
     "SELECT ID_KATEGORIE_KATEGORIE, COUNT(*) FROM KATEGORIE GROUP BY ID_KATEGORIE_KATEGORIE "
     "HAVING COUNT(*) > 1"},
    {"KATEGORIE: název %1 má %2{kategorii|kategorie|kategorií}.",
     "SELECT NAZEV, COUNT(*) FROM KATEGORIE GROUP BY NAZEV HAVING COUNT(*) > 1"},

    {"VYPUJCKY: otevřená výpůjčka %1 knihy %2 klientem %3 neodpovídá řádku knihy "
     "(VYPUJCENO, ID_LIDE_KNIHY, ID_VYPUJCKY_KNIHY).",
     "SELECT ID_VYPUJCKY_VYPUJCKY, ID_KNIHY_VYPUJCKY, ID_LIDE_VYPUJCKY FROM VYPUJCKY WHERE NOT "
     "VRACENO AND NOT EXISTS (SELECT 1 FROM KNIHY WHERE ID_KNIHY_KNIHY = "
     "VYPUJCKY.ID_KNIHY_VYPUJCKY AND VYPUJCENO AND ID_LIDE_KNIHY = VYPUJCKY.ID_LIDE_VYPUJCKY AND "
     "ID_VYPUJCKY_KNIHY = VYPUJCKY.ID_VYPUJCKY_VYPUJCKY)"},
    {"VYPUJCKY: výpůjčka %1 knihy %2 má VRACENO %3, ale DATUM_VRACENI %4.",
     "SELECT ID_VYPUJCKY_VYPUJCKY, ID_KNIHY_VYPUJCKY, VRACENO, DATUM_VRACENI FROM VYPUJCKY WHERE "
     "(VRACENO AND DATUM_VRACENI = -1) OR (NOT VRACENO AND DATUM_VRACENI <> -1)"},
    {"VYPUJCKY: výpůjčka %1 knihy %2 je bez omezení, ale má DATUM_MAX %3 (má být -1).",
     "SELECT ID_VYPUJCKY_VYPUJCKY, ID_KNIHY_VYPUJCKY, DATUM_MAX FROM VYPUJCKY WHERE NOT OMEZOVAT "
     "AND DATUM_MAX <> -1"},
    {"VYPUJCKY: výpůjčka %1 knihy %2 ukazuje na neexistující knihu nebo klienta %3.",
     "SELECT ID_VYPUJCKY_VYPUJCKY, ID_KNIHY_VYPUJCKY, ID_LIDE_VYPUJCKY FROM VYPUJCKY WHERE NOT "
     "EXISTS (SELECT 1 FROM KNIHY WHERE ID_KNIHY_KNIHY = VYPUJCKY.ID_KNIHY_VYPUJCKY) OR NOT "
     "EXISTS (SELECT 1 FROM LIDE WHERE ID_LIDE_LIDE = VYPUJCKY.ID_LIDE_VYPUJCKY)"},
    {"VYPUJCKY: výpůjčka %1 má knihu %2 %3krát.",
     "SELECT ID_VYPUJCKY_VYPUJCKY, ID_KNIHY_VYPUJCKY, COUNT(*) FROM VYPUJCKY GROUP BY "
     "ID_VYPUJCKY_VYPUJCKY, ID_KNIHY_VYPUJCKY HAVING COUNT(*) > 1"},
    {"VRACENI: vrácení %1 knihy %2 ukazuje na neexistující knihu nebo klienta %3.",
     "SELECT ID_VRACENI_VRACENI, ID_KNIHY_VRACENI, ID_LIDE_VRACENI FROM VRACENI WHERE NOT EXISTS "
     "(SELECT 1 FROM KNIHY WHERE ID_KNIHY_KNIHY = VRACENI.ID_KNIHY_VRACENI) OR NOT EXISTS "
     "(SELECT 1 FROM LIDE WHERE ID_LIDE_LIDE = VRACENI.ID_LIDE_VRACENI)"},

    {"IDS: ID_KNIHY_FIRSTFREE %1 není větší než uložený identifikátor knihy %2.",
     "SELECT ID_KNIHY_FIRSTFREE, m FROM IDS, (SELECT MAX(ID_KNIHY_KNIHY) AS m FROM KNIHY) AS n "
     "WHERE ID_KNIHY_FIRSTFREE <= m"},
    {"IDS: ID_LIDE_FIRSTFREE %1 není větší než uložený identifikátor klienta %2.",
     "SELECT ID_LIDE_FIRSTFREE, m FROM IDS, (SELECT MAX(ID_LIDE_LIDE) AS m FROM LIDE) AS n "
     "WHERE ID_LIDE_FIRSTFREE <= m"},
    {"IDS: ID_KATEGORIE_FIRSTFREE %1 není větší než uložený identifikátor kategorie %2.",
     "SELECT ID_KATEGORIE_FIRSTFREE, m FROM IDS, (SELECT MAX(ID_KATEGORIE_KATEGORIE) AS m FROM "
     "KATEGORIE) AS n WHERE ID_KATEGORIE_FIRSTFREE <= m"},
    {"IDS: ID_VYPUJCKY_FIRSTFREE %1 není větší než uložené číslo výpůjčky %2.",
     "SELECT ID_VYPUJCKY_FIRSTFREE, m FROM IDS, (SELECT MAX(ID_VYPUJCKY_VYPUJCKY) AS m FROM "
     "VYPUJCKY) AS n WHERE ID_VYPUJCKY_FIRSTFREE <= m"},
    {"IDS: ID_VRACENI_FIRSTFREE %1 není větší než uložené číslo vrácení %2.",
     "SELECT ID_VRACENI_FIRSTFREE, m FROM IDS, (SELECT MAX(ID_VRACENI_VRACENI) AS m FROM "
     "VRACENI) AS n WHERE ID_VRACENI_FIRSTFREE <= m"},
    {"IDS: PRIRUSTEK_MAX %1 je menší než uložené přírůstkové číslo %2.",
     "SELECT PRIRUSTEK_MAX, m FROM IDS, (SELECT MAX(PRIRUSTEK) AS m FROM KNIHY) AS n "
     "WHERE PRIRUSTEK_MAX < m"},
};

// Fills %1 .. %9 in one pass, so that a stored text containing "%2" stays as it is.
QString Vypln(const QString& strVzor, const CPrikazStroje& radek) {
    QString strVysledek;
    for (qsizetype i = 0; i < strVzor.size(); ++i) {
        const QChar ch = strVzor.at(i);
        // Zero-based column: "%1" gives 0. A character that is no digit, "%0" and a sign at the
        // very end of the pattern all give a negative number.
        const int nSloupec = i + 1 < strVzor.size() ? strVzor.at(i + 1).digitValue() - 1 : -1;
        // A percent sign that names no column of this row is copied as ordinary text; with three
        // columns "%4" stays as written.
        if (ch != '%' || nSloupec < 0 || nSloupec >= radek.PocetSloupcu()) {
            strVysledek += ch;
            continue;
        }
        // From here i stands on the digit, and the positions below are counted from it.
        i += 1;
        // Noun forms count only when the brace follows the digit directly. Without it, or without
        // a closing brace, the column's text goes in alone, as for "%3krát".
        const qsizetype nKonecTvaru =
            i + 1 < strVzor.size() && strVzor.at(i + 1) == '{' ? strVzor.indexOf('}', i) : -1;
        if (nKonecTvaru < 0) {
            strVysledek += radek.Text(nSloupec);
            continue;
        }
        // The text between the braces: in "%1{a|b|c}" i is 1 and the closing brace is at 8, so
        // mid(3, 5) gives "a|b|c".
        const QStringList tvary = strVzor.mid(i + 2, nKonecTvaru - i - 2).split('|');
        // QStringList::value gives an empty string for a form the pattern leaves out, where
        // indexing would go out of range.
        strVysledek += PocetSTvarem(radek.Hodnota(nSloupec).toLongLong(), tvary.value(0),
                                    tvary.value(1), tvary.value(2));
        // Leaves i on the closing brace; the loop's own step then moves past it, so the forms are
        // not copied into the message.
        i = nKonecTvaru;
    }
    return strVysledek;
}

} // namespace

QStringList ZkontrolujData(CDatabaze& db) {
    QStringList poruseni;
    for (const SPravidlo& pravidlo : aPravidla) {
        // The statement lives for one pass of the loop, so it is gone before the next rule is
        // prepared and well before the connection can close.
        const std::unique_ptr<CPrikazStroje> pDotaz =
            db.Priprav(QString::fromUtf8(pravidlo.szDotaz));
        // One message for each row found, so a single rule can add many. The rule on IDS also
        // catches an empty table: COUNT(*) without GROUP BY still forms one group, and its 0
        // differs from 1.
        while (pDotaz->Krok()) {
            poruseni.append(Vypln(QString::fromUtf8(pravidlo.szZprava), *pDotaz));
        }
    }
    return poruseni;
}

// Puts the engine's own integrity findings first and the schema differences after them. The schema
// comparison depends on the engine: the SQLite one works on the raw handle, which is taken from
// CStrojSqlite, and the other branch asks the PostgreSQL check.
QStringList ZkontrolujSoubor(CDatabaze& db) {
    QStringList problemy = db.Stroj().ZkontrolujIntegritu();
    if (const auto* pSqlite = dynamic_cast<const CStrojSqlite*>(&db.Stroj())) {
        for (const SRozdilSchematu& rozdil : RozdilySchematu(pSqlite->Handle())) {
            problemy.append(rozdil.strPopis);
        }
    } else {
        problemy.append(ZkontrolujSchemaPostgres(db.Stroj()));
    }
    return problemy;
}

void OpravSchema(CDatabaze& db, const std::function<void(const QString& strKrok)>& fnKrok) {
    // A server's schema is its administrator's: what differs there the check names.
    const auto* pSqlite = dynamic_cast<const CStrojSqlite*>(&db.Stroj());
    // On a server this returns without a single call of fnKrok, so a caller can't take silence as
    // proof that the schema matches.
    if (pSqlite == nullptr) {
        return;
    }
    // The whole list of steps is worked out before the transaction begins and before the first
    // statement changes the schema.
    const QList<SKrokOpravySchematu> kroky = OpravaSchematu(pSqlite->Handle());
    // All steps share one transaction: if a statement or fnKrok throws, the destructor of
    // transakce rolls back the steps already done, and the exception goes on to the caller.
    CTransakce transakce(db);
    for (const SKrokOpravySchematu& krok : kroky) {
        // Announced before its statements run, so a step the caller has heard of may still fail or
        // be rolled back.
        fnKrok(krok.strPopis);
        for (const QString& strPrikaz : krok.prikazy) {
            db.Proved(strPrikaz);
        }
    }
    // Without this call the repairs would be undone at the end of the scope. With no steps to take
    // it just ends an empty transaction.
    transakce.Potvrd();
}

void ObnovIndexy(CDatabaze& db) {
    db.Stroj().ObnovIndexy();
}
