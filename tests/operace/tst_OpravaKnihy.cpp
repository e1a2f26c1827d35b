/*
 * Checks how a book is loaded for correction, how the corrected values are written and how a book
 * is deleted together with its history. Each test and each data row gets a database of its own,
 * built in init, so a test may break or delete what it likes. A typical test loads the values,
 * changes them, hands them to the operation and compares what is then in the database. The
 * operations answer with a message number, 0 meaning success, and the failing cases compare
 * snapshots from before and after to show that nothing was left half done.
 */
#include "data/KontrolaDat.h"
#include "data/SetKnihy.h"
#include "operace/OpravaKnihy.h"
#include "support/Fixtura.h"
#include "support/PracovniSlozka.h"
#include "support/SledovaniZapisu.h"
#include "support/StavDatabaze.h"
#include "support/TestMain.h"

#include <QTest>
#include <memory>

namespace {

// One row as text, the columns joined by '|'.
QString Radek(CDatabaze& db, const QString& strSQL) {
    // Reads the first row alone. With no row, value(0) is an empty list and the text is empty; a
    // null column also becomes an empty text.
    QStringList hodnoty;
    for (const QVariant& hodnota : Dotaz(db, strSQL).value(0)) {
        hodnoty.append(hodnota.toString());
    }
    return hodnoty.join(u'|');
}

} // namespace

class CTestOpravaKnihy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_pSlozka.reset(); }

    void nacteni_hodnot();
    void nacteni_odmita_data();
    void nacteni_odmita();
    void zapisy_opravy_data();
    void zapisy_opravy();
    void chyby_opravy_data();
    void chyby_opravy();
    void vymazani_s_vypujckami();
    void chyby_vymazani_data();
    void chyby_vymazani();
    void knihy_k_oprave();

private:
    CDatabaze& Db() { return m_pSlozka->Db(); }
    SKnihaKOprave Nacti(const QString& strKod) {
        SKnihaKOprave kniha;
        // QCOMPARE contains a plain return, which does not compile in a function that returns a
        // value, so the lambda gives it a void one. On a mismatch the failure is recorded, but the
        // book is returned as it is and the test goes on.
        [&] { QCOMPARE(NactiKnihuKOprave(Db(), strKod, kniha), 0); }();
        return kniha;
    }
    // The loans and the return of KN1, and a loan of KN2 that stays.
    void Historie();

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    qint32 m_nRomany = -1;
    qint32 m_nKniha = -1;
    qint32 m_nDruha = -1;
    qint32 m_nKlient = -1;
};

void CTestOpravaKnihy::init() {
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    m_nRomany = PridejKategorii(Db(), QStringLiteral("Romány"));
    m_nKniha = PridejKnihu(Db(), {.strKod = "KN1",
                                  .strNazev = "Babička",
                                  .nKategorie = m_nRomany,
                                  .nPrirustek = 10,
                                  .fCena = 99.5f});
    // Optional values stored without their flags are not loaded.
    Db().Proved(QStringLiteral("UPDATE KNIHY SET VYDAVATEL = 'Odeon', IS_VYDAVATEL = TRUE, "
                               "ROK_VYDANI = 1999, POCET_STRAN = 300, IS_POCETSTRAN = TRUE, "
                               "ANOTACE = 'skrytá', KLICOVA_SLOVA = '~venkov~', "
                               "IS_KLICOVESLOVO = TRUE WHERE ID_KNIHY_KNIHY = ?"),
                {m_nKniha});
    // KN2 is the neighbour the tests look at to see that work on KN1 did not touch it.
    m_nDruha = PridejKnihu(Db(), {.strKod = "KN2", .nKategorie = m_nRomany, .nPrirustek = 11});
    // A discarded book keeps its row; the flag and the date set below are what tells it from the
    // others.
    const qint32 nStara = PridejKnihu(Db(), {.strKod = "STARA", .nPrirustek = 12});
    Db().Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = TRUE, DATUM_VYRAZENI = 20040101 "
                               "WHERE ID_KNIHY_KNIHY = ?"),
                {nStara});
    m_nKlient = PridejKlienta(Db(), "K1", "Jan", "Novák");
    // The maximum is put above the numbers in use (10, 11 and 12). This leaves room for a new
    // number that is free and still not over the maximum, such as 15.
    Db().Proved(QStringLiteral("UPDATE IDS SET PRIRUSTEK_MAX = 20"));
}

void CTestOpravaKnihy::Historie() {
    // Both loans stay open, so the deletion is tried on a book that is still lent.
    Pujc(Db(), m_nKlient, {m_nKniha}, 20050101, -1);
    Pujc(Db(), m_nKlient, {m_nDruha}, 20050102, -1);
    // Return 1 is written directly: KN1 came back on 10 January 2005 from a loan without a limit,
    // hence -1 and FALSE.
    Db().Proved(
        QStringLiteral("INSERT INTO VRACENI VALUES (1, ?, ?, 20050110, -1, 20041201, FALSE)"),
        {m_nKniha, m_nKlient});
    // Number 1 is taken by the row above, so the first free one has to move to 2.
    Db().Proved(QStringLiteral("UPDATE IDS SET ID_VRACENI_FIRSTFREE = 2"));
}

// The code is found whatever its letter case; the values come as the form shows them.
void CTestOpravaKnihy::nacteni_hodnot() {
    const qint32 nVypujcka = Pujc(Db(), m_nKlient, {m_nKniha}, 20050101, -1);
    const SKnihaKOprave kniha = Nacti(QStringLiteral("kn1"));
    QCOMPARE(kniha.nIdKnihy, m_nKniha);
    // The open loan comes with the book; for KN2, which is not lent, the identifier is -1, as the
    // last check shows.
    QCOMPARE(kniha.nIdVypujcky, nVypujcka);
    QCOMPARE(kniha.strKategorie, QStringLiteral("Romány"));
    const SHodnotyKnihy& h = kniha.hodnoty;
    QCOMPARE(h.strKod, QStringLiteral("KN1"));
    QCOMPARE(h.strNazev, QStringLiteral("Babička"));
    QCOMPARE(h.nPrirustek, 10);
    QCOMPARE(h.nIdKategorie, m_nRomany);
    QCOMPARE(h.fCena, 99.5f);
    QCOMPARE(h.strVydavatel, QStringLiteral("Odeon"));
    // The row holds 1999, but its flag was not set, so the form gets -1 and no year. The
    // annotation below comes out empty for the same reason.
    QCOMPARE(h.nRok, -1);
    QVERIFY(!h.bIsRok);
    QCOMPARE(h.nStrany, 300);
    QCOMPARE(h.strAnotace, QString());
    QCOMPARE(h.strSlova, QStringLiteral("~venkov~"));
    QCOMPARE(Nacti(QStringLiteral("KN2")).nIdVypujcky, -1);
}

void CTestOpravaKnihy::nacteni_odmita_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<QString>("strPripad");
    QTest::addColumn<int>("nZprava");
    // An unknown code and a discarded book give the same answer, 41, so the caller cannot tell
    // them apart.
    QTest::newRow("neznámý kód") << "NIC"
                                 << "" << 41;
    QTest::newRow("vyřazená kniha") << "STARA"
                                    << "" << 41;
    // A book whose category row is gone gives 43; a category table that cannot be read is a
    // database failure and gives 42.
    QTest::newRow("chybí kategorie") << "KN1"
                                     << "bez kategorie" << 43;
    QTest::newRow("tabulka kategorií") << "KN1"
                                       << "bez tabulky" << 42;
}

// A refused load hands back nothing.
void CTestOpravaKnihy::nacteni_odmita() {
    QFETCH(QString, strKod);
    QFETCH(QString, strPripad);
    QFETCH(int, nZprava);
    if (strPripad == QLatin1String("bez kategorie")) {
        Db().Proved(QStringLiteral("DELETE FROM KATEGORIE"));
    } else if (strPripad == QLatin1String("bez tabulky")) {
        // Renaming the table makes the query itself fail, unlike the emptied table above, where it
        // runs and finds nothing.
        Db().Proved(QStringLiteral("ALTER TABLE KATEGORIE RENAME TO KATEGORIE_PRYC"));
    }
    SKnihaKOprave kniha;
    QCOMPARE(NactiKnihuKOprave(Db(), strKod, kniha), nZprava);
    // In the category cases the book's own row is there and readable, yet none of its values may
    // come out.
    QCOMPARE(kniha.nIdKnihy, -1);
    QCOMPARE(kniha.hodnoty, SHodnotyKnihy());
}

void CTestOpravaKnihy::zapisy_opravy_data() {
    QTest::addColumn<int>("nPrirustek");
    QTest::addColumn<int>("nZapisuIds");
    QTest::addColumn<int>("nMaximum");
    // The stored maximum is 20: the numbers 10 and 15 leave the counter as it is, 25 raises it to
    // 25 with one write.
    QTest::newRow("číslo beze změny") << 10 << 0 << 20;
    QTest::newRow("číslo pod maximem") << 15 << 0 << 20;
    QTest::newRow("číslo nad maximem") << 25 << 1 << 25;
}

// Only the changed columns of the one row are written, the counter row only for a number
// above the maximum, and all in one transaction.
void CTestOpravaKnihy::zapisy_opravy() {
    QFETCH(int, nPrirustek);
    QFETCH(int, nZapisuIds);
    QFETCH(int, nMaximum);
    SHodnotyKnihy h = Nacti(QStringLiteral("KN1")).hodnoty;
    const QString strRadek = QStringLiteral("SELECT * FROM KNIHY WHERE ID_KNIHY_KNIHY = %1");
    // The expected row is made from the text of the old one, so a column changed by mistake shows
    // up even though the test does not name it.
    QString strOcekavany = Radek(Db(), strRadek.arg(m_nKniha));
    const QString strDruha = Radek(Db(), strRadek.arg(m_nDruha));
    h.strNazev = QStringLiteral("Babička II");
    h.nPrirustek = nPrirustek;
    // The number and the title are neighbours in the row; the bars around them keep the 10 from
    // matching inside another value.
    strOcekavany.replace(QStringLiteral("|10|Babička|"),
                         QStringLiteral("|%1|Babička II|").arg(nPrirustek));
    // The loaded values drop what their flags hide.
    strOcekavany.replace(QStringLiteral("|1999|"), QStringLiteral("|-1|"));
    strOcekavany.replace(QStringLiteral("|skrytá|"), QStringLiteral("||"));

    // Created after the fixture and the loading are done, so the counts belong to OpravKnihu.
    CSledovaniZapisu zapisy(Db(), {"KNIHY", "IDS"});
    QCOMPARE(OpravKnihu(Db(), m_nKniha, h), 0);
    QCOMPARE(zapisy.Zapisu(QStringLiteral("KNIHY")), 1);
    QCOMPARE(zapisy.Zapisu(QStringLiteral("IDS")), nZapisuIds);
    QCOMPARE(zapisy.Potvrzeni(), 1);
    QCOMPARE(Radek(Db(), strRadek.arg(m_nKniha)), strOcekavany);
    QCOMPARE(Radek(Db(), strRadek.arg(m_nDruha)), strDruha);
    QCOMPARE(Cislo(Db(), QStringLiteral("SELECT PRIRUSTEK_MAX FROM IDS")), nMaximum);
    QCOMPARE(ZkontrolujData(Db()), QStringList());
}

void CTestOpravaKnihy::chyby_opravy_data() {
    QTest::addColumn<QString>("strTabulka"); // "" the book is gone
    QTest::newRow("oprava knihy") << "KNIHY";
    QTest::newRow("oprava čítače") << "IDS";
    QTest::newRow("kniha smazána") << "";
}

void CTestOpravaKnihy::chyby_opravy() {
    QFETCH(QString, strTabulka);
    SHodnotyKnihy h = Nacti(QStringLiteral("KN1")).hodnoty;
    // 30 is above the maximum of 20, so the counter has to be written too. With a smaller number
    // the case that blocks IDS would never reach its fault.
    h.nPrirustek = 30;
    if (strTabulka.isEmpty()) {
        Db().Proved(QStringLiteral("DELETE FROM KNIHY WHERE ID_KNIHY_KNIHY = ?"), {m_nKniha});
    } else {
        ZakazZapis(Db(), strTabulka, QStringLiteral("UPDATE"));
    }
    // Taken after the fault is set up, so the comparison covers just what the operation did.
    const QStringList pred = Snimek(Db());
    // Whichever of the two writes fails, the other must not remain. An update that finds no book
    // counts as a failure as well.
    QCOMPARE(OpravKnihu(Db(), m_nKniha, h), 42);
    QCOMPARE(Snimek(Db()), pred);
}

// The book goes with all its loans and returns; another book's loans, the clients and the
// counters stay.
void CTestOpravaKnihy::vymazani_s_vypujckami() {
    Historie();
    const QString strIds = Radek(Db(), QStringLiteral("SELECT * FROM IDS"));
    const QString strLide = Radek(Db(), QStringLiteral("SELECT * FROM LIDE"));
    CSledovaniZapisu zapisy(Db(), {"KNIHY", "VYPUJCKY", "VRACENI"});
    QCOMPARE(VymazKnihu(Db(), m_nKniha), 0);
    // One commit for the three tables means that their deletions hold or fall together.
    QCOMPARE(zapisy.Potvrzeni(), 1);
    QCOMPARE(
        Cislo(Db(),
              QStringLiteral("SELECT COUNT(*) FROM KNIHY WHERE ID_KNIHY_KNIHY = %1").arg(m_nKniha)),
        0);
    QCOMPARE(Cislo(Db(), QStringLiteral("SELECT COUNT(*) FROM VYPUJCKY WHERE "
                                        "ID_KNIHY_VYPUJCKY = %1")
                             .arg(m_nKniha)),
             0);
    QCOMPARE(Cislo(Db(), QStringLiteral("SELECT COUNT(*) FROM VRACENI WHERE "
                                        "ID_KNIHY_VRACENI = %1")
                             .arg(m_nKniha)),
             0);
    QCOMPARE(Cislo(Db(), QStringLiteral("SELECT COUNT(*) FROM VYPUJCKY WHERE "
                                        "ID_KNIHY_VYPUJCKY = %1")
                             .arg(m_nDruha)),
             1);
    // A deletion does not lower the counters: ID_VRACENI_FIRSTFREE stays 2 although return 1 is
    // gone.
    QCOMPARE(Radek(Db(), QStringLiteral("SELECT * FROM IDS")), strIds);
    // Radek takes a single row, which is enough here because init adds just one client.
    QCOMPARE(Radek(Db(), QStringLiteral("SELECT * FROM LIDE")), strLide);
    // The code and the number are free again.
    SKnihaKOprave kniha;
    // 41 is the answer for an unknown code, so the lookup no longer sees KN1.
    QCOMPARE(NactiKnihuKOprave(Db(), QStringLiteral("KN1"), kniha), 41);
}

void CTestOpravaKnihy::chyby_vymazani_data() {
    QTest::addColumn<QString>("strTabulka"); // "" the book is gone
    QTest::newRow("mazání knihy") << "KNIHY";
    QTest::newRow("mazání výpůjček") << "VYPUJCKY";
    QTest::newRow("mazání vrácení") << "VRACENI";
    QTest::newRow("kniha smazána") << "";
}

void CTestOpravaKnihy::chyby_vymazani() {
    QFETCH(QString, strTabulka);
    // Gives the book a loan and a return, so that each of the three blocked deletions has a row to
    // fail on.
    Historie();
    if (strTabulka.isEmpty()) {
        Db().Proved(QStringLiteral("DELETE FROM KNIHY WHERE ID_KNIHY_KNIHY = ?"), {m_nKniha});
    } else {
        ZakazZapis(Db(), strTabulka, QStringLiteral("DELETE"));
    }
    const QStringList pred = Snimek(Db());
    // Just one table is blocked at a time, so rows already deleted from the others have to be back
    // when the call ends.
    QCOMPARE(VymazKnihu(Db(), m_nKniha), 42);
    QCOMPARE(Snimek(Db()), pred);
}

// The lookup list offers the books not discarded.
void CTestOpravaKnihy::knihy_k_oprave() {
    CSetKnihy knihy(&Db());
    knihy.Open(DotazKnihKOprave());
    QStringList kody;
    // The members of the set hold the current row, so the code has to be taken before MoveNext
    // replaces it.
    for (; !knihy.IsEOF(); knihy.MoveNext()) {
        kody.append(knihy.m_KOD);
    }
    // The order is part of the check: KN2 comes before KN1, the reverse of the order in which they
    // were added.
    QCOMPARE(kody, (QStringList{"KN2", "KN1"}));
}

TESMAR_TEST(CTestOpravaKnihy)
#include "tst_OpravaKnihy.moc"
