/*
 * Checks the lookups that turn a typed code or a stored id into a book or a client, and the
 * refresh of a book's category name. Each lookup by code answers 0 or the number of the message to
 * show, while the refresh and the reading by id answer true or false. Every row of test data gets
 * its own new database from init, because many rows delete, rename or damage tables. The main
 * thing compared is what happens to the caller's old values on failure: the lookups by code clear
 * them, the other two calls keep them.
 */
#include "data/Databaze.h"
#include "operace/HledaniKlienta.h"
#include "operace/HledaniKnihy.h"
#include "support/Fixtura.h"
#include "support/Poskozeni.h"
#include "support/PracovniSlozka.h"
#include "support/TestMain.h"

#include <QTest>
#include <memory>

// The desk's lookups by code. K1 (Novák Jan) is active, K9 (Stará Eva) removed; A1 is on the
// shelf (accession number 7, acquired 3.1.2005), PUJCENA is lent to K1, VYRAZENA discarded.
class CTestHledani : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup around each data row, but calls the _data functions before
    // init. Those functions therefore can't use the database or the ids below, and the rows name
    // things by code or by a word.
    void init();
    void cleanup();

    void kniha_podle_kodu_data();
    void kniha_podle_kodu();
    void obnova_kategorie_data();
    void obnova_kategorie();
    void klient_podle_kodu_data();
    void klient_podle_kodu();
    void klient_podle_identifikatoru();

private:
    // Usable only between init and cleanup; outside them the pointer is empty.
    CDatabaze& Db() { return m_pSlozka->Db(); }

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    qint32 m_nKategorie = -1;
    qint32 m_nK1 = -1;
    qint32 m_nK9 = -1;
    qint32 m_nA1 = -1;
    qint32 m_nPujcena = -1;
    qint32 m_nVypujcka = -1;
};

void CTestHledani::init() {
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    CDatabaze& db = Db();
    m_nKategorie = PridejKategorii(db, QStringLiteral("Romány"));
    m_nK1 = PridejKlienta(db, QStringLiteral("K1"), QStringLiteral("Jan"), QStringLiteral("Novák"));
    m_nK9 = PridejKlienta(db, QStringLiteral("K9"), QStringLiteral("Eva"), QStringLiteral("Stará"),
                          false);
    m_nA1 = PridejKnihu(db, {.strKod = QStringLiteral("A1"),
                             .strNazev = QStringLiteral("Babička"),
                             .strAutor = QStringLiteral("Němcová"),
                             .nKategorie = m_nKategorie,
                             .nPrirustek = 7,
                             .nDatumPorizeni = 20050103});
    m_nPujcena = PridejKnihu(db, {.strKod = QStringLiteral("PUJCENA"), .nKategorie = m_nKategorie});
    PridejKnihu(db, {.strKod = QStringLiteral("VYRAZENA"), .nKategorie = m_nKategorie});
    // Pujc gives the id of the loan, which the lookup of PUJCENA must report together with the
    // borrower's id.
    m_nVypujcka = Pujc(db, m_nK1, {m_nPujcena}, 20050201, -1);
    db.Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = TRUE WHERE KOD = 'VYRAZENA'"));
}

void CTestHledani::cleanup() {
    m_pSlozka.reset();
}

void CTestHledani::kniha_podle_kodu_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<QString>("strPoskozeni"); // "kategorie", or a table that fails
    QTest::addColumn<int>("nZprava");

    QTest::newRow("v knihovně") << "A1"
                                << "" << 0;
    // The code is stored as A1, so the lookup must ignore the case of the letters.
    QTest::newRow("kód jinými písmeny") << "a1"
                                        << "" << 0;
    QTest::newRow("vypůjčenou najde") << "PUJCENA"
                                      << "" << 0;
    QTest::newRow("neznámá") << "A9"
                             << "" << 57;
    // A discarded book gets the same answer as a code that does not exist.
    QTest::newRow("vyřazená") << "VYRAZENA"
                              << "" << 57;
    // A category row that is missing gives 58, a category table that can't be read gives 59.
    QTest::newRow("chybí kategorie") << "A1"
                                     << "kategorie" << 58;
    QTest::newRow("chyba databáze u knihy") << "A1"
                                            << "KNIHY" << 59;
    // Here the book itself can still be read and only the second step fails, yet nothing of the
    // book may be handed over.
    QTest::newRow("chyba databáze u kategorie") << "A1"
                                                << "KATEGORIE" << 59;
}

// Each page hands its own messages; the book is all or nothing.
void CTestHledani::kniha_podle_kodu() {
    QFETCH(QString, strKod);
    QFETCH(QString, strPoskozeni);
    QFETCH(int, nZprava);

    if (strPoskozeni == QLatin1String("kategorie")) {
        // Removes the row the book points to but keeps the table, so reading it succeeds and finds
        // nothing.
        Db().Proved(QStringLiteral("DELETE FROM KATEGORIE"));
    } else if (!strPoskozeni.isEmpty()) {
        QVERIFY(Poskod(Db(), QStringLiteral("databaze"), -1, -1, strPoskozeni));
    }
    SNalezenaKniha kniha;
    // A leftover id from an earlier lookup. Failed rows must turn it into -1, which would go
    // unnoticed if it started at -1.
    kniha.nIdKnihy = 1234;
    // The three numbers are the caller's messages for a book not found, a missing category and a
    // database error, in that order.
    QCOMPARE(HledejKnihuPodleKodu(Db(), strKod, {57, 58, 59}, kniha), nZprava);
    if (nZprava != 0) {
        QCOMPARE(kniha.nIdKnihy, -1);
        QCOMPARE(kniha.nIdKategorie, -1);
        QVERIFY(kniha.strNazev.isEmpty());
        QVERIFY(kniha.strKategorie.isEmpty());
        return;
    }
    QCOMPARE(kniha.nIdKategorie, m_nKategorie);
    QCOMPARE(kniha.strKategorie, QStringLiteral("Romány"));
    // A lent book is found as well, with its client and loan filled in; for a book on the shelf
    // both stay -1, as checked at the end.
    if (strKod == QLatin1String("PUJCENA")) {
        QCOMPARE(kniha.nIdKnihy, m_nPujcena);
        QCOMPARE(kniha.nIdKlienta, m_nK1);
        QCOMPARE(kniha.nIdVypujcky, m_nVypujcka);
        return;
    }
    QCOMPARE(kniha.nIdKnihy, m_nA1);
    QCOMPARE(kniha.strNazev, QStringLiteral("Babička"));
    QCOMPARE(kniha.strAutor, QStringLiteral("Němcová"));
    QCOMPARE(kniha.nPrirustek, 7);
    QCOMPARE(kniha.nDatumPorizeni, 20050103);
    QCOMPARE(kniha.nIdKlienta, -1);
    QCOMPARE(kniha.nIdVypujcky, -1);
}

void CTestHledani::obnova_kategorie_data() {
    QTest::addColumn<QString>("strZmena");
    QTest::addColumn<bool>("bObnovena");
    QTest::addColumn<QString>("strNazev");

    QTest::newRow("přejmenovaná") << "UPDATE KATEGORIE SET NAZEV = 'Poezie'" << true << "Poezie";
    // Two commands in one text: a category with the fixed id 77 is added first, then the books are
    // moved to it, so both the id and the name must change.
    QTest::newRow("kniha v jiné kategorii") << "INSERT INTO KATEGORIE (ID_KATEGORIE_KATEGORIE, "
                                               "NAZEV, UKAZOVAT) VALUES (77, 'Drama', TRUE); "
                                               "UPDATE KNIHY SET ID_KATEGORIE_KNIHY = 77"
                                            << true << "Drama";
    QTest::newRow("kategorie smazaná") << "DELETE FROM KATEGORIE" << false << "stará";
    QTest::newRow("kniha smazaná") << "DELETE FROM KNIHY" << false << "stará";
    // With the table renamed, a query that names KATEGORIE fails instead of finding nothing.
    QTest::newRow("chyba databáze") << "ALTER TABLE KATEGORIE RENAME TO PRYC" << false << "stará";
}

// Refreshing after the categories were edited: what cannot be read leaves the name shown.
void CTestHledani::obnova_kategorie() {
    QFETCH(QString, strZmena);
    QFETCH(bool, bObnovena);
    QFETCH(QString, strNazev);

    // The text is cut at a semicolon followed by a space and run one command at a time, so no
    // value inside a command may contain that pair.
    for (const QString& strPrikaz : strZmena.split(QStringLiteral("; "))) {
        Db().Proved(strPrikaz);
    }
    // -5 and "stará" stand for what the form shows before the refresh. No row expects them from
    // the database, so finding them afterwards proves that nothing was overwritten.
    qint32 nIdKategorie = -5;
    QString strZobrazeny = QStringLiteral("stará");
    QCOMPARE(ObnovKategoriiKnihy(Db(), m_nA1, nIdKategorie, strZobrazeny), bObnovena);
    QCOMPARE(strZobrazeny, strNazev);
    // On failure the id stays -5; after the move it is 77, and after a mere renaming it is the
    // category from init.
    QCOMPARE(nIdKategorie, !bObnovena                           ? -5
                           : strNazev == QLatin1String("Drama") ? 77
                                                                : m_nKategorie);
}

void CTestHledani::klient_podle_kodu_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<bool>("bJenAktivni");
    QTest::addColumn<bool>("bChybaDatabaze");
    QTest::addColumn<int>("nZprava");
    QTest::addColumn<QString>("strPrijmeni");

    QTest::newRow("aktivní") << "K1" << true << false << 0 << "Novák";
    QTest::newRow("kód jinými písmeny") << "k1" << true << false << 0 << "Novák";
    // The same code K9 gives 64 when only active clients are wanted and is found in the next row,
    // where all are searched.
    QTest::newRow("odstraněný mezi aktivními") << "K9" << true << false << 64 << "";
    QTest::newRow("odstraněný ze všech") << "K9" << false << false << 0 << "Stará";
    QTest::newRow("neznámý") << "K7" << false << false << 64 << "";
    QTest::newRow("chyba databáze") << "K1" << true << true << 59 << "";
}

void CTestHledani::klient_podle_kodu() {
    QFETCH(QString, strKod);
    QFETCH(bool, bJenAktivni);
    QFETCH(bool, bChybaDatabaze);
    QFETCH(int, nZprava);
    QFETCH(QString, strPrijmeni);

    if (bChybaDatabaze) {
        // The damage has to come after init, which still needs the table to insert the clients.
        QVERIFY(Poskod(Db(), QStringLiteral("databaze"), -1, -1, QStringLiteral("LIDE")));
    }
    SKlientPultu klient;
    klient.nIdKlienta = 1234;
    QCOMPARE(HledejKlientaPodleKodu(Db(), strKod, bJenAktivni, klient), nZprava);
    // Compared for failed rows too, where the expected surname is empty.
    QCOMPARE(klient.strPrijmeni, strPrijmeni);
    if (nZprava != 0) {
        QCOMPARE(klient.nIdKlienta, -1);
        QVERIFY(klient.strKod.isEmpty());
        return;
    }
    // The stored code, whatever the letters typed.
    QCOMPARE(klient.strKod, strKod.toUpper());
    QCOMPARE(klient.nIdKlienta, strKod.toUpper() == QLatin1String("K1") ? m_nK1 : m_nK9);
}

// After the registers corrected a client; a removed one is read too, a missing one not.
void CTestHledani::klient_podle_identifikatoru() {
    SKlientPultu klient;
    // Loads K9 first, so that the failed readings below have a previous client to preserve.
    QVERIFY(NactiKlienta(Db(), m_nK9, klient));
    QCOMPARE(klient.strKod, QStringLiteral("K9"));
    // Two spaces follow the code, and the surname stands before the first name.
    QCOMPARE(TextKlienta(klient.strKod, klient.strPrijmeni, klient.strJmeno),
             QStringLiteral("K9  (Stará Eva)"));

    QVERIFY(!NactiKlienta(Db(), 9999, klient));
    // Unlike the lookup by code, a failed reading by id leaves the client as it was, both for an
    // unknown id and for an unreadable table.
    QCOMPARE(klient.nIdKlienta, m_nK9);
    QVERIFY(Poskod(Db(), QStringLiteral("databaze"), -1, -1, QStringLiteral("LIDE")));
    QVERIFY(!NactiKlienta(Db(), m_nK1, klient));
    QCOMPARE(klient.strKod, QStringLiteral("K9"));
}

TESMAR_TEST(CTestHledani)
#include "tst_Hledani.moc"
