/*
 * Runs the same statements on a SQLite database and on a PostgreSQL server and expects the same
 * answers about Czech equality and order, containment, logical conditions and row keys. The tests
 * see both engines through one small interface. The data functions list their cases once per
 * engine, and Stroj() picks the engine named in the current row. Both databases are made once for
 * the whole run, so init empties the two tables in use before each row. One test concerns the
 * server alone and reads its query plan.
 */
#include "NaServeru.h"

#include "data/VzorLike.h"
#include "support/PracovniSlozka.h"
#include "support/TestMain.h"

#include <algorithm>
#include <random>

namespace {

// One engine as the tests drive it: SQLite through the program's connection, PostgreSQL
// through its engine.
class CTestovany {
public:
    // The engines are owned and deleted through pointers to this base.
    virtual ~CTestovany() = default;
    virtual const CDialekt& Dialekt() const = 0;
    // The default for the values stands only here, and the overrides do not repeat it. Calls that
    // leave the values out must therefore go through a CTestovany reference or pointer.
    virtual int Proved(const QString& strSQL, const QVariantList& hodnoty = {}) = 0;
    virtual QStringList Sloupec(const QString& strSQL, const QVariantList& hodnoty = {}) = 0;
};

} // namespace

// The program's text semantics written through each engine's dialect: the same statements
// give the same answers on the SQLite file and on the server.
class TestDialektPostgres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void ceskaRovnost_data();
    void ceskaRovnost();
    void ceskePoradi_data();
    void ceskePoradi();
    void obsahuje_data();
    void obsahuje();
    void obsahSlouziTrigramovyIndex();
    void logickePodminky_data();
    void logickePodminky();
    void klicRadku_data();
    void klicRadku();

private:
    CTestovany& Stroj();

    // The two wrappers keep only references into the folder's database and the server connection.
    // They are declared last so that they are destroyed first.
    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    std::unique_ptr<CStrojPostgres> m_pServer;
    std::unique_ptr<CTestovany> m_pSqlite;
    std::unique_ptr<CTestovany> m_pPostgres;
};

namespace {

class CSqlite : public CTestovany {
public:
    explicit CSqlite(CDatabaze& db)
        : m_db(db) {}
    const CDialekt& Dialekt() const override { return m_db.Dialekt(); }
    int Proved(const QString& strSQL, const QVariantList& hodnoty) override {
        return m_db.Proved(strSQL, hodnoty);
    }
    QStringList Sloupec(const QString& strSQL, const QVariantList& hodnoty) override {
        // The leading :: reaches the free function of the same name, which this member would
        // otherwise hide.
        return ::Sloupec(m_db.Stroj(), strSQL, hodnoty);
    }

private:
    CDatabaze& m_db;
};

class CPostgres : public CTestovany {
public:
    explicit CPostgres(CStroj& stroj)
        : m_stroj(stroj) {}
    const CDialekt& Dialekt() const override { return m_stroj.Dialekt(); }
    int Proved(const QString& strSQL, const QVariantList& hodnoty) override {
        return m_stroj.Proved(strSQL, hodnoty);
    }
    QStringList Sloupec(const QString& strSQL, const QVariantList& hodnoty) override {
        return ::Sloupec(m_stroj, strSQL, hodnoty);
    }

private:
    CStroj& m_stroj;
};

// Must come before the other columns are added, because Radek writes the engine's name as the
// first value.
void PridejStroje() {
    QTest::addColumn<QString>("strStroj");
}

// One row of the case for each engine.
template <typename... T>
void Radek(const char* szNazev, const T&... hodnoty) {
    // Makes rows such as "sqlite: ch" and "postgres: ch". The values follow the engine in the
    // order given, which has to match the order and types of the addColumn calls. With no values,
    // as in klicRadku_data, the row holds just the engine.
    for (const char* szStroj : {"sqlite", "postgres"}) {
        ((QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(szStroj, szNazev))) << szStroj)
         << ... << hodnoty);
    }
}

} // namespace

// Works only in a test whose data has the strStroj column. A test without data has to use
// m_pServer directly.
CTestovany& TestDialektPostgres::Stroj() {
    QFETCH(QString, strStroj);
    return strStroj == QLatin1String("sqlite") ? *m_pSqlite : *m_pPostgres;
}

void TestDialektPostgres::initTestCase() {
    VYZADUJ_SERVER();
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    m_pSqlite = std::make_unique<CSqlite>(m_pSlozka->Db());
    m_pServer = NovaKnihovna();
    // Every containment search below then goes through the trigram indexes, which must not
    // lose a row the pattern matches.
    m_pServer->ProvedPrimo("SET enable_seqscan = off");
    // The wrapper uses the same connection, so the setting above, which belongs to the session,
    // holds for its queries too.
    m_pPostgres = std::make_unique<CPostgres>(*m_pServer);
}

void TestDialektPostgres::init() {
    // The tests insert fixed ids and compare complete results, so a row left from the previous
    // case would change the answer.
    for (CTestovany* pStroj : {m_pSqlite.get(), m_pPostgres.get()}) {
        pStroj->Proved("DELETE FROM KATEGORIE");
        pStroj->Proved("DELETE FROM KNIHY");
    }
}

void TestDialektPostgres::cleanupTestCase() {
    // Wrappers go before what they refer to. If the server did not start, the pointers are still
    // null and reset does nothing.
    m_pSqlite.reset();
    m_pPostgres.reset();
    m_pSlozka.reset();
    m_pServer.reset();
}

void TestDialektPostgres::ceskaRovnost_data() {
    PridejStroje();
    QTest::addColumn<QString>("strUlozeny");
    QTest::addColumn<QString>("strHledany");
    QTest::addColumn<bool>("bRovno");

    // Equality ignores case, also in letters outside ASCII, but keeps diacritics and trailing
    // spaces apart: "Čtení" equals "čtení", while "cesta" differs from "česta" and "Kniha" from
    // "Kniha ".
    Radek("Č = č", QString("Čtení"), QString("čtení"), true);
    Radek("velká a malá", QString("Válka s mloky"), QString("VÁLKA S MLOKY"), true);
    Radek("ch", QString("Chata"), QString("CHATA"), true);
    Radek("c a č", QString("cesta"), QString("česta"), false);
    Radek("e a é", QString("Pes"), QString("Pés"), false);
    Radek("emoji", QString("Kniha 📚"), QString("KNIHA 📚"), true);
    Radek("mezera navíc", QString("Kniha"), QString("Kniha "), false);
}

void TestDialektPostgres::ceskaRovnost() {
    QFETCH(QString, strUlozeny);
    QFETCH(QString, strHledany);
    QFETCH(bool, bRovno);

    CTestovany& stroj = Stroj();
    // The first comparison uses a plain = on the column and so relies on the collation of NAZEV.
    // The second compares two bound values with no column involved, so the Czech rules can come
    // only from Cesky().
    stroj.Proved("INSERT INTO KATEGORIE (ID_KATEGORIE_KATEGORIE, NAZEV, UKAZOVAT) VALUES (1, ?, ?)",
                 {strUlozeny, true});
    QCOMPARE(stroj.Sloupec("SELECT count(*) FROM KATEGORIE WHERE NAZEV = ?", {strHledany}),
             QStringList{bRovno ? "1" : "0"});
    const QString strVyraz =
        "SELECT CASE WHEN " + stroj.Dialekt().Cesky("?") + " = ? THEN 'ano' ELSE 'ne' END";
    QCOMPARE(stroj.Sloupec(strVyraz, {strUlozeny, strHledany}), QStringList{bRovno ? "ano" : "ne"});
}

void TestDialektPostgres::ceskePoradi_data() {
    PridejStroje();
    QTest::addColumn<QString>("strRazeni");

    // A column orders by its own collation; an expression only by the dialect's.
    Radek("sloupec", QString("NAZEV"));
    Radek("výraz", QString("NAZEV || ''"));
}

void TestDialektPostgres::ceskePoradi() {
    QFETCH(QString, strRazeni);

    // The words are chosen for the places where Czech differs from plain letter order: "ch" sorts
    // after "h", so "hrad" precedes "Chata", and "č", "ř", "š" and "ž" follow their plain letters,
    // so "ruka" precedes "Řád". Case does not decide: "čaj" comes before "Čert".
    const QStringList poradi = {"cukr", "čaj", "Čert", "dům", "hrad", "Chata", "chléb", "ihned",
                                "ruka", "Řád", "řeka", "sůl", "Šíp",  "zima",  "Žába",  "žíla"};
    QStringList zamichane = poradi;
    // Shuffled so that insertion order cannot pass for sorting, with a fixed seed so that a
    // failure can be repeated.
    std::shuffle(zamichane.begin(), zamichane.end(), std::mt19937(24));
    CTestovany& stroj = Stroj();
    for (int i = 0; i < zamichane.size(); ++i) {
        stroj.Proved(
            "INSERT INTO KATEGORIE (ID_KATEGORIE_KATEGORIE, NAZEV, UKAZOVAT) VALUES (?, ?, ?)",
            {i, zamichane.at(i), true});
    }
    // The bare column is left unwrapped on purpose, since wrapping it would hide a wrong collation
    // in the schema.
    const QString strVyraz =
        strRazeni == QLatin1String("NAZEV") ? strRazeni : stroj.Dialekt().Cesky(strRazeni);
    QCOMPARE(stroj.Sloupec("SELECT NAZEV FROM KATEGORIE ORDER BY " + strVyraz), poradi);
    std::reverse(zamichane.begin(), zamichane.end());
    QStringList pozpatku = poradi;
    // No two words are equal under the collation, so descending order must be the exact reverse.
    std::reverse(pozpatku.begin(), pozpatku.end());
    QCOMPARE(stroj.Sloupec("SELECT NAZEV FROM KATEGORIE ORDER BY " + strVyraz + " DESC"), pozpatku);
}

void TestDialektPostgres::obsahuje_data() {
    PridejStroje();
    QTest::addColumn<QString>("strText");
    QTest::addColumn<QString>("strHledany");
    QTest::addColumn<bool>("bShoda");

    Radek("jinými písmeny", QString("Válka s mloky"), QString("MLOK"), true);
    Radek("Č a č", QString("Čapkovy povídky"), QString("čapk"), true);
    Radek("Ř, Č a č", QString("Řečiště"), QString("řeČI"), true);
    Radek("c není č", QString("Čapkovy povídky"), QString("capk"), false);
    Radek("ch", QString("Chalupa"), QString("CHAL"), true);
    // These rows come in pairs. Were % still a wildcard, "0% j" would also match "1000 jistá",
    // with a 0 and later " j"; were _ one, "r_k" would match the "r k" in "soubor kniha".
    Radek("procento samo sebou", QString("Sleva 100% jistá"), QString("0% j"), true);
    Radek("procento není cokoli", QString("Sleva 1000 jistá"), QString("0% j"), false);
    Radek("podtržítko samo sebou", QString("soubor_kniha"), QString("r_k"), true);
    Radek("podtržítko není znak", QString("soubor kniha"), QString("r_k"), false);
    Radek("zpětné lomítko", QString("cesta\\kniha"), QString("a\\k"), true);
    // The asterisk alone is a wildcard for the user: here it covers the " po" between "kniha" and
    // "hád".
    Radek("hvězdička je cokoli", QString("Velká kniha pohádek"), QString("kniha*hád"), true);
    // The tildes bound a keyword on both sides, so "~román~" cannot match inside "~Románová~".
    Radek("klíčové slovo", QString("~Román~~Válka~"), QString("~válka~"), true);
    Radek("jen celé klíčové slovo", QString("~Románová~"), QString("~román~"), false);
    Radek("emoji", QString("Knihy 📚 a hry"), QString("📚 A"), true);
    // A single letter gives no complete trigram to look up, yet the row must still be found when
    // the server is steered to the index.
    Radek("krátký vzor", QString("Ab"), QString("b"), true);
}

void TestDialektPostgres::obsahuje() {
    QFETCH(QString, strText);
    QFETCH(QString, strHledany);
    QFETCH(bool, bShoda);

    CTestovany& stroj = Stroj();
    stroj.Proved("INSERT INTO KNIHY (ID_KNIHY_KNIHY, NAZEV) VALUES (1, ?)", {strText});
    // No pattern in the data matches this second book, so a condition that let everything through
    // would fail the test.
    stroj.Proved("INSERT INTO KNIHY (ID_KNIHY_KNIHY, NAZEV) VALUES (2, ?)", {"Jiná kniha"});
    // The outer asterisks turn the text into a containment search: "MLOK" becomes "*MLOK*" before
    // VzorLike makes the LIKE pattern of it.
    const QString strVzor = VzorLike(u'*' + strHledany + u'*');
    QCOMPARE(stroj.Sloupec("SELECT ID_KNIHY_KNIHY FROM KNIHY WHERE " +
                               stroj.Dialekt().Obsahuje("KNIHY.NAZEV"),
                           {strVzor}),
             bShoda ? QStringList{"1"} : QStringList{});
}

void TestDialektPostgres::obsahSlouziTrigramovyIndex() {
    // EXPLAIN only plans the query, so the empty table does not matter. The pattern has three
    // letters in a row, enough for one whole trigram.
    const QStringList plan = ::Sloupec(*m_pServer,
                                       "EXPLAIN SELECT ID_KNIHY_KNIHY FROM KNIHY WHERE " +
                                           m_pServer->Dialekt().Obsahuje("KNIHY.AUTOR"),
                                       {VzorLike("*čap*")});
    // The index is sought by name, so renaming it in the schema means changing it here too. The
    // whole plan is printed on failure.
    QVERIFY2(plan.join('\n').contains("ix_knihy_autor_trgm"), qPrintable(plan.join('\n')));
}

void TestDialektPostgres::logickePodminky_data() {
    PridejStroje();
    QTest::addColumn<bool>("bKladna");

    Radek("podmínka", true);
    Radek("negace", false);
}

void TestDialektPostgres::logickePodminky() {
    QFETCH(bool, bKladna);

    CTestovany& stroj = Stroj();
    for (int i = 1; i <= 3; ++i) {
        // Only book 2 is lent, so Je must give 2 and Neni must give 1 and 3.
        stroj.Proved("INSERT INTO KNIHY (ID_KNIHY_KNIHY, VYPUJCENO) VALUES (?, ?)", {i, i == 2});
    }
    const CDialekt& dialekt = stroj.Dialekt();
    const QString strPodminka =
        bKladna ? dialekt.Je("KNIHY.VYPUJCENO") : dialekt.Neni("KNIHY.VYPUJCENO");
    QCOMPARE(stroj.Sloupec("SELECT ID_KNIHY_KNIHY FROM KNIHY WHERE " + strPodminka +
                           " ORDER BY ID_KNIHY_KNIHY"),
             bKladna ? QStringList{"2"} : QStringList({"1", "3"}));
}

void TestDialektPostgres::klicRadku_data() {
    PridejStroje();
    Radek("klíč");
}

// A new row gives back its key, the keys follow the order the rows were added in, and a key
// finds its row.
void TestDialektPostgres::klicRadku() {
    CTestovany& stroj = Stroj();
    const CDialekt& dialekt = stroj.Dialekt();
    QList<qint64> klice;
    for (const char* szNazev : {"Třetí", "První", "Druhá"}) {
        // The insert is run as a query because VratKlic() makes it return a row with the new key.
        // All three rows share the id 7, so only the row key can tell them apart.
        const QStringList klic = stroj.Sloupec(
            "INSERT INTO KATEGORIE (ID_KATEGORIE_KATEGORIE, NAZEV, UKAZOVAT) VALUES (7, ?, ?) " +
                dialekt.VratKlic(),
            {QString::fromUtf8(szNazev), true});
        QCOMPARE(klic.size(), 1);
        // The first row has no predecessor; isEmpty() is tested first so that last() is not called
        // on an empty list.
        QVERIFY(klice.isEmpty() || klic.first().toLongLong() > klice.last());
        klice.append(klic.first().toLongLong());
    }
    // The key at index 1 belongs to the second insert, "První".
    QCOMPARE(stroj.Sloupec("SELECT NAZEV FROM KATEGORIE WHERE " + dialekt.KlicRadku() + " = ?",
                           {klice.at(1)}),
             QStringList{"První"});
    // The names were added out of alphabetical order, so a sort by name would give "Druhá" first
    // and fail.
    QCOMPARE(stroj.Sloupec("SELECT NAZEV FROM KATEGORIE ORDER BY " + dialekt.KlicRadku()),
             QStringList({"Třetí", "První", "Druhá"}));
}

TESMAR_TEST(TestDialektPostgres)
#include "tst_DialektPostgres.moc"
