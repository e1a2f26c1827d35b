/*
 * Drives the client dialogs through their widgets and checks what they leave in the database, the
 * message list, the field histories and the pages showing the client. init() builds a new
 * environment with three clients before a test or data row runs, and cleanup() drops it
 * afterwards. Most tests pass typed values or a callback to NovyKlient() or Oprava(), which open
 * the dialog by its command and press the confirming button. Tests of refused or failed saves
 * compare Stav() from before the command with Stav() after it, so the first reading has to come
 * before the dialog opens.
 */
#include "OvladaniRegistru.h"
#include "Prostredi.h"
#include "app/OknoNapovedy.h"
#include "app/Tesmar2App.h"
#include "controls/ZREdit.h"
#include "desk/PageVraceni.h"
#include "desk/PageVypujcky.h"
#include "operace/ZmenyKlientu.h"
#include "registers/DlgDetailKlienta.h"
#include "registers/DlgNovyKlient.h"
#include "registers/DlgOdstraneniKlienta.h"
#include "sluzby/Prikazy.h"
#include "support/Fixtura.h"
#include "support/SledovaniZapisu.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// What the operator types into the client fields; the optional values only with the switch.
struct SVstup {
    // The defaults let a data row name just its leading fields: SVstup{"N1"} is a code with empty
    // names and the switch off. They also give the default constructor that the metatype
    // declaration below needs.
    explicit SVstup(QString kod = {}, QString jmeno = {}, QString prijmeni = {},
                    bool rozsirene = false, QString doklad = {}, QString narozeni = {},
                    QString adresa = {}, QString funkce = {}, bool vypnout = false)
        : strKod(std::move(kod))
        , strJmeno(std::move(jmeno))
        , strPrijmeni(std::move(prijmeni))
        , bRozsirene(rozsirene)
        , strDoklad(std::move(doklad))
        , strNarozeni(std::move(narozeni))
        , strAdresa(std::move(adresa))
        , strFunkce(std::move(funkce))
        , bVypnoutPoZadani(vypnout) {}
    QString strKod;
    QString strJmeno;
    QString strPrijmeni;
    // When false, Vypln() skips the four optional strings that follow, even if a row fills them
    // in.
    bool bRozsirene;
    QString strDoklad;
    QString strNarozeni;
    QString strAdresa;
    QString strFunkce;
    bool bVypnoutPoZadani; // the switch turned off again after typing
};

// Types the input in the order an operator would: required fields, then the switch, then the
// optional fields. It does not confirm the dialog; the caller presses the button.
void Vypln(const QDialog& dialog, const SVstup& vstup) {
    Zadej(dialog, "editKod", vstup.strKod);
    Zadej(dialog, "editJmeno", vstup.strJmeno);
    Zadej(dialog, "editPrijmeni", vstup.strPrijmeni);
    // A click toggles the box, so it is made only when the present state differs from the wanted
    // one.
    if (vstup.bRozsirene != Prvek<QCheckBox>(dialog, "chkRozsirene")->isChecked()) {
        Klikni(dialog, "chkRozsirene");
    }
    if (vstup.bRozsirene) {
        Zadej(dialog, "editDoklad", vstup.strDoklad);
        Zadej(dialog, "editNarozeni", vstup.strNarozeni);
        Zadej(dialog, "editAdresa", vstup.strAdresa);
        Zadej(dialog, "editFunkce", vstup.strFunkce);
    }
    // This is a plain toggle, so it turns the switch off only for rows that also have bRozsirene
    // true. With bRozsirene false it would turn the switch on.
    if (vstup.bVypnoutPoZadani) {
        Klikni(dialog, "chkRozsirene");
    }
}

// The column order here is the format of the expected strings in the tests. In
// "N1|Petr|Malý|1||||20010201|1|0|0|0|1" the switch is on, document, address and function are
// empty, then come the birth date, UKAZOVAT and the four IS_ flags, of which only the birth date's
// is set. Adding or moving a column means changing those strings too.
const char* const szSloupce = "SELECT KOD, JMENO, PRIJMENI, ROZSIRENE, DOKLAD, ADRESA, FUNKCE, "
                              "DATUM_NAROZENI, UKAZOVAT, IS_DOKLAD, IS_ADRESA, IS_FUNKCE, "
                              "IS_NAROZENI FROM LIDE WHERE ID_LIDE_LIDE = %1";

// Numbers of the field histories that VyplnHistorii() fills and HistorieNezmenena() reads back;
// sharing one list keeps the two in step. The tests below read code, surname, document, address
// and birth date from 1, 3, 4, 5 and 7.
const QList<int> aHistorieKlienta{1, 2, 3, 4, 5, 6, 7};

} // namespace

// Lets QVariant carry an SVstup, which addColumn and QFETCH rely on. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(SVstup)

class CTestKlienti : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    // Qt Test runs this after each data row too, also when a check in the test has failed, so the
    // next init() starts with no environment left over.
    void cleanup() { m_p.reset(); }

    void novy_odmitnuti_data();
    void novy_odmitnuti();
    void novy_ulozene_sloupce_data();
    void novy_ulozene_sloupce();
    void novy_je_klientem_vypujcek();
    void novy_chyba_zapisu_nic_nezmeni();
    void oprava_nacteni_data();
    void oprava_nacteni();
    void oprava_odmitnuti_data();
    void oprava_odmitnuti();
    void oprava_bez_zmeny_nic_nezapise();
    void oprava_vypnuti_rozsirenych_necha_sloupce();
    void oprava_obnovi_klienta_na_strankach();
    void oprava_puvodni_hodnoty();
    void oprava_chyba_zapisu_nic_nezmeni();
    void detail_ukaze_jen_platne_udaje();
    void napoveda_dialogu();

private:
    // The result tells whether the dialog was still open after OK and which field had the focus,
    // which is how a refusal is told from a save.
    SPrubeh NovyKlient(const SVstup& vstup) {
        return ProvedSDialogem(m_p->view, ID_NOVY_KLIENT, [&vstup](QDialog& dialog) {
            Vypln(dialog, vstup);
            Klikni(dialog, "ok");
        });
    }
    // Loads the client by the code, then lets fnUprava change the fields before "Opravit".
    SPrubeh Oprava(const QString& strKod, const std::function<void(QDialog&)>& fnUprava) {
        return ProvedSDialogem(m_p->view, ID_OPRAVA_KLIENTA, [&](QDialog& dialog) {
            Zadej(dialog, "editHledany", strKod);
            // Return in the search field loads the client here, while other tests press
            // "btnNacist", so both ways of loading are exercised. The code must belong to a client
            // that can be loaded, because "btnOpravit" stays disabled otherwise.
            QTest::keyClick(Prvek<QWidget>(dialog, "editHledany"), Qt::Key_Return);
            fnUprava(dialog);
            Klikni(dialog, "btnOpravit");
        });
    }
    // Joins the row's columns with '|' in the order of szSloupce. If the row does not exist,
    // value(0) gives an empty list and the result is an empty string, so the comparison fails
    // instead of reading past the end.
    QString Sloupce(qint32 nId) {
        QStringList hodnoty;
        for (const QVariant& hodnota :
             m_p->Radky(QString::fromLatin1(szSloupce).arg(nId)).value(0)) {
            hodnoty.append(hodnota.toString());
        }
        return hodnoty.join('|');
    }
    // The code is placed in the SQL text as it is, so call this only with codes that hold no
    // apostrophe.
    qint32 IdKodu(const QString& strKod) {
        return m_p->Hodnota(
            QStringLiteral("SELECT ID_LIDE_LIDE FROM LIDE WHERE KOD = '%1'").arg(strKod));
    }
    // Puts a known marker into the client histories, so that a value added later by a dialog shows
    // up as a difference. Call it before the dialog is opened.
    void VyplnHistorii() {
        for (int nPole : aHistorieKlienta) {
            Aplikace()->m_HistoriePoli.Uloz(QStringLiteral("staré"), nPole);
        }
    }
    // Means something only after VyplnHistorii(), since it looks for that marker in each of the
    // listed histories.
    bool HistorieNezmenena() const {
        for (int nPole : aHistorieKlienta) {
            if (m_p->Historie(nPole) != QStringLiteral("staré")) {
                return false;
            }
        }
        return true;
    }
    // A client with all four optional values, stored as the insertion stores it.
    qint32 PridejRozsireneho(const QString& strKod) {
        SUdajeKlienta udaje;
        udaje.strKod = strKod;
        udaje.strJmeno = QStringLiteral("Eva");
        udaje.strPrijmeni = QStringLiteral("Malá");
        udaje.bRozsirene = true;
        udaje.strDoklad = QStringLiteral("OP1");
        // The text and the date must name the same day. The day comes first, so "2.1.1990" is
        // QDate(1990, 1, 2), which is stored as 19900102 and shown as " 2. 1.1990".
        udaje.strNarozeni = QStringLiteral("2.1.1990");
        udaje.narozeni = QDate(1990, 1, 2);
        udaje.strAdresa = QStringLiteral("Dlouhá 5");
        udaje.strFunkce = QStringLiteral("žák");
        // Called once the values are filled in; the row stored afterwards is expected to have all
        // four IS_ flags at 1.
        udaje.SpoctiPritomnost();
        qint32 nId = -1;
        // QVERIFY cannot be used here because it returns without a value and this method returns
        // the id. qFatal ends the run rather than let a test go on with the id -1.
        if (VlozKlienta(m_p->Db(), udaje, nId) != 0) {
            qFatal("PridejRozsireneho");
        }
        return nId;
    }
    // The cast is unchecked and relies on the loans page being the sheet's widget 0.
    CPageVypujcky* Vypujcky() const {
        return static_cast<CPageVypujcky*>(m_p->view.Sheet()->widget(0));
    }

    std::unique_ptr<SProstredi> m_p;
    // Id of client K1, set anew by init().
    qint32 m_nK1 = -1;
};

void CTestKlienti::init() {
    m_p = std::make_unique<SProstredi>();
    // The order and codes matter to the data rows: K1 is the client being corrected, K2 is another
    // client's code already in use, and K9, added with a final false, serves as the removed client
    // behind messages 12 and 16.
    m_nK1 = PridejKlienta(m_p->Db(), "K1", "Jan", "Novák");
    PridejKlienta(m_p->Db(), "K2", "Petr", "Dvořák");
    PridejKlienta(m_p->Db(), "K9", "Eva", "Stará", false);
}

void CTestKlienti::novy_odmitnuti_data() {
    QTest::addColumn<SVstup>("vstup");
    QTest::addColumn<int>("nZprava");
    QTest::addColumn<QString>("strFokus");
    // The rows fix the order of the checks as well as the messages. With only the code typed both
    // names are missing, yet the focus goes to "editJmeno", so the first name is checked before
    // the surname.
    QTest::newRow("nic") << SVstup{} << 9 << "editKod";
    QTest::newRow("jen kód") << SVstup{"N1"} << 9 << "editJmeno";
    QTest::newRow("bez příjmení") << SVstup{"N1", "Jan"} << 9 << "editPrijmeni";
    QTest::newRow("bez jména") << SVstup{"N1", "", "Novák"} << 9 << "editJmeno";
    // 31 February does not exist, so the date is refused with 10 although the field is optional.
    QTest::newRow("neplatné narození")
        << SVstup{"N1", "Jan", "Novák", true, "", "31.2.2000"} << 10 << "editNarozeni";
    QTest::newRow("apostrof v kódu") << SVstup{"O'1", "Jan", "Novák"} << 119 << "editKod";
    QTest::newRow("hvězdička v kódu") << SVstup{"N*", "Jan", "Novák"} << 119 << "editKod";
    // A code in use and a code of a removed client are both refused, but with different messages:
    // 11 for K1 and 12 for K9.
    QTest::newRow("kód existuje") << SVstup{"K1", "Jan", "Novák"} << 11 << "editKod";
    QTest::newRow("kód odstraněného") << SVstup{"K9", "Jan", "Novák"} << 12 << "editKod";
}

// A refused OK keeps the dialog open with the focus on the field concerned, and stores
// nothing, history included.
void CTestKlienti::novy_odmitnuti() {
    QFETCH(SVstup, vstup);
    QFETCH(int, nZprava);
    QFETCH(QString, strFokus);
    VyplnHistorii();
    // Read before the dialog opens, to be compared with the state after the refusal.
    const QStringList pred = m_p->Stav();
    const SPrubeh prubeh = NovyKlient(vstup);
    QVERIFY(prubeh.bOtevreny);
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>{nZprava});
    QCOMPARE(prubeh.strFokus, strFokus);
    QCOMPARE(m_p->Stav(), pred);
    QVERIFY(HistorieNezmenena());
}

void CTestKlienti::novy_ulozene_sloupce_data() {
    QTest::addColumn<SVstup>("vstup");
    QTest::addColumn<QString>("strSloupce");
    QTest::addColumn<QString>("strNarozeniHistorie");
    QTest::newRow("vše") << SVstup{"N1",    "Petr",      "O'Neill",  true,
                                   "OP 12", "15.1.1980", "Dlouhá 5", "učitel"}
                         << "N1|Petr|O'Neill|1|OP 12|Dlouhá 5|učitel|19800115|1|1|1|1|1"
                         << "15. 1.1980";
    // One optional value is enough to keep the switch stored as 1. The others stay empty with
    // flags 0, and the date is kept in the history in the padded form " 1. 2.2001".
    QTest::newRow("jen narození") << SVstup{"N1", "Petr", "Malý", true, "", " 1. 2.2001"}
                                  << "N1|Petr|Malý|1||||20010201|1|0|0|0|1"
                                  << " 1. 2.2001";
    // Values typed before the switch went off are not stored: the text columns are empty, the date
    // is -1 and the flags are 0. A correction behaves differently and keeps the old columns.
    QTest::newRow("hodnoty, pak vypnuto")
        << SVstup{"N1", "Petr", "Malý", true, "OP", "1.2.2001", "Krátká 1", "žák", true}
        << "N1|Petr|Malý|0||||-1|1|0|0|0|0"
        << "";
    // Outer spaces are cut before storing. The document "  " becomes empty and gets flag 0, while
    // " Krátká 1 " is stored as "Krátká 1" with flag 1.
    QTest::newRow("mezery kolem") << SVstup{"  N1 ", " Petr", "Malý  ",    true,
                                            "  ",    "",      " Krátká 1 "}
                                  << "N1|Petr|Malý|1||Krátká 1||-1|1|0|1|0|0"
                                  << "";
}

// Stored column by column, with the counter taken; the history holds the stored values.
void CTestKlienti::novy_ulozene_sloupce() {
    QFETCH(SVstup, vstup);
    QFETCH(QString, strSloupce);
    QFETCH(QString, strNarozeniHistorie);
    // The first free id has to be read before the dialog, because the insertion should give
    // exactly this id to the new row and move the counter on by one.
    const qint32 nVolny = m_p->Hodnota("SELECT ID_LIDE_FIRSTFREE FROM IDS");
    const SPrubeh prubeh = NovyKlient(vstup);
    QVERIFY(!prubeh.bOtevreny);
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>());
    QCOMPARE(Sloupce(nVolny), strSloupce);
    QCOMPARE(m_p->Hodnota("SELECT ID_LIDE_FIRSTFREE FROM IDS"), nVolny + 1);
    const QStringList sloupce = strSloupce.split('|');
    QCOMPARE(m_p->Historie(1), sloupce.at(0));
    QCOMPARE(m_p->Historie(3), sloupce.at(2));
    // With the switch off again the typed document must not reach the history. In the other rows
    // the history holds the trimmed input, so "  " gives an empty string.
    QCOMPARE(m_p->Historie(4), vstup.bVypnoutPoZadani ? QString() : vstup.strDoklad.trimmed());
    QCOMPARE(m_p->Historie(5), sloupce.at(5));
    QCOMPARE(m_p->Historie(7), strNarozeniHistorie);
}

// The new client is the loans page's client at once, and the history key brings the stored
// values back in the next new-client dialog.
void CTestKlienti::novy_je_klientem_vypujcek() {
    QCOMPARE(m_p->view.Sheet()->AktivniIndex(), 0);
    NovyKlient(SVstup{"N1", "Petr", "Černý", true, "", "", "Ulice 1"});
    const qint32 nId = IdKodu("N1");
    CPageVypujcky* pVypujcky = Vypujcky();
    QCOMPARE(pVypujcky->IdKlienta(), nId);
    QCOMPARE(Prvek<QLineEdit>(*pVypujcky, "editKodKlienta")->text(), QStringLiteral("N1"));
    QCOMPARE(Prvek<QLineEdit>(*pVypujcky, "editJmeno")->text(), QStringLiteral("Černý Petr"));
    // After the save the focus is expected in the lending date field, ready for the next entry.
    QCOMPARE(m_p->view.focusWidget(), Prvek<QWidget>(*pVypujcky, "editPujcitDne"));

    QStringList vraceno;
    ProvedSDialogem(m_p->view, ID_NOVY_KLIENT, [&vraceno](QDialog& dialog) {
        // The address and document fields belong to the optional part, so the switch is turned on
        // before they are given the focus.
        Klikni(dialog, "chkRozsirene");
        for (const char* szPole : {"editKod", "editPrijmeni", "editAdresa", "editDoklad"}) {
            QWidget* pPole = Prvek<QWidget>(dialog, szPole);
            pPole->setFocus();
            // Ctrl+Space is the history key. No document was typed for the first client, so that
            // field is expected to stay empty.
            QTest::keyClick(pPole, Qt::Key_Space, Qt::ControlModifier);
            // The address is a QPlainTextEdit and the others are line edits, so a null result of
            // the cast selects the second way of reading the text.
            auto* pRadek = qobject_cast<QLineEdit*>(pPole);
            vraceno.append(pRadek != nullptr ? pRadek->text()
                                             : qobject_cast<QPlainTextEdit*>(pPole)->toPlainText());
        }
    });
    QCOMPARE(vraceno, QStringList({"N1", "Černý", "Ulice 1", ""}));
}

// A failed insertion stores neither the row nor the counter nor the history, and the focus
// is back where it was.
void CTestKlienti::novy_chyba_zapisu_nic_nezmeni() {
    VyplnHistorii();
    QWidget* pKod = Prvek<QWidget>(*Vypujcky(), "editKodKnihy");
    pKod->setFocus();
    const QStringList pred = m_p->Stav();
    // Set only now because init() inserts its own clients into the same table.
    ZakazZapis(m_p->Db(), "LIDE", "INSERT");
    NovyKlient(SVstup{"N1", "Petr", "Černý"});
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>{13});
    QCOMPARE(m_p->Stav(), pred);
    QVERIFY(HistorieNezmenena());
    QCOMPARE(Vypujcky()->IdKlienta(), -1);
    QCOMPARE(m_p->view.focusWidget(), pKod);

    // Second case: filling in the fields and cancelling must leave the histories alone too. The
    // messages are cleared first so that the earlier 13 does not count.
    m_p->zpravy.Vymaz();
    ProvedSDialogem(m_p->view, ID_NOVY_KLIENT, [](QDialog& dialog) {
        Vypln(dialog, SVstup{"N1", "Petr", "Černý"});
        Klikni(dialog, "storno");
    });
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>());
    QVERIFY(HistorieNezmenena());
}

void CTestKlienti::oprava_nacteni_data() {
    QTest::addColumn<QStringList>("kody");
    QTest::addColumn<QList<int>>("zpravy");
    QTest::addColumn<bool>("bNacten");
    QTest::addColumn<QString>("strFokus");
    // A code of spaces counts as empty and gives 14, not the 15 of an unknown code.
    QTest::newRow("prázdný") << QStringList{"  "} << QList<int>{14} << false << "editHledany";
    QTest::newRow("apostrof") << QStringList{"O'1"} << QList<int>{119} << false << "editHledany";
    QTest::newRow("neznámý") << QStringList{"XX"} << QList<int>{15} << false << "editHledany";
    QTest::newRow("odstraněný") << QStringList{"K9"} << QList<int>{16} << false << "editHledany";
    // The search ignores letter case, and the code field then shows the stored "K1", not the typed
    // "k1".
    QTest::newRow("jinou velikostí") << QStringList{"k1"} << QList<int>{} << true << "editKod";
    // The first code loads without a message and the second fails with 15, which must empty and
    // disable the fields opened by the first.
    QTest::newRow("načtený, pak neznámý")
        << QStringList{"K1", "XX"} << QList<int>{15} << false << "editHledany";
}

// Only a successful load opens the data fields and "Opravit"; a failed one closes them again.
void CTestKlienti::oprava_nacteni() {
    QFETCH(QStringList, kody);
    QFETCH(QList<int>, zpravy);
    QFETCH(bool, bNacten);
    QFETCH(QString, strFokus);
    ProvedSDialogem(m_p->view, ID_OPRAVA_KLIENTA, [&](QDialog& dialog) {
        // A failed check in this callback returns only from the callback, but Qt Test still marks
        // the test as failed.
        QVERIFY(!Prvek<QWidget>(dialog, "btnOpravit")->isEnabled());
        QVERIFY(!Prvek<QWidget>(dialog, "editKod")->isEnabled());
        for (const QString& strKod : kody) {
            Zadej(dialog, "editHledany", strKod);
            Klikni(dialog, "btnNacist");
        }
        QCOMPARE(Zamereni(dialog), strFokus);
        QCOMPARE(Prvek<QLineEdit>(dialog, "editKod")->text(), bNacten ? "K1" : "");
        for (const char* szPole :
             {"editKod", "editPrijmeni", "chkRozsirene", "btnOpravit", "btnPuvodni"}) {
            QCOMPARE(Prvek<QWidget>(dialog, szPole)->isEnabled(), bNacten);
        }
        // Disabled in all rows, even after a successful load, because K1 has no optional data and
        // its switch is therefore off.
        QVERIFY(!Prvek<QWidget>(dialog, "editDoklad")->isEnabled());
    });
    QCOMPARE(m_p->zpravy.Cisla(), zpravy);
}

void CTestKlienti::oprava_odmitnuti_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<QString>("strPrijmeni");
    QTest::addColumn<int>("nZprava");
    QTest::addColumn<QString>("strFokus");
    // Changing just the letter case of the client's own code is expected to be refused with 11,
    // like taking another client's code.
    QTest::newRow("vlastní kód jinou velikostí") << "k1"
                                                 << "Novák" << 11 << "editKod";
    QTest::newRow("kód jiného") << "K2"
                                << "Novák" << 11 << "editKod";
    QTest::newRow("prázdný kód") << ""
                                 << "Novák" << 9 << "editKod";
    // The client's own code left unchanged passes the check for duplicates, so the refusal here
    // comes from the surname.
    QTest::newRow("prázdné příjmení") << "K1"
                                      << "" << 9 << "editPrijmeni";
    QTest::newRow("apostrof v kódu") << "O'1"
                                     << "Novák" << 119 << "editKod";
}

void CTestKlienti::oprava_odmitnuti() {
    QFETCH(QString, strKod);
    QFETCH(QString, strPrijmeni);
    QFETCH(int, nZprava);
    QFETCH(QString, strFokus);
    const QStringList pred = m_p->Stav();
    const SPrubeh prubeh = Oprava("K1", [&](QDialog& dialog) {
        Zadej(dialog, "editKod", strKod);
        Zadej(dialog, "editPrijmeni", strPrijmeni);
    });
    QVERIFY(prubeh.bOtevreny);
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>{nZprava});
    QCOMPARE(prubeh.strFokus, strFokus);
    QCOMPARE(m_p->Stav(), pred);
}

// Saving what was loaded writes nothing and rolls the transaction back.
void CTestKlienti::oprava_bez_zmeny_nic_nezapise() {
    PridejRozsireneho("R1");
    // Created after the client is added, so that the insertion is not among the counted writes.
    CSledovaniZapisu zapisy(m_p->Db(), {"LIDE", "IDS"});
    const SPrubeh prubeh = Oprava("R1", [](QDialog&) {});
    QVERIFY(!prubeh.bOtevreny);
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>());
    QCOMPARE(zapisy.Zapisu("LIDE"), 0);
    QCOMPARE(zapisy.Potvrzeni(), 0);
    QCOMPARE(zapisy.Vraceni(), 1);
    QVERIFY(!m_p->Db().JeTransakce());
}

// Switched off, the flags go false in one row write and the old values stay in their columns.
void CTestKlienti::oprava_vypnuti_rozsirenych_necha_sloupce() {
    const qint32 nId = PridejRozsireneho("R1");
    QCOMPARE(Sloupce(nId), QStringLiteral("R1|Eva|Malá|1|OP1|Dlouhá 5|žák|19900102|1|1|1|1|1"));
    CSledovaniZapisu zapisy(m_p->Db(), {"LIDE"});
    Oprava("R1", [](QDialog& dialog) {
        QCOMPARE(Prvek<QLineEdit>(dialog, "editFunkce")->text(), QStringLiteral("žák"));
        QVERIFY(Prvek<QWidget>(dialog, "editFunkce")->isEnabled());
        // Turning the switch off empties the field on the screen. The save must not carry that
        // emptiness into the columns, which the comparison below checks.
        Klikni(dialog, "chkRozsirene");
        QVERIFY(Prvek<QLineEdit>(dialog, "editFunkce")->text().isEmpty());
    });
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>());
    // Compared with the string before the correction, only ROZSIRENE and the four IS_ flags have
    // gone from 1 to 0.
    QCOMPARE(Sloupce(nId), QStringLiteral("R1|Eva|Malá|0|OP1|Dlouhá 5|žák|19900102|1|0|0|0|0"));
    QCOMPARE(zapisy.Zapisu("LIDE"), 1);
    QCOMPARE(zapisy.Potvrzeni(), 1);

    // Loaded again, the hidden values are not shown.
    ProvedSDialogem(m_p->view, ID_OPRAVA_KLIENTA, [](QDialog& dialog) {
        Zadej(dialog, "editHledany", "R1");
        Klikni(dialog, "btnNacist");
        QVERIFY(!Prvek<QCheckBox>(dialog, "chkRozsirene")->isChecked());
        QVERIFY(Prvek<QLineEdit>(dialog, "editDoklad")->text().isEmpty());
        QVERIFY(!Prvek<QWidget>(dialog, "editDoklad")->isEnabled());
    });
}

// A new code and an apostrophe in the surname are stored; the loans page and the returns
// page that show the client show the new data.
void CTestKlienti::oprava_obnovi_klienta_na_strankach() {
    const qint32 nKniha = PridejKnihu(m_p->Db(), {"B1"});
    // The loan ties book B1 to the client, so that entering the book's code on the returns page
    // brings the client up.
    Pujc(m_p->Db(), m_nK1, {nKniha}, 20050201, -1);
    // The loans page must already show this client, or the correction would have nothing to
    // refresh there.
    Vypujcky()->NastavKlienta(m_nK1, "K1", "Novák", "Jan");
    Oprava("K1", [](QDialog& dialog) {
        Zadej(dialog, "editKod", "K5");
        Zadej(dialog, "editPrijmeni", "O'Neill");
    });
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>());
    QCOMPARE(Sloupce(m_nK1), QStringLiteral("K5|Jan|O'Neill|0||||-1|1|0|0|0|0"));
    QCOMPARE(Prvek<QLineEdit>(*Vypujcky(), "editKodKlienta")->text(), QStringLiteral("K5"));
    QCOMPARE(Prvek<QLineEdit>(*Vypujcky(), "editJmeno")->text(), QStringLiteral("O'Neill Jan"));

    // The returns page is opened only after the first correction, so it reads K5 from the
    // database. The next correction then has to update a page that already shows the client.
    QVERIFY(m_p->view.Sheet()->NastavAktivniStranku(1));
    auto* pVraceni = static_cast<CPageVraceni*>(m_p->view.Sheet()->widget(1));
    auto* pKodKnihy = Prvek<QLineEdit>(*pVraceni, "editKodKnihy");
    pKodKnihy->setText("B1");
    QTest::keyClick(pKodKnihy, Qt::Key_Return);
    QCOMPARE(Prvek<QLineEdit>(*pVraceni, "editKlient")->text(),
             QStringLiteral("K5  (O'Neill Jan)"));
    Oprava("K5", [](QDialog& dialog) { Zadej(dialog, "editJmeno", "Jana"); });
    QCOMPARE(Prvek<QLineEdit>(*pVraceni, "editKlient")->text(),
             QStringLiteral("K5  (O'Neill Jana)"));
    // Another client's edit leaves the page alone.
    Oprava("K2", [](QDialog& dialog) { Zadej(dialog, "editJmeno", "Pavel"); });
    QCOMPARE(Prvek<QLineEdit>(*pVraceni, "editKlient")->text(),
             QStringLiteral("K5  (O'Neill Jana)"));
}

void CTestKlienti::oprava_puvodni_hodnoty() {
    PridejRozsireneho("R1");
    ProvedSDialogem(m_p->view, ID_OPRAVA_KLIENTA, [](QDialog& dialog) {
        Zadej(dialog, "editHledany", "R1");
        Klikni(dialog, "btnNacist");
        Zadej(dialog, "editPrijmeni", "Jiná");
        // The client was loaded with the switch on, so this click turns it off. "btnPuvodni" must
        // then bring back the switch and the optional values along with the surname.
        Klikni(dialog, "chkRozsirene");
        Klikni(dialog, "btnPuvodni");
        QCOMPARE(Prvek<QLineEdit>(dialog, "editPrijmeni")->text(), QStringLiteral("Malá"));
        QCOMPARE(Prvek<QLineEdit>(dialog, "editNarozeni")->text(), QStringLiteral(" 2. 1.1990"));
        QCOMPARE(Prvek<QPlainTextEdit>(dialog, "editAdresa")->toPlainText(),
                 QStringLiteral("Dlouhá 5"));
        QVERIFY(Prvek<QCheckBox>(dialog, "chkRozsirene")->isChecked());
        QVERIFY(Prvek<QWidget>(dialog, "editAdresa")->isEnabled());
        QCOMPARE(Zamereni(dialog), QStringLiteral("editKod"));
        dialog.reject();
    });
}

void CTestKlienti::oprava_chyba_zapisu_nic_nezmeni() {
    const QStringList pred = m_p->Stav();
    // Updates of LIDE fail from here on, so the correction must end with 13, leave the rows as
    // they were and keep no transaction open.
    ZakazZapis(m_p->Db(), "LIDE", "UPDATE");
    Oprava("K1", [](QDialog& dialog) { Zadej(dialog, "editJmeno", "Josef"); });
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>{13});
    QCOMPARE(m_p->Stav(), pred);
    QVERIFY(!m_p->Db().JeTransakce());
}

void CTestKlienti::detail_ukaze_jen_platne_udaje() {
    const qint32 nId = PridejRozsireneho("R1");
    // Shows the details of one client and returns the texts on view, with the address last because
    // it is read from another kind of widget. The callback is registered before exec(), which
    // blocks until the Return key in the callback closes the dialog.
    const auto ukaz = [](qint32 nKlient) {
        QStringList pole;
        PriModalnimDialogu([&pole](QWidget* pDialog) {
            for (const char* szPole : {"kod", "prijmeni", "doklad", "narozeni", "funkce"}) {
                pole.append(Prvek<QLineEdit>(*pDialog, szPole)->text());
            }
            pole.append(Prvek<QPlainTextEdit>(*pDialog, "adresa")->toPlainText());
            QVERIFY(Prvek<QLineEdit>(*pDialog, "kod")->isReadOnly());
            QTest::keyClick(pDialog, Qt::Key_Return);
        });
        CDlgDetailKlienta detail(*Aplikace());
        detail.m_nIdKlienta = nKlient;
        detail.exec();
        return pole;
    };
    QCOMPARE(ukaz(nId), QStringList({"R1", "Malá", "OP1", " 2. 1.1990", "žák", "Dlouhá 5"}));
    // Only the flags change; "OP1" and "Dlouhá 5" stay in their columns. The blank fields expected
    // next show that the dialog goes by the flags and not by the column contents.
    m_p->Db().Proved("UPDATE LIDE SET IS_DOKLAD = 0, IS_ADRESA = 0 WHERE ID_LIDE_LIDE = ?", {nId});
    QCOMPARE(ukaz(nId), QStringList({"R1", "Malá", "", " 2. 1.1990", "žák", ""}));

    // With no client id set, exec() returns Rejected and gives no message.
    CDlgDetailKlienta zadny(*Aplikace());
    QCOMPARE(zadny.exec(), int(QDialog::Rejected));
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>());

    // A database failure closes it at once with 13.
    m_p->Db().Proved("ALTER TABLE LIDE RENAME TO SKRYTA");
    // This case stands last because the table stays renamed, so no later step of the test could
    // read a client.
    CDlgDetailKlienta chyba(*Aplikace());
    chyba.m_nIdKlienta = nId;
    QCOMPARE(chyba.exec(), int(QDialog::Rejected));
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>{13});
}

// F1 opens the registers' help in the dialogs that change data, the details help in the
// details dialog.
void CTestKlienti::napoveda_dialogu() {
    // Opens the dialog, presses F1 and returns the file name of the help page shown. The callback
    // closes the help window and rejects the dialog, since exec() would not return otherwise.
    const auto stranka = [](QDialog& dialog) {
        QString strStranka;
        PriModalnimDialogu([&strStranka](QWidget* pDialog) {
            // The help key is a shortcut of the dialog's window: it must be the active one.
            pDialog->activateWindow();
            // Only a warning is given here; if the key then fails to bring up the help, the
            // comparison of the page name reports it.
            if (!QTest::qWaitForWindowActive(pDialog)) {
                qWarning("the dialog did not become active");
            }
            QTest::keyClick(pDialog, Qt::Key_F1);
            strStranka = CNapovedaOkno::Okno()->Stranka().fileName();
            CNapovedaOkno::Okno()->close();
            static_cast<QDialog*>(pDialog)->reject();
        });
        dialog.exec();
        return strStranka;
    };
    CDlgNovyKlient novy(*Aplikace());
    QCOMPARE(stranka(novy), QStringLiteral("12.html"));
    CDlgOdstraneniKlienta odstraneni(*Aplikace());
    QCOMPARE(stranka(odstraneni), QStringLiteral("12.html"));
    CDlgDetailKlienta detail(*Aplikace());
    // An id is needed: without one exec() returns Rejected, as the details test above checks, and
    // there would be no open dialog to receive F1.
    detail.m_nIdKlienta = m_nK1;
    QCOMPARE(stranka(detail), QStringLiteral("13.html"));
}

// The moc output is included after this line because the Q_OBJECT class is declared in a .cpp file
// and not in a header.
TESMAR_TEST(CTestKlienti)
#include "tst_klienti.moc"
