/*
 * Drives the book-correction page through its widgets with Qt Test and checks the result in three
 * places: the numbered messages it raised, the state of the form and the rows in the database.
 * Before each case init() builds a small catalogue and only then opens the page. A case usually
 * loads a book by typing its code, edits fields, presses a button and compares. Messages and
 * logged writes pile up within a case, so a case with several rounds clears them in between.
 */
#include "PracovniKatalog.h"
#include "catalogue/PageOpravy.h"
#include "common/MessageBox.h"
#include "support/ModalniDialog.h"
#include "support/TestMain.h"

#include "desk/RazenySeznam.h"
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

namespace {

using CKatalog = CPracovniKatalog<CPageOpravy>;

// Selects by identifier and not by code, so the same row is found whatever a correction did to its
// other columns.
const QString strRadek = QStringLiteral("SELECT * FROM KNIHY WHERE ID_KNIHY_KNIHY = %1");

} // namespace

// Qt Test runs the private slots as cases and feeds each one from the slot of the same name ending
// in _data, where there is one. QFETCH looks the columns up by name, so both slots must agree on
// names and types.
class CTestPageOpravy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void nacteni_a_stavy();
    void nacteni_odmita_data();
    void nacteni_odmita();
    void zapisy_opravy();
    void cena_zaokrouhlena();
    void vypujcena_kniha_a_datum_porizeni_data();
    void vypujcena_kniha_a_datum_porizeni();
    void duplicity_vlastni_radek_neni();
    void puvodni_hodnoty();
    void kategorie_podle_celeho_nazvu();
    void vymazani_s_vypujckami();
    void chyby_cteni();
    void chyby_zapisu_nic_nezmeni_data();
    void chyby_zapisu_nic_nezmeni();
    void nalistovani_knih_k_oprave();
    void zmeny_kategorii();

private:
    // Types the code and presses Enter in the field. It checks nothing itself: a refused code
    // shows only in Cisla(), the focus and the form.
    void Nacti(const QString& strKod) {
        m_pK->Napis("editKodKnihy", strKod);
        m_pK->Enter("editKodKnihy");
    }
    QComboBox* Kategorie() const { return m_pK->Pole<QComboBox>("comboKategorie"); }
    // One field stands for the whole form: the title is enabled only while a book is loaded.
    bool Odemceno() const { return m_pK->Pole<QWidget>("editNazev")->isEnabled(); }

    std::unique_ptr<CKatalog> m_pK;
    // Identifiers handed out by the insert helpers in init(); -1 holds only until then.
    qint32 m_nRomany = -1;
    qint32 m_nPoezie = -1;
    qint32 m_nKniha = -1;
    qint32 m_nVyrazena = -1;
    qint32 m_nKlient = -1;
};

// Runs before every case and every data row, so no case sees another's changes. The rows go in
// before Otevri(); whatever a case adds to the categories later reaches the page's list only after
// a re-read, for example by "btnStorno".
void CTestPageOpravy::init() {
    m_pK = std::make_unique<CKatalog>();
    CDatabaze& db = m_pK->Db();
    m_nRomany = PridejKategorii(db, QStringLiteral("Romány"));
    m_nPoezie = PridejKategorii(db, QStringLiteral("Poezie"));
    m_nKniha = PridejKnihu(db, {.strKod = "KN1",
                                .strNazev = "Babička",
                                .nKategorie = m_nRomany,
                                .nPrirustek = 10,
                                .nDatumPorizeni = 20000101,
                                .fCena = 99.5f});
    // The keywords are stored out of alphabetical order on purpose of the checks below: the list
    // shows "babička" first, and a save that writes the row stores them in the list's order.
    db.Proved(QStringLiteral("UPDATE KNIHY SET VYDAVATEL = 'Odeon', IS_VYDAVATEL = 1, "
                             "KLICOVA_SLOVA = '~venkov~~babička~', IS_KLICOVESLOVO = 1 "
                             "WHERE ID_KNIHY_KNIHY = ?"),
              {m_nKniha});
    PridejKnihu(db, {.strKod = "KN2", .nKategorie = m_nPoezie, .nPrirustek = 11});
    m_nVyrazena = PridejKnihu(db, {.strKod = "STARA", .nKategorie = m_nPoezie, .nPrirustek = 12});
    db.Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = 1, DATUM_VYRAZENI = 20040101 "
                             "WHERE ID_KNIHY_KNIHY = ?"),
              {m_nVyrazena});
    m_nKlient =
        PridejKlienta(db, QStringLiteral("K1"), QStringLiteral("Jan"), QStringLiteral("Novák"));
    // The books use numbers 10 to 12, so the maximum of 20 leaves room: 11 is a duplicate below
    // it, while 25 or 30 is above it and makes a save raise the counter.
    db.Proved(QStringLiteral("UPDATE IDS SET PRIRUSTEK_MAX = 20"));
    // A failed check in init() makes Qt Test skip the case, so none runs on a page that did not
    // open.
    QVERIFY(m_pK->Otevri());
    // Empties the history slots 27 to 38, so that what a case reads from them afterwards was put
    // there by that case.
    for (int nPole = 27; nPole <= 38; ++nPole) {
        Aplikace()->m_HistoriePoli.Uloz(QString(), nPole);
    }
}

void CTestPageOpravy::cleanup() {
    // Destroys the old catalogue before init() makes the next. Assignment alone would build the
    // new one while the old still existed.
    m_pK.reset();
}

// Locked until a book is loaded; a load fills the form from the stored row; OK again loads
// the code in the field and drops unsaved edits; "  Storno" locks again.
void CTestPageOpravy::nacteni_a_stavy() {
    QVERIFY(!Odemceno());
    QVERIFY(!m_pK->Pole<QWidget>("btnOpravit")->isEnabled());
    QVERIFY(m_pK->Pole<QWidget>("btnNalistovat")->isEnabled());
    QVERIFY(m_pK->Pole<QWidget>("btnStorno")->isEnabled());
    QCOMPARE(m_pK->Pole<QLineEdit>("editDatum")->text(), QString());

    // The spaces around the code are dropped: the field reads "KN1" after the load.
    Nacti(" KN1 ");
    QCOMPARE(m_pK->Cisla(), QList<int>());
    QVERIFY(Odemceno());
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>("editNazev"));
    // The stored 20000101 shows as " 1. 1.2000", day and month padded to two places, and 99.5 as
    // "99.50". A year and page count that were never given show as empty, not as 0.
    const QList<std::pair<const char*, QString>> pole = {
        {"editKodKnihy", "KN1"}, {"editNazev", "Babička"},
        {"editPrirustek", "10"}, {"editDatum", " 1. 1.2000"},
        {"editCena", "99.50"},   {"editVydavatel", "Odeon"},
        {"editRok", ""},         {"editStrany", ""}};
    for (const auto& [szPole, strText] : pole) {
        QCOMPARE(m_pK->Pole<QLineEdit>(szPole)->text(), strText);
    }
    QCOMPARE(Kategorie()->currentText(), QStringLiteral("Romány"));
    auto* pSlova = m_pK->Pole<CRazenySeznam>("seznamSlov");
    QCOMPARE(pSlova->PocetRadku(), 2);
    QCOMPARE(pSlova->Text(0, 0), QStringLiteral("babička"));

    // The edit is left unsaved; loading KN2 replaces it without a message. KN2 also has no
    // keywords, so the two of KN1 must vanish from the list.
    m_pK->Napis("editNazev", "Upraveno");
    Nacti("KN2");
    QCOMPARE(m_pK->Pole<QLineEdit>("editNazev")->text(), QStringLiteral("Název"));
    QCOMPARE(Kategorie()->currentText(), QStringLiteral("Poezie"));
    QCOMPARE(pSlova->PocetRadku(), 0);

    m_pK->Stiskni("btnStorno");
    QVERIFY(!Odemceno());
    QCOMPARE(m_pK->Pole<QLineEdit>("editKodKnihy")->text(), QString());
    // Locking empties the code field, but the category list stays filled, ready for the next load.
    QCOMPARE(Kategorie()->count(), 2);
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>("editKodKnihy"));
}

// Each row pairs a code with its message: only spaces count as empty (40), an apostrophe is
// refused with a message of its own (119), and a well-formed code without a book gives 41.
void CTestPageOpravy::nacteni_odmita_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<int>("nZprava");
    QTest::newRow("prázdný kód") << "  " << 40;
    QTest::newRow("apostrof") << "K'1" << 119;
    QTest::newRow("neznámý kód") << "NIC" << 41;
}

// A refused code leaves the page as it was: here, with KN2 loaded.
void CTestPageOpravy::nacteni_odmita() {
    QFETCH(QString, strKod);
    QFETCH(int, nZprava);
    // Loaded first so that the refusal has something to preserve; on a locked page the checks
    // below could not tell "left alone" from "cleared".
    Nacti("KN2");
    Nacti(strKod);
    QCOMPARE(m_pK->Cisla(), QList<int>{nZprava});
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>("editKodKnihy"));
    QVERIFY(Odemceno());
    QCOMPARE(m_pK->Pole<QLineEdit>("editNazev")->text(), QStringLiteral("Název"));
}

// What a save writes, counted by triggers: nothing unchanged, one row for a title, the
// counter row too for a number above the maximum; the history keeps its own slots.
void CTestPageOpravy::zapisy_opravy() {
    m_pK->PocitejZapisy();
    // Saving without an edit must write nothing, although the stored keyword order differs from
    // the list's. The reordering alone does not count as a change.
    Nacti("KN1");
    m_pK->Stiskni("btnOpravit");
    QCOMPARE(m_pK->Zapisy(), QStringList());
    QVERIFY(!Odemceno());
    QString strHistorie;
    Aplikace()->m_HistoriePoli.Nacti(strHistorie, 27);
    QCOMPARE(strHistorie, QString());

    // The expected row is made from the old one by replacing just the title and the keywords, so a
    // change to any other column fails the comparison. The bars tie the match to a whole column.
    const QString strPred = m_pK->Radek(strRadek.arg(m_nKniha));
    // The save before this locked the page, so the book has to be loaded again before it can be
    // edited.
    Nacti("KN1");
    m_pK->Napis("editNazev", "Babička II");
    m_pK->Stiskni("btnOpravit");
    QCOMPARE(m_pK->Cisla(), QList<int>());
    QCOMPARE(m_pK->Zapisy(), QStringList{"KNIHY UPDATE"});
    QString strPo = strPred;
    strPo.replace(QStringLiteral("|Babička|"), QStringLiteral("|Babička II|"));
    // The keywords are stored as the list orders them.
    strPo.replace(QStringLiteral("~venkov~~babička~"), QStringLiteral("~babička~~venkov~"));
    QCOMPARE(m_pK->Radek(strRadek.arg(m_nKniha)), strPo);
    // The title lands in slot 29 and the keywords in 38, while slot 11 must stay empty.
    Aplikace()->m_HistoriePoli.Nacti(strHistorie, 29);
    QCOMPARE(strHistorie, QStringLiteral("Babička II"));
    Aplikace()->m_HistoriePoli.Nacti(strHistorie, 38);
    QCOMPARE(strHistorie, QStringLiteral("~babička~~venkov~"));
    Aplikace()->m_HistoriePoli.Nacti(strHistorie, 11);
    QCOMPARE(strHistorie, QString());

    // Clears the log of writes, otherwise the title's update would still be listed with those of
    // the next save.
    m_pK->Db().Proved(QStringLiteral("DELETE FROM zapisy"));
    Nacti("KN1");
    // 25 is above the maximum of 20, so the book's row is written first and the counter row after
    // it, which then holds 25.
    m_pK->Napis("editPrirustek", "25");
    m_pK->Stiskni("btnOpravit");
    QCOMPARE(m_pK->Zapisy(), (QStringList{"KNIHY UPDATE", "IDS UPDATE"}));
    QCOMPARE(m_pK->Cislo("SELECT PRIRUSTEK_MAX FROM IDS"), 25);
    QCOMPARE(m_pK->Kontrola(), QStringList());
}

// A price of three decimals shows rounded and, saved unchanged, is stored rounded.
void CTestPageOpravy::cena_zaokrouhlena() {
    // Written past the page, because the form itself shows prices with two decimals.
    m_pK->Db().Proved(QStringLiteral("UPDATE KNIHY SET CENA = 12.345 WHERE ID_KNIHY_KNIHY = ?"),
                      {m_nKniha});
    m_pK->PocitejZapisy();
    Nacti("KN1");
    QCOMPARE(m_pK->Pole<QLineEdit>("editCena")->text(), QStringLiteral("12.35"));
    // Nothing was typed, yet the row is written: the field holds 12.35 and the table 12.345, so
    // the two differ.
    m_pK->Stiskni("btnOpravit");
    QCOMPARE(m_pK->Zapisy(), QStringList{"KNIHY UPDATE"});
    // Compared as text: QString::number() gives six significant digits by default, which hides the
    // binary error of a stored 12.35.
    QCOMPARE(QString::number(m_pK->Dotaz(QStringLiteral("SELECT CENA FROM KNIHY WHERE KOD = 'KN1'"))
                                 .value(0)
                                 .value(0)
                                 .toFloat()),
             QStringLiteral("12.35"));
}

// The loan in these rows starts on 5.3.2001. Acquiring the book a day later, on 6.3.2001, gives
// 87, while a book never lent may take even a 2004 date. An empty date marks the case where the
// loan row is missing; 0 means the save succeeds.
void CTestPageOpravy::vypujcena_kniha_a_datum_porizeni_data() {
    QTest::addColumn<bool>("bVypujcena");
    QTest::addColumn<QString>("strDatum");
    QTest::addColumn<int>("nZprava");
    QTest::newRow("po půjčce") << true << "6.3.2001" << 87;
    QTest::newRow("nepůjčená, pozdě") << false << "6.3.2004" << 0;
    QTest::newRow("chybí výpůjčka") << true << "" << 43;
}

void CTestPageOpravy::vypujcena_kniha_a_datum_porizeni() {
    QFETCH(bool, bVypujcena);
    QFETCH(QString, strDatum);
    QFETCH(int, nZprava);
    if (bVypujcena) {
        Pujc(m_pK->Db(), m_nKlient, {m_nKniha}, 20010305, -1);
    }
    // Only the loan rows are deleted, not the rest of what lending changed, so the look-up finds
    // nothing and gives 43. The date put in lies before the loan, so it cannot cause the refusal
    // itself.
    if (strDatum.isEmpty()) {
        m_pK->Db().Proved(QStringLiteral("DELETE FROM VYPUJCKY"));
        strDatum = QStringLiteral("1.1.2001");
    }
    Nacti("KN1");
    m_pK->Napis("editDatum", strDatum);
    // Taken right before the click, so any difference comes from the save alone.
    const QStringList pred = m_pK->Snimek();
    m_pK->Stiskni("btnOpravit");
    QCOMPARE(m_pK->Cisla(), nZprava == 0 ? QList<int>() : QList<int>{nZprava});
    if (nZprava == 0) {
        QVERIFY(!Odemceno());
        QVERIFY(m_pK->Snimek() != pred);
    } else {
        // A refused save changes nothing and keeps the form open for another try; a successful one
        // locks it.
        QCOMPARE(m_pK->Snimek(), pred);
        QVERIFY(Odemceno());
    }
}

// Code and number must be unique among the other books, with letter case ignored: "kn2" collides
// with KN2 (36) and 11 with its number (38). KN1's own code and number typed again are no
// duplicates.
void CTestPageOpravy::duplicity_vlastni_radek_neni() {
    const QList<std::tuple<const char*, const char*, int>> pripady = {{"editKodKnihy", "kn2", 36},
                                                                      {"editPrirustek", "11", 38},
                                                                      {"editKodKnihy", "KN1", 0},
                                                                      {"editPrirustek", "10", 0}};
    for (const auto& [szPole, szText, nZprava] : pripady) {
        // All four rounds share one init(), so the messages are cleared here, and the load that
        // follows drops the value a refused round left in the form.
        m_pK->Zpravy().Vymaz();
        Nacti("KN1");
        m_pK->Napis(szPole, QString::fromUtf8(szText));
        m_pK->Stiskni("btnOpravit");
        QCOMPARE(m_pK->Cisla(), nZprava == 0 ? QList<int>() : QList<int>{nZprava});
    }
}

// Back to the values as loaded, the year shown only when it was given.
void CTestPageOpravy::puvodni_hodnoty() {
    Nacti("KN1");
    m_pK->Napis("editRok", "1999");
    m_pK->Napis("editNazev", "Jiná");
    // Enter moves the typed word into the list as a third keyword; the return to the loaded values
    // must bring it back to two.
    m_pK->Napis("editSlovo", "nové");
    m_pK->Enter("editSlovo");
    Kategorie()->setCurrentIndex(Kategorie()->findText(QStringLiteral("Poezie")));
    m_pK->Stiskni("btnPuvodni");
    QCOMPARE(m_pK->Pole<QLineEdit>("editRok")->text(), QString());
    QCOMPARE(m_pK->Pole<QLineEdit>("editNazev")->text(), QStringLiteral("Babička"));
    QCOMPARE(m_pK->Pole<CRazenySeznam>("seznamSlov")->PocetRadku(), 2);
    QCOMPARE(Kategorie()->currentText(), QStringLiteral("Romány"));
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>("editKodKnihy"));
    // A save right after the return writes nothing, so the restored values also count as
    // unchanged.
    m_pK->PocitejZapisy();
    m_pK->Stiskni("btnOpravit");
    QCOMPARE(m_pK->Zapisy(), QStringList());
}

// The category is found by its whole name or its identifier: a removed "Próza" is not shown
// as "Próza světová", and an unchanged save never moves a book.
void CTestPageOpravy::kategorie_podle_celeho_nazvu() {
    CDatabaze& db = m_pK->Db();
    const qint32 nProza = PridejKategorii(db, QStringLiteral("Próza"), false);
    const qint32 nSvetova = PridejKategorii(db, QStringLiteral("Próza světová"));
    PridejKnihu(db, {.strKod = "P1", .nKategorie = nProza, .nPrirustek = 30});
    PridejKnihu(db, {.strKod = "P2", .nKategorie = nSvetova, .nPrirustek = 31});
    // Reads the category list again, since both categories were added after the page was opened.
    m_pK->Stiskni("btnStorno");

    // "Próza" is a prefix of "Próza světová". A search by prefix would select the wrong entry, and
    // the next save would move the book there, so the load is refused with 43 and the page locks.
    Nacti("P1");
    QCOMPARE(m_pK->Cisla(), QList<int>{43});
    QVERIFY(!Odemceno());
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>("editKodKnihy"));

    m_pK->Zpravy().Vymaz();
    Nacti("P2");
    QCOMPARE(Kategorie()->currentText(), QStringLiteral("Próza světová"));
    m_pK->Stiskni("btnOpravit");
    QCOMPARE(m_pK->Cislo("SELECT ID_KATEGORIE_KNIHY FROM KNIHY WHERE KOD = 'P2'"), nSvetova);
    QCOMPARE(m_pK->Cisla(), QList<int>());
}

// The book goes with all its loans and returns; clients and counters stay, and the code
// and number are free again.
void CTestPageOpravy::vymazani_s_vypujckami() {
    CDatabaze& db = m_pK->Db();
    // Gives the book a loan and a return, so that the deletion has rows in both tables. The return
    // is inserted by hand as number 1, hence the first free number is set to 2 before the counters
    // are recorded.
    Pujc(db, m_nKlient, {m_nKniha}, 20050101, -1);
    db.Proved(QStringLiteral("INSERT INTO VRACENI VALUES (1, ?, ?, 20050110, -1, 20041201, 0)"),
              {m_nKniha, m_nKlient});
    db.Proved(QStringLiteral("UPDATE IDS SET ID_VRACENI_FIRSTFREE = 2"));
    const QString strIds = m_pK->Radek(QStringLiteral("SELECT * FROM IDS"));
    const QString strLide = m_pK->Radek(QStringLiteral("SELECT * FROM LIDE"));

    Nacti("KN1");
    // The answer is queued before the click because the question comes up during it. After "no"
    // the book is still loaded, so the second click needs no new load.
    m_pK->Zpravy().Odpovidej({IDNE});
    m_pK->Stiskni("btnVymazat");
    QCOMPARE(m_pK->Zpravy().m_zpravy.value(0).nTlacitka, int(TLACITKA_ANO_NE));
    QCOMPARE(m_pK->Zpravy().m_zpravy.value(0).nDruh, int(ZPRAVA_OTAZKA));
    QCOMPARE(m_pK->Cislo("SELECT COUNT(*) FROM KNIHY WHERE KOD = 'KN1'"), 1);

    m_pK->Zpravy().Odpovidej({IDANO});
    m_pK->Stiskni("btnVymazat");
    QCOMPARE(m_pK->Cislo("SELECT COUNT(*) FROM KNIHY WHERE KOD = 'KN1'"), 0);
    QCOMPARE(
        m_pK->Cislo(QStringLiteral("SELECT COUNT(*) FROM VYPUJCKY WHERE ID_KNIHY_VYPUJCKY = %1")
                        .arg(m_nKniha)),
        0);
    QCOMPARE(m_pK->Cislo(QStringLiteral("SELECT COUNT(*) FROM VRACENI WHERE ID_KNIHY_VRACENI = %1")
                             .arg(m_nKniha)),
             0);
    QCOMPARE(m_pK->Radek(QStringLiteral("SELECT * FROM IDS")), strIds);
    QCOMPARE(m_pK->Radek(QStringLiteral("SELECT * FROM LIDE")), strLide);
    QVERIFY(!Odemceno());
    // Each question is logged with number 0, so two zeros mean two questions and no error message.
    QCOMPARE(m_pK->Cisla(), (QList<int>{0, 0}));
    QCOMPARE(m_pK->Kontrola(), QStringList());
}

// Tables that cannot be read: the list gives 4, the load 42 and the locked state, the loan
// look-up of a lent book 42.
void CTestPageOpravy::chyby_cteni() {
    CDatabaze& db = m_pK->Db();
    db.Proved(QStringLiteral("ALTER TABLE KATEGORIE RENAME TO KATEGORIE_PRYC"));
    // Pressed to force a read of the categories while their table is gone; the list ends up empty
    // instead of keeping old entries.
    m_pK->Stiskni("btnStorno");
    QCOMPARE(m_pK->Cisla(), QList<int>{4});
    QCOMPARE(Kategorie()->count(), 0);
    m_pK->Zpravy().Vymaz();
    Nacti("KN1");
    QCOMPARE(m_pK->Cisla(), QList<int>{42});
    QVERIFY(!Odemceno());
    db.Proved(QStringLiteral("ALTER TABLE KATEGORIE_PRYC RENAME TO KATEGORIE"));
    // With the table back, this refills the list for the second half of the case.
    m_pK->Stiskni("btnStorno");

    Pujc(db, m_nKlient, {m_nKniha}, 20050101, -1);
    Nacti("KN1");
    // Renamed only after the load, so that the failure strikes during the save. The title is
    // checked once the name is restored, to show that nothing was written.
    db.Proved(QStringLiteral("ALTER TABLE VYPUJCKY RENAME TO VYPUJCKY_PRYC"));
    m_pK->Zpravy().Vymaz();
    m_pK->Napis("editNazev", "Jiný");
    m_pK->Stiskni("btnOpravit");
    QCOMPARE(m_pK->Cisla(), QList<int>{42});
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>("editKodKnihy"));
    db.Proved(QStringLiteral("ALTER TABLE VYPUJCKY_PRYC RENAME TO VYPUJCKY"));
    QCOMPARE(m_pK->Cislo("SELECT COUNT(*) FROM KNIHY WHERE NAZEV = 'Jiný'"), 0);
}

// Each row blocks one write of a larger operation. A correction writes KNIHY before IDS, so
// blocking IDS fails it after the book's row was already updated, and that update must be undone
// too.
void CTestPageOpravy::chyby_zapisu_nic_nezmeni_data() {
    QTest::addColumn<QString>("strTlacitko");
    QTest::addColumn<QString>("strTabulka");
    QTest::addColumn<QString>("strUdalost");
    QTest::newRow("oprava čítače") << "btnOpravit"
                                   << "IDS"
                                   << "UPDATE";
    QTest::newRow("mazání vrácení") << "btnVymazat"
                                    << "VRACENI"
                                    << "DELETE";
}

void CTestPageOpravy::chyby_zapisu_nic_nezmeni() {
    QFETCH(QString, strTlacitko);
    QFETCH(QString, strTabulka);
    QFETCH(QString, strUdalost);
    CDatabaze& db = m_pK->Db();
    Pujc(db, m_nKlient, {m_nKniha}, 20050101, -1);
    db.Proved(QStringLiteral("INSERT INTO VRACENI VALUES (1, ?, ?, 20050110, -1, 20041201, 0)"),
              {m_nKniha, m_nKlient});
    Nacti("KN1");
    // 30 is above the maximum of 20, which makes the correction reach the blocked counter row.
    m_pK->Napis("editPrirustek", "30");
    const QStringList pred = m_pK->Snimek();
    ZakazZapis(db, strTabulka, strUdalost);
    m_pK->Zpravy().Odpovidej({IDANO});
    m_pK->Stiskni(strTlacitko.toLatin1().constData());
    // Only the last message is compared, because a deletion logs its question as 0 before the 42.
    QCOMPARE(m_pK->Cisla().constLast(), 42);
    QCOMPARE(m_pK->Snimek(), pred);
    // Unlike a refused value, a failed write locks the page, so the book must be loaded again.
    QVERIFY(!Odemceno());
}

// "Nalistovat..." offers exactly the books not discarded, by ascending code, and loads the
// one picked.
void CTestPageOpravy::nalistovani_knih_k_oprave() {
    QStringList nabidnute;
    // The handler has to be set before the click, since the click does not return until the modal
    // dialog closes. It runs inside that call, so capturing the local list by reference holds.
    PriModalnimDialogu([&nabidnute](QWidget* pDialog) {
        nabidnute = PrvniSloupec(pDialog);
        qobject_cast<QDialog*>(pDialog)->reject();
    });
    m_pK->Stiskni("btnNalistovat");
    // STARA is absent because it is discarded. Rejecting the dialog loads nothing and the page
    // stays locked.
    QCOMPARE(nabidnute, (QStringList{"KN1", "KN2"}));
    QVERIFY(!Odemceno());

    PriModalnimDialogu([](QWidget* pDialog) {
        auto* pSeznam = pDialog->findChild<QAbstractItemView*>();
        // Row 1 is the second code in ascending order, KN2. Both the current index and the
        // selection are set, so the choice holds whichever of the two is read.
        const QModelIndex index = pSeznam->model()->index(1, 0);
        pSeznam->setCurrentIndex(index);
        pSeznam->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
        for (QPushButton* pTlacitko : pDialog->findChildren<QPushButton*>()) {
            if (pTlacitko->text() == QLatin1String("OK")) {
                pTlacitko->click();
            }
        }
    });
    m_pK->Stiskni("btnNalistovat");
    QVERIFY(Odemceno());
    QCOMPARE(m_pK->Pole<QLineEdit>("editKodKnihy")->text(), QStringLiteral("KN2"));
}

// After books were moved, the loaded one's category is read again and counts as loaded; the
// registers' rename and removal change the list.
void CTestPageOpravy::zmeny_kategorii() {
    Nacti("KN1");
    // Moves the book behind the page's back; the page learns of it only through
    // KategorieZmeneny().
    m_pK->Db().Proved(QStringLiteral("UPDATE KNIHY SET ID_KATEGORIE_KNIHY = ? WHERE KOD = 'KN1'"),
                      {m_nPoezie});
    m_pK->Stranka().KategorieZmeneny();
    QCOMPARE(Kategorie()->currentText(), QStringLiteral("Poezie"));
    m_pK->PocitejZapisy();
    // "Poezie" and not "Romány" comes back, and the save below writes nothing: the category read
    // again has replaced the one first loaded.
    m_pK->Stiskni("btnPuvodni");
    QCOMPARE(Kategorie()->currentText(), QStringLiteral("Poezie"));
    m_pK->Stiskni("btnOpravit");
    QCOMPARE(m_pK->Zapisy(), QStringList());

    // Locked: a new category is listed, not chosen.
    CPageOpravy& stranka = m_pK->Stranka();
    // Numbers 70 and 71 are given to the page alone, without rows in the table. "Atlasy" sorts to
    // the front, and it is still listed after the next load.
    QVERIFY(stranka.KategoriePridana(70, QStringLiteral("Atlasy")));
    QCOMPARE(Kategorie()->itemText(0), QStringLiteral("Atlasy"));
    QCOMPARE(Kategorie()->currentIndex(), -1);
    Nacti("KN1");
    // With a book loaded, the new category is chosen at once and the focus moves on to the
    // publisher.
    QVERIFY(stranka.KategoriePridana(71, QStringLiteral("Bible")));
    QCOMPARE(Kategorie()->currentText(), QStringLiteral("Bible"));
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>("editVydavatel"));
    // Renames the loaded book's own category while "Bible" is chosen. Returning to the loaded
    // values must then find it under its new name.
    QVERIFY(stranka.KategoriePrejmenovana(m_nPoezie, QStringLiteral("Poezie"),
                                          QStringLiteral("Verše")));
    m_pK->Stiskni("btnPuvodni");
    QCOMPARE(Kategorie()->currentText(), QStringLiteral("Verše"));
    QVERIFY(stranka.KategorieOdebrana(70, QStringLiteral("Atlasy")));
    // The second removal finds no such entry and returns false, without raising a message.
    QVERIFY(!stranka.KategorieOdebrana(70, QStringLiteral("Atlasy")));
    QCOMPARE(m_pK->Cisla(), QList<int>());
}

// The .moc include after this is needed because a class with Q_OBJECT is defined in a .cpp file,
// so its generated code must be compiled here.
TESMAR_TEST(CTestPageOpravy)
#include "tst_pageopravy.moc"
