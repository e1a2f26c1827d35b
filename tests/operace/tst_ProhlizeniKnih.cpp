/*
 * Tests a browsing over the books in stock, together with the lookups of a book by its code and of
 * a client by id. Each test starts from a new working folder with one category, stores its own
 * books, and only then opens the browsing, which stands on one book at a time. Moves are checked
 * by reading back the code of the current book, and the possible moves by a string of ones and
 * zeros. Failures are provoked by pointing rows at missing ids, renaming tables or closing the
 * connection, and are told apart by the message number returned.
 */
#include "operace/ProhlizeniKnih.h"
#include "support/Fixtura.h"
#include "support/PracovniSlozka.h"
#include "support/TestMain.h"

#include <QTest>
#include <memory>

namespace {

// The order fixes what each position in the result of Mozne() means: previous, next, first, last,
// page back, page forward. On the last of several rows only the backward moves are possible, which
// reads "101010". Reordering this array means rewriting the expected strings.
constexpr EPohybKnih aPohyby[] = {EPohybKnih::Predchozi,   EPohybKnih::Dalsi,
                                  EPohybKnih::Prvni,       EPohybKnih::Posledni,
                                  EPohybKnih::StrankaZpet, EPohybKnih::StrankaVpred};

// Whether each move is possible, in the order above, as "110011".
QString Mozne(const CProhlizeniKnih& prohlizeni) {
    QString strStav;
    for (const EPohybKnih ePohyb : aPohyby) {
        strStav += prohlizeni.PohybMozny(ePohyb) ? u'1' : u'0';
    }
    return strStav;
}

} // namespace

class CTestProhlizeniKnih : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void mozne_pohyby_data();
    void mozne_pohyby();
    void pohyb_po_knihach();
    void kniha_jak_ji_stranka_ukaze();
    void chybejici_radky();
    void jdi_na_knihu();
    void zavrena_sada();
    void klient_knihy();
    void najdi_na_sklade_data();
    void najdi_na_sklade();

private:
    CDatabaze& Db() { return m_pSlozka->Db(); }
    // Books B1..Bn with descending accession numbers, so that the order is not the order of
    // adding, and one discarded book that is never among them.
    void Pridej(int nPocet);
    // Opens a browsing on the books stored so far.
    CProhlizeniKnih& Otevri();
    // A book that cannot be read gives an empty code instead of failing the test, so the code can
    // also be compared before and after a step on an empty stock.
    QString Kod() {
        SKnihaProhlizeni kniha;
        return m_pProhlizeni->Kniha(kniha) == 0 ? kniha.hodnoty.strKod : QString();
    }
    // QCOMPARE returns only from this helper, so after a failed move the calling test still runs
    // on. Whether the move reached a book is dropped here; tests that care call the browsing
    // directly.
    void Pohni(EPohybKnih ePohyb) {
        bool bNaKnize = false;
        QCOMPARE(m_pProhlizeni->Pohni(ePohyb, bNaKnize), 0);
    }

    // The browsing is built on the database of the folder. Members are destroyed in reverse order
    // of declaration, so it has to be declared after the folder to go first.
    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    std::unique_ptr<CProhlizeniKnih> m_pProhlizeni;
    qint32 m_nKategorie = -1;
    // Holds the id of the discarded book once Pridej() has run; a test that uses it must call
    // Pridej() first.
    qint32 m_nStara = -1;
};

void CTestProhlizeniKnih::init() {
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    m_nKategorie = PridejKategorii(Db(), QStringLiteral("Romány"));
}

// The browsing goes before the folder that owns its database.
void CTestProhlizeniKnih::cleanup() {
    m_pProhlizeni.reset();
    m_pSlozka.reset();
}

// The accession number is 1000 - i, so B1 has 999 and B60 has 940. Sorted by accession number the
// books run from B60 up to B1, and "next" therefore leads to a lower code number.
void CTestProhlizeniKnih::Pridej(int nPocet) {
    for (int i = 1; i <= nPocet; ++i) {
        PridejKnihu(Db(), {.strKod = QStringLiteral("B%1").arg(i),
                           .nKategorie = m_nKategorie,
                           .nPrirustek = 1000 - i});
    }
    // With 5000 this book would sort after B1 and be the one shown at opening if discarded books
    // were let into the set.
    m_nStara =
        PridejKnihu(Db(), {.strKod = "STARA", .nKategorie = m_nKategorie, .nPrirustek = 5000});
    Db().Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = TRUE, DATUM_VYRAZENI = 20040101 WHERE "
                               "ID_KNIHY_KNIHY = ?"),
                {m_nStara});
}

// Replaces any earlier browsing, so a reference from a previous call is dangling afterwards.
CProhlizeniKnih& CTestProhlizeniKnih::Otevri() {
    m_pProhlizeni = std::make_unique<CProhlizeniKnih>(Db());
    // QCOMPARE contains a return without a value, which does not compile in a function returning a
    // reference; the lambda gives it a void function to leave. A failed opening is recorded, yet
    // the reference is still returned.
    [this] { QCOMPARE(m_pProhlizeni->Otevri(), 0); }();
    return *m_pProhlizeni;
}

void CTestProhlizeniKnih::mozne_pohyby_data() {
    QTest::addColumn<int>("nKnih");
    QTest::addColumn<int>("nPohyb"); // -1 stays on the book shown at opening
    QTest::addColumn<QString>("strMozne");
    QTest::newRow("prázdný sklad") << 0 << -1 << "000000";
    QTest::newRow("jediná kniha") << 1 << -1 << "000000";
    QTest::newRow("poslední řádek") << 3 << -1 << "101010";
    QTest::newRow("první řádek") << 3 << int(EPohybKnih::Prvni) << "010101";
    // Three books stand in the order B3, B2, B1 and opening shows B1. One step back is B2, with a
    // neighbour on both sides, so all six moves are possible.
    QTest::newRow("uprostřed") << 3 << int(EPohybKnih::Predchozi) << "111111";
}

// Asking moves nothing; on an empty stock no move shows a book.
void CTestProhlizeniKnih::mozne_pohyby() {
    QFETCH(int, nKnih);
    QFETCH(int, nPohyb);
    QFETCH(QString, strMozne);
    Pridej(nKnih);
    CProhlizeniKnih& prohlizeni = Otevri();
    QCOMPARE(prohlizeni.JePrazdna(), nKnih == 0);
    if (nPohyb >= 0) {
        Pohni(static_cast<EPohybKnih>(nPohyb));
    }
    const QString strKod = Kod();
    QCOMPARE(Mozne(prohlizeni), strMozne);
    QCOMPARE(Kod(), strKod);
    if (nKnih == 0) {
        for (const EPohybKnih ePohyb : aPohyby) {
            // Starts as true so that the check below proves the call itself wrote false.
            bool bNaKnize = true;
            QCOMPARE(prohlizeni.Pohni(ePohyb, bNaKnize), 0);
            QVERIFY(!bNaKnize);
        }
    }
}

// Opening shows the highest accession number; the ends hold without a book to show anew; 40
// rows from 10 before the end land on the last book, and 40 back from near the start on the
// first.
void CTestProhlizeniKnih::pohyb_po_knihach() {
    Pridej(60);
    CProhlizeniKnih& prohlizeni = Otevri();
    QCOMPARE(Kod(), QStringLiteral("B1"));
    bool bNaKnize = true;
    // A move that has nowhere to go is not an error: the message is 0 and only the flag tells that
    // there is no other book to show.
    QCOMPARE(prohlizeni.Pohni(EPohybKnih::Dalsi, bNaKnize), 0);
    QVERIFY(!bNaKnize);
    QCOMPARE(Kod(), QStringLiteral("B1"));
    QCOMPARE(prohlizeni.Pohni(EPohybKnih::Prvni, bNaKnize), 0);
    QVERIFY(bNaKnize);
    QCOMPARE(Kod(), QStringLiteral("B60"));
    QCOMPARE(prohlizeni.Pohni(EPohybKnih::Predchozi, bNaKnize), 0);
    QVERIFY(!bNaKnize);
    QCOMPARE(Kod(), QStringLiteral("B60"));
    Pohni(EPohybKnih::Dalsi);
    QCOMPARE(Kod(), QStringLiteral("B59"));
    // Only one row lies before B59, yet the page back counts as a move because the book changes.
    QCOMPARE(prohlizeni.Pohni(EPohybKnih::StrankaZpet, bNaKnize), 0);
    QVERIFY(bNaKnize);
    QCOMPARE(Kod(), QStringLiteral("B60"));
    // B60 is row 1 of the set, and 40 rows further is row 41, which holds B20.
    Pohni(EPohybKnih::StrankaVpred);
    QCOMPARE(Kod(), QStringLiteral("B20"));
    Pohni(EPohybKnih::Posledni);
    for (int i = 0; i < 10; ++i) {
        Pohni(EPohybKnih::Predchozi);
    }
    QCOMPARE(Kod(), QStringLiteral("B11"));
    QCOMPARE(prohlizeni.Pohni(EPohybKnih::StrankaVpred, bNaKnize), 0);
    QVERIFY(bNaKnize);
    QCOMPARE(Kod(), QStringLiteral("B1"));
}

// The category's name, the client as "code  (surname first name)", and the optional values
// only where their flags are set.
void CTestProhlizeniKnih::kniha_jak_ji_stranka_ukaze() {
    const qint32 nKniha = PridejKnihu(Db(), {.strKod = "KN1",
                                             .strNazev = "Babička",
                                             .nKategorie = m_nKategorie,
                                             .nPrirustek = 7,
                                             .nDatumPorizeni = 20050305,
                                             .fCena = 12.5f});
    // Sets the flags for publisher, year and keywords only. Page count and annotation get values
    // without a flag, and the checks below expect both to be treated as not given. The year is 0
    // with its flag set, so a zero must not be taken for a missing value.
    Db().Proved(QStringLiteral("UPDATE KNIHY SET VYDAVATEL = 'Odeon', IS_VYDAVATEL = TRUE, "
                               "ROK_VYDANI = 0, IS_ROKVYDANI = TRUE, POCET_STRAN = 300, "
                               "KLICOVA_SLOVA = '~venkov~~babička~', IS_KLICOVESLOVO = TRUE, "
                               "ANOTACE = 'skrytá' WHERE ID_KNIHY_KNIHY = ?"),
                {nKniha});
    const qint32 nKlient = PridejKlienta(Db(), "K7", "Jan", "Novák");
    Pujc(Db(), nKlient, {nKniha}, 20050310, -1);
    SKnihaProhlizeni kniha;
    QCOMPARE(Otevri().Kniha(kniha), 0);
    QCOMPARE(kniha.nIdKnihy, nKniha);
    QCOMPARE(kniha.nIdKategorie, m_nKategorie);
    QCOMPARE(kniha.nIdKlienta, nKlient);
    QCOMPARE(kniha.strKategorie, QStringLiteral("Romány"));
    QCOMPARE(kniha.strKlient, QStringLiteral("K7  (Novák Jan)"));
    const SHodnotyKnihy& h = kniha.hodnoty;
    QCOMPARE(h.nDatum, 20050305);
    QCOMPARE(h.strVydavatel, QStringLiteral("Odeon"));
    QVERIFY(h.bIsRok);
    QCOMPARE(h.nRok, 0);
    QVERIFY(!h.bIsStrany);
    QCOMPARE(h.strSlova, QStringLiteral("~venkov~~babička~"));
    QCOMPARE(h.strAnotace, QString());

    // In the library: no client.
    Db().Proved(QStringLiteral("UPDATE KNIHY SET ID_LIDE_KNIHY = -1, ID_VYPUJCKY_KNIHY = -1, "
                               "VYPUJCENO = FALSE"));
    // The same structure is filled a second time, so the client of the first reading has to be
    // overwritten, not just left unset.
    QCOMPARE(Otevri().Kniha(kniha), 0);
    QCOMPARE(kniha.nIdKlienta, -1);
    QCOMPARE(kniha.strKlient, QString());
}

// A missing client or category row gives 80 on the book that has it; a stock that cannot be
// read does not open.
void CTestProhlizeniKnih::chybejici_radky() {
    Pridej(2);
    // The test adds no client and init() one category, so 99 is meant to match no row in either
    // table.
    Db().Proved(QStringLiteral("UPDATE KNIHY SET ID_LIDE_KNIHY = 99 WHERE KOD = 'B1'"));
    Db().Proved(QStringLiteral("UPDATE KNIHY SET ID_KATEGORIE_KNIHY = 99 WHERE KOD = 'B2'"));
    CProhlizeniKnih& prohlizeni = Otevri();
    SKnihaProhlizeni kniha;
    QCOMPARE(prohlizeni.Kniha(kniha), 80);
    QCOMPARE(kniha.nIdKnihy, -1);
    // The move itself succeeds, though the book it lands on cannot be shown; the missing row is
    // reported only by reading the book.
    Pohni(EPohybKnih::Predchozi);
    QCOMPARE(prohlizeni.Kniha(kniha), 80);

    m_pProhlizeni.reset();
    Db().Proved(QStringLiteral("ALTER TABLE KNIHY RENAME TO KNIHY_PRYC"));
    // Built directly, because Otevri() of the fixture expects the opening to succeed.
    CProhlizeniKnih neotevrena(Db());
    QCOMPARE(neotevrena.Otevri(), 79);
    QVERIFY(!neotevrena.JeOtevrena());
    QCOMPARE(Mozne(neotevrena), QStringLiteral("000000"));
}

// The go-to moves to a book of the set, and the moves go on from it; a book not in the set
// gives 79 and the set stays where it was.
void CTestProhlizeniKnih::jdi_na_knihu() {
    Pridej(40);
    CProhlizeniKnih& prohlizeni = Otevri();
    qint32 nIdKnihy = -1;
    QCOMPARE(NajdiKnihuNaSklade(Db(), QStringLiteral("B30"), nIdKnihy), 0);
    QCOMPARE(prohlizeni.JdiNa(nIdKnihy), 0);
    QCOMPARE(Kod(), QStringLiteral("B30"));
    // B30 has accession number 970 and the next higher, 971, belongs to B29.
    Pohni(EPohybKnih::Dalsi);
    QCOMPARE(Kod(), QStringLiteral("B29"));
    // The discarded book does exist in KNIHY, so it is refused for not being in the set, not for
    // an unknown id.
    QCOMPARE(prohlizeni.JdiNa(m_nStara), 79);
    QCOMPARE(Kod(), QStringLiteral("B29"));
}

// The connection closes every set, the browsing's too: nothing moves and nothing fails.
void CTestProhlizeniKnih::zavrena_sada() {
    Pridej(3);
    CProhlizeniKnih& prohlizeni = Otevri();
    const QString strCesta = Db().Cesta();
    Db().Close();
    QVERIFY(!prohlizeni.JeOtevrena());
    QCOMPARE(Mozne(prohlizeni), QStringLiteral("000000"));
    for (const EPohybKnih ePohyb : aPohyby) {
        bool bNaKnize = true;
        QCOMPARE(prohlizeni.Pohni(ePohyb, bNaKnize), 0);
        QVERIFY(!bNaKnize);
    }
    // Unlike the moves, which return 0 on a closed set, the go-to reports that it did not reach
    // its book.
    QCOMPARE(prohlizeni.JdiNa(1), 79);
    // Dropped before the database is opened again, so that no browsing from the old connection is
    // left and cleanup() finds an open database.
    m_pProhlizeni.reset();
    Db().Open(strCesta);
}

// The client shown again after the registers corrected them.
void CTestProhlizeniKnih::klient_knihy() {
    const qint32 nKlient = PridejKlienta(Db(), "K1", "Jan", "Novák");
    Db().Proved(QStringLiteral("UPDATE LIDE SET PRIJMENI = 'Veselý' WHERE ID_LIDE_LIDE = ?"),
                {nKlient});
    QString strKlient;
    QCOMPARE(KlientKnihy(Db(), nKlient, strKlient), 0);
    QCOMPARE(strKlient, QStringLiteral("K1  (Veselý Jan)"));
    QCOMPARE(KlientKnihy(Db(), nKlient + 1, strKlient), 80);
    Db().Proved(QStringLiteral("ALTER TABLE LIDE RENAME TO LIDE_PRYC"));
    QCOMPARE(KlientKnihy(Db(), nKlient, strKlient), 79);
    // Both failed calls, the one for a missing client and the one for a missing table, have left
    // the earlier text in place.
    QCOMPARE(strKlient, QStringLiteral("K1  (Veselý Jan)"));
}

void CTestProhlizeniKnih::najdi_na_sklade_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<int>("nZprava");
    QTest::newRow("nalezena") << "B30" << 0;
    QTest::newRow("jiná velikost písmen") << "b30" << 0;
    QTest::newRow("neznámý") << "XX" << 81;
    // This book is stored, but it gets the same message as an unknown code.
    QTest::newRow("vyřazená") << "STARA" << 81;
    QTest::newRow("tabulka knih") << "" << 79;
}

void CTestProhlizeniKnih::najdi_na_sklade() {
    QFETCH(QString, strKod);
    QFETCH(int, nZprava);
    Pridej(40);
    // Read before the table may be renamed below, since the query needs it under its own name.
    const qint32 nB30 =
        Db().Hodnota(QStringLiteral("SELECT ID_KNIHY_KNIHY FROM KNIHY WHERE KOD = 'B30'")).toInt();
    // An empty code in the table of data asks for the database failure: the table is renamed and
    // the search runs with B30, a code that would otherwise be found.
    if (strKod.isEmpty()) {
        Db().Proved(QStringLiteral("ALTER TABLE KNIHY RENAME TO KNIHY_PRYC"));
        strKod = QStringLiteral("B30");
    }
    qint32 nIdKnihy = -1;
    QCOMPARE(NajdiKnihuNaSklade(Db(), strKod, nIdKnihy), nZprava);
    QCOMPARE(nIdKnihy, nZprava == 0 ? nB30 : -1);
}

TESMAR_TEST(CTestProhlizeniKnih)
#include "tst_ProhlizeniKnih.moc"
