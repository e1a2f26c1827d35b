/*
 * Opens the two modal selection dialogs, for books and for clients, on a fresh test database and
 * works them with clicks and keys. A test sets the dialog's inputs, hands PriModalnimDialogu a
 * callback and then calls exec(). The callback runs while exec() is blocking, so it has to end the
 * dialog itself and leave what it saw in locals, which are compared once exec() has returned. The
 * tests share the database, the message recorder and the map of book ids; init() rebuilds these
 * for each test and cleanup() takes them down.
 */
#include "app/Tesmar2App.h"
#include "common/MessageBox.h"
#include "controls/Seznam.h"
#include "desk/DlgVyberKlienta.h"
#include "desk/DlgVyberKnihy.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/PracovniSlozka.h"
#include "support/StrojSqlite.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

namespace {

// The query gives K004 first while the tests expect K001 in the first row, so a list that merely
// kept the query's order would be noticed. The condition also keeps out K000, which init() lends.
const QString strKnihyKPujceni =
    QStringLiteral("SELECT * FROM KNIHY WHERE NOT VYRAZENO AND NOT VYPUJCENO ORDER BY KOD DESC");
const QString strVyzva = QStringLiteral("Vyberte knihu ze seznamu knih, které je možné vypůjčit.");

// The search goes through the whole widget tree and relies on the dialog holding a single CSeznam;
// with more of them it would need an object name, as Hledat() uses.
CSeznam* Seznam(QWidget* pDialog) {
    return pDialog->findChild<CSeznam*>();
}

// The text has to match exactly, spaces included: the cancel button is found as "  Storno" with
// its two leading spaces, and "Storno" would give null.
QPushButton* Tlacitko(QWidget* pDialog, const QString& strText) {
    for (QPushButton* pTlacitko : pDialog->findChildren<QPushButton*>()) {
        if (pTlacitko->text() == strText) {
            return pTlacitko;
        }
    }
    return nullptr;
}

// Rows are read through the view's own model, so the texts come in the order shown at that moment,
// after sorting and searching. Callers must take them while the dialog is open.
QStringList Sloupec(const CSeznam* pSeznam, int nSloupec) {
    QStringList texty;
    for (int nRadek = 0; nRadek < pSeznam->PocetRadku(); ++nRadek) {
        texty.append(pSeznam->model()->index(nRadek, nSloupec).data().toString());
    }
    return texty;
}

// The single click comes first because an item view reports a double click only on the index that
// was pressed before it. Both go to the viewport, since visualRect() gives viewport coordinates.
void DvojklikNaRadek(CSeznam* pSeznam, int nRadek) {
    const QPoint bod = pSeznam->visualRect(pSeznam->model()->index(nRadek, 0)).center();
    QTest::mouseClick(pSeznam->viewport(), Qt::LeftButton, {}, bod);
    QTest::mouseDClick(pSeznam->viewport(), Qt::LeftButton, {}, bod);
}

// Clicks the middle of the section, away from the edges where a press would start resizing the
// column. A section that starts at 100 and is 80 wide is hit at 140.
void KlikNaZahlavi(CSeznam* pSeznam, int nSloupec) {
    QHeaderView* pZahlavi = pSeznam->horizontalHeader();
    const int nX =
        pZahlavi->sectionViewportPosition(nSloupec) + pZahlavi->sectionSize(nSloupec) / 2;
    QTest::mouseClick(pZahlavi->viewport(), Qt::LeftButton, {}, QPoint(nX, pZahlavi->height() / 2));
}

QLineEdit* Hledat(QWidget* pDialog) {
    return pDialog->findChild<QLineEdit*>(QStringLiteral("hledat"));
}

// Types the text into the field a letter at a time, Czech letters too.
void Napis(QWidget* pDialog, const QString& strText) {
    // A line edit inserts the text of the event, not its key code, so Qt::Key_A serves for "č" and
    // "%" alike. "čáp" arrives as three events and the field passes through "č" and "čá"; an empty
    // text sends nothing.
    for (const QChar ch : strText) {
        QTest::sendKeyEvent(QTest::Click, Hledat(pDialog), Qt::Key_A, QString(ch), Qt::NoModifier);
    }
}

// Works on its own copy, so the caller's list keeps the order shown. Used on both sides of a
// comparison where only the set of rows matters.
QStringList Serazene(QStringList texty) {
    texty.sort();
    return texty;
}

// The ways a row is chosen, as the data of a test.
void ZpusobyVolby() {
    // ZvolRadek() compares these values literally: "dvojklik" and "Enter" have their own branches
    // and anything else ends at the OK button.
    QTest::addColumn<QString>("strZpusob");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Enter v seznamu") << "Enter";
    QTest::newRow("dvojklik") << "dvojklik";
}

// Chooses the row of the dialog's list in that way.
void ZvolRadek(QWidget* pDialog, const QString& strZpusob, int nRadek) {
    CSeznam* pSeznam = Seznam(pDialog);
    if (strZpusob == "dvojklik") {
        DvojklikNaRadek(pSeznam, nRadek);
        // The double click both selects the row and confirms the dialog, so nothing more may be
        // sent to it.
        return;
    }
    pSeznam->VyberRadek(nRadek);
    if (strZpusob == "Enter") {
        QTest::keyClick(pSeznam, Qt::Key_Return);
    } else {
        Tlacitko(pDialog, "OK")->click();
    }
}

// "OK" with no row selected, then "  Storno"; true when "OK" left the dialog open.
bool OkBezVyberuAStorno(QWidget* pDialog) {
    // The dialog opens with its first row selected, so without this "OK" would accept that row.
    Seznam(pDialog)->clearSelection();
    Tlacitko(pDialog, "OK")->click();
    // Read before "  Storno" is clicked, because afterwards the dialog is closed in either case.
    const bool bOtevren = pDialog->isVisible();
    Tlacitko(pDialog, "  Storno")->click();
    return bOtevren;
}

// Runs exec() and fails, instead of hanging, if the dialog shows itself.
bool SkoncilHned(QDialog& dialog) {
    bool bZobrazen = false;
    // The timer can fire only while exec() runs an event loop. A dialog that ends at once never
    // gets there; one that stays open is rejected after two seconds and leaves the flag set. The
    // dialog is the timer's context, so destroying it cancels a timer still waiting.
    QTimer::singleShot(2000, &dialog, [&bZobrazen, &dialog] {
        bZobrazen = true;
        dialog.reject();
    });
    // exec() has to stand first, since the flag is set while it runs. The result alone is not
    // enough: the timer's own reject() also gives Rejected.
    return dialog.exec() == QDialog::Rejected && !bZobrazen;
}

} // namespace

// Each test starts with four books that can be lent, K001 to K004, one lent book, K000, and one
// client, C1. Tests that need more rows add them before they open the dialog, which reads the
// database through the application object.
class CTestDlgVyber : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    std::unique_ptr<CZaznamZprav> m_pZpravy;
    // Book code to row id, as returned on insertion. With it a test can check that the id the
    // dialog gives belongs to the same book as the code.
    QMap<QString, qint32> m_idKnih;

    // The reference holds only until cleanup() releases the workspace.
    CDatabaze& Db() { return m_pSlozka->Db(); }

    // The only message shown was this warning, with its OK button.
    void JedinaVarovani(const QString& strText) {
        // Stands before front(), which must not be called on an empty list: a failed QCOMPARE
        // returns from this helper. It does not return from the calling test, which goes on with
        // its next line, though it is already marked as failed.
        QCOMPARE(m_pZpravy->m_zpravy.size(), 1);
        const SZpravaBox& varovani = m_pZpravy->m_zpravy.front();
        QCOMPARE(varovani.strText, strText);
        QCOMPARE(varovani.nDruh, int(ZPRAVA_VAROVANI));
        QCOMPARE(varovani.nTlacitka, int(TLACITKA_OK));
    }

private Q_SLOTS:
    void init() {
        m_pSlozka = std::make_unique<CPracovniSlozka>();
        m_pZpravy = std::make_unique<CZaznamZprav>();
        // Db() goes through m_pSlozka, so the workspace has to exist by now.
        Aplikace()->m_pDB = &Db();
        m_idKnih.clear();
        // Inserted out of order, with titles whose Czech order differs both from the order of the
        // codes and from plain character order: "Čech" belongs right after "Cibulka", and
        // "Chalupa" after "Hrubý".
        const std::pair<const char*, const char*> knihy[] = {
            {"K002", "Hrubý"}, {"K004", "Čech"}, {"K001", "Chalupa"}, {"K003", "Cibulka"}};
        for (const auto& [szKod, szNazev] : knihy) {
            m_idKnih.insert(szKod, PridejKnihu(Db(), {.strKod = QString::fromUtf8(szKod),
                                                      .strNazev = QString::fromUtf8(szNazev)}));
        }
        // A lent book whose code would sort before K001, so it would show up at once in the
        // expected lists if the dialog took it in.
        const qint32 nVypujceno = PridejKnihu(Db(), {.strKod = QStringLiteral("K000")});
        const qint32 nKlient = PridejKlienta(Db(), "C1", "Jan", "Novák");
        Pujc(Db(), nKlient, {nVypujceno}, 20050301, -1);
    }
    void cleanup() {
        // The application must let go of the database before the workspace that owns it is
        // destroyed.
        Aplikace()->m_pDB = nullptr;
        m_pZpravy.reset();
        m_pSlozka.reset();
    }

    void knihyVObracenemPoradiSPrvnimVybranym() {
        CDlgVyberKnihy dialog(*Aplikace());
        // Spaces around a real prompt must not stop the dialog from opening, unlike the prompt
        // made of spaces alone in knihyKonciHned().
        dialog.m_strVyzva = QStringLiteral("  ") + strVyzva + QStringLiteral(" ");
        dialog.m_strSQL = strKnihyKPujceni;
        QStringList kody;
        bool bFokus = false;
        // Starts at -1 so that the expected 0 can only come from the callback.
        int nVybrany = -1;
        PriModalnimDialogu([&](QWidget* pDialog) {
            CSeznam* pSeznam = Seznam(pDialog);
            kody = Sloupec(pSeznam, 0);
            nVybrany = pSeznam->VybranyRadek();
            // The focus arrives with the window's activation, later on a busy machine.
            bFokus = QTest::qWaitForWindowActive(pDialog) && pSeznam->hasFocus() &&
                     pSeznam->currentIndex().row() == 0;
            Tlacitko(pDialog, "OK")->click();
        });
        QCOMPARE(dialog.exec(), QDialog::Accepted);
        QCOMPARE(kody, QStringList({"K001", "K002", "K003", "K004"}));
        QCOMPARE(nVybrany, 0);
        QVERIFY(bFokus);
        QCOMPARE(dialog.m_strKod, QStringLiteral("K001"));
        QCOMPARE(dialog.m_nIdKnihy, m_idKnih.value("K001"));
        QVERIFY(m_pZpravy->m_zpravy.isEmpty());
    }

    void knihaZvolenaTlacitkemEnteremDvojklikem_data() { ZpusobyVolby(); }
    void knihaZvolenaTlacitkemEnteremDvojklikem() {
        QFETCH(QString, strZpusob);
        CDlgVyberKnihy dialog(*Aplikace());
        dialog.m_strVyzva = strVyzva;
        dialog.m_strSQL = strKnihyKPujceni;
        // Row 2 is K003. It is not the row selected on opening, so a dialog that ignored the
        // choice would return K001 and fail.
        PriModalnimDialogu([&](QWidget* pDialog) { ZvolRadek(pDialog, strZpusob, 2); });
        QCOMPARE(dialog.exec(), QDialog::Accepted);
        QCOMPARE(dialog.m_strKod, QStringLiteral("K003"));
        QCOMPARE(dialog.m_nIdKnihy, m_idKnih.value("K003"));
    }

    void okBezVyberuVaruje_data() {
        QTest::addColumn<QString>("strSQL");
        // A list with no rows and a list whose selection was cleared have to behave alike; the
        // first case also shows that an empty result still opens the dialog.
        QTest::newRow("prázdný výsledek") << "SELECT * FROM KNIHY WHERE KOD = 'nic'";
        QTest::newRow("výběr zrušen") << strKnihyKPujceni;
    }
    void okBezVyberuVaruje() {
        QFETCH(QString, strSQL);
        CDlgVyberKnihy dialog(*Aplikace());
        dialog.m_strVyzva = strVyzva;
        dialog.m_strSQL = strSQL;
        bool bOtevrenPoVarovani = false;
        PriModalnimDialogu([&](QWidget* pDialog) {
            CSeznam* pSeznam = Seznam(pDialog);
            pSeznam->clearSelection();
            // Aims at the bottom left corner of the viewport, below the four rows, where no index
            // lies. Such a double click must neither choose a book nor warn.
            QTest::mouseDClick(pSeznam->viewport(), Qt::LeftButton, {},
                               QPoint(5, pSeznam->viewport()->height() - 5));
            // Checked before "OK" is pressed, so the one warning counted later has to come from
            // the button.
            QVERIFY(m_pZpravy->m_zpravy.isEmpty());
            bOtevrenPoVarovani = OkBezVyberuAStorno(pDialog);
        });
        QCOMPARE(dialog.exec(), QDialog::Rejected);
        QVERIFY(bOtevrenPoVarovani);
        JedinaVarovani(QStringLiteral("Musíte zvolit ze seznamu nějakou knihu!\n"
                                      "Pokud chcete akci stronovat, stiskněte storno."));
        // A cancelled dialog gives no book: the code is empty and the id is -1.
        QCOMPARE(dialog.m_strKod, QString());
        QCOMPARE(dialog.m_nIdKnihy, -1);
    }

    void knihyKonciHned_data() {
        QTest::addColumn<QString>("strVyzvaDialogu");
        QTest::addColumn<QString>("strSQL");
        // The number of the message expected, 0 for none. A blank prompt or an empty query ends
        // the dialog silently; a query on a table that does not exist is reported.
        QTest::addColumn<int>("nZprava");
        QTest::newRow("prázdná výzva") << "" << strKnihyKPujceni << 0;
        QTest::newRow("výzva z mezer") << "   " << strKnihyKPujceni << 0;
        QTest::newRow("prázdný dotaz") << strVyzva << "" << 0;
        QTest::newRow("databázová chyba") << strVyzva << "SELECT * FROM NENI" << 34;
    }
    void knihyKonciHned() {
        QFETCH(QString, strVyzvaDialogu);
        QFETCH(QString, strSQL);
        QFETCH(int, nZprava);
        CDlgVyberKnihy dialog(*Aplikace());
        dialog.m_strVyzva = strVyzvaDialogu;
        dialog.m_strSQL = strSQL;
        QVERIFY(SkoncilHned(dialog));
        QCOMPARE(m_pZpravy->Cisla(), nZprava == 0 ? QList<int>() : QList<int>{nZprava});
        QCOMPARE(dialog.m_nIdKnihy, -1);
    }

    // Every click sorts ascending again, in Czech order ("ch" after "h", "č" after "c").
    void knihyRazeniPodleSloupce() {
        CDlgVyberKnihy dialog(*Aplikace());
        dialog.m_strVyzva = strVyzva;
        dialog.m_strSQL = strKnihyKPujceni;
        QStringList poPrvnim;
        QStringList poDruhem;
        QStringList kodyPoDruhem;
        PriModalnimDialogu([&](QWidget* pDialog) {
            CSeznam* pSeznam = Seznam(pDialog);
            KlikNaZahlavi(pSeznam, 1);
            poPrvnim = Sloupec(pSeznam, 1);
            // The second click is the point of the test: a header with Qt's usual sorting would
            // turn to descending order here, while both results must be the same.
            KlikNaZahlavi(pSeznam, 1);
            poDruhem = Sloupec(pSeznam, 1);
            kodyPoDruhem = Sloupec(pSeznam, 0);
            // After sorting, row 0 is "Cibulka", K003; before it, row 0 was K001. An id still tied
            // to the old row number would therefore give the wrong book.
            pSeznam->VyberRadek(0);
            Tlacitko(pDialog, "OK")->click();
        });
        QCOMPARE(dialog.exec(), QDialog::Accepted);
        const QStringList ceskyPoradi = {"Cibulka", "Čech", "Hrubý", "Chalupa"};
        QCOMPARE(poPrvnim, ceskyPoradi);
        QCOMPARE(poDruhem, ceskyPoradi);
        QCOMPARE(kodyPoDruhem, QStringList({"K003", "K004", "K002", "K001"}));
        // The row keeps its book when the list is sorted.
        QCOMPARE(dialog.m_nIdKnihy, m_idKnih.value("K003"));
    }

    void klientiVzestupneBezOdstranenych() {
        PridejKlienta(Db(), "C2", "Eva", "Hrubá");
        PridejKlienta(Db(), "C3", "Petr", "Chalupa");
        PridejKlienta(Db(), "C4", "Jiří", "Čech");
        PridejKlienta(Db(), "C5", "Ota", "Cibulka");
        // The last argument marks this client as the one that must not be listed. "Adámek" would
        // come first in the order, so it could not slip in unnoticed.
        PridejKlienta(Db(), "C6", "Karel", "Adámek", false);
        CDlgVyberKlienta dialog(*Aplikace());
        QStringList prijmeni;
        QStringList jmena;
        QStringList podleKodu;
        int nVybrany = -1;
        PriModalnimDialogu([&](QWidget* pDialog) {
            CSeznam* pSeznam = Seznam(pDialog);
            prijmeni = Sloupec(pSeznam, 0);
            jmena = Sloupec(pSeznam, 1);
            nVybrany = pSeznam->VybranyRadek();
            // By surname the codes run C5, C4, C2, C3, C1, so the ascending codes expected below
            // prove that the click sorted the list again.
            KlikNaZahlavi(pSeznam, 2);
            podleKodu = Sloupec(pSeznam, 2);
            Tlacitko(pDialog, "  Storno")->click();
        });
        QCOMPARE(dialog.exec(), QDialog::Rejected);
        QCOMPARE(prijmeni, QStringList({"Cibulka", "Čech", "Hrubá", "Chalupa", "Novák"}));
        QCOMPARE(jmena, QStringList({"Ota", "Jiří", "Eva", "Petr", "Jan"}));
        QCOMPARE(nVybrany, 0);
        QCOMPARE(podleKodu, QStringList({"C1", "C2", "C3", "C4", "C5"}));
        QCOMPARE(dialog.m_strKod, QString());
        QCOMPARE(dialog.m_nIndex, -1);
    }

    void klientZvolen_data() { ZpusobyVolby(); }
    void klientZvolen() {
        QFETCH(QString, strZpusob);
        // "Adámková" goes above the "Novák" from init(), which puts C1 in row 1. Returning the row
        // selected on opening would give C2.
        PridejKlienta(Db(), "C2", "Eva", "Adámková");
        CDlgVyberKlienta dialog(*Aplikace());
        PriModalnimDialogu([&](QWidget* pDialog) { ZvolRadek(pDialog, strZpusob, 1); });
        QCOMPARE(dialog.exec(), QDialog::Accepted);
        QCOMPARE(dialog.m_strKod, QStringLiteral("C1"));
        QCOMPARE(dialog.m_nIndex, 1);
    }

    void klientBezVyberuVaruje() {
        CDlgVyberKlienta dialog(*Aplikace());
        bool bOtevrenPoVarovani = false;
        PriModalnimDialogu(
            [&](QWidget* pDialog) { bOtevrenPoVarovani = OkBezVyberuAStorno(pDialog); });
        QCOMPARE(dialog.exec(), QDialog::Rejected);
        QVERIFY(bOtevrenPoVarovani);
        JedinaVarovani(QStringLiteral("Musíte zvolit ze seznamu nějakého klienta!\n"
                                      "Pokud chcete akci stronovat, stiskněte storno."));
        QCOMPARE(dialog.m_nIndex, -1);
    }

    // Each letter typed narrows the list; letter case is ignored, diacritics count, and "%" and
    // "_" stand for themselves.
    void knihyHledani_data() {
        QTest::addColumn<QString>("strText");
        QTest::addColumn<QStringList>("kody");
        // No key is sent in this case, so it shows the full list: four books from init() and four
        // added by the test.
        QTest::newRow("prázdné") << "" << QStringList{"K001", "K002", "K003", "K004",
                                                      "X%1",  "X51",  "Y1",   "ČÁP7"};
        // "čáp" is found in the title "Čápi hnízdo" of X51 and in the code ČÁP7. "cap" below finds
        // only "Capa", because "c" and "č" are different letters here.
        QTest::newRow("kód v jedné, název v druhé") << "čáp" << QStringList{"X51", "ČÁP7"};
        QTest::newRow("autor velkými") << "NĚMC" << QStringList{"X51"};
        QTest::newRow("bez háčku jinde") << "cap" << QStringList{"Y1"};
        QTest::newRow("procento") << "%" << QStringList{"X%1"};
        // As an SQL wildcard "_" would match any character and list all eight books; taken
        // literally it occurs in none of them.
        QTest::newRow("podtržítko") << "_" << QStringList{};
        QTest::newRow("nic") << "xyz" << QStringList{};
    }
    void knihyHledani() {
        QFETCH(QString, strText);
        QFETCH(QStringList, kody);
        PridejKnihu(Db(), {.strKod = "X%1", .strNazev = "Sto % jistoty", .strAutor = "Novák"});
        PridejKnihu(Db(), {.strKod = "X51", .strNazev = "Čápi hnízdo", .strAutor = "Němcová"});
        PridejKnihu(Db(), {.strKod = "ČÁP7", .strNazev = "Ptáci"});
        PridejKnihu(Db(), {.strKod = "Y1", .strNazev = "Capa"});
        CDlgVyberKnihy dialog(*Aplikace());
        dialog.m_strVyzva = strVyzva;
        dialog.m_strSQL = strKnihyKPujceni;
        QStringList zobrazene;
        // Neither a row number nor the -1 of an empty selection, so an unset value cannot pass the
        // check.
        int nVybrany = -2;
        bool bOtevrenPoOK = false;
        PriModalnimDialogu([&](QWidget* pDialog) {
            Napis(pDialog, strText);
            zobrazene = Sloupec(Seznam(pDialog), 0);
            nVybrany = Seznam(pDialog)->VybranyRadek();
            // "OK" is tried only on an empty list; with a row left it would accept the dialog, and
            // the test expects Rejected.
            if (kody.isEmpty()) {
                Tlacitko(pDialog, "OK")->click();
                bOtevrenPoOK = pDialog->isVisible();
            }
            Tlacitko(pDialog, "  Storno")->click();
        });
        QCOMPARE(dialog.exec(), QDialog::Rejected);
        QCOMPARE(Serazene(zobrazene), Serazene(kody));
        // The search selects the first row left, so "OK" works without another click; with nothing
        // left there is no selection.
        QCOMPARE(nVybrany, kody.isEmpty() ? -1 : 0);
        if (kody.isEmpty()) {
            QVERIFY(bOtevrenPoOK);
            JedinaVarovani(QStringLiteral("Musíte zvolit ze seznamu nějakou knihu!\n"
                                          "Pokud chcete akci stronovat, stiskněte storno."));
        } else {
            QVERIFY(m_pZpravy->m_zpravy.isEmpty());
        }
    }

    // The list stays sorted by the column clicked, Down leaves the field for the list, and
    // Enter takes the only row left.
    void knihyHledaniRazeniAKlavesy() {
        CDlgVyberKnihy dialog(*Aplikace());
        dialog.m_strVyzva = strVyzva;
        dialog.m_strSQL = strKnihyKPujceni;
        QStringList nazvy;
        bool bSeznamMaFokus = false;
        PriModalnimDialogu([&](QWidget* pDialog) {
            CSeznam* pSeznam = Seznam(pDialog);
            KlikNaZahlavi(pSeznam, 1);
            QLineEdit* pHledat = Hledat(pDialog);
            pHledat->setFocus();
            // "Čech" stays in the list thanks to the "c" inside it, not its first letter, and
            // "Hrubý" drops out. The three titles left must keep the Czech order set by the header
            // click.
            Napis(pDialog, "c");
            nazvy = Sloupec(pSeznam, 1);
            QTest::keyClick(pHledat, Qt::Key_Down);
            bSeznamMaFokus = pSeznam->hasFocus();
            pHledat->setFocus();
            // Setting the focus from code leaves the text and the cursor alone, so these letters
            // make "cib" and only "Cibulka" remains.
            Napis(pDialog, "ib");
            // With the selection gone, Enter has to take the single remaining row on its own.
            pSeznam->clearSelection();
            QTest::keyClick(pHledat, Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), QDialog::Accepted);
        QCOMPARE(nazvy, QStringList({"Cibulka", "Čech", "Chalupa"}));
        QVERIFY(bSeznamMaFokus);
        QCOMPARE(dialog.m_strKod, QStringLiteral("K003"));
        QCOMPARE(dialog.m_nIdKnihy, m_idKnih.value("K003"));
    }

    void klientiHledani_data() {
        QTest::addColumn<QString>("strText");
        QTest::addColumn<QStringList>("kody");
        QTest::newRow("kód") << "c2" << QStringList{"C2"};
        QTest::newRow("jméno velkými") << "EVA" << QStringList{"C2"};
        QTest::newRow("příjmení jinou velikostí") << "čech" << QStringList{"C4"};
        // "a" is in "Jan", "Eva" and "Ota". C4 stays out because "Á" in "ČECHOVÁ" is not "a", and
        // "Cibulk" is spelt without one so that C5 is found by its first name.
        QTest::newRow("kód i jméno") << "a" << QStringList{"C1", "C2", "C5"};
        QTest::newRow("nic") << "q" << QStringList{};
    }
    void klientiHledani() {
        QFETCH(QString, strText);
        QFETCH(QStringList, kody);
        PridejKlienta(Db(), "C2", "Eva", "Hrubá");
        PridejKlienta(Db(), "C4", "Jiří", "ČECHOVÁ");
        PridejKlienta(Db(), "C5", "Ota", "Cibulk");
        CDlgVyberKlienta dialog(*Aplikace());
        QStringList zobrazene;
        PriModalnimDialogu([&](QWidget* pDialog) {
            Napis(pDialog, strText);
            zobrazene = Sloupec(Seznam(pDialog), 2);
            QTest::keyClick(Hledat(pDialog), Qt::Key_Return);
            // Enter accepts the first row when there is one. For "q" the dialog stays open and
            // must be closed here, or exec() would not return.
            if (pDialog->isVisible()) {
                Tlacitko(pDialog, "  Storno")->click();
            }
        });
        const int nVysledek = dialog.exec();
        QCOMPARE(Serazene(zobrazene), Serazene(kody));
        QCOMPARE(nVysledek, kody.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        // Uses the order shown, not the sorted copy: for "a" three clients are left and Enter
        // takes the topmost.
        QCOMPARE(dialog.m_strKod, kody.isEmpty() ? QString() : zobrazene.value(0));
    }

    void klientiDatabazovaChyba() {
        // The client dialog takes no query from outside, so its failure is brought about by
        // removing the table it reads. The next test gets a new workspace from init().
        QSqlQuery(StrojSqlite(Db()).Spojeni()).exec(QStringLiteral("DROP TABLE LIDE"));
        CDlgVyberKlienta dialog(*Aplikace());
        QVERIFY(SkoncilHned(dialog));
        QCOMPARE(m_pZpravy->Cisla(), QList<int>{18});
    }
};

TESMAR_TEST(CTestDlgVyber)
#include "tst_dlgvyber.moc"
