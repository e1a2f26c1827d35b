/*
 * Tests the page for entering new books by typing into it and reading back the database, the
 * message numbers, the focus and the field history. init() prepares categories, a book in stock, a
 * discarded one and the counters, and then opens the page. Vypln() makes the form valid, and a
 * test changes from there what it wants stored or refused. After a save the page empties itself
 * and proposes the next accession number. Two tests work through the entry view or the main frame
 * instead, where the history command and the button for a new category get their state.
 */
#include "PracovniKatalog.h"
#include "app/MainFrame.h"
#include "app/Tesmar2App.h"
#include "app/TovarnaPohledu.h"
#include "catalogue/PageNoveknihy.h"
#include "catalogue/PageOpravy.h"
#include "controls/ZREdit.h"
#include "desk/ViewZadavani.h"
#include "sluzby/PrepinacPohledu.h"
#include "sluzby/Prikazy.h"
#include "support/ModalniDialog.h"
#include "support/TestMain.h"

#include "desk/RazenySeznam.h"
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>

namespace {

using CKatalog = CPracovniKatalog<CPageNoveknihy>;

// One change of the valid form: the field's new text (for the category: the entry's name, or
// empty for none).
struct SZmena {
    // Object name of the control to change; comboKategorie is the one Zmen() handles as a list.
    QString strPole;
    QString strText;
};

} // namespace

// Lets a table column hold a whole list of changes, since some rows make two at once.
Q_DECLARE_METATYPE(QList<SZmena>)

class CTestPageNoveknihy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void ulozeni_zapise_knihu_a_ids();
    void volitelne_udaje_prazdne();
    void kontrola_formulare_data();
    void kontrola_formulare();
    void cela_cisla_neberou_pismena_data();
    void cela_cisla_neberou_pismena();
    void klicova_slova_data();
    void klicova_slova();
    void razeni_cesky();
    void historie_poli();
    void chyba_ulozeni_nic_nezmeni();
    void chyby_cteni_ids_a_kategorii();
    void storno_a_odchod_vyprazdni();
    void zmeny_kategorii_z_registru();
    void limity_poli();
    void nova_kategorie_je_prikaz_ramu();

private:
    void Vypln();
    void Zmen(const SZmena& zmena);
    // Looked up anew at each call, so no pointer to a control outlives the catalogue it came from.
    QComboBox* Kategorie() const { return m_pK->Pole<QComboBox>("comboKategorie"); }
    CRazenySeznam* Slova() const { return m_pK->Pole<CRazenySeznam>("seznamSlov"); }
    QStringList TextySlov() const;

    std::unique_ptr<CKatalog> m_pK;
    qint32 m_nRomany = -1;
    qint32 m_nDiscarded = -1;
};

void CTestPageNoveknihy::init() {
    m_pK = std::make_unique<CKatalog>();
    CDatabaze& db = m_pK->Db();
    m_nRomany = PridejKategorii(db, QStringLiteral("Romány"));
    PridejKategorii(db, QStringLiteral("Poezie"));
    PridejKategorii(db, QStringLiteral("Zrušená"), false);
    // SKLAD and STARA take the accession numbers 5 and 6, which the rows about duplicates in
    // kontrola_formulare_data() run into. STARA is turned into a discarded book below.
    PridejKnihu(db, {.strKod = "SKLAD", .nPrirustek = 5});
    m_nDiscarded = PridejKnihu(db, {.strKod = "STARA", .nPrirustek = 6});
    db.Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = 1, DATUM_VYRAZENI = 20040101 "
                             "WHERE ID_KNIHY_KNIHY = ?"),
              {m_nDiscarded});
    // Set before the page opens, because the page reads the maximum then: 40 makes it propose 41.
    db.Proved(QStringLiteral("UPDATE IDS SET PRIRUSTEK_MAX = 40"));
    QVERIFY(m_pK->Otevri());
    // The history belongs to the application and not to the catalogue, so texts saved by one test
    // would still be there in the next. Slots 9 to 18 and 37 are those of this page; 27 is the
    // code field of the corrections page.
    for (int nPole : {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 37, 27, 28}) {
        Aplikace()->m_HistoriePoli.Uloz(QString(), nPole);
    }
}

void CTestPageNoveknihy::cleanup() {
    m_pK.reset();
}

// Fills the mandatory fields except the accession number and the date, which the page proposes
// itself. Optional fields are left as they are, so on a fresh page OK can follow at once and
// stores KN1.
void CTestPageNoveknihy::Vypln() {
    m_pK->Napis("editKodKnihy", "KN1");
    m_pK->Napis("editNazev", "Babička");
    m_pK->Napis("editAutor", "Božena Němcová");
    Kategorie()->setCurrentIndex(Kategorie()->findText(QStringLiteral("Romány")));
    m_pK->Napis("editCena", "120");
}

void CTestPageNoveknihy::Zmen(const SZmena& zmena) {
    // A category is chosen and not typed. An empty text is not found, findText gives -1 and the
    // choice is cleared; the row without a category relies on this.
    if (zmena.strPole == QLatin1String("comboKategorie")) {
        Kategorie()->setCurrentIndex(Kategorie()->findText(zmena.strText));
    } else {
        m_pK->Napis(zmena.strPole.toLatin1().constData(), zmena.strText);
    }
}

QStringList CTestPageNoveknihy::TextySlov() const {
    QStringList texty;
    // Reads from the top row down, so the result also shows the order of the list.
    for (int nRadek = 0; nRadek < Slova()->PocetRadku(); ++nRadek) {
        texty.append(Slova()->Text(nRadek, 0));
    }
    return texty;
}

// Every field given: the row holds them all, the counters move on, the history keeps the
// texts in their formats, and the next number follows the saved one even below the maximum.
void CTestPageNoveknihy::ulozeni_zapise_knihu_a_ids() {
    QCOMPARE(m_pK->Pole<QLineEdit>("editPrirustek")->text(), QStringLiteral("41"));
    QCOMPARE(m_pK->Pole<QLineEdit>("editDatum")->text(), QStringLiteral(" 1. 3.2005"));
    // Read before saving: the new book must get exactly this id, and the counter must then stand
    // one higher.
    const qint32 nId = m_pK->Cislo("SELECT ID_KNIHY_FIRSTFREE FROM IDS");
    Vypln();
    // Several values are typed differently from how they are stored: 007 becomes 7, 5.3.2005
    // becomes 20050305, 12,5 becomes 12.5, and the blanks around Odeon go.
    m_pK->Napis("editPrirustek", "007");
    m_pK->Napis("editDatum", "5.3.2005");
    m_pK->Napis("editCena", "12,5");
    m_pK->Napis("editVydavatel", " Odeon ");
    m_pK->Napis("editRok", "1999");
    m_pK->Napis("editStrany", "0");
    m_pK->Napis("editAnotace", "Obrazy venkovského života");
    // The two words are added by Enter and by the button, in reverse order. The stored
    // ~babička~~venkov~ therefore shows that the list is saved sorted, each word between its own
    // pair of tildes.
    m_pK->Napis("editSlovo", "venkov");
    m_pK->Enter("editSlovo");
    m_pK->Napis("editSlovo", "babička");
    m_pK->Stiskni("btnPridatSlovo");
    m_pK->Stiskni("btnOK");

    QCOMPARE(m_pK->Cisla(), QList<int>());
    // The page count 0 was typed and is stored as 0; a blank one would be stored as -1.
    QCOMPARE(m_pK->Radek("SELECT * FROM KNIHY WHERE KOD = 'KN1'"),
             QStringLiteral("%1|%2|-1|-1|KN1|7|Babička|Božena Němcová|20050305|12.5|1999|"
                            "~babička~~venkov~|Odeon|0|Obrazy venkovského života|0|0|-1|1|1|1|1|1")
                 .arg(nId)
                 .arg(m_nRomany));
    QCOMPARE(m_pK->Cislo("SELECT ID_KNIHY_FIRSTFREE FROM IDS"), nId + 1);
    // 7 lies below the maximum of 40, so saving it must not lower the maximum.
    QCOMPARE(m_pK->Cislo("SELECT PRIRUSTEK_MAX FROM IDS"), 40);
    QCOMPARE(m_pK->Kontrola(), QStringList());

    // The form is ready for the next book.
    QCOMPARE(m_pK->Pole<QLineEdit>("editPrirustek")->text(), QStringLiteral("8"));
    QCOMPARE(m_pK->Pole<QLineEdit>("editKodKnihy")->text(), QString());
    QCOMPARE(Kategorie()->currentIndex(), -1);
    QCOMPARE(Kategorie()->count(), 2);
    QCOMPARE(Slova()->PocetRadku(), 0);
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>("editKodKnihy"));

    // Slot numbers with the texts expected in them. They hold the tidied values and not the typed
    // ones: the number without leading zeros, the date padded with blanks, the price with two
    // decimals and the keywords in their stored form.
    const QList<std::pair<int, QString>> historie = {{9, "KN1"},
                                                     {10, "7"},
                                                     {11, "Babička"},
                                                     {12, "Božena Němcová"},
                                                     {13, " 5. 3.2005"},
                                                     {14, "12.50"},
                                                     {15, "1999"},
                                                     {16, "Odeon"},
                                                     {17, "0"},
                                                     {18, "Obrazy venkovského života"},
                                                     {37, "~babička~~venkov~"}};
    for (const auto& [nPole, strOcekavano] : historie) {
        QString strHodnota;
        Aplikace()->m_HistoriePoli.Nacti(strHodnota, nPole);
        QCOMPARE(strHodnota, strOcekavano);
    }

    // Above the maximum the maximum follows; the next activation proposes from IDS again.
    Vypln();
    m_pK->Napis("editKodKnihy", "KN2");
    m_pK->Napis("editPrirustek", "50");
    m_pK->Stiskni("btnOK");
    QCOMPARE(m_pK->Cislo("SELECT PRIRUSTEK_MAX FROM IDS"), 50);
    QCOMPARE(m_pK->Pole<QLineEdit>("editPrirustek")->text(), QStringLiteral("51"));
    // The maximum is raised behind the page's back. Saving does not make the page propose from it:
    // 41 is followed by 42, although the table says 60.
    m_pK->Db().Proved(QStringLiteral("UPDATE IDS SET PRIRUSTEK_MAX = 60"));
    Vypln();
    m_pK->Napis("editKodKnihy", "KN3");
    m_pK->Napis("editPrirustek", "41");
    m_pK->Stiskni("btnOK");
    QCOMPARE(m_pK->Pole<QLineEdit>("editPrirustek")->text(), QStringLiteral("42"));
    // Leaving the page and coming back drops the number that followed the last save, so the
    // proposal is 60 + 1 from the table.
    QVERIFY(m_pK->Stranka().priDeaktivaci());
    QVERIFY(m_pK->Stranka().priAktivaci());
    QCOMPARE(m_pK->Pole<QLineEdit>("editPrirustek")->text(), QStringLiteral("61"));
    QCOMPARE(m_pK->Kontrola(), QStringList());
}

void CTestPageNoveknihy::volitelne_udaje_prazdne() {
    Vypln();
    m_pK->Stiskni("btnOK");
    QCOMPARE(m_pK->Cisla(), QList<int>());
    // A blank year or page count is stored as -1 and a blank text as an empty one, each with its
    // IS_ flag at 0. The number 41 and the date are those the page proposed.
    QCOMPARE(m_pK->Radek("SELECT ROK_VYDANI, KLICOVA_SLOVA, VYDAVATEL, POCET_STRAN, ANOTACE, "
                         "IS_VYDAVATEL, IS_ROKVYDANI, IS_POCETSTRAN, IS_ANOTACE, IS_KLICOVESLOVO, "
                         "PRIRUSTEK, DATUM_PORIZENI FROM KNIHY WHERE KOD = 'KN1'"),
             QStringLiteral("-1|||-1||0|0|0|0|0|41|20050301"));
    for (int nPole : {15, 16, 17, 18, 37}) {
        // Starts as x, so an empty result shows that Nacti really replaced the text.
        QString strHodnota = QStringLiteral("x");
        Aplikace()->m_HistoriePoli.Nacti(strHodnota, nPole);
        QCOMPARE(strHodnota, QString());
    }
}

void CTestPageNoveknihy::kontrola_formulare_data() {
    // In the rows below, 32 is a missing mandatory value, 119 an apostrophe, 33 a value that is
    // unreadable or negative, 36 a code and 38 an accession number already in use. strFokus names
    // the field where the focus must end up.
    QTest::addColumn<QList<SZmena>>("zmeny");
    QTest::addColumn<int>("nZprava"); // 0: stored
    QTest::addColumn<QString>("strFokus");

    using Z = QList<SZmena>;
    QTest::newRow("bez kódu") << Z{{"editKodKnihy", ""}} << 32 << "editKodKnihy";
    QTest::newRow("bez čísla") << Z{{"editPrirustek", ""}} << 32 << "editPrirustek";
    QTest::newRow("bez data") << Z{{"editDatum", ""}} << 32 << "editDatum";
    // Blanks alone count as nothing entered.
    QTest::newRow("bez názvu") << Z{{"editNazev", "  "}} << 32 << "editNazev";
    QTest::newRow("bez autora") << Z{{"editAutor", ""}} << 32 << "editAutor";
    QTest::newRow("bez kategorie") << Z{{"comboKategorie", ""}} << 32 << "comboKategorie";
    QTest::newRow("bez ceny") << Z{{"editCena", ""}} << 32 << "editCena";
    QTest::newRow("apostrof v kódu") << Z{{"editKodKnihy", "O'K"}} << 119 << "editKodKnihy";
    // The whole-number fields let a sign through while typing, so a lone one is caught only on
    // saving, and as a wrong value, not as a missing one.
    QTest::newRow("číslo je jen znaménko") << Z{{"editPrirustek", "-"}} << 33 << "editPrirustek";
    QTest::newRow("kód ve skladu") << Z{{"editKodKnihy", "SKLAD"}} << 36 << "editKodKnihy";
    QTest::newRow("číslo ve skladu") << Z{{"editPrirustek", "5"}} << 38 << "editPrirustek";
    QTest::newRow("neplatné datum") << Z{{"editDatum", "31.2.2005"}} << 33 << "editDatum";
    QTest::newRow("záporný rok") << Z{{"editRok", "-1"}} << 33 << "editRok";
    QTest::newRow("rok je jen znaménko") << Z{{"editRok", "+"}} << 33 << "editRok";
    QTest::newRow("záporné strany") << Z{{"editStrany", "-3"}} << 33 << "editStrany";
    QTest::newRow("záporná cena") << Z{{"editCena", "-0,5"}} << 33 << "editCena";
    QTest::newRow("cena není číslo") << Z{{"editCena", "zdarma"}} << 33 << "editCena";
    // Zero is a valid year, page count and price; only values below it are refused. The focus
    // returns to the code because the stored form has been emptied.
    QTest::newRow("rok, strany a cena 0")
        << Z{{"editRok", "0"}, {"editStrany", "0"}, {"editCena", "0"}} << 0 << "editKodKnihy";
    // Two faults at once: the earlier step wins.
    QTest::newRow("prázdná cena před apostrofem")
        << Z{{"editKodKnihy", "O'K"}, {"editCena", ""}} << 32 << "editCena";
    // Together these rows fix the order of the checks: missing values, apostrophe, code in use,
    // number in use, date, with the year after the date and the price after the pages. A new check
    // placed elsewhere changes which message the operator gets first.
    QTest::newRow("apostrof před číslem")
        << Z{{"editKodKnihy", "O'K"}, {"editPrirustek", "-"}} << 119 << "editKodKnihy";
    QTest::newRow("kód před číslem")
        << Z{{"editKodKnihy", "SKLAD"}, {"editPrirustek", "6"}} << 36 << "editKodKnihy";
    QTest::newRow("duplicita před datem")
        << Z{{"editPrirustek", "5"}, {"editDatum", "x"}} << 38 << "editPrirustek";
    QTest::newRow("datum před rokem")
        << Z{{"editDatum", "x"}, {"editRok", "-1"}} << 33 << "editDatum";
    QTest::newRow("strany před cenou")
        << Z{{"editStrany", "-"}, {"editCena", "-1"}} << 33 << "editStrany";
}

// A refused form keeps what was typed and writes nothing.
void CTestPageNoveknihy::kontrola_formulare() {
    QFETCH(QList<SZmena>, zmeny);
    QFETCH(int, nZprava);
    QFETCH(QString, strFokus);

    Vypln();
    for (const SZmena& zmena : zmeny) {
        Zmen(zmena);
    }
    // Read before OK, as the comparison at the end is with what was typed, less the blanks at its
    // ends.
    const QString strKod = m_pK->Pole<QLineEdit>("editKodKnihy")->text();
    const QStringList pred = m_pK->Snimek();
    m_pK->Stiskni("btnOK");
    // 0 in the table means that no message came at all, not a message with that number.
    QCOMPARE(m_pK->Cisla(), nZprava == 0 ? QList<int>() : QList<int>{nZprava});
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>(strFokus.toLatin1().constData()));
    if (nZprava == 0) {
        QCOMPARE(m_pK->Cislo("SELECT COUNT(*) FROM KNIHY WHERE KOD = 'KN1'"), 1);
    } else {
        QCOMPARE(m_pK->Snimek(), pred);
        QCOMPARE(m_pK->Pole<QLineEdit>("editKodKnihy")->text(), strKod.trimmed());
    }
}

void CTestPageNoveknihy::cela_cisla_neberou_pismena_data() {
    QTest::addColumn<QString>("strPole");
    QTest::newRow("přírůstkové číslo") << "editPrirustek";
    QTest::newRow("rok vydání") << "editRok";
    QTest::newRow("počet stran") << "editStrany";
}

// Tab goes from the accession number to the right-hand column, so a title typed on there
// would land in a number: the whole-number fields refuse letters as they are typed.
void CTestPageNoveknihy::cela_cisla_neberou_pismena() {
    QFETCH(QString, strPole);
    auto* pPole = m_pK->Pole<QLineEdit>(strPole.toLatin1().constData());
    pPole->setText(QStringLiteral("41"));
    pPole->setFocus();
    // Moves the cursor to the end without selecting, so that accepted characters are added after
    // 41 and do not replace it.
    pPole->end(false);
    Napis(pPole, QStringLiteral("Babička"));
    QCOMPARE(pPole->text(), QStringLiteral("41"));
    Napis(pPole, QStringLiteral("R2D2"));
    // Characters are refused one by one, not the text as a whole: R2D2 leaves its two digits, and
    // 41 becomes 4122.
    QCOMPARE(pPole->text(), QStringLiteral("4122"));
}

void CTestPageNoveknihy::klicova_slova_data() {
    QTest::addColumn<QString>("strSlovo");
    QTest::addColumn<int>("nZprava");
    QTest::newRow("nové") << "Próza" << 0;
    QTest::newRow("prázdné") << "   " << 29;
    QTest::newRow("apostrof") << "O'Neill" << 119;
    // The tilde encloses each word in the stored list, so a word containing one would break the
    // list apart when read back.
    QTest::newRow("vlnovka") << "a~b" << 44;
    // Words are compared without regard to case, letters with diacritics included.
    QTest::newRow("jiná velikost písmen") << "ČEŠTINA" << 39;
    QTest::newRow("stejné") << "čeština" << 39;
}

// Enter in the keyword field adds the word and keeps the field and its text.
void CTestPageNoveknihy::klicova_slova() {
    QFETCH(QString, strSlovo);
    QFETCH(int, nZprava);
    m_pK->Napis("editSlovo", "čeština");
    m_pK->Enter("editSlovo");
    // The first word is only preparation; its messages are cleared so that the count covers the
    // second attempt alone.
    m_pK->Zpravy().Vymaz();
    m_pK->Napis("editSlovo", strSlovo);
    m_pK->Enter("editSlovo");
    QCOMPARE(m_pK->Cisla(), nZprava == 0 ? QList<int>() : QList<int>{nZprava});
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>("editSlovo"));
    // One word is there from the preparation; the second joins it only when no message came.
    QCOMPARE(TextySlov().size(), nZprava == 0 ? 2 : 1);
    if (nZprava != 29) {
        QCOMPARE(m_pK->Pole<QLineEdit>("editSlovo")->text(), strSlovo);
    }

    // Removing: nothing selected, then the whole selection.
    m_pK->Zpravy().Vymaz();
    // Makes sure that no row is selected, whatever adding the words left behind; message 30
    // depends on it.
    Slova()->clearSelection();
    m_pK->Stiskni("btnOdebratSlovo");
    QCOMPARE(m_pK->Cisla(), QList<int>{30});
    Slova()->selectAll();
    m_pK->Stiskni("btnOdebratSlovo");
    QCOMPARE(Slova()->PocetRadku(), 0);
}

// The keyword list and the category list follow Czech order.
void CTestPageNoveknihy::razeni_cesky() {
    // In Czech, Č follows C and Ch is a letter of its own after H. Plain comparison by character
    // codes would give C, Ch, D, H, Č.
    for (const char* szSlovo : {"D", "Ch", "Č", "H", "C"}) {
        m_pK->Napis("editSlovo", QString::fromUtf8(szSlovo));
        m_pK->Enter("editSlovo");
    }
    QCOMPARE(TextySlov(), (QStringList{"C", "Č", "D", "H", "Ch"}));

    for (const char* szNazev : {"Dějiny", "Chemie", "Čeština", "Hudba", "Cestopisy"}) {
        PridejKategorii(m_pK->Db(), QString::fromUtf8(szNazev));
    }
    // The categories went straight into the database, so the page must be activated again to read
    // them. Seven names come out, five new and two from init(); the removed one is left out.
    QVERIFY(m_pK->Stranka().priAktivaci());
    QStringList nazvy;
    for (int i = 0; i < Kategorie()->count(); ++i) {
        nazvy.append(Kategorie()->itemText(i));
    }
    QCOMPARE(nazvy, (QStringList{"Cestopisy", "Čeština", "Dějiny", "Hudba", "Chemie", "Poezie",
                                 "Romány"}));
}

// The history through the entry view: Ctrl+Space and command 32782 bring the same text, an
// empty slot disables the command, the keyword slot replaces the whole list, and the
// corrections page keeps its own slots.
void CTestPageNoveknihy::historie_poli() {
    // The view has pages of its own, so this test works on the page in its sheet and not on
    // m_pK->Stranka().
    CViewZadavani view{*Aplikace(), StrankyZadavani()};
    view.resize(900, 700);
    view.show();
    view.activateWindow();
    // The command works on the field that has the focus, which needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QVERIFY(view.Sheet()->NastavAktivniStranku(CViewZadavani::STRANKA_NOVE_KNIHY));
    CPage* pStranka = view.Sheet()->AktivniStranka();
    const auto fnPole = [pStranka](const char* szJmeno) {
        return Prvek<CZREdit>(*pStranka, szJmeno);
    };

    fnPole("editNazev")->setFocus();
    // Slot 11 belongs to the title and was emptied by init(), so the command is disabled and the
    // shortcut leaves the field as it is.
    QVERIFY(!view.PrikazPovolen(ID_UPRAVY_HISTORIE));
    QTest::keyClick(fnPole("editNazev"), Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(fnPole("editNazev")->text(), QString());

    Aplikace()->m_HistoriePoli.Uloz(QStringLiteral("Babička"), 11);
    Aplikace()->m_HistoriePoli.Uloz(QStringLiteral("~Alfa~~Beta~"), 37);
    QVERIFY(view.PrikazPovolen(ID_UPRAVY_HISTORIE));
    view.ProvedPrikaz(ID_UPRAVY_HISTORIE);
    QCOMPARE(fnPole("editNazev")->text(), QStringLiteral("Babička"));
    // The recalled text must replace what stands in the field, not be added to it.
    fnPole("editNazev")->setText(QStringLiteral("jiný"));
    QTest::keyClick(fnPole("editNazev"), Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(fnPole("editNazev")->text(), QStringLiteral("Babička"));

    auto* pSlova = Prvek<CRazenySeznam>(*pStranka, "seznamSlov");
    // Gama goes into the list and xyz stays in the field. Recalling slot 37 must leave only Alfa
    // and Beta, so there are two rows and not three, and the field ends up empty.
    fnPole("editSlovo")->setText(QStringLiteral("Gama"));
    QTest::keyClick(fnPole("editSlovo"), Qt::Key_Return);
    fnPole("editSlovo")->setText(QStringLiteral("xyz"));
    QTest::keyClick(fnPole("editSlovo"), Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(pSlova->PocetRadku(), 2);
    QCOMPARE(pSlova->Text(0, 0), QStringLiteral("Alfa"));
    QCOMPARE(fnPole("editSlovo")->text(), QString());

    // The corrections page reads its own slots: nothing is saved there yet.
    QVERIFY(view.Sheet()->NastavAktivniStranku(CViewZadavani::STRANKA_OPRAVY));
    CPage* pOpravy = view.Sheet()->AktivniStranka();
    auto* pKod = Prvek<CZREdit>(*pOpravy, "editKodKnihy");
    pKod->setFocus();
    // Slot 9 is the code on the page for new books. The code field here reads slot 27, which is
    // still empty, so the command stays disabled.
    Aplikace()->m_HistoriePoli.Uloz(QStringLiteral("KN1"), 9);
    QVERIFY(!view.PrikazPovolen(ID_UPRAVY_HISTORIE));
    QCOMPARE(pOpravy->CisloHistorie(pKod), 27);
    QCOMPARE(m_pK->Cisla(), QList<int>());
}

// A failed save: message 34, nothing stored, the form as typed, no history, no new number.
void CTestPageNoveknihy::chyba_ulozeni_nic_nezmeni() {
    const QString strTabulka = QStringLiteral("KNIHY");
    const QString strUdalost = QStringLiteral("INSERT");
    Vypln();
    // Differs from the proposed 41, so the field shows after the failure whether the typed number
    // was kept.
    m_pK->Napis("editPrirustek", "45");
    const QStringList pred = m_pK->Snimek();
    // Only inserts into KNIHY are blocked; the look-ups for duplicates still work, and the failure
    // comes from the save itself.
    ZakazZapis(m_pK->Db(), strTabulka, strUdalost);
    m_pK->Stiskni("btnOK");
    QCOMPARE(m_pK->Cisla(), QList<int>{34});
    QCOMPARE(m_pK->Snimek(), pred);
    QCOMPARE(m_pK->Pole<QLineEdit>("editKodKnihy")->text(), QStringLiteral("KN1"));
    QCOMPARE(m_pK->Pole<QLineEdit>("editPrirustek")->text(), QStringLiteral("45"));
    QString strHistorie;
    Aplikace()->m_HistoriePoli.Nacti(strHistorie, 9);
    QCOMPARE(strHistorie, QString());

    PovolZapis(m_pK->Db(), strTabulka, strUdalost);
    // The same form is saved by pressing OK again, without retyping. The single 34 is left from
    // the first attempt; the second adds no message.
    m_pK->Stiskni("btnOK");
    QCOMPARE(m_pK->Cisla(), QList<int>{34});
    QCOMPARE(m_pK->Cislo("SELECT COUNT(*) FROM KNIHY WHERE KOD = 'KN1'"), 1);
}

// A table that cannot be read: 31 leaves the number to the operator, 4 the list empty; the
// duplicate look-ups give 34.
void CTestPageNoveknihy::chyby_cteni_ids_a_kategorii() {
    m_pK->Db().Proved(QStringLiteral("ALTER TABLE IDS RENAME TO IDS_PRYC"));
    m_pK->Db().Proved(QStringLiteral("ALTER TABLE KATEGORIE RENAME TO KATEGORIE_PRYC"));
    m_pK->Napis("editPrirustek", "99");
    // Storno sets the form up afresh and reads the categories before the counters, hence 4 ahead
    // of 31. With no maximum to go by, the typed 99 stays.
    m_pK->Stiskni("btnStorno");
    QCOMPARE(m_pK->Cisla(), (QList<int>{4, 31}));
    QCOMPARE(m_pK->Pole<QLineEdit>("editPrirustek")->text(), QStringLiteral("99"));
    QCOMPARE(Kategorie()->count(), 0);
    m_pK->Db().Proved(QStringLiteral("ALTER TABLE KATEGORIE_PRYC RENAME TO KATEGORIE"));
    m_pK->Db().Proved(QStringLiteral("ALTER TABLE IDS_PRYC RENAME TO IDS"));

    // With the tables back, a second Storno refills the categories; without it Vypln() would have
    // no Romány to choose.
    m_pK->Stiskni("btnStorno");
    Vypln();
    m_pK->Zpravy().Vymaz();
    // This time the look-up for a code already in use fails, before anything is written.
    m_pK->Db().Proved(QStringLiteral("ALTER TABLE KNIHY RENAME TO KNIHY_PRYC"));
    m_pK->Stiskni("btnOK");
    QCOMPARE(m_pK->Cisla(), QList<int>{34});
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>("editKodKnihy"));
    m_pK->Db().Proved(QStringLiteral("ALTER TABLE KNIHY_PRYC RENAME TO KNIHY"));
}

void CTestPageNoveknihy::storno_a_odchod_vyprazdni() {
    Vypln();
    m_pK->Napis("editSlovo", "slovo");
    m_pK->Enter("editSlovo");
    // Added behind the page's back: three categories after Storno show that it reads the list
    // again and does not merely clear the choice.
    PridejKategorii(m_pK->Db(), QStringLiteral("Nová"));
    m_pK->Stiskni("btnStorno");
    QCOMPARE(m_pK->Pole<QLineEdit>("editKodKnihy")->text(), QString());
    QCOMPARE(m_pK->Pole<QLineEdit>("editNazev")->text(), QString());
    QCOMPARE(Slova()->PocetRadku(), 0);
    QCOMPARE(Kategorie()->count(), 3);
    QCOMPARE(Kategorie()->currentIndex(), -1);
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>("editKodKnihy"));

    Vypln();
    // Leaving drops the half-filled form without a message and empties the category list too; the
    // next activation starts with a blank form.
    QVERIFY(m_pK->Stranka().priDeaktivaci());
    QCOMPARE(Kategorie()->count(), 0);
    QCOMPARE(m_pK->Pole<QLineEdit>("editNazev")->text(), QString());
    QVERIFY(m_pK->Stranka().priAktivaci());
    QCOMPARE(m_pK->Pole<QLineEdit>("editKodKnihy")->text(), QString());
    QCOMPARE(m_pK->Cisla(), QList<int>());
}

// The registers' refreshes: a new category is sorted in and chosen, a renamed one replaced
// in place, a removed one dropped; a name the list does not hold is reported. Without the
// frame's command the button stays disabled.
void CTestPageNoveknihy::zmeny_kategorii_z_registru() {
    CPageNoveknihy& stranka = m_pK->Stranka();
    QVERIFY(!m_pK->Pole<QWidget>("btnNovaKategorie")->isEnabled());
    Kategorie()->setCurrentIndex(Kategorie()->findText(QStringLiteral("Romány")));

    // Id and name come from the call alone, as Naučná is not in the table. It sorts ahead of
    // Poezie and Romány, takes the choice over from Romány, and the focus moves on to the
    // publisher.
    QVERIFY(stranka.KategoriePridana(90, QStringLiteral("Naučná")));
    QCOMPARE(Kategorie()->itemText(0), QStringLiteral("Naučná"));
    QCOMPARE(Kategorie()->currentText(), QStringLiteral("Naučná"));
    QCOMPARE(Kategorie()->currentData().toInt(), 90);
    QCOMPARE(m_pK->Fokus(), m_pK->Pole<QWidget>("editVydavatel"));

    // The entry goes where its new name sorts, from first place as Naučná to last as Věda, and
    // stays chosen.
    QVERIFY(stranka.KategoriePrejmenovana(90, QStringLiteral("Naučná"), QStringLiteral("Věda")));
    QCOMPARE(Kategorie()->currentText(), QStringLiteral("Věda"));
    QCOMPARE(Kategorie()->itemText(Kategorie()->count() - 1), QStringLiteral("Věda"));
    // Renaming an entry that is not chosen also moves it, here to the front, but the choice stays
    // on Věda although its index may shift.
    QVERIFY(stranka.KategoriePrejmenovana(m_nRomany, QStringLiteral("Romány"),
                                          QStringLiteral("Beletrie")));
    QCOMPARE(Kategorie()->itemText(0), QStringLiteral("Beletrie"));
    QCOMPARE(Kategorie()->currentText(), QStringLiteral("Věda"));
    QVERIFY(!stranka.KategoriePrejmenovana(1, QStringLiteral("Nikde"), QStringLiteral("Jinde")));

    // Removing the chosen entry leaves nothing chosen instead of passing the choice to a
    // neighbour. Beletrie and Poezie remain.
    QVERIFY(stranka.KategorieOdebrana(90, QStringLiteral("Věda")));
    QCOMPARE(Kategorie()->currentIndex(), -1);
    QCOMPARE(Kategorie()->count(), 2);
    QVERIFY(!stranka.KategorieOdebrana(90, QStringLiteral("Věda")));
}

void CTestPageNoveknihy::limity_poli() {
    // The keyword field is limited to 128 here, while the corrections page leaves its own without
    // a limit.
    const QList<std::pair<const char*, int>> limity = {
        {"editKodKnihy", 32}, {"editPrirustek", 8},   {"editDatum", 20}, {"editNazev", 128},
        {"editAutor", 128},   {"editVydavatel", 128}, {"editRok", 10},   {"editStrany", 8},
        {"editCena", 8},      {"editSlovo", 128}};
    for (const auto& [szPole, nLimit] : limity) {
        QCOMPARE(m_pK->Pole<QLineEdit>(szPole)->maxLength(), nLimit);
    }
}

// The button follows the frame's command 32802 and issues it; on the corrections page only
// while a book is loaded.
void CTestPageNoveknihy::nova_kategorie_je_prikaz_ramu() {
    // A whole frame is needed because the button takes its state from the frame's action; on a
    // page standing alone it stays disabled.
    CMainFrame ram;
    ram.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ram));
    auto* pView = ram.findChild<CViewZadavani*>();
    QVERIFY(pView != nullptr);
    QVERIFY(pView->Sheet()->NastavAktivniStranku(CViewZadavani::STRANKA_NOVE_KNIHY));
    auto* pStranka = ram.findChild<CPageNoveknihy*>();
    QVERIFY(pStranka != nullptr);
    auto* pTlacitko = Prvek<QPushButton>(*pStranka, "btnNovaKategorie");
    QAction* pAkce = Aplikace()->Pohledy().AkcePrikazu(ID_NOVA_KATEGORIE);
    QVERIFY(pAkce != nullptr);

    // Only the action is switched; the button has to follow it in both directions.
    pAkce->setEnabled(false);
    QVERIFY(!pTlacitko->isEnabled());
    pAkce->setEnabled(true);
    QVERIFY(pTlacitko->isEnabled());
    QSignalSpy spusteni(pAkce, &QAction::triggered);
    bool bDialog = false;
    // Registered before click(), which does not return until the dialog opened by the command is
    // closed. bDialog shows that one did open.
    PriModalnimDialogu([&bDialog](QWidget* pDialog) {
        bDialog = true;
        static_cast<QDialog*>(pDialog)->reject();
    });
    pTlacitko->click();
    QCOMPARE(spusteni.count(), 1);
    QVERIFY(bDialog);

    QVERIFY(pView->Sheet()->NastavAktivniStranku(CViewZadavani::STRANKA_OPRAVY));
    auto* pOpravy = ram.findChild<CPageOpravy*>();
    QVERIFY(pOpravy != nullptr);
    // The action was enabled above; with no book loaded this page must keep its button disabled
    // all the same.
    QVERIFY(!Prvek<QPushButton>(*pOpravy, "btnNovaKategorie")->isEnabled());
}

TESMAR_TEST(CTestPageNoveknihy)
#include "tst_pagenoveknihy.moc"
