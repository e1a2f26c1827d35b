/*
 * Checks the texts, field limits, list columns, tab order and spacing of the catalogue's pages and
 * dialogs. All the tests but one run from tables: a _data function lists forms with the expected
 * values, and the test of the same name builds one form per row through its factory, finds the
 * controls by object name or text and compares. A unique_ptr owns the form and destroys it at the
 * end of the row. The forms stand outside the main frame, so a control that depends on the frame
 * can be disabled here.
 */
#include "app/Tesmar2App.h"
#include "catalogue/DlgJdiNaKnihu.h"
#include "catalogue/DlgZruseniVyrazeni.h"
#include "catalogue/PageNoveknihy.h"
#include "catalogue/PageOpravy.h"
#include "catalogue/PageProhlizeni.h"
#include "catalogue/PageVyrazeni.h"
#include "desk/RazenySeznam.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using FnFormular = std::function<QWidget*()>;

// Shared by the pages for new books and for corrections, which must show the same twelve labels.
// The & marks the shortcut letter. A trailing * stands on fields a book can be stored without,
// such as the publisher; the price has none and must be filled in.
const QStringList formularKnihy = {
    "&Kód knihy",     "&Přírůst. čís.",   "&Datum pořízení",       "&Název",
    "&Autor",         "Kat&egorie",       "&Vydavatel *",          "&Rok vydání *",
    "Počet &stran *", "Pořizovací &cena", "Nové k&líčové slovo *", "Ano&tace *"};

} // namespace

// Lets a test table carry the factories in a column. It stands at global scope because the macro
// specialises a Qt template, which cannot be done inside the unnamed namespace.
Q_DECLARE_METATYPE(FnFormular)

// The texts of the forms as the operator sees them: every label of the field tables with its
// field, the captions of the buttons with their leading blanks, and the field limits.
class CTestFormulare : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void popisky_a_tlacitka_data();
    void popisky_a_tlacitka();
    void limity_poli_data();
    void limity_poli();
    void sloupce_seznamu_vyrazeni();
    void poradi_tabulatoru_data();
    void poradi_tabulatoru();
    void mezera_za_popiskem_data();
    void mezera_za_popiskem();
};

void CTestFormulare::popisky_a_tlacitka_data() {
    QTest::addColumn<FnFormular>("fnFormular");
    QTest::addColumn<QStringList>("popisky");
    QTest::addColumn<QStringList>("tlacitka");
    // A row holds a factory and not a widget, so the form is created only when its row runs. The
    // lambda is wrapped in FnFormular because the column takes exactly that type, while a bare
    // lambda has a type of its own.
    QTest::newRow("nové knihy") << FnFormular([] { return new CPageNoveknihy(*Aplikace()); })
                                << formularKnihy
                                << QStringList{"  OK", "  Storno", "Nová kategorie"};
    QTest::newRow("opravy") << FnFormular([] {
        return new CPageOpravy(*Aplikace());
    }) << formularKnihy << QStringList{"OK",        "Nalistovat...", "  Opravit",     "    Původní",
                                       "  Vymazat", "  Storno",      "Nová kategorie"};
    // The optional fields carry no asterisk on this page and the order differs, so formularKnihy
    // cannot be used here.
    QTest::newRow("prohlížení") << FnFormular([] {
        return new CPageProhlizeni(*Aplikace());
    }) << QStringList{"&Kód knihy",  "&Přírůst. čís.", "&Datum pořízení",  "&Název",
                      "&Autor",      "Kat&egorie",     "&Vydavatel",       "Pořizovací &cena",
                      "&Rok vydání", "Počet &stran",   "Akt&uální klient", "K&líčová slova",
                      "Ano&tace"}
                                << QStringList{"   Jdi na ..."};
    QTest::newRow("vyřazení") << FnFormular([] { return new CPageVyrazeni(*Aplikace()); })
                              << QStringList{"&Kód knihy",  "Přírůst. čís.",
                                             "Název",       "Autor",
                                             "Kategorie",   "Kni&hy připravené k vyřazení",
                                             "&Vyřadit dne"}
                              << QStringList{"OK",      "Nalistovat...", "Přidat",
                                             "Odebrat", "  Vyřadit",     "  Storno"};
    QTest::newRow("jdi na knihu") << FnFormular([] { return new CDlgJdiNaKnihu(*Aplikace()); })
                                  << QStringList{"&Přejít na knihu s kódem"}
                                  << QStringList{"OK", "  Storno"};
    QTest::newRow("zrušení vyřazení")
        << FnFormular([] { return new CDlgZruseniVyrazeni(*Aplikace()); })
        << QStringList{"Kód knihy", "Název", "Autor", "Pořízeno dne", "Vyřazeno dne", "Kategorie"}
        << QStringList{"OK", "Nalistovat...", "Storno"};
}

void CTestFormulare::popisky_a_tlacitka() {
    QFETCH(FnFormular, fnFormular);
    QFETCH(QStringList, popisky);
    QFETCH(QStringList, tlacitka);
    std::unique_ptr<QWidget> pFormular(fnFormular());
    QStringList nalezene;
    for (const QLabel* pPopisek : pFormular->findChildren<QLabel*>()) {
        // Labels outside the table are passed over, so an extra one does not fail the test. A
        // listed label must have a buddy, the field its shortcut letter leads to.
        if (popisky.contains(pPopisek->text())) {
            QVERIFY2(pPopisek->buddy() != nullptr, qPrintable(pPopisek->text()));
            nalezene.append(pPopisek->text());
        }
    }
    // The order in which the children are found need not be that of the table. Sorting both lists
    // removes the difference, yet a label that is missing or present twice still fails.
    nalezene.sort();
    popisky.sort();
    QCOMPARE(nalezene, popisky);
    QStringList texty;
    for (const QPushButton* pTlacitko : pFormular->findChildren<QPushButton*>()) {
        texty.append(pTlacitko->text());
    }
    // Buttons are checked only for presence; a page may have more than its row lists. The leading
    // blanks belong to the compared text, so "  OK" and "OK" are different captions.
    for (const QString& strTlacitko : tlacitka) {
        QVERIFY2(texty.contains(strTlacitko), qPrintable(strTlacitko));
    }
}

void CTestFormulare::limity_poli_data() {
    QTest::addColumn<FnFormular>("fnFormular");
    QTest::addColumn<QString>("strPole");
    QTest::addColumn<int>("nLimit");
    const FnFormular fnOpravy = [] { return new CPageOpravy(*Aplikace()); };
    const FnFormular fnVyrazeni = [] { return new CPageVyrazeni(*Aplikace()); };
    QTest::newRow("opravy: kód") << fnOpravy << "editKodKnihy" << 32;
    QTest::newRow("opravy: název") << fnOpravy << "editNazev" << 128;
    QTest::newRow("opravy: cena") << fnOpravy << "editCena" << 8;
    // 32767 is the length a QLineEdit allows by default, so this row says that the corrections
    // page sets no limit of its own.
    QTest::newRow("opravy: slovo bez limitu") << fnOpravy << "editSlovo" << 32767;
    QTest::newRow("vyřazení: kód") << fnVyrazeni << "editKodKnihy" << 32;
    QTest::newRow("vyřazení: datum") << fnVyrazeni << "editVyraditDne" << 20;
    QTest::newRow("jdi na: kód") << FnFormular([] { return new CDlgJdiNaKnihu(*Aplikace()); })
                                 << "editKod" << 32;
    QTest::newRow("zrušení: kód") << FnFormular([] { return new CDlgZruseniVyrazeni(*Aplikace()); })
                                  << "editKodKnihy" << 32;
}

void CTestFormulare::limity_poli() {
    QFETCH(FnFormular, fnFormular);
    QFETCH(QString, strPole);
    QFETCH(int, nLimit);
    std::unique_ptr<QWidget> pFormular(fnFormular());
    const auto* pPole = pFormular->findChild<QLineEdit*>(strPole);
    // Stops the row with a clear failure when no line edit has this name, before the pointer is
    // used.
    QVERIFY(pPole != nullptr);
    QCOMPARE(pPole->maxLength(), nLimit);
}

void CTestFormulare::sloupce_seznamu_vyrazeni() {
    CPageVyrazeni stranka(*Aplikace());
    const auto* pSeznam = stranka.findChild<CRazenySeznam*>(QStringLiteral("seznam"));
    // Heading and least width of each column; a column may be wider than listed, but not narrower.
    const QList<std::pair<QString, int>> sloupce = {{"Kód", 60}, {"Název", 300}, {"Autor", 120}};
    QCOMPARE(pSeznam->model()->columnCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(pSeznam->model()->headerData(i, Qt::Horizontal), sloupce[i].first);
        QVERIFY(pSeznam->columnWidth(i) >= sloupce[i].second);
    }
    QCOMPARE(pSeznam->selectionMode(), QAbstractItemView::ExtendedSelection);
}

void CTestFormulare::poradi_tabulatoru_data() {
    QTest::addColumn<FnFormular>("fnFormular");
    QTest::addColumn<QStringList>("poradi");
    // The order of the Parts' field tables, which jumps between the two columns of the page.
    QTest::newRow("nové knihy") << FnFormular([] {
        // This is the full order inside the program. btnNovaKategorie is disabled outside the
        // frame, and the test strikes it out before walking the form.
        return new CPageNoveknihy(*Aplikace());
    }) << QStringList{"editKodKnihy",   "editPrirustek",   "editDatum",        "editNazev",
                      "editAutor",      "comboKategorie",  "btnNovaKategorie", "editVydavatel",
                      "editRok",        "editStrany",      "editCena",         "editSlovo",
                      "btnPridatSlovo", "btnOdebratSlovo", "seznamSlov",       "editAnotace",
                      "btnOK",          "btnStorno"};
    QTest::newRow("prohlížení") << FnFormular([] {
        return new CPageProhlizeni(*Aplikace());
    }) << QStringList{"editKodKnihy",  "editPrirustek", "editDatum",   "editNazev", "editAutor",
                      "editKategorie", "editVydavatel", "editCena",    "editRok",   "editStrany",
                      "editKlient",    "seznamSlov",    "editAnotace", "btnJdiNa"};
}

// Tab walks the fields in the order of their table, then the buttons, and comes round again.
void CTestFormulare::poradi_tabulatoru() {
    QFETCH(FnFormular, fnFormular);
    QFETCH(QStringList, poradi);
    std::unique_ptr<QWidget> pFormular(fnFormular());
    pFormular->show();
    pFormular->activateWindow();
    // A field gets the keyboard focus only in an active window; without the wait
    // QApplication::focusWidget() could still be null in the loop below.
    QVERIFY(QTest::qWaitForWindowActive(pFormular.get()));
    // A button that works only inside the program's frame takes no focus here.
    poradi.removeIf([&](const QString& strPrvek) {
        return !pFormular->findChild<QWidget*>(strPrvek)->isEnabled();
    });
    pFormular->findChild<QWidget*>(poradi.first())->setFocus();
    QStringList prosle;
    // Takes one step more than there are names: with 17 names left, 18 are recorded, and the last
    // must be the first name again. Each name is recorded before Tab is pressed, so the walk
    // begins with the field focused above.
    for (qsizetype i = 0; i <= poradi.size(); ++i) {
        prosle.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(prosle, poradi + QStringList{poradi.first()});
}

void CTestFormulare::mezera_za_popiskem_data() {
    QTest::addColumn<FnFormular>("fnFormular");
    // Only the four pages are measured, not the dialogs.
    QTest::newRow("nové knihy") << FnFormular([] { return new CPageNoveknihy(*Aplikace()); });
    QTest::newRow("opravy") << FnFormular([] { return new CPageOpravy(*Aplikace()); });
    QTest::newRow("prohlížení") << FnFormular([] { return new CPageProhlizeni(*Aplikace()); });
    QTest::newRow("vyřazení") << FnFormular([] { return new CPageVyrazeni(*Aplikace()); });
}

// No label touches the field it names: each keeps the grid's gap before its field.
void CTestFormulare::mezera_za_popiskem() {
    QFETCH(FnFormular, fnFormular);
    std::unique_ptr<QWidget> pFormular(fnFormular());
    pFormular->show();
    // The layout has placed the controls once the form is shown. Being exposed is enough here, as
    // no focus is needed.
    QVERIFY(QTest::qWaitForWindowExposed(pFormular.get()));
    int nPopisku = 0;
    for (const QLabel* pPopisek : pFormular->findChildren<QLabel*>()) {
        const QWidget* pPole = pPopisek->buddy();
        if (pPole == nullptr) {
            continue;
        }
        // Label and field may have different parents, so both are mapped to the form's coordinates
        // before they are compared.
        const QRect popisek(pPopisek->mapTo(pFormular.get(), QPoint(0, 0)), pPopisek->size());
        const QRect pole(pPole->mapTo(pFormular.get(), QPoint(0, 0)), pPole->size());
        // Picks the labels that stand in front of their field: it starts further right, and its
        // top lies above the label's bottom edge. A label placed over its field has no horizontal
        // gap to measure.
        if (pole.left() > popisek.left() && pole.top() < popisek.bottom()) {
            ++nPopisku;
            // QRect::right() is the last pixel inside the rectangle, hence the -1. A label at 10
            // with width 50 ends at 59; a field at 66 leaves 66 - 59 - 1 = 6 free pixels and just
            // passes.
            QVERIFY2(pole.left() - popisek.right() - 1 >= 6, qPrintable(pPopisek->text()));
        }
    }
    // If no label had been measured, the loop would have passed without proving anything.
    QVERIFY(nPopisku > 0);
}

TESMAR_TEST(CTestFormulare)
#include "tst_formulare.moc"
