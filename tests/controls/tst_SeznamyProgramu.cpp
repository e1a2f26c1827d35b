// Every list of the program, each in its own form with its own rows: the same keys, the same
// sharing of the room, a name for the screen reader, and no list of another make.

#include "app/Tesmar2App.h"
#include "catalogue/DlgDetailKnihy.h"
#include "catalogue/PageNoveknihy.h"
#include "catalogue/PageOpravy.h"
#include "catalogue/PageProhlizeni.h"
#include "catalogue/PageVyrazeni.h"
#include "common/Hodiny.h"
#include "controls/Seznam.h"
#include "desk/DlgVyberKlienta.h"
#include "desk/DlgVyberKnihy.h"
#include "desk/PageVraceni.h"
#include "desk/PageVypujcky.h"
#include "desk/RazenySeznam.h"
#include "desk/Sheet.h"
#include "registers/DlgPresunKategorie.h"
#include "registers/DlgSeznamKategorii.h"
#include "registers/DlgSeznamKlientu.h"
#include "reports/DlgSeznamVraceni.h"
#include "reports/DlgSeznamVypujcek.h"
#include "reports/DlgVyberVraceni.h"
#include "reports/DlgVyberVypujcky.h"
#include "reports/PozadavekSestavy.h"
#include "reports/SestavaView.h"
#include "search/Vyhledavani.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/PracovniSlozka.h"
#include "support/Psani.h"
#include "support/StrojSqlite.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// How a list shares the room beyond the form's widths.
enum class ERozdeleni {
    Texty,    // to the cut texts, then to all texts; with room to share once the form widens
    BezTextu, // no text column: the widths stay the form's
    Vlastni,  // the report view's own rule: its columns fill the list exactly
};

using FnKontrola = std::function<void(QWidget& formular)>;
// Opens the form with its rows and runs fnKontrola while it is on screen.
using FnOtevri = std::function<void(const FnKontrola& fnKontrola)>;

// Used both for the books in the database and for rows filled by hand, so every title column given
// rows here has to cope with one long text. The books add a part number to it, as in ", díl 7",
// which keeps their titles apart.
const QString strNazev =
    QStringLiteral("Tajemství starého mlýna na konci světa aneb Cesta za řeku a ještě dál");
const QString strAutor = QStringLiteral("Jaroslav Vrchlický-Frída a kolektiv autorů");

// Runs the dialog; once it is on screen fnPriprav and then fnKontrola act on it, and it
// closes.
void Modalne(QDialog& dialog, const std::function<void(QDialog&)>& fnPriprav,
             const FnKontrola& fnKontrola) {
    // Set only when the callback meets this very dialog. The callback holds it by reference, which
    // is sound because exec() below does not return before the dialog is finished.
    bool bUkazan = false;
    PriModalnimDialogu([&](QWidget* pOkno) {
        // A different modal window gets neither preparation nor checks, but it is still closed
        // below, and bUkazan stays false for it.
        if (pOkno == &dialog) {
            bUkazan = true;
            // Preparation comes first because many dialogs get their rows only from it, and
            // OverSeznam refuses a list with fewer than three.
            fnPriprav(dialog);
            fnKontrola(dialog);
        }
        // Reached even after a failed check: a QVERIFY or QCOMPARE inside fnKontrola returns only
        // from its own function. Without this close, exec() would keep waiting and the whole run
        // would hang.
        pOkno->close();
    });
    // Blocks in its own event loop, so the callback has to be registered before this line.
    dialog.exec();
    QVERIFY2(bUkazan, "the dialog did not open");
}

// For forms shown without exec(). The wait matters because setFocus gives a widget the keyboard
// only in an active window; if activation times out, QVERIFY returns and fnKontrola is not run at
// all.
void Nemodalne(QWidget& formular, const FnKontrola& fnKontrola) {
    formular.show();
    formular.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&formular));
    fnKontrola(formular);
}

// A page as the sheet shows it, entered as the sheet enters it.
void NaStrance(CPage* pStranka, const std::function<void(CPage&)>& fnPriprav,
               const FnKontrola& fnKontrola) {
    CSheet sheet;
    sheet.PridejStranku(pStranka);
    // Done after the page is added, so that the hint is asked of a sheet that already holds it.
    sheet.resize(sheet.sizeHint());
    // Preparation gets the page, the checks get the whole sheet. OverSeznam therefore widens the
    // top-level window and looks for foreign lists in the sheet as well as in the page. The rows
    // are filled only after the sheet is on screen and active.
    Nemodalne(sheet, [&](QWidget& okno) {
        // Callers may pass {} when the page needs no preparation, and calling an empty
        // std::function would throw. Modalne has no such test, so its callers pass a lambda with
        // an empty body instead.
        if (fnPriprav) {
            fnPriprav(*pStranka);
        }
        fnKontrola(okno);
    });
}

// Rows of a code, a long title, a long author and a value, as many as the list has columns.
void Napln(CRazenySeznam& seznam, const QString& strHodnota) {
    // Five rows, above the minimum of three that OverSeznam asks for.
    for (int i = 1; i <= 5; ++i) {
        // Four texts for columns 0 to 3. The loop below takes as many as the model has columns, so
        // a list passed here may have one to four columns; a fifth would index past the end.
        const QStringList texty = {QStringLiteral("KN%1").arg(i), strNazev, strAutor, strHodnota};
        QList<QStandardItem*> bunky;
        for (int nSloupec = 0; nSloupec < seznam.model()->columnCount(); ++nSloupec) {
            // The value text is the same in all five rows, so column 3 also hands the row number i
            // to its cell, and the rows still differ there.
            bunky.append(nSloupec == 3 ? CRazenySeznam::Bunka(texty.at(nSloupec), i)
                                       : CRazenySeznam::Bunka(texty.at(nSloupec)));
        }
        seznam.PridejRadek(bunky);
    }
}

// For lists of a single column. Three words are just enough for OverSeznam, and the short one
// stands between two long ones.
void NaplnSlova(CRazenySeznam& seznam) {
    for (const QString& strSlovo : {strNazev, QStringLiteral("historie"), strAutor}) {
        seznam.PridejRadek({CRazenySeznam::Bunka(strSlovo)});
    }
}

// Types into the line edit of that object name as a user would: old text out, focus in, keys,
// Return. Callers do nothing further to load rows, so the form must react to this entry alone. The
// name has to exist in the window, since the pointer is used straight away.
void Napis(QWidget& okno, const char* szPole, const QString& strText) {
    auto* pPole = okno.findChild<QLineEdit*>(QLatin1String(szPole));
    pPole->clear();
    pPole->setFocus();
    ::Napis(pPole, strText);
    QTest::keyClick(pPole, Qt::Key_Return);
}

// The text must match an item exactly, including case. For an unknown text findText returns -1,
// and setCurrentIndex(-1) would leave the box with nothing chosen.
void Zvol(QWidget& okno, const char* szVyber, const QString& strText) {
    auto* pVyber = okno.findChild<QComboBox*>(QLatin1String(szVyber));
    pVyber->setCurrentIndex(pVyber->findText(strText));
}

// The lists of the form that are not the program's one list (a drop-down list's own view is
// the drop-down list's, a heading the list's).
QStringList JineSeznamy(const QWidget& formular) {
    QStringList jine;
    for (const QAbstractItemView* pPohled : formular.findChildren<QAbstractItemView*>()) {
        bool bRozbalovaci = false;
        // The walk goes all the way up because the view of a drop-down list sits in a popup
        // container, not directly under its QComboBox. Looking at the immediate parent alone would
        // report every combo box as a foreign list.
        for (const QObject* pRodic = pPohled->parent(); pRodic != nullptr;
             pRodic = pRodic->parent()) {
            bRozbalovaci = bRozbalovaci || qobject_cast<const QComboBox*>(pRodic) != nullptr;
        }
        // QHeaderView is itself a QAbstractItemView, so findChildren returns the headings too and
        // they have to be let through. The cast to CSeznam also accepts classes derived from it.
        if (!bRozbalovaci && qobject_cast<const CSeznam*>(pPohled) == nullptr &&
            qobject_cast<const QHeaderView*>(pPohled) == nullptr) {
            // A view without an object name adds an empty string, which still makes the result
            // differ from the empty list the caller expects.
            jine.append(pPohled->objectName());
        }
    }
    return jine;
}

// The widths once the list is filled and its form made wider than it needs.
void OverRozdeleni(CSeznam& seznam, ERozdeleni eRozdeleni) {
    // QTableView makes sizeHintForColumn protected, while QAbstractItemView has it public, so it
    // is called through a pointer to the base.
    const QAbstractItemView* pMereni = &seznam;
    const int nSloupcu = seznam.model()->columnCount();
    int nSoucet = 0;
    int nMinima = 0;
    bool bUriznuto = false;
    for (int i = 0; i < nSloupcu; ++i) {
        nSoucet += seznam.columnWidth(i);
        nMinima += seznam.MinimalniSirka(i);
        // True as soon as one column is narrower than its contents need. The text rule below
        // depends on it.
        bUriznuto = bUriznuto || pMereni->sizeHintForColumn(i) > seznam.columnWidth(i);
    }
    // The viewport leaves out the frame and any vertical scroll bar, so this is the room the
    // columns can really fill.
    const int nSirka = seznam.viewport()->width();
    switch (eRozdeleni) {
    case ERozdeleni::Texty:
        // With no room beyond the minimum widths there would be nothing to share, and the
        // comparisons below would prove little.
        QVERIFY2(nSirka > nMinima, qPrintable(QStringLiteral("no room: %1").arg(nSirka)));
        QCOMPARE(nSoucet, nSirka);
        // The loop is skipped when nothing is cut, because spare room may then widen columns
        // beyond their contents. While something is cut, take a column with minimum 80, longest
        // cell 60 and heading 70: its limit is max(80, max(60, 70)) = 80, so a width of 90 fails,
        // as those 10 pixels belonged to the cut text.
        for (int i = 0; i < nSloupcu && bUriznuto; ++i) {
            // While a text is cut, no column has more than its texts need.
            const int nPotreba = std::max(pMereni->sizeHintForColumn(i),
                                          seznam.horizontalHeader()->sectionSizeHint(i));
            QVERIFY2(seznam.columnWidth(i) <= std::max(seznam.MinimalniSirka(i), nPotreba),
                     qPrintable(seznam.model()->headerData(i, Qt::Horizontal).toString()));
        }
        break;
    case ERozdeleni::BezTextu:
        // The form has just been widened, yet each column must still have its minimum width; the
        // extra room stays unused.
        for (int i = 0; i < nSloupcu; ++i) {
            QCOMPARE(seznam.columnWidth(i), seznam.MinimalniSirka(i));
        }
        break;
    case ERozdeleni::Vlastni:
        QCOMPARE(nSoucet, nSirka);
        break;
    }
}

// The checks shared by all forms. Rows must be in place and the window on screen before the call.
// The order counts: the list is found and counted first, then the form is widened, and the keys
// are tried last, on the list in its final size.
void OverSeznam(QWidget& formular, const QString& strSeznam, ERozdeleni eRozdeleni) {
    QCOMPARE(JineSeznamy(formular), QStringList());
    auto* pSeznam = formular.findChild<CSeznam*>(strSeznam);
    QVERIFY(pSeznam != nullptr);
    QVERIFY(!QAccessible::queryAccessibleInterface(pSeznam)->text(QAccessible::Name).isEmpty());
    const int nRadku = pSeznam->PocetRadku();
    // Three rows are needed for the key checks below. They start from row 1, which must be neither
    // the first nor the last; with two rows, End would have nowhere to move.
    QVERIFY2(nRadku >= 3, qPrintable(QString::number(nRadku)));

    // Widened from the size the form opened with, so that the sharing of extra room is tested and
    // not just the opening layout.
    formular.resize(formular.width() + 120, formular.height());
    // Lets the event loop deliver the resize and the layout work it causes before widths are
    // measured.
    QTest::qWait(50);
    OverRozdeleni(*pSeznam, eRozdeleni);
    // A failed check in OverRozdeleni leaves only that function, so the failure has to be asked
    // for here to stop the rest.
    if (QTest::currentTestFailed()) {
        return;
    }

    pSeznam->setFocus();
    // A known start in the middle, so that both End and Home have to move.
    pSeznam->VyberRadek(1);
    QTest::keyClick(pSeznam, Qt::Key_End);
    QCOMPARE(pSeznam->currentIndex().row(), nRadku - 1);
    // The selection is compared as well as the current row: it must follow the key and hold that
    // one row. With five rows, End gives current row 4 and selection {4}; row 1 must no longer be
    // selected.
    QCOMPARE(pSeznam->VybraneRadky(), QList<int>{nRadku - 1});
    QTest::keyClick(pSeznam, Qt::Key_Home);
    QCOMPARE(pSeznam->currentIndex().row(), 0);
    QCOMPARE(pSeznam->VybraneRadky(), QList<int>{0});
}

} // namespace

// Lets both types travel as columns of the test table, through addColumn and QFETCH. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(FnOtevri)
Q_DECLARE_METATYPE(ERozdeleni)

class CTestSeznamyProgramu : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    // Lives for the whole run. kazdySeznam empties it before each form and expects it still empty
    // afterwards.
    std::unique_ptr<CZaznamZprav> m_pZpravy;
    // Static because the openers in kazdySeznam_data capture nothing and could not reach members
    // of the object. Both are filled in initTestCase and read when a form is opened.
    static inline qint32 s_nVypujcka = -1;
    static inline qint32 s_nKniha = -1;

private Q_SLOTS:
    void initTestCase() {
        // Fixes the clock before any data or form exists, so that the lists do not depend on the
        // day the test is run.
        CHodiny::Nastav(QDateTime(QDate(2024, 4, 10), QTime(10, 0)));
        m_pSlozka = std::make_unique<CPracovniSlozka>();
        CDatabaze& db = m_pSlozka->Db();
        // The forms are built from Aplikace(), so the database has to be set there before the
        // first one opens. The pointer leads into m_pSlozka, which must outlive its use.
        Aplikace()->m_pDB = &db;
        m_pZpravy = std::make_unique<CZaznamZprav>();

        const qint32 nRomany = PridejKategorii(db, QStringLiteral("Romány"));
        const qint32 nPoezie = PridejKategorii(db, QStringLiteral("Poezie"));
        // No book belongs to this category, so its id is not kept. It brings the added categories
        // to three and gives their list a long text.
        PridejKategorii(db, QStringLiteral("Cestopisy, dobrodružná literatura a vyprávění "
                                           "z dalekých krajin pro mládež i dospělé čtenáře"));
        QList<qint32> klienti;
        // Only the first row names the tuple type; the other braces are converted to it. The
        // second client carries the long names that press on the text columns.
        for (const auto& [szKod, szJmeno, szPrijmeni] :
             {std::tuple{"K001", "Jan", "Novák"},
              {"K002", "Bohumila Alžběta Marie", "Nováková-Procházková-Dvořáková"},
              {"K003", "Eva", "Malá"}}) {
            klienti.append(PridejKlienta(db, QString::fromUtf8(szKod), QString::fromUtf8(szJmeno),
                                         QString::fromUtf8(szPrijmeni)));
        }
        QList<qint32> knihy;
        // Books 1 to 6 fall into Romány and 7 to 10 into Poezie, so the move dialog has six rows
        // on one side and four on the other, both above the minimum.
        for (int i = 1; i <= 10; ++i) {
            knihy.append(PridejKnihu(db, {.strKod = QStringLiteral("A%1").arg(i),
                                          .strNazev = strNazev + QStringLiteral(", díl %1").arg(i),
                                          .strAutor = strAutor,
                                          .nKategorie = i <= 6 ? nRomany : nPoezie}));
        }
        s_nKniha = knihy.front();
        QSqlQuery dotaz(StrojSqlite(db).Spojeni());
        // There is no WHERE, so every book gets the same five words, each wrapped in its own pair
        // of tildes. A form showing keywords has enough rows whichever book it stands on.
        QVERIFY(dotaz.exec(QStringLiteral(
            "UPDATE KNIHY SET IS_KLICOVESLOVO = 1, "
            "KLICOVA_SLOVA = '~dobrodružství~~historie~~mládež~~řeka~~mlýny a mlynáři~'")));
        // The first book is in all three loans, which gives its history three rows. The last loan
        // holds three books, enough for the list of one loan's books; its number is kept for
        // typing into that dialog.
        Pujc(db, klienti.at(2), {knihy.at(0)}, 20240201, -1);
        Pujc(db, klienti.at(0), {knihy.at(0)}, 20240301, 20240320);
        s_nVypujcka =
            Pujc(db, klienti.at(1), {knihy.at(0), knihy.at(1), knihy.at(2)}, 20240401, 20240430);
        dotaz.prepare(QStringLiteral(
            "INSERT INTO VRACENI (ID_VRACENI_VRACENI, ID_KNIHY_VRACENI, ID_LIDE_VRACENI, "
            "DATUM_VRACENI, DATUM_VRACENI_MAX, DATUM_PUJCKY, OMEZOVAT) VALUES (?, ?, ?, ?, ?, ?, "
            "?)"));
        // Return 5 has three books and serves the dialog that asks for one return. Numbers 5, 6
        // and 7, dated 1, 3 and 5 April, give the period list three returns. Each row must have
        // seven values in the order of the columns above, since they are bound by position.
        for (const QVariantList& radek : QList<QVariantList>{
                 {5, knihy.at(3), klienti.at(1), 20240401, 20240322, 20240301, 1},
                 {5, knihy.at(4), klienti.at(0), 20240401, 20240330, 20240215, 1},
                 {5, knihy.at(5), klienti.at(1), 20240401, -1, 20240305, 0},
                 {6, knihy.at(4), klienti.at(2), 20240403, 20240420, 20240402, 1},
                 {7, knihy.at(5), klienti.at(2), 20240405, 20240420, 20240402, 1}}) {
            for (const QVariant& hodnota : radek) {
                dotaz.addBindValue(hodnota);
            }
            QVERIFY(dotaz.exec());
        }
    }

    // The application's pointer is cleared before m_pSlozka is freed, because it points to the
    // database held there. The real clock comes back last.
    void cleanupTestCase() {
        m_pZpravy.reset();
        Aplikace()->m_pDB = nullptr;
        m_pSlozka.reset();
        CHodiny::Obnov();
    }

    // Builds the table only; no form is opened here. Each opener is stored and called later by
    // kazdySeznam for its own row, so it must not hold references to locals of this function.
    void kazdySeznam_data() {
        QTest::addColumn<FnOtevri>("fnOtevri");
        QTest::addColumn<QString>("strSeznam");
        QTest::addColumn<ERozdeleni>("eRozdeleni");
        const auto Radek = [](const char* szNazev, const FnOtevri& fnOtevri, const char* szSeznam,
                              ERozdeleni eRozdeleni = ERozdeleni::Texty) {
            QTest::newRow(szNazev) << fnOtevri << QString::fromLatin1(szSeznam) << eRozdeleni;
        };

        Radek(
            "seznam knih",
            [](const FnKontrola& fnKontrola) {
                CDlgVyberKnihy dialog(*Aplikace());
                // The prompt and the query are set before the dialog runs, and the query brings in
                // the books added in initTestCase, so no preparation is needed.
                dialog.m_strVyzva = QStringLiteral("Vyberte knihu ze seznamu knih.");
                dialog.m_strSQL = QStringLiteral("SELECT * FROM KNIHY ORDER BY KNIHY.KOD DESC");
                Modalne(
                    dialog, [](QDialog&) {}, fnKontrola);
            },
            "seznam");
        Radek(
            "seznam klientů k výběru",
            [](const FnKontrola& fnKontrola) {
                CDlgVyberKlienta dialog(*Aplikace());
                Modalne(
                    dialog, [](QDialog&) {}, fnKontrola);
            },
            "seznam");
        Radek(
            "sestava",
            [](const FnKontrola& fnKontrola) {
                CSestavaView pohled(*Aplikace());
                pohled.resize(800, 500);
                // The request is handed over before the view is shown, so the report has its rows
                // when the checks begin.
                pohled.PrevezmiPozadavek(PozadavekSestavy(SESTAVA_VSECHNY));
                Nemodalne(pohled, fnKontrola);
            },
            "m_pSeznam", ERozdeleni::Vlastni);
        Radek(
            "seznam klientů",
            [](const FnKontrola& fnKontrola) {
                CDlgSeznamKlientu dialog(*Aplikace());
                Modalne(
                    dialog, [](QDialog&) {}, fnKontrola);
            },
            "seznam");
        Radek(
            "seznam kategorií",
            [](const FnKontrola& fnKontrola) {
                CDlgSeznamKategorii dialog(*Aplikace());
                Modalne(
                    dialog, [](QDialog&) {}, fnKontrola);
            },
            "seznam");
        // One dialog with two lists, tested as two rows of the table. Both runs open it in the
        // same way and differ only in the object name looked up.
        for (const char* szSeznam : {"seznamLevy", "seznamPravy"}) {
            Radek(
                szSeznam == QLatin1String("seznamLevy") ? "přesun, levý seznam"
                                                        : "přesun, pravý seznam",
                [](const FnKontrola& fnKontrola) {
                    CDlgPresunKategorie dialog(*Aplikace());
                    Modalne(
                        dialog,
                        [](QDialog& okno) {
                            // Both sides are chosen in either run, so each list has its books
                            // whichever one is being checked.
                            Zvol(okno, "comboLeva", QStringLiteral("Romány"));
                            Zvol(okno, "comboPrava", QStringLiteral("Poezie"));
                        },
                        fnKontrola);
                },
                szSeznam);
        }
        Radek(
            "knihy k vypůjčení",
            [](const FnKontrola& fnKontrola) {
                NaStrance(
                    new CPageVypujcky(*Aplikace()),
                    [](CPage& stranka) {
                        // These rows do not come from the database; they are put straight into the
                        // list, once the page is on screen.
                        Napln(*stranka.findChild<CRazenySeznam*>("seznam"), " 1. 5.2024");
                    },
                    fnKontrola);
            },
            "seznam");
        Radek(
            "knihy k vrácení",
            [](const FnKontrola& fnKontrola) {
                NaStrance(
                    new CPageVraceni(*Aplikace()),
                    [](CPage& stranka) {
                        Napln(*stranka.findChild<CRazenySeznam*>("seznam"), "12");
                    },
                    fnKontrola);
            },
            "seznam");
        Radek(
            "knihy k vyřazení",
            [](const FnKontrola& fnKontrola) {
                NaStrance(
                    new CPageVyrazeni(*Aplikace()),
                    [](CPage& stranka) {
                        Napln(*stranka.findChild<CRazenySeznam*>("seznam"), QString());
                    },
                    fnKontrola);
            },
            "seznam");
        Radek(
            "knihy výpůjčky",
            [](const FnKontrola& fnKontrola) {
                // The list stays without rows until a loan number is entered, so the number saved
                // in initTestCase is typed in.
                CDlgVyberVypujcky dialog(*Aplikace());
                Modalne(
                    dialog,
                    [](QDialog& okno) { Napis(okno, "m_pCislo", QString::number(s_nVypujcka)); },
                    fnKontrola);
            },
            "m_pSeznam");
        Radek(
            "knihy vrácení",
            [](const FnKontrola& fnKontrola) {
                CDlgVyberVraceni dialog(*Aplikace());
                Modalne(
                    dialog, [](QDialog& okno) { Napis(okno, "m_pCislo", QStringLiteral("5")); },
                    fnKontrola);
            },
            "m_pSeznam");
        Radek(
            "výpůjčky období",
            [](const FnKontrola& fnKontrola) {
                CDlgSeznamVypujcek dialog(*Aplikace());
                Modalne(
                    dialog,
                    [](QDialog& okno) {
                        // The start of the period is set directly and only the end is typed with
                        // Return, so both dates are in place when the entry is confirmed. The
                        // period covers the loan dates 20240201, 20240301 and 20240401.
                        okno.findChild<QLineEdit*>("m_pOd")->setText(QStringLiteral("1.1.2024"));
                        Napis(okno, "m_pDo", QStringLiteral("30.4.2024"));
                    },
                    fnKontrola);
            },
            "m_pSeznam");
        // The one list here expected to have no text column: after widening, its columns must keep
        // their minimum widths.
        Radek(
            "vrácení období",
            [](const FnKontrola& fnKontrola) {
                CDlgSeznamVraceni dialog(*Aplikace());
                Modalne(
                    dialog,
                    [](QDialog& okno) {
                        okno.findChild<QLineEdit*>("m_pOd")->setText(QStringLiteral("1.1.2024"));
                        Napis(okno, "m_pDo", QStringLiteral("30.4.2024"));
                    },
                    fnKontrola);
            },
            "m_pSeznam", ERozdeleni::BezTextu);
        Radek(
            "klíčová slova nové knihy",
            [](const FnKontrola& fnKontrola) {
                NaStrance(
                    new CPageNoveknihy(*Aplikace()),
                    [](CPage& stranka) {
                        NaplnSlova(*stranka.findChild<CRazenySeznam*>("seznamSlov"));
                    },
                    fnKontrola);
            },
            "seznamSlov");
        Radek(
            "klíčová slova opravy",
            [](const FnKontrola& fnKontrola) {
                // A1 is the code of the first book, whose five keywords then fill the list.
                NaStrance(
                    new CPageOpravy(*Aplikace()),
                    [](CPage& stranka) { Napis(stranka, "editKodKnihy", QStringLiteral("A1")); },
                    fnKontrola);
            },
            "seznamSlov");
        Radek(
            "klíčová slova prohlížení",
            [](const FnKontrola& fnKontrola) {
                // Nothing is entered, so the page has to show a book by itself on opening. Any
                // book will do, as all have the same keywords.
                NaStrance(new CPageProhlizeni(*Aplikace()), {}, fnKontrola);
            },
            "seznamSlov");
        Radek(
            "klíčová slova vyhledávání",
            [](const FnKontrola& fnKontrola) {
                CVyhledavani pohled(*Aplikace());
                pohled.resize(900, 700);
                // Unlike the pages, this view is its own window and is filled before it is shown.
                NaplnSlova(*pohled.findChild<CRazenySeznam*>("seznamKlicovychSlov"));
                Nemodalne(pohled, fnKontrola);
            },
            "seznamKlicovychSlov");
        // Again one dialog with two lists. For the first book they hold its five keywords and its
        // three loans.
        for (const char* szSeznam : {"klicovaSlova", "historie"}) {
            Radek(
                szSeznam == QLatin1String("historie") ? "historie knihy" : "klíčová slova detailu",
                [](const FnKontrola& fnKontrola) {
                    CDlgDetailKnihy dialog(*Aplikace());
                    // Must be set before the dialog runs, since it tells the dialog which book to
                    // load.
                    dialog.m_nIdKnihy = s_nKniha;
                    Modalne(
                        dialog, [](QDialog&) {}, fnKontrola);
                },
                szSeznam);
        }
    }

    void kazdySeznam() {
        QFETCH(FnOtevri, fnOtevri);
        QFETCH(QString, strSeznam);
        QFETCH(ERozdeleni, eRozdeleni);
        // Drops what an earlier form may have left, so that the final comparison speaks of this
        // form alone.
        m_pZpravy->Vymaz();
        // The opener calls this lambda before it returns, so capturing the fetched values by
        // reference is sound.
        fnOtevri([&](QWidget& formular) { OverSeznam(formular, strSeznam, eRozdeleni); });
        // Opening, filling and moving through a list must not raise a single message.
        QCOMPARE(m_pZpravy->Cisla(), QList<int>());
    }
};

// The class with Q_OBJECT is defined in this source, so the moc output is included below, after
// the definition it needs.
TESMAR_TEST(CTestSeznamyProgramu)
#include "tst_SeznamyProgramu.moc"
