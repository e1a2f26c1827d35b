/*
 * Tests how Czech text is sorted, compared and searched in the database. Most tests create a
 * working folder with its own database, add people or categories to it and then query it through
 * the CSetKategorie and CSetLide record sets. VzorLike is tested alone, as a plain conversion of
 * text, and the last test goes down to CPrikazSqlite to run one prepared statement several times.
 */
#include "data/Databaze.h"
#include "data/SetKategorie.h"
#include "data/SetLide.h"
#include "data/VzorLike.h"
#include "data/sqlite/PrikazSqlite.h"
#include "support/Fixtura.h"
#include "support/PracovniSlozka.h"
#include "support/StrojSqlite.h"
#include "support/TestMain.h"

#include <QTest>

// Czech text in the engine: the collation of the Text columns and the case-folding like().
class TestCeskeRazeni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void razeni();
    void porovnani_data();
    void porovnani();
    void vzorLike_data();
    void vzorLike();
    void najdiKodANazev_data();
    void najdiKodANazev();
    void najdiPoChybeDatabaze();
    void vzorPriDalsimBehu();
};

void TestCeskeRazeni::razeni() {
    CPracovniSlozka slozka;
    // The names go in unsorted and with mixed case, so neither insertion order nor byte order can
    // give the expected result.
    for (const char* szNazev : {"ihned", "chata", "hrad", "Hora", "čočka", "Čáp", "draha", "Ctibor",
                                "cesta", "Řeka", "rak", "sůl", "Šíp", "zub", "Žába"}) {
        PridejKategorii(slozka.Db(), QString::fromUtf8(szNazev));
    }
    CSetKategorie set(&slozka.Db());
    set.Open("SELECT * FROM KATEGORIE ORDER BY NAZEV");
    QStringList nazvy;
    for (; !set.IsEOF(); set.MoveNext()) {
        nazvy.append(set.m_NAZEV);
    }
    // Case does not matter (cesta, Ctibor), Č, Ř, Š and Ž follow their plain letters as letters of
    // their own, and "ch" sorts after h, which puts chata between hrad and ihned.
    QCOMPARE(nazvy.join(' '),
             QString("cesta Ctibor Čáp čočka draha Hora hrad chata ihned rak Řeka sůl Šíp zub "
                     "Žába"));
}

void TestCeskeRazeni::porovnani_data() {
    QTest::addColumn<QString>("strUlozeno");
    QTest::addColumn<QString>("strPodminka");
    QTest::addColumn<QString>("strHodnota");
    QTest::addColumn<bool>("bShoda");

    QTest::newRow("= velké Č a malé č") << "ČÁP"
                                        << "NAZEV = ?"
                                        << "čáp" << true;
    QTest::newRow("= Ř a ř") << "Řehoř"
                             << "NAZEV = ?"
                             << "ŘEHOŘ" << true;
    // Folding covers case only: Č and C stay different letters, for = here and for LIKE below.
    QTest::newRow("= diakritika se liší") << "Čáp"
                                          << "NAZEV = ?"
                                          << "Cap" << false;
    QTest::newRow("LIKE Č a č") << "Černý kůň"
                                << "NAZEV LIKE ?"
                                << "%ČERNÝ%" << true;
    QTest::newRow("LIKE Ř a ř uvnitř") << "Dobrodružství"
                                       << "NAZEV LIKE ?"
                                       << "%UŽST%" << true;
    QTest::newRow("LIKE diakritika se liší") << "Černý"
                                             << "NAZEV LIKE ?"
                                             << "cerny" << false;
    // Ž takes two bytes in UTF-8 but must count as one character for the underscore.
    QTest::newRow("LIKE _ je jeden znak") << "Žák"
                                          << "NAZEV LIKE ?"
                                          << "_ák" << true;
    // "ž%" matches Žák once case is folded, so the negated condition finds nothing.
    QTest::newRow("NOT LIKE") << "Žák"
                              << "NOT NAZEV LIKE ?"
                              << "ž%" << false;
    // The C++ literal a\\_b is the pattern a\_b. With the escape clause added, the underscore
    // stands for itself, so a_b matches and axb in the next row does not.
    QTest::newRow("ESCAPE: _ jen sám sebou")
        << "a_b" << QString("NAZEV LIKE ? ") + szEscapeLike << "a\\_b" << true;
    QTest::newRow("ESCAPE: _ neodpovídá jinému znaku")
        << "axb" << QString("NAZEV LIKE ? ") + szEscapeLike << "a\\_b" << false;
    // The first % matches "10", then "0 " matches as written, and the escaped % must meet the real
    // percent sign.
    QTest::newRow("ESCAPE: % jen sám sebou")
        << "100 %" << QString("NAZEV LIKE ? ") + szEscapeLike << "%0 \\%" << true;
    // Keywords are stored between tildes. With the tildes in the pattern only a whole keyword
    // matches, so "~zvíř~" does not find "~Zvířata~".
    QTest::newRow("klíčové slovo celé") << "~Pohádky~~Zvířata~"
                                        << "NAZEV LIKE ?"
                                        << "%~zvířata~%" << true;
    QTest::newRow("klíčové slovo jen část") << "~Pohádky~~Zvířata~"
                                            << "NAZEV LIKE ?"
                                            << "%~zvíř~%" << false;
}

void TestCeskeRazeni::porovnani() {
    QFETCH(QString, strUlozeno);
    QFETCH(QString, strPodminka);
    QFETCH(QString, strHodnota);
    QFETCH(bool, bShoda);

    CPracovniSlozka slozka;
    PridejKategorii(slozka.Db(), strUlozeno);
    CSetKategorie set(&slozka.Db());
    set.Open("SELECT * FROM KATEGORIE WHERE " + strPodminka, {strHodnota});
    // The table holds a single row, so a set that is not empty means that this row met the
    // condition.
    QCOMPARE(!set.IsEmpty(), bShoda);
}

void TestCeskeRazeni::vzorLike_data() {
    QTest::addColumn<QString>("strJet");
    QTest::addColumn<QString>("strVzor");

    QTest::newRow("hvězdičky") << "*Čapek*"
                               << "%Čapek%";
    // The stars become %, while the underscore gets a backslash so that it is not taken for a
    // wildcard.
    QTest::newRow("klíčové slovo") << "*~a_b~*"
                                   << "%~a\\_b~%";
    // A percent sign and a backslash in the input are escaped as well; otherwise they would act as
    // a wildcard and as the escape character.
    QTest::newRow("procento a escape") << "50% \\ sleva"
                                       << "50\\% \\\\ sleva";
    QTest::newRow("bez zástupných znaků") << "Hrad"
                                          << "Hrad";
}

void TestCeskeRazeni::vzorLike() {
    QFETCH(QString, strJet);
    QFETCH(QString, strVzor);
    QCOMPARE(VzorLike(strJet), strVzor);
}

void TestCeskeRazeni::najdiKodANazev_data() {
    // "aktivní" means that the number of the added record is expected, which is known only at run
    // time; the other rows hold the returned code itself.
    QTest::addColumn<QString>("strHledane");
    QTest::addColumn<QString>("strVysledek");

    QTest::newRow("aktivní") << "Čtenář"
                             << "aktivní";
    QTest::newRow("jiná velikost písmen") << "ČTENÁŘ"
                                          << "aktivní";
    // A removed record gives -2, which a caller can tell from -1 for a name that was never there.
    QTest::newRow("odstraněný") << "Bývalý"
                                << "-2";
    QTest::newRow("nikdo") << "Neznámý"
                           << "-1";
    // The apostrophe must be taken as part of the name: the search ends in the ordinary -1 and not
    // in an error.
    QTest::newRow("s apostrofem") << "O'Neil"
                                  << "-1";
}

void TestCeskeRazeni::najdiKodANazev() {
    QFETCH(QString, strHledane);
    QFETCH(QString, strVysledek);

    CPracovniSlozka slozka;
    CDatabaze& db = slozka.Db();
    // Both tables get the same names, so one searched word serves NajdiKod and NajdiNazev alike.
    const qint32 nKlient = PridejKlienta(db, "Čtenář", "Jan", "Novák");
    PridejKlienta(db, "Bývalý", "Petr", "Svoboda", false);
    const qint32 nKategorie = PridejKategorii(db, "Čtenář");
    PridejKategorii(db, "Bývalý", false);

    CSetLide lide(&db);
    lide.Open();
    CSetKategorie kategorie(&db);
    kategorie.Open();
    const qint32 nKod = lide.NajdiKod(strHledane);
    const qint32 nNazev = kategorie.NajdiNazev(strHledane);
    if (strVysledek == "aktivní") {
        QCOMPARE(nKod, nKlient);
        QCOMPARE(nNazev, nKategorie);
    } else {
        QCOMPARE(nKod, strVysledek.toInt());
        QCOMPARE(nNazev, strVysledek.toInt());
    }
}

void TestCeskeRazeni::najdiPoChybeDatabaze() {
    CPracovniSlozka slozka;
    CDatabaze& db = slozka.Db();
    PridejKlienta(db, "1", "Jan", "Novák");
    CSetLide lide(&db);
    lide.Open();
    CSetKategorie kategorie(&db);
    // One set was opened before the database closed and the other never was; both must report -3,
    // which differs from the codes for an unknown or removed record.
    db.Close();
    QCOMPARE(lide.NajdiKod("1"), -3);
    QCOMPARE(kategorie.NajdiNazev("x"), -3);
}

TESMAR_TEST_SOUBORU(TestCeskeRazeni)
#include "tst_CeskeRazeni.moc"

// like() keeps a pattern for the run of its statement: the same statement run again with
// another pattern, or with the pattern in a column, must not match by the old one.
void TestCeskeRazeni::vzorPriDalsimBehu() {
    // The statement is prepared once, and the lambda only binds a new pattern and runs it to the
    // end. Preparing it anew for each pattern would not test the reuse.
    CPracovniSlozka slozka;
    for (const char* szNazev : {"Čáp", "Žába", "%ab"}) {
        PridejKategorii(slozka.Db(), QString::fromUtf8(szNazev));
    }
    CPrikazSqlite prikaz(
        StrojSqlite(slozka.Db()).Handle(),
        "SELECT NAZEV FROM KATEGORIE WHERE NAZEV LIKE ? ESCAPE '\\' ORDER BY NAZEV");
    const auto nalezene = [&](const QString& strVzor) {
        prikaz.Svaz({strVzor});
        QStringList nazvy;
        while (prikaz.Krok()) {
            nazvy.append(prikaz.Text(0));
        }
        return nazvy;
    };
    QCOMPARE(nalezene("%ČÁ%"), QStringList{"Čáp"});
    QCOMPARE(nalezene("%ÁB%"), QStringList{"Žába"});
    // The pattern is \%%, a real percent sign followed by anything, so only the name "%ab" fits.
    QCOMPARE(nalezene("\\%%"), QStringList{"%ab"});

    // Here the pattern comes from B and changes from row to row within one run. Three names give
    // nine pairs; "%ab" as a pattern finds text ending in "ab", which "Žába" does not.
    CPrikazSqlite sloupec(
        StrojSqlite(slozka.Db()).Handle(),
        "SELECT A.NAZEV FROM KATEGORIE A, KATEGORIE B WHERE A.NAZEV LIKE B.NAZEV");
    int nShod = 0;
    while (sloupec.Krok()) {
        ++nShod;
    }
    // Each name matches only itself.
    QCOMPARE(nShod, 3);
}
