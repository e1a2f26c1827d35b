#include "NaServeru.h"

#include "data/DatabazovaChyba.h"
#include "data/Schema.h"
#include "support/TestMain.h"

class TestSchemaPostgres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void vytvoreneSchema();
    void jedinecneNavzdy_data();
    void jedinecneNavzdy();
    void vytvoreniOdmitne_data();
    void vytvoreniOdmitne();
    void kontrolaPojmenujeOdchylku_data();
    void kontrolaPojmenujeOdchylku();
    void integritaAOpravaIndexu();

private:
    std::unique_ptr<CStrojPostgres> m_pKnihovna;
};

void TestSchemaPostgres::initTestCase() {
    VYZADUJ_SERVER();
    m_pKnihovna = NovaKnihovna();
}

void TestSchemaPostgres::cleanupTestCase() {
    m_pKnihovna.reset();
}

// What the server holds, read from its own catalogue rather than through the check under test.
void TestSchemaPostgres::vytvoreneSchema() {
    CStroj& stroj = *m_pKnihovna;
    QCOMPARE(ZkontrolujSchemaPostgres(stroj), QStringList());
    QCOMPARE(Sloupec(stroj, "SELECT ID_KNIHY_FIRSTFREE || ' ' || ID_LIDE_FIRSTFREE || ' ' || "
                            "ID_KATEGORIE_FIRSTFREE || ' ' || ID_VYPUJCKY_FIRSTFREE || ' ' || "
                            "ID_VRACENI_FIRSTFREE || ' ' || PRIRUSTEK_MAX FROM IDS"),
             QStringList{"1 1 1 1 1 0"});

    const std::unique_ptr<CPrikazStroje> pSloupce = stroj.Priprav(
        "SELECT upper(column_name::text), data_type::text || coalesce(' ' || collation_name, '') "
        "|| CASE is_identity WHEN 'YES' THEN ' ' || identity_generation ELSE '' END FROM "
        "information_schema.columns WHERE table_name = ? ORDER BY ordinal_position");
    for (const STabulka& tabulka : PopisTabulek()) {
        pSloupce->Svaz({tabulka.strJmeno.toLower()});
        QStringList nalezene;
        while (pSloupce->Krok()) {
            nalezene.append(pSloupce->Text(0) + ' ' + pSloupce->Text(1));
        }
        QStringList ocekavane;
        for (const SSloupec& sloupec : tabulka.sloupce) {
            const char* const aTypy[] = {"integer", "text cs_ci", "boolean", "real"};
            ocekavane.append(sloupec.strJmeno + ' ' + aTypy[int(sloupec.typ)]);
        }
        ocekavane.append("RADEK bigint ALWAYS");
        QCOMPARE(nalezene, ocekavane);
    }
}

void TestSchemaPostgres::jedinecneNavzdy_data() {
    QTest::addColumn<QString>("strVloz");
    QTest::addColumn<QVariant>("prvni");
    QTest::addColumn<QVariant>("druhy");

    const QString strKniha = "INSERT INTO KNIHY (ID_KNIHY_KNIHY, KOD, PRIRUSTEK, VYRAZENO) "
                             "VALUES (1, ?, ?, TRUE)";
    QTest::newRow("kód knihy") << strKniha << QVariant(QVariantList{"Č-1", 1})
                               << QVariant(QVariantList{"č-1", 2});
    QTest::newRow("přírůstkové číslo")
        << strKniha << QVariant(QVariantList{"A", 7}) << QVariant(QVariantList{"B", 7});
    QTest::newRow("kód klienta")
        << "INSERT INTO LIDE (ID_LIDE_LIDE, KOD, UKAZOVAT) VALUES (1, ?, ?)"
        << QVariant(QVariantList{"Klient", false}) << QVariant(QVariantList{"KLIENT", true});
    QTest::newRow("název kategorie")
        << "INSERT INTO KATEGORIE (ID_KATEGORIE_KATEGORIE, NAZEV, UKAZOVAT) VALUES (1, ?, ?)"
        << QVariant(QVariantList{"Romány", false}) << QVariant(QVariantList{"ROMÁNY", true});
}

// A code or name stays taken, also by a discarded book or a removed client or category, and
// also written with other letter case.
void TestSchemaPostgres::jedinecneNavzdy() {
    QFETCH(QString, strVloz);
    QFETCH(QVariant, prvni);
    QFETCH(QVariant, druhy);

    CStroj& stroj = *m_pKnihovna;
    stroj.ZacniTransakci();
    stroj.Proved(strVloz, prvni.toList());
    try {
        stroj.Proved(strVloz, druhy.toList());
        QFAIL("Index řádek přijal.");
    } catch (const CDatabazovaChyba& chyba) {
        QCOMPARE(chyba.Druh(), CDatabazovaChyba::EDruh::Jedinecnost);
    }
    stroj.Vrat();
}

void TestSchemaPostgres::vytvoreniOdmitne_data() {
    QTest::addColumn<QString>("strDatabaze");
    QTest::addColumn<QString>("strDuvod");

    QTest::newRow("knihovna už tu je") << ""
                                       << "obsahuje tabulku KNIHY";
    QTest::newRow("jedna tabulka") << "CREATE TABLE vraceni (a integer)"
                                   << "tabulku VRACENI";
    QTest::newRow("kódování LATIN1")
        << "ENCODING 'LATIN1' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0"
        << "LATIN1";
}

// Nothing that is there is overwritten, and a refused schema leaves nothing behind.
void TestSchemaPostgres::vytvoreniOdmitne() {
    QFETCH(QString, strDatabaze);
    QFETCH(QString, strDuvod);

    std::unique_ptr<CStrojPostgres> pStroj;
    if (strDatabaze.startsWith("ENCODING")) {
        CServerPostgres& server = CServerPostgres::Sdileny();
        const QString strJmeno = server.NovaDatabaze() + "_latin";
        CStrojPostgres(server.Adresa("postgres"))
            .ProvedPrimo("CREATE DATABASE " + strJmeno + ' ' + strDatabaze);
        pStroj = std::make_unique<CStrojPostgres>(server.Adresa(strJmeno));
    } else if (strDatabaze.isEmpty()) {
        pStroj = NovaKnihovna();
        pStroj->Proved("INSERT INTO KATEGORIE (ID_KATEGORIE_KATEGORIE, NAZEV) VALUES (1, 'Stará')");
    } else {
        pStroj = NovaDatabaze();
        pStroj->ProvedPrimo(strDatabaze);
    }
    const QStringList tabulky =
        Sloupec(*pStroj, "SELECT relname::text FROM pg_class WHERE relnamespace = "
                         "'public'::regnamespace ORDER BY 1");
    try {
        VytvorSchemaPostgres(*pStroj);
        QFAIL("Schéma se vytvořilo.");
    } catch (const CDatabazovaChyba& chyba) {
        QVERIFY2(chyba.Popis().contains(strDuvod), qPrintable(chyba.Popis()));
    }
    QVERIFY(!pStroj->JeTransakce());
    QCOMPARE(Sloupec(*pStroj, "SELECT relname::text FROM pg_class WHERE relnamespace = "
                              "'public'::regnamespace ORDER BY 1"),
             tabulky);
    if (strDatabaze.isEmpty()) {
        QCOMPARE(Sloupec(*pStroj, "SELECT NAZEV FROM KATEGORIE"), QStringList{"Stará"});
        QCOMPARE(Sloupec(*pStroj, "SELECT count(*) FROM IDS"), QStringList{"1"});
    }
}

void TestSchemaPostgres::kontrolaPojmenujeOdchylku_data() {
    QTest::addColumn<QString>("strZmena");
    QTest::addColumn<QString>("strNalez");

    QTest::newRow("chybí tabulka") << "DROP TABLE kategorie"
                                   << "Chybí tabulka KATEGORIE.";
    QTest::newRow("chybí sloupec") << "ALTER TABLE vraceni DROP COLUMN omezovat"
                                   << "Chybí sloupec VRACENI.OMEZOVAT.";
    QTest::newRow("chybí skrytý klíč") << "ALTER TABLE vypujcky DROP COLUMN radek"
                                       << "Chybí sloupec VYPUJCKY.RADEK.";
    QTest::newRow("sloupec navíc") << "ALTER TABLE ids ADD COLUMN navic integer"
                                   << "Tabulka IDS má navíc sloupec NAVIC.";
    QTest::newRow("jiný typ") << "ALTER TABLE knihy ALTER COLUMN cena TYPE double precision"
                              << "Sloupec KNIHY.CENA má typ double precision místo real.";
    QTest::newRow("jiné řazení textu")
        << "ALTER TABLE lide ALTER COLUMN kod TYPE text COLLATE \"C\""
        << "Sloupec LIDE.KOD má typ text COLLATE \"C\" místo text COLLATE cs_ci.";
    QTest::newRow("jiné pořadí sloupců") << "ALTER TABLE kategorie DROP COLUMN ukazovat; "
                                            "ALTER TABLE kategorie ADD COLUMN ukazovat boolean"
                                         << "Sloupce tabulky KATEGORIE nejsou v pořadí programu.";
    QTest::newRow("chybí index") << "DROP INDEX ix_knihy_kod"
                                 << "Chybí index ix_knihy_kod tabulky KNIHY.";
    QTest::newRow("index není jedinečný")
        << "DROP INDEX ix_lide_kod; CREATE INDEX ix_lide_kod ON lide (kod)"
        << "Index ix_lide_kod tabulky LIDE je jiný: CREATE INDEX ix_lide_kod ON lide USING btree "
           "(kod).";
    QTest::newRow("index bez trigramů")
        << "DROP INDEX ix_knihy_nazev_trgm; CREATE INDEX ix_knihy_nazev_trgm ON knihy (nazev)"
        << "Index ix_knihy_nazev_trgm tabulky KNIHY je jiný";
    QTest::newRow("index navíc") << "CREATE INDEX navic ON lide (jmeno)"
                                 << "Tabulka LIDE má navíc index navic.";
    QTest::newRow("chybí řazení") << "ALTER COLLATION cs_ci RENAME TO jine"
                                  << "Chybí řazení cs_ci.";
    QTest::newRow("chybí pg_trgm") << "DROP EXTENSION pg_trgm CASCADE"
                                   << "Chybí rozšíření pg_trgm.";
}

// Each departure is named; made inside a transaction and rolled back, so the next one starts
// from the exact schema again.
void TestSchemaPostgres::kontrolaPojmenujeOdchylku() {
    QFETCH(QString, strZmena);
    QFETCH(QString, strNalez);

    CStroj& stroj = *m_pKnihovna;
    stroj.ZacniTransakci();
    stroj.ProvedPrimo(strZmena);
    const QStringList nalezy = ZkontrolujSchemaPostgres(stroj);
    stroj.Vrat();
    QVERIFY2(
        std::any_of(nalezy.cbegin(), nalezy.cend(),
                    [&](const QString& strNalezeny) { return strNalezeny.startsWith(strNalez); }),
        qPrintable(nalezy.join('\n')));
    QCOMPARE(ZkontrolujSchemaPostgres(stroj), QStringList());
}

// The check reads the indexes against the tables where amcheck is installed, and tells when
// the server's ICU orders texts otherwise than when the indexes were built; the repair
// rebuilds them and the check is clean again.
void TestSchemaPostgres::integritaAOpravaIndexu() {
    std::unique_ptr<CStrojPostgres> pStroj = NovaKnihovna();
    CStroj& stroj = *pStroj;
    stroj.ProvedPrimo("CREATE EXTENSION amcheck");
    stroj.Proved("INSERT INTO KNIHY (ID_KNIHY_KNIHY, KOD, NAZEV, PRIRUSTEK) VALUES (1, 'Č1', "
                 "'Čapek', 1), (2, 'c2', 'chata', 2), (3, 'H3', 'hrad', 3)");
    QCOMPARE(stroj.ZkontrolujIntegritu(), QStringList());

    stroj.ProvedPrimo("UPDATE pg_collation SET collversion = '1.0' WHERE collname = 'cs_ci'");
    const QStringList problemy = stroj.ZkontrolujIntegritu();
    QCOMPARE(problemy.size(), 1);
    QVERIFY2(problemy.first().contains("cs_ci") && problemy.first().contains("1.0"),
             qPrintable(problemy.first()));

    stroj.ObnovIndexy();
    QCOMPARE(stroj.ZkontrolujIntegritu(), QStringList());
    QCOMPARE(ZkontrolujSchemaPostgres(stroj), QStringList());
}

TESMAR_TEST(TestSchemaPostgres)
#include "tst_SchemaPostgres.moc"
