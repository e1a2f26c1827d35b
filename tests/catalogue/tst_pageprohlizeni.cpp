/*
 * Checks the book-browsing page through its fields, its message numbers and the navigation
 * commands it allows. Each test stores its starting rows in the working catalogue's database and
 * opens the page only then, so activation already reads them. It then moves between books, uses
 * the go-to dialog or changes rows behind the page, and compares the field texts and the list of
 * message numbers, where an empty list means that nothing was reported. The catalogue is rebuilt
 * for each run, so rows, messages and the page's position do not carry over.
 */
#include "PracovniKatalog.h"
#include "catalogue/PageProhlizeni.h"
#include "controls/ZREdit.h"
#include "support/ModalniDialog.h"
#include "support/TestMain.h"

#include "desk/RazenySeznam.h"
#include <QDialog>
#include <QPushButton>

namespace {

using CKatalog = CPracovniKatalog<CPageProhlizeni>;

// The order gives Povoleni() its meaning: backward commands stand at the first, third and fifth
// place and forward ones at the second, fourth and sixth. "101010" therefore reads as backward
// only. Reordering the array means rewriting the expected strings.
constexpr ENavigace aNavigace[] = {ENavigace::Predchozi,   ENavigace::Dalsi,
                                   ENavigace::Prvni,       ENavigace::Posledni,
                                   ENavigace::StrankaZpet, ENavigace::StrankaVpred};

// The enable states of the six commands, in the order above, as "110011".
QString Povoleni(const CPage& stranka) {
    QString strStav;
    for (const ENavigace eNavigace : aNavigace) {
        strStav += stranka.NavigacePovolena(eNavigace) ? u'1' : u'0';
    }
    return strStav;
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each row of a
// data table, so the members hold a usable catalogue only between the two. A slot ending in _data
// just fills the table for the slot it is named after.
class CTestPageProhlizeni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void povoleni_prikazu_data();
    void povoleni_prikazu();
    void pohyb_po_knihach();
    void zobrazene_udaje();
    void chybejici_klient_neotevre_stranku();
    void jdi_na_knihu_data();
    void jdi_na_knihu();
    void zavrena_sada();
    void obnovy_z_registru();

private:
    void Pridej(int nPocet);
    // Reads the field afresh on each call. The tests use the code as the mark of the page's
    // position, which works because each stored book has its own code.
    QString Kod() const { return m_pK->Pole<QLineEdit>("editKodKnihy")->text(); }

    // Owns the database, the page and the recorded messages for one run; null outside a run.
    std::unique_ptr<CKatalog> m_pK;
    // Key of the one category that init() stores. Pridej() gives it to its books, so init() has to
    // come first.
    qint32 m_nKategorie = -1;
};

void CTestPageProhlizeni::init() {
    m_pK = std::make_unique<CKatalog>();
    m_nKategorie = PridejKategorii(m_pK->Db(), QStringLiteral("Romány"));
}

// Runs after a failed test as well, because a failing QCOMPARE only returns from the test
// function. The next run therefore starts without this catalogue.
void CTestPageProhlizeni::cleanup() {
    m_pK.reset();
}

// Books B1..Bn, stored with descending accession numbers so that the page's order is not
// the order of adding; one discarded book among them is never shown.
void CTestPageProhlizeni::Pridej(int nPocet) {
    CDatabaze& db = m_pK->Db();
    for (int i = 1; i <= nPocet; ++i) {
        // With 60 books B1 gets 999 and B60 gets 940, so by accession number the page goes from
        // B60 up to B1 and "next" means a lower number in the code.
        PridejKnihu(db, {.strKod = QStringLiteral("B%1").arg(i),
                         .nKategorie = m_nKategorie,
                         .nPrirustek = 1000 - i});
    }
    // 5000 lies above the numbers of all the other books. If the page did not leave out discarded
    // books, activation would land on STARA instead of B1, and the tests that expect B1 would
    // fail.
    const qint32 nStara =
        PridejKnihu(db, {.strKod = "STARA", .nKategorie = m_nKategorie, .nPrirustek = 5000});
    db.Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = 1, DATUM_VYRAZENI = 20040101 WHERE "
                             "ID_KNIHY_KNIHY = ?"),
              {nStara});
}

void CTestPageProhlizeni::povoleni_prikazu_data() {
    QTest::addColumn<int>("nKnih");
    QTest::addColumn<QString>("strPohyb"); // "" stays on the row shown at activation
    QTest::addColumn<QString>("strPovoleno");
    // Pridej(0) still stores the discarded book, so this row covers a table that has a record but
    // nothing to show.
    QTest::newRow("prázdný sklad") << 0 << ""
                                   << "000000";
    // The order is B3, B2, B1 and activation stands on B1, so only the three backward commands are
    // enabled.
    QTest::newRow("poslední řádek") << 3 << ""
                                    << "101010";
    // One step back from B1 reaches B2, which has a neighbour on both sides. The page jumps are
    // enabled too, although fewer than 40 books lie either way.
    QTest::newRow("uprostřed") << 3 << "zpet"
                               << "111111";
}

void CTestPageProhlizeni::povoleni_prikazu() {
    QFETCH(int, nKnih);
    QFETCH(QString, strPohyb);
    QFETCH(QString, strPovoleno);
    Pridej(nKnih);
    QVERIFY(m_pK->Otevri());
    CPageProhlizeni& stranka = m_pK->Stranka();
    if (strPohyb == QLatin1String("zpet")) {
        stranka.Navigace(ENavigace::Predchozi);
    }
    // Taken before the six queries so that the comparison after them can show a move caused by
    // asking.
    const QString strKod = Kod();
    QCOMPARE(Povoleni(stranka), strPovoleno);
    // Asking moves nothing.
    QCOMPARE(Kod(), strKod);
    // The disabled commands are called all the same: on an empty stock they must leave the code
    // field empty and raise no message, which the last check of the test covers.
    if (nKnih == 0) {
        for (const ENavigace eNavigace : aNavigace) {
            stranka.Navigace(eNavigace);
        }
        QCOMPARE(Kod(), QString());
    }
    QCOMPARE(m_pK->Cisla(), QList<int>());
}

// Activation shows the highest accession number; the ends hold; 40 rows from 10 before the
// end land on the last book, and 40 back from near the start on the first.
void CTestPageProhlizeni::pohyb_po_knihach() {
    // Sixty books leave room for one full jump of 40 and for one that is cut short at the end.
    Pridej(60);
    QVERIFY(m_pK->Otevri());
    CPageProhlizeni& stranka = m_pK->Stranka();
    QCOMPARE(Kod(), QStringLiteral("B1"));
    QCOMPARE(m_pK->Pole<QLineEdit>("editPrirustek")->text(), QStringLiteral("999"));
    // Already on the last book, so the step must keep B1 and not wrap round to B60.
    stranka.Navigace(ENavigace::Dalsi);
    QCOMPARE(Kod(), QStringLiteral("B1"));
    stranka.Navigace(ENavigace::Prvni);
    QCOMPARE(Kod(), QStringLiteral("B60"));
    stranka.Navigace(ENavigace::Predchozi);
    QCOMPARE(Kod(), QStringLiteral("B60"));
    stranka.Navigace(ENavigace::Dalsi);
    QCOMPARE(Kod(), QStringLiteral("B59"));
    // From B59 only one book lies before, so the jump back of 40 stops at B60.
    stranka.Navigace(ENavigace::StrankaZpet);
    QCOMPARE(Kod(), QStringLiteral("B60"));
    // A full jump: B60 is at position 0, and position 40 holds B20.
    stranka.Navigace(ENavigace::StrankaVpred);
    QCOMPARE(Kod(), QStringLiteral("B20"));
    stranka.Navigace(ENavigace::Posledni);
    // Ten steps back from B1 reach B11, leaving only ten books ahead for the jump that follows.
    for (int i = 0; i < 10; ++i) {
        stranka.Navigace(ENavigace::Predchozi);
    }
    QCOMPARE(Kod(), QStringLiteral("B11"));
    stranka.Navigace(ENavigace::StrankaVpred);
    QCOMPARE(Kod(), QStringLiteral("B1"));
    QCOMPARE(m_pK->Cisla(), QList<int>());
}

void CTestPageProhlizeni::zobrazene_udaje() {
    CDatabaze& db = m_pK->Db();
    const qint32 nKniha = PridejKnihu(db, {.strKod = "KN1",
                                           .strNazev = "Babička",
                                           .strAutor = "Němcová",
                                           .nKategorie = m_nKategorie,
                                           .nPrirustek = 7,
                                           .nDatumPorizeni = 20050305,
                                           .fCena = 12.5f});
    // The IS_ columns decide whether a value is shown, not the value itself. The year 0 has its
    // flag set and must appear as "0", while the 300 pages are stored without setting a flag here
    // and must leave the field empty.
    db.Proved(QStringLiteral("UPDATE KNIHY SET VYDAVATEL = 'Odeon', IS_VYDAVATEL = 1, "
                             "ROK_VYDANI = 0, IS_ROKVYDANI = 1, POCET_STRAN = 300, "
                             "KLICOVA_SLOVA = '~venkov~~babička~', IS_KLICOVESLOVO = 1, "
                             "ANOTACE = 'skrytá' WHERE ID_KNIHY_KNIHY = ?"),
              {nKniha});
    const qint32 nKlient =
        PridejKlienta(db, QStringLiteral("K7"), QStringLiteral("Jan"), QStringLiteral("Novák"));
    // The loan ties the book to the client, which is where the page takes the text for editKlient
    // from. It has to be stored before the page opens.
    Pujc(db, nKlient, {nKniha}, 20050310, -1);
    QVERIFY(m_pK->Otevri());
    // Texts are compared exactly, padding included: one-digit days and months carry a leading
    // blank, the price has two decimals, and the client is the code, two blanks, then surname and
    // first name in brackets.
    const QList<std::pair<const char*, QString>> pole = {{"editKodKnihy", "KN1"},
                                                         {"editPrirustek", "7"},
                                                         {"editDatum", " 5. 3.2005"},
                                                         {"editNazev", "Babička"},
                                                         {"editAutor", "Němcová"},
                                                         {"editKategorie", "Romány"},
                                                         {"editVydavatel", "Odeon"},
                                                         {"editCena", "12.50"},
                                                         {"editRok", "0"},
                                                         {"editStrany", ""},
                                                         {"editKlient", "K7  (Novák Jan)"}};
    for (const auto& [szPole, strText] : pole) {
        QCOMPARE(m_pK->Pole<QLineEdit>(szPole)->text(), strText);
    }
    // '~venkov~~babička~' must split into two words without an empty one from the doubled
    // separator. The first row is "venkov", so the list keeps the stored order and is not sorted.
    auto* pSlova = m_pK->Pole<CRazenySeznam>("seznamSlov");
    QCOMPARE(pSlova->PocetRadku(), 2);
    QCOMPARE(pSlova->Text(0, 0), QStringLiteral("venkov"));
    // The stored annotation must not reach the field, although the field exists on the page.
    QCOMPARE(m_pK->Pole<QPlainTextEdit>("editAnotace")->toPlainText(), QString());
    // Goes through all line edits found on the page, so a field added later is held to being
    // read-only without being listed here.
    for (QLineEdit* pPole : m_pK->Stranka().findChildren<QLineEdit*>()) {
        QVERIFY(pPole->isReadOnly());
    }
    QCOMPARE(m_pK->Pole<QPushButton>("btnJdiNa")->text(), QStringLiteral("   Jdi na ..."));
}

// A last book whose client row is gone keeps the page from opening; a book before it shows
// 80 when reached and empties the fields.
void CTestPageProhlizeni::chybejici_klient_neotevre_stranku() {
    Pridej(2);
    CDatabaze& db = m_pK->Db();
    // B1 has the highest accession number and is the book that activation loads, so breaking its
    // client reference breaks the opening itself. No client has the key 99.
    db.Proved(QStringLiteral("UPDATE KNIHY SET ID_LIDE_KNIHY = 99 WHERE KOD = 'B1'"));
    // The result is not checked here because opening is expected to fail; the message number and
    // the second priAktivaci() below show the failure.
    m_pK->Otevri();
    CPageProhlizeni& stranka = m_pK->Stranka();
    QCOMPARE(m_pK->Cisla(), QList<int>{80});
    QVERIFY(!stranka.priAktivaci());
    QCOMPARE(Povoleni(stranka), QStringLiteral("000000"));

    // -1 stands for no client, so B1 can be shown again. The broken reference moves to the
    // category of B2, which is read only when the page steps back to it.
    db.Proved(QStringLiteral("UPDATE KNIHY SET ID_LIDE_KNIHY = -1 WHERE KOD = 'B1'"));
    db.Proved(QStringLiteral("UPDATE KNIHY SET ID_KATEGORIE_KNIHY = 99 WHERE KOD = 'B2'"));
    // Drops the messages recorded so far; otherwise the next comparison would also see the 80 from
    // opening.
    m_pK->Zpravy().Vymaz();
    QVERIFY(stranka.priAktivaci());
    stranka.Navigace(ENavigace::Predchozi);
    QCOMPARE(m_pK->Cisla(), QList<int>{80});
    QCOMPARE(Kod(), QString());
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>("editKodKnihy"));

    // With the table renamed the page cannot read its books at all, which gives message 79 instead
    // of 80. The page is deactivated first so that priAktivaci() has to read the books again.
    db.Proved(QStringLiteral("ALTER TABLE KNIHY RENAME TO KNIHY_PRYC"));
    m_pK->Zpravy().Vymaz();
    QVERIFY(stranka.priDeaktivaci());
    QVERIFY(!stranka.priAktivaci());
    QCOMPARE(m_pK->Cisla(), QList<int>{79});
    // Gives the table its name back before cleanup() takes the catalogue down.
    db.Proved(QStringLiteral("ALTER TABLE KNIHY_PRYC RENAME TO KNIHY"));
}

void CTestPageProhlizeni::jdi_na_knihu_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<int>("nZprava"); // 0: found
    // The blanks round the code and its lower case must both be ignored for B30 to be found.
    QTest::newRow("nalezena") << " b30 " << 0;
    QTest::newRow("prázdný kód") << "  " << 82;
    QTest::newRow("apostrof") << "B'1" << 119;
    QTest::newRow("neznámý") << "XX" << 81;
}

// The go-to dialog: a refused code keeps it open (emptied but for 119); a found book is
// shown and the moves go on from it.
void CTestPageProhlizeni::jdi_na_knihu() {
    QFETCH(QString, strKod);
    QFETCH(int, nZprava);
    Pridej(40);
    QVERIFY(m_pK->Otevri());
    QString strPoli;
    bool bOtevreno = false;
    QString strTitulek;
    // The handler is set before the button is pressed, because the press returns only after the
    // modal dialog has closed. It just collects values into the locals; a failing QCOMPARE inside
    // it would return early, skip reject() and leave the dialog open.
    PriModalnimDialogu([&](QWidget* pDialog) {
        strTitulek = pDialog->windowTitle();
        auto* pPole = pDialog->findChild<CZREdit*>(QStringLiteral("editKod"));
        Napis(pPole, strKod);
        QTest::keyClick(pPole, Qt::Key_Return);
        // Return closes the dialog only when the book was found, so its visibility tells whether
        // the code was accepted.
        bOtevreno = pDialog->isVisible();
        strPoli = pPole->text();
        if (bOtevreno) {
            qobject_cast<QDialog*>(pDialog)->reject();
        }
    });
    m_pK->Stiskni("btnJdiNa");
    QCOMPARE(strTitulek, QStringLiteral("Zadejte kód knihy, kterou chcete zobrazit"));
    QCOMPARE(m_pK->Cisla(), nZprava == 0 ? QList<int>() : QList<int>{nZprava});
    QCOMPARE(bOtevreno, nZprava != 0);
    if (nZprava == 0) {
        QCOMPARE(Kod(), QStringLiteral("B30"));
        // B30 has number 970 and the next one, 971, belongs to B29. This shows that the dialog
        // moved the page's position and did not merely fill the fields.
        m_pK->Stranka().Navigace(ENavigace::Dalsi);
        QCOMPARE(Kod(), QStringLiteral("B29"));
    } else {
        // After 119 the text stays for correction, but trimmed. The other refusals leave the field
        // empty.
        QCOMPARE(strPoli, nZprava == 119 ? strKod.trimmed() : QString());
        QCOMPARE(Kod(), QStringLiteral("B1"));
    }
}

// The connection closes every set, the page's too: the moves do nothing, leaving is safe.
void CTestPageProhlizeni::zavrena_sada() {
    Pridej(3);
    QVERIFY(m_pK->Otevri());
    // The path is read while the database is still open and is needed to open it again at the end.
    const QString strCesta = m_pK->Db().Cesta();
    m_pK->Db().Close();
    CPageProhlizeni& stranka = m_pK->Stranka();
    for (const ENavigace eNavigace : aNavigace) {
        stranka.Navigace(eNavigace);
    }
    QCOMPARE(Povoleni(stranka), QStringLiteral("000000"));
    // The fields still show the last loaded book although no command can move from it.
    QCOMPARE(Kod(), QStringLiteral("B1"));
    QVERIFY(stranka.priDeaktivaci());
    QCOMPARE(m_pK->Cisla(), QList<int>());
    // Opens the same database again so that cleanup() meets the state it would have after any
    // other test.
    m_pK->Db().Open(strCesta);
}

void CTestPageProhlizeni::obnovy_z_registru() {
    CDatabaze& db = m_pK->Db();
    Pridej(1);
    const qint32 nKlient =
        PridejKlienta(db, QStringLiteral("K1"), QStringLiteral("Jan"), QStringLiteral("Novák"));
    Pujc(db, nKlient, {m_pK->Cislo("SELECT ID_KNIHY_KNIHY FROM KNIHY WHERE KOD = 'B1'")}, 20050301,
         -1);
    QVERIFY(m_pK->Otevri());
    CPageProhlizeni& stranka = m_pK->Stranka();
    // Changes the row behind the page, so the field keeps the old surname until the page is told.
    db.Proved(QStringLiteral("UPDATE LIDE SET PRIJMENI = 'Veselý' WHERE ID_LIDE_LIDE = ?"),
              {nKlient});
    // A notice about another client must not refresh the field; the old name still being there
    // proves that the key is compared.
    stranka.KlientOpraven(nKlient + 1);
    QCOMPARE(m_pK->Pole<QLineEdit>("editKlient")->text(), QStringLiteral("K1  (Novák Jan)"));
    stranka.KlientOpraven(nKlient);
    QCOMPARE(m_pK->Pole<QLineEdit>("editKlient")->text(), QStringLiteral("K1  (Veselý Jan)"));

    // The category row in the database is not renamed here, so the new text can only come from the
    // arguments of the call.
    QVERIFY(stranka.KategoriePrejmenovana(m_nKategorie, QStringLiteral("Romány"),
                                          QStringLiteral("Próza")));
    QCOMPARE(m_pK->Pole<QLineEdit>("editKategorie")->text(), QStringLiteral("Próza"));
    const qint32 nJina = PridejKategorii(db, QStringLiteral("Poezie"));
    // Without a WHERE clause this moves the shown book to the other category. The page learns of
    // it only through KategorieZmeneny(), which has to read the book's category again and not just
    // the name of the old one.
    db.Proved(QStringLiteral("UPDATE KNIHY SET ID_KATEGORIE_KNIHY = ?"), {nJina});
    stranka.KategorieZmeneny();
    QCOMPARE(m_pK->Pole<QLineEdit>("editKategorie")->text(), QStringLiteral("Poezie"));
    QCOMPARE(m_pK->Cisla(), QList<int>());
}

TESMAR_TEST(CTestPageProhlizeni)
#include "tst_pageprohlizeni.moc"
