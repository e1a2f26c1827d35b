/*
 * Derives the program's schema from the record sets and uses it to make a new SQLite file, check
 * an opened one, and compare and repair its schema. PopisTabulek collects tables and columns
 * through the sets' field exchange, and ObjektySchematu turns them, with the index list, into
 * CREATE statements. VytvorPrazdnouDatabazi runs those statements, while RozdilySchematu compares
 * their text with what SQLite stored. OpravaSchematu turns the differences into statements but
 * runs none itself. Both lists are built once, on first use, so a change to a set's exchange
 * reaches creation and checks alike.
 */
#include "data/Schema.h"

#include "data/DatabazovaChyba.h"
#include "data/SetIDS.h"
#include "data/SetKategorie.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "data/SetVraceni.h"
#include "data/SetVypujcky.h"
#include "data/sqlite/PrikazSqlite.h"
#include "data/sqlite/RozsireniSqlite.h"

#include <QFile>
#include <sqlite3.h>

namespace {

// A field exchange that ignores the members' values and records the column names and kinds, in the
// order the set visits them.
class CPopisSloupcu : public CFieldExchange {
public:
    explicit CPopisSloupcu(QList<SSloupec>& sloupce)
        : m_sloupce(sloupce) {}
    void Long(const char* szSloupec, qint32&) override { Pridej(szSloupec, ETypSloupce::Long); }
    void Text(const char* szSloupec, QString&) override { Pridej(szSloupec, ETypSloupce::Text); }
    void Bool(const char* szSloupec, bool&) override { Pridej(szSloupec, ETypSloupce::Bool); }
    void Single(const char* szSloupec, float&) override { Pridej(szSloupec, ETypSloupce::Single); }

private:
    void Pridej(const char* szSloupec, ETypSloupce typ) {
        m_sloupce.append({QString::fromLatin1(szSloupec), typ});
    }
    // Refers to the caller's list, which must outlive the visitor.
    QList<SSloupec>& m_sloupce;
};

STabulka Popis(CRecordSet&& set) {
    STabulka tabulka{set.Tabulka(), {}};
    CPopisSloupcu popis(tabulka.sloupce);
    set.VymenPole(popis);
    return tabulka;
}

// The collation belongs to the column, so comparisons, ORDER BY and indexes that name no other
// collation follow it. Long and Bool both leave the switch and share INTEGER.
QString TypSloupce(ETypSloupce typ) {
    switch (typ) {
    case ETypSloupce::Text:
        return QStringLiteral("TEXT COLLATE ") + QString::fromLatin1(szKolaceCesky);
    case ETypSloupce::Single:
        return QStringLiteral("REAL");
    case ETypSloupce::Long:
    case ETypSloupce::Bool:
        break;
    }
    return QStringLiteral("INTEGER");
}

// KATEGORIE, for example, becomes CREATE TABLE KATEGORIE with ID_KATEGORIE_KATEGORIE INTEGER,
// NAZEV TEXT with the collation, and UKAZOVAT INTEGER. StejnyObjekt compares this same text, so
// changing more than its letter case makes the tables of existing files count as different.
QString PrikazTabulky(const STabulka& tabulka) {
    QStringList sloupce;
    for (const SSloupec& sloupec : tabulka.sloupce) {
        sloupce.append(sloupec.strJmeno + ' ' + TypSloupce(sloupec.typ));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(tabulka.strJmeno, sloupce.join(", "));
}

// Every column the program looks rows up by, joins on or orders long lists by. Codes and
// accession numbers are not unique indexes: their uniqueness is the program's own check, and
// the integrity check of the tool reports a breach instead of the engine refusing a restore.
const char* const aIndexy[][2] = {
    {"KNIHY", "ID_KNIHY_KNIHY"},
    {"KNIHY", "ID_KATEGORIE_KNIHY"},
    {"KNIHY", "ID_LIDE_KNIHY"},
    {"KNIHY", "ID_VYPUJCKY_KNIHY"},
    {"KNIHY", "KOD"},
    {"KNIHY", "PRIRUSTEK"},
    {"LIDE", "ID_LIDE_LIDE"},
    {"LIDE", "KOD"},
    {"LIDE", "PRIJMENI"},
    {"KATEGORIE", "ID_KATEGORIE_KATEGORIE"},
    {"KATEGORIE", "NAZEV"},
    {"VYPUJCKY", "ID_VYPUJCKY_VYPUJCKY, ID_KNIHY_VYPUJCKY"},
    {"VYPUJCKY", "ID_LIDE_VYPUJCKY"},
    {"VYPUJCKY", "ID_KNIHY_VYPUJCKY"},
    {"VYPUJCKY", "DATUM_PUJCKY"},
    {"VRACENI", "ID_VRACENI_VRACENI"},
    {"VRACENI", "ID_KNIHY_VRACENI"},
    {"VRACENI", "ID_LIDE_VRACENI"},
    {"VRACENI", "DATUM_VRACENI"},
};

void Proved(sqlite3* pDb, const QString& strSQL) {
    CPrikazSqlite(pDb, strSQL).Proved();
}

// The text of a definition as SQLite keeps it, reduced to what means something: the engine
// folds neither blanks nor letter case of keywords and names, and neither matters.
QString Normalizovane(const QString& strSQL) {
    return strSQL.simplified().toCaseFolded();
}

// Words for the operator's messages only; statements are built from strDruh itself. An unknown
// type passes through unchanged.
QString NazevDruhu(const QString& strDruh) {
    if (strDruh == QLatin1String("table")) {
        return QStringLiteral("tabulka");
    }
    if (strDruh == QLatin1String("index")) {
        return QStringLiteral("index");
    }
    if (strDruh == QLatin1String("trigger")) {
        return QStringLiteral("trigger");
    }
    if (strDruh == QLatin1String("view")) {
        return QStringLiteral("pohled");
    }
    return strDruh;
}

// The order by rowid and the order of the selected columns both matter: the first fixes the order
// of the reports, the second matches the fields of SObjektSchematu.
QList<SObjektSchematu> ObjektySouboru(sqlite3* pHandle) {
    // Internal objects such as sqlite_autoindex_ of a constraint have no text: they come
    // with the table that holds the constraint and differ with it. sqlite_sequence stays
    // behind a table with AUTOINCREMENT, which is reported itself, and cannot be dropped.
    CPrikazSqlite objekty(pHandle,
                          QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema "
                                         "WHERE sql IS NOT NULL AND name <> 'sqlite_sequence' "
                                         "ORDER BY rowid"));
    QList<SObjektSchematu> seznam;
    while (objekty.Krok()) {
        seznam.append({objekty.Text(0), objekty.Text(1), objekty.Text(2), objekty.Text(3)});
    }
    return seznam;
}

// Ignores letter case, as SQLite does for names. The pointer leads into the given list and holds
// only while that list lives unchanged; null means no such object.
const SObjektSchematu* Najdi(const QList<SObjektSchematu>& objekty, const QString& strJmeno) {
    for (const SObjektSchematu& objekt : objekty) {
        if (objekt.strJmeno.compare(strJmeno, Qt::CaseInsensitive) == 0) {
            return &objekt;
        }
    }
    return nullptr;
}

bool StejnyObjekt(const SObjektSchematu& prvni, const SObjektSchematu& druhy) {
    return prvni.strDruh == druhy.strDruh &&
           Normalizovane(prvni.strSQL) == Normalizovane(druhy.strSQL);
}

} // namespace

// The sets get no database because only their table name and field exchange are read, and they are
// destroyed once described.
const QList<STabulka>& PopisTabulek() {
    static const QList<STabulka> s_tabulky = {
        Popis(CSetKnihy(nullptr)),    Popis(CSetLide(nullptr)),    Popis(CSetKategorie(nullptr)),
        Popis(CSetVypujcky(nullptr)), Popis(CSetVraceni(nullptr)), Popis(CSetIDS(nullptr)),
    };
    return s_tabulky;
}

// Tables come before indexes because CREATE INDEX needs its table to exist: 6 tables and 19
// indexes make 25 objects.
const QList<SObjektSchematu>& ObjektySchematu() {
    static const QList<SObjektSchematu> s_objekty = [] {
        QList<SObjektSchematu> objekty;
        for (const STabulka& tabulka : PopisTabulek()) {
            objekty.append({QStringLiteral("table"), tabulka.strJmeno, tabulka.strJmeno,
                            PrikazTabulky(tabulka)});
        }
        for (const auto& index : aIndexy) {
            const QString strTabulka = QString::fromLatin1(index[0]);
            const QString strSloupce = QString::fromLatin1(index[1]);
            QString strJmeno = strSloupce;
            // An index on several columns gets a name without commas: "ID_VYPUJCKY_VYPUJCKY,
            // ID_KNIHY_VYPUJCKY" on VYPUJCKY becomes
            // IX_VYPUJCKY_ID_VYPUJCKY_VYPUJCKY_ID_KNIHY_VYPUJCKY. The statement itself keeps the
            // original column list.
            strJmeno.replace(QStringLiteral(", "), QStringLiteral("_"));
            strJmeno = QStringLiteral("IX_%1_%2").arg(strTabulka, strJmeno);
            objekty.append({QStringLiteral("index"), strJmeno, strTabulka,
                            QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                                .arg(strJmeno, strTabulka, strSloupce)});
        }
        return objekty;
    }();
    return s_objekty;
}

void VytvorPrazdnouDatabazi(const QString& strCesta) {
    QFile soubor(strCesta);
    // NewOnly makes the test for an existing file and the creation one step.
    if (!soubor.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        throw CDatabazovaChyba(
            soubor.exists()
                ? QStringLiteral("Soubor %1 již existuje, databáze nebyla vytvořena.").arg(strCesta)
                : QStringLiteral("Soubor %1 nelze vytvořit: %2")
                      .arg(strCesta, soubor.errorString()));
    }
    soubor.close();

    sqlite3* pDb = nullptr;
    try {
        // SQLite takes the empty file just made as an empty database, so no flag to create one is
        // needed. A failed open usually still yields a handle, which carries the message and has
        // to be closed.
        if (sqlite3_open_v2(QFile::encodeName(strCesta).constData(), &pDb, SQLITE_OPEN_READWRITE,
                            nullptr) != SQLITE_OK) {
            throw CDatabazovaChyba(QStringLiteral("Soubor %1 nelze otevřít: %2")
                                       .arg(strCesta, QString::fromUtf8(sqlite3_errmsg(pDb))));
        }
        // Comes before the CREATE statements, because SQLite must know the collation that the text
        // columns name.
        RegistrujRozsireni(pDb);
        // Text is kept in the form Qt and the collation work in, so that comparing two texts
        // converts neither.
        Proved(pDb, QStringLiteral("PRAGMA encoding = 'UTF-16le'"));
        // Stands before BEGIN because SQLite does not change the journal mode to or from WAL
        // inside a transaction; the encoding above likewise has to be set before the first table
        // exists.
        Proved(pDb, QStringLiteral("PRAGMA journal_mode=DELETE"));
        Proved(pDb, QStringLiteral("BEGIN"));
        for (const SObjektSchematu& objekt : ObjektySchematu()) {
            Proved(pDb, objekt.strSQL);
        }
        // Names no columns, so the six values follow the order in CSetIDS::DoFieldExchange: five
        // FIRSTFREE counters at 1, then PRIRUSTEK_MAX at 0. A column added there needs a value
        // here.
        Proved(pDb, QStringLiteral("INSERT INTO IDS VALUES (1, 1, 1, 1, 1, 0)"));
        Proved(pDb, QStringLiteral("COMMIT"));
    } catch (const CDatabazovaChyba&) {
        // Closing first drops the unfinished transaction and releases the file, which some systems
        // will not remove while it is open. A null handle is accepted. Only a file created by this
        // call gets here, so an existing database is never removed.
        sqlite3_close(pDb);
        QFile::remove(strCesta);
        throw;
    }
    if (sqlite3_close(pDb) != SQLITE_OK) {
        throw CDatabazovaChyba(QStringLiteral("Soubor %1 nelze uzavřít.").arg(strCesta));
    }
}

// Looks at names alone; a different type or collation is left for RozdilySchematu to report. One
// prepared statement serves all the tables, bound anew for each.
void OverTabulky(sqlite3* pHandle) {
    CPrikazSqlite sloupce(pHandle, QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    for (const STabulka& tabulka : PopisTabulek()) {
        sloupce.Svaz({tabulka.strJmeno});
        QStringList nalezene;
        while (sloupce.Krok()) {
            nalezene.append(sloupce.Text(0));
        }
        if (nalezene.isEmpty()) {
            throw CDatabazovaChyba(
                QStringLiteral("Soubor není databází programu, chybí tabulka %1.")
                    .arg(tabulka.strJmeno));
        }
        for (const SSloupec& sloupec : tabulka.sloupce) {
            if (!nalezene.contains(sloupec.strJmeno, Qt::CaseInsensitive)) {
                throw CDatabazovaChyba(
                    QStringLiteral("Soubor není databází programu, chybí sloupec %1.%2.")
                        .arg(tabulka.strJmeno, sloupec.strJmeno));
            }
        }
    }
}

// The first pass walks the program's objects and finds the missing and the different ones; the
// second walks the file's objects and finds the foreign ones. An object whose name matches is
// therefore reported at most once.
QList<SRozdilSchematu> RozdilySchematu(sqlite3* pHandle) {
    const QList<SObjektSchematu> vSouboru = ObjektySouboru(pHandle);
    QList<SRozdilSchematu> rozdily;
    for (const SObjektSchematu& objekt : ObjektySchematu()) {
        const SObjektSchematu* pNalezeny = Najdi(vSouboru, objekt.strJmeno);
        if (pNalezeny == nullptr) {
            // Carries the program's object, since OpravaSchematu takes the CREATE statement of a
            // missing index from it.
            rozdily.append({ERozdilSchematu::Chybi, objekt,
                            QStringLiteral("Schéma: chybí %1 %2.")
                                .arg(NazevDruhu(objekt.strDruh), objekt.strJmeno)});
        } else if (!StejnyObjekt(*pNalezeny, objekt)) {
            // Carries the file's object, so that the repair drops what is really there, by its own
            // type and name.
            rozdily.append({ERozdilSchematu::Jiny, *pNalezeny,
                            QStringLiteral("Schéma: %1 %2 neodpovídá definici programu: %3")
                                .arg(NazevDruhu(pNalezeny->strDruh), pNalezeny->strJmeno,
                                     pNalezeny->strSQL.simplified())});
        }
    }
    for (const SObjektSchematu& objekt : vSouboru) {
        if (Najdi(ObjektySchematu(), objekt.strJmeno) == nullptr) {
            rozdily.append({ERozdilSchematu::Cizi, objekt,
                            QStringLiteral("Schéma: %1 %2 nepatří programu: %3")
                                .arg(NazevDruhu(objekt.strDruh), objekt.strJmeno,
                                     objekt.strSQL.simplified())});
        }
    }
    return rozdily;
}

// Only plans the repair: the caller gets the steps in the order of the differences, and an empty
// list when there is nothing it would change.
QList<SKrokOpravySchematu> OpravaSchematu(sqlite3* pHandle) {
    // Names in the file may contain blanks or be keywords, so they are quoted and inner quotes
    // doubled: a"b becomes "a""b".
    const auto Jmeno = [](const QString& strJmeno) {
        return QLatin1Char('"') + QString(strJmeno).replace('"', QStringLiteral("\"\"")) +
               QLatin1Char('"');
    };
    // IF EXISTS matters because dropping a foreign table takes its indexes and triggers with it,
    // and their own steps then find nothing to drop.
    const auto Odstran = [&Jmeno](const SObjektSchematu& objekt) {
        return QStringLiteral("DROP %1 IF EXISTS %2")
            .arg(objekt.strDruh.toUpper(), Jmeno(objekt.strJmeno));
    };
    QList<SKrokOpravySchematu> kroky;
    for (const SRozdilSchematu& rozdil : RozdilySchematu(pHandle)) {
        const SObjektSchematu& objekt = rozdil.objekt;
        const QString strCo = NazevDruhu(objekt.strDruh) + QLatin1Char(' ') + objekt.strJmeno;
        switch (rozdil.druh) {
        case ERozdilSchematu::Cizi:
            kroky.append({QStringLiteral("Odstraňuje se %1 (nepatří programu): %2")
                              .arg(strCo, objekt.strSQL.simplified()),
                          {Odstran(objekt)}});
            break;
        case ERozdilSchematu::Jiny: {
            // A table made anew would lose its rows: only an index is made again, and a table
            // of the program made otherwise stays for the check to name.
            const SObjektSchematu& programu = *Najdi(ObjektySchematu(), objekt.strJmeno);
            // The program's type decides here, while the drop uses the type found in the file.
            // Najdi cannot return null, because this kind of difference arises only for a name in
            // ObjektySchematu.
            if (programu.strDruh == QLatin1String("index")) {
                kroky.append({QStringLiteral("Znovu se zakládá %1 (definován jinak): %2")
                                  .arg(strCo, objekt.strSQL.simplified()),
                              {Odstran(objekt), programu.strSQL}});
            }
            break;
        }
        case ERozdilSchematu::Chybi:
            // A missing table gets no step; RozdilySchematu goes on reporting it, and OverTabulky
            // refuses such a file.
            if (objekt.strDruh == QLatin1String("index")) {
                kroky.append(
                    {QStringLiteral("Zakládá se chybějící %1.").arg(strCo), {objekt.strSQL}});
            }
            break;
        }
    }
    return kroky;
}
