/*
 * Drives the search view inside a main frame and checks what it hands over to the report view. A
 * test opens the view through Otevri, works the form by object names through CFormular, and then
 * looks at the message numbers logged, the requests recorded and the state of the form. In the
 * default frame of init the report view is a recorder, so the criteria table runs the handed-over
 * query itself and compares book names. The database lives for the whole class, while the frame
 * and the message log are new for each test. A test that alters the database therefore puts it
 * back before its first check.
 */
#include "Formular.h"
#include "HledaciRam.h"
#include "support/KnihyHledani.h"

#include "app/OknoNapovedy.h"
#include "app/Tesmar2App.h"
#include "app/TovarnaPohledu.h"
#include "catalogue/DlgZruseniVyrazeni.h"
#include "controls/Seznam.h"
#include "data/Databaze.h"
#include "desk/ViewZadavani.h"
#include "reports/ModelSestavy.h"
#include "reports/SestavaView.h"
#include "sluzby/Prikazy.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/PracovniSlozka.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QHash>
#include <QSet>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// A case of the criteria table: how the form is filled, and the books it must find.
struct SPripad {
    // Becomes the name of the test row in kriteria_data.
    const char* szNazev;
    std::function<void(CFormular&)> fnVypln;
    // The order here has no meaning, because kriteria turns the list into a set before it
    // compares.
    QStringList ocekavane;
};

QStringList Vsechny() {
    return VsechnyKnihyHledani();
}

QStringList Krome(const QStringList& vynechane) {
    return KnihyHledaniKrome(vynechane);
}

// Exact switches are on after a reset; a text without its switch is a containment search.
std::function<void(CFormular&)> Obsahuje(const char* szPole, const char* szSpinac,
                                         const QString& strText) {
    // The click turns the exact switch off, as it is on in a fresh form. All captures are by value
    // because the function is stored and runs after the arguments are gone; the two char pointers
    // hold only because callers pass literals.
    return [=](CFormular& f) { f.Klikni(szSpinac).Napis(szPole, strText); };
}
std::function<void(CFormular&)> Presne(const char* szPole, const QString& strText) {
    return [=](CFormular& f) { f.Napis(szPole, strText); };
}
std::function<void(CFormular&)> Rozsah(const char* szOd, const QString& strOd, const char* szDo,
                                       const QString& strDo) {
    return [=](CFormular& f) { f.Napis(szOd, strOd).Napis(szDo, strDo); };
}

// Built on the first call and shared by kriteria_data and kriteria. The test rows carry only an
// index into this list, so both must see the same list in the same order.
const QList<SPripad>& Pripady() {
    using L = QStringList;
    static const QList<SPripad> pripady = {
        {"prázdný formulář: vše i vyřazené", [](CFormular&) {}, Vsechny()},
        {"název přesně, mezery kolem", Presne("editNazev", "  čeština "), L{"cestina"}},
        {"název obsahuje", Obsahuje("editNazev", "chkPresneNazev", "ČEŠTINA"),
         L{"cestina", "cizinci"}},
        {"kód přesně, malá písmena", Presne("editKod", "a1"), L{"cestina"}},
        {"kód obsahuje", Obsahuje("editKod", "chkPresneKod", "1"),
         L{"cestina", "podtrzitko", "vyrazena1", "pujcenaK1", "slovnik", "procento"}},
        {"autor přesně", Presne("editAutor", "čapek"), L{"vyrazena1"}},
        {"autor obsahuje", Obsahuje("editAutor", "chkPresneAutor", "čapek"),
         L{"vyrazena1", "vyrazena2"}},
        {"vydavatel přesně", Presne("editVydavatel", "ODEON"),
         L{"pujcenaK1", "pujcenaK2", "pujcenaK3"}},
        {"vydavatel: _ jen sám sebe", Obsahuje("editVydavatel", "chkPresneVydavatel", "a_b"),
         L{"podtrzitko"}},
        {"cena do 12.30", Presne("editCenaDo", "12.30"),
         L{"cestina", "cizinci", "axb", "slovnik", "procento"}},
        {"cena od 12.30", Presne("editCenaOd", "12,30"),
         Krome({"cizinci", "axb", "slovnik", "procento"})},
        {"přírůstek od do", Rozsah("editPrirustekOd", "12", "editPrirustekDo", "14"),
         L{"podtrzitko", "axb", "vyrazena1"}},
        {"pořízení od do", Rozsah("editPorizeniOd", "31.12.2019", "editPorizeniDo", " 1. 1.2020"),
         L{"cestina", "vyrazena1"}},
        {"kategorie", [](CFormular& f) { f.VyberKategorii(QStringLiteral("Učebnice")); },
         L{"cizinci", "vyrazena1", "vyrazena2", "slovnik"}},
        {"klíčové slovo celé", [](CFormular& f) { f.PridejSlovo(QStringLiteral("ČEŠTINA")); },
         L{"cestina", "slovnik"}},
        {"dvě klíčová slova obě",
         [](CFormular& f) {
             // Both words are required of one book. The last case shows that cestina carries
             // "jazyk", yet it is not expected here because it lacks the other word.
             f.PridejSlovo(QStringLiteral("jazyk")).PridejSlovo(QStringLiteral("slovník"));
         },
         L{"pujcenaK1", "slovnik"}},
        {"vyřazené od do",
         [](CFormular& f) {
             // The clicks must come in this order and before the dates: the first switch enables
             // the second, and the second enables the date fields, as the rows of pravidlaSpinacu
             // show.
             f.Klikni("chkZohlednovatVyrazeni").Klikni("chkVyrazeno");
             // The range finds both discarded books. The next two cases test its ends to the day:
             // an upper end of 31.5.2022 loses vyrazena2, and a lower end of 2.1.2022 loses
             // vyrazena1.
             f.Napis("editVyrazeniOd", "1.1.2022").Napis("editVyrazeniDo", "1.6.2022");
         },
         L{"vyrazena1", "vyrazena2"}},
        {"vyřazené jen do",
         [](CFormular& f) {
             f.Klikni("chkZohlednovatVyrazeni").Klikni("chkVyrazeno");
             f.Napis("editVyrazeniDo", "31.5.2022");
         },
         L{"vyrazena1"}},
        {"vyřazené jen od",
         [](CFormular& f) {
             f.Klikni("chkZohlednovatVyrazeni").Klikni("chkVyrazeno");
             f.Napis("editVyrazeniOd", "2.1.2022");
         },
         L{"vyrazena2"}},
        {"nevyřazené", [](CFormular& f) { f.Klikni("chkZohlednovatVyrazeni"); },
         Krome({"vyrazena1", "vyrazena2"})},
        {"data vyřazení bez stavu nic neomezí",
         [](CFormular& f) {
             f.Klikni("chkZohlednovatVyrazeni").Klikni("chkVyrazeno");
             f.Napis("editVyrazeniDo", "31.5.2022");
             // The second click on the same switch turns it off again. The date typed before must
             // then have no effect, so every book is expected, discarded ones included.
             f.Klikni("chkZohlednovatVyrazeni");
         },
         Vsechny()},
        {"vypůjčené klientem",
         [](CFormular& f) {
             f.Klikni("chkZohlednovatVypujceni").Klikni("chkVypujceno");
             // Spaces around the code and the small letter must not matter: the book lent to K1 is
             // still the one found.
             f.Napis("editKodKlienta", " k1 ");
         },
         L{"pujcenaK1"}},
        {"v knihovně", [](CFormular& f) { f.Klikni("chkZohlednovatVypujceni"); },
         Krome({"pujcenaK1", "pujcenaK2", "pujcenaK3"})},
        {"více kritérií naráz",
         [](CFormular& f) {
             // Obsahuje returns a function, which is called here at once on the same form so that
             // its criterion joins those set below.
             Obsahuje("editAutor", "chkPresneAutor", "nov")(f);
             f.Napis("editCenaDo", "20").VyberKategorii(QStringLiteral("Beletrie"));
             f.PridejSlovo(QStringLiteral("jazyk"));
         },
         L{"cestina"}},
    };
    return pripady;
}

// The set of book names the handed-over query finds, run with its bound values.
QSet<QString> Nalezene(CDatabaze& db, const PozadavekPohledu& pozadavek,
                       const QHash<qint32, QString>& jmena) {
    return NalezeneKnihy(db, pozadavek.strSQL, pozadavek.aHodnoty, jmena);
}

using FnVypln = std::function<void(CFormular&)>;

} // namespace

// Lets QTest carry the function type in a data column for validace. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(FnVypln)

class TestVyhledavani : public QObject {
    Q_OBJECT

private:
    // Owns the database that Db returns and that the application object points to, so it has to
    // outlive each frame.
    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    QHash<qint32, QString> m_jmena;
    // Category identifiers by name, used to check the data behind the items of the category box.
    QHash<QString, qint32> m_kategorie;
    std::unique_ptr<CMainFrame> m_pRam;
    std::unique_ptr<CZaznamZprav> m_pZpravy;

    CDatabaze& Db() { return m_pSlozka->Db(); }

    CVyhledavani* Otevri() {
        CVyhledavani* pView = OtevriVyhledavani(*m_pRam);
        if (pView == nullptr) {
            // QVERIFY cannot be used here, since on failure it returns without a value and this
            // method must return a view. A failed opening ends the whole test program, so a test
            // that expects the failure calls OtevriVyhledavani directly.
            qFatal("the search view did not open");
        }
        return pView;
    }
    // The requests the report view was shown for; none when it was never asked for.
    QList<PozadavekPohledu> Predane() const {
        // Zaznam casts without a check, so this is valid only while the frame's report view is the
        // recorder. Tests that build the frame with the program's own views must not call it.
        const CZaznamovyPohled* pSestava = Zaznam(*m_pRam, PozadavekPohledu::SESTAVA);
        return pSestava != nullptr ? pSestava->m_pozadavky : QList<PozadavekPohledu>();
    }

private Q_SLOTS:
    void initTestCase() {
        m_pSlozka = std::make_unique<CPracovniSlozka>();
        // The application only borrows this pointer from m_pSlozka. For that reason
        // cleanupTestCase clears it first and destroys the folder afterwards.
        Aplikace()->m_pDB = &Db();
        const SKnihovnaHledani knihovna = ZalozKnihovnuHledani(Db());
        m_jmena = knihovna.jmena;
        m_kategorie = knihovna.kategorie;
    }
    void cleanupTestCase() {
        Aplikace()->m_pDB = nullptr;
        m_pSlozka.reset();
    }
    void init() {
        // The message log is created before the frame and removed after it in cleanup, so it is
        // there for the frame's whole life, its construction and destruction included.
        m_pZpravy = std::make_unique<CZaznamZprav>();
        m_pRam = std::make_unique<CMainFrame>(nullptr, TovarnaSVyhledavanim());
    }
    void cleanup() {
        m_pRam.reset();
        m_pZpravy.reset();
    }

    void kriteria_data() {
        QTest::addColumn<int>("nPripad");
        for (int i = 0; i < Pripady().size(); ++i) {
            QTest::newRow(Pripady()[i].szNazev) << i;
        }
    }
    // Each field and switch reaches its criterion, as the books its query finds show (the
    // query's own rules are the operation's tests), and the form is cleared after the search.
    void kriteria() {
        QFETCH(int, nPripad);
        const SPripad& pripad = Pripady()[nPripad];
        CVyhledavani* pView = Otevri();
        CFormular formular(pView);
        // Taken before the form is filled. The same list is compared after the search to show that
        // the form went back to its opening state.
        const QStringList prazdny = formular.Stav();
        pripad.fnVypln(formular);
        formular.Stiskni("btnVyhledat");

        QCOMPARE(m_pZpravy->Cisla(), QList<int>());
        // Must come before front() below: a failed comparison leaves the test, so front() is never
        // called on an empty list.
        QCOMPARE(Predane().size(), 1);
        const PozadavekPohledu pozadavek = Predane().front();
        QCOMPARE(pozadavek.nPohled, 1);
        QCOMPARE(pozadavek.strNadpis, QStringLiteral("Výsledek pokročilého vyhledávání"));
        QCOMPARE(pozadavek.nDruhSestavy, 0);
        // Only the fixed head and tail of the query are compared as text. What stands between them
        // depends on the case and is judged by the books it finds.
        QVERIFY(
            pozadavek.strSQL.startsWith(QLatin1String("SELECT KNIHY.* FROM KNIHY WHERE TRUE ")));
        QVERIFY(pozadavek.strSQL.endsWith(QLatin1String("  ORDER BY KNIHY.KOD DESC")));
        // Texts must reach the query as bound values, never as quoted literals. An ESCAPE clause
        // holds two apostrophes, so two containment criteria give four apostrophes and 4 / 2 = 2
        // clauses. One literal more would give six apostrophes, and 3 no longer equals 2.
        QVERIFY(!pozadavek.strSQL.contains(QLatin1Char('\'')) ||
                pozadavek.strSQL.count(QLatin1String("ESCAPE '\\'")) ==
                    pozadavek.strSQL.count(QLatin1Char('\'')) / 2);
        const QStringList ocekavane = pripad.ocekavane;
        QCOMPARE(Nalezene(Db(), pozadavek, m_jmena),
                 QSet<QString>(ocekavane.cbegin(), ocekavane.cend()));

        QCOMPARE(m_pRam->AktivniPohled(), m_pRam->Pohled(1));
        // The form still refers to the search view, which is no longer the active one but stays
        // alive in the frame.
        QCOMPARE(formular.Stav(), prazdny);
        // Leaving the view empties the category box as well; it is filled again on the next entry,
        // as vymazaniFormulare shows.
        QCOMPARE(formular.Kategorie()->count(), 0);
    }

    void validace_data() {
        QTest::addColumn<FnVypln>("fnVypln");
        QTest::addColumn<int>("nZprava");
        QTest::addColumn<QString>("strFokus");
        // Opens the way to the client code and fills it, as that field is enabled only after both
        // clicks. The rows below capture this helper by value because they run after this method
        // has returned.
        const auto vypujcene = [](CFormular& f, const QString& strKod) {
            f.Klikni("chkZohlednovatVypujceni").Klikni("chkVypujceno");
            f.Napis("editKodKlienta", strKod);
        };
        using F = FnVypln;
        // Where a row holds two faults, the expected field is the one checked first. Together the
        // rows fix the order: forbidden characters, prices, client, acquisition dates, accession
        // numbers, discard dates. Within a range the upper end is checked before the lower.
        QTest::newRow("% v kódu") << F([](CFormular& f) { f.Napis("editKod", "A%"); }) << 119
                                  << "editKod";
        QTest::newRow("* v autorovi před ' ve vydavateli")
            << F([](CFormular& f) { f.Napis("editAutor", "*").Napis("editVydavatel", "O'Neil"); })
            << 119 << "editAutor";
        QTest::newRow("[ v názvu před chybnou cenou")
            << F([](CFormular& f) { f.Napis("editNazev", "[x]").Napis("editCenaDo", "abc"); })
            << 119 << "editNazev";
        QTest::newRow("] v kódu klienta")
            << F([=](CFormular& f) { vypujcene(f, "K]"); }) << 119 << "editKodKlienta";
        // The client is typed first, yet the price is reported. The order of the checks decides,
        // not the order of typing.
        QTest::newRow("cena do před neznámým klientem") << F([=](CFormular& f) {
            vypujcene(f, "XX");
            f.Napis("editCenaDo", "12.3.4");
        }) << 106 << "editCenaDo";
        // "1e5" is a number in scientific notation but must be refused as a price. As the upper
        // end it is reported before the faulty lower one.
        QTest::newRow("cena do před cenou od")
            << F([](CFormular& f) { f.Napis("editCenaOd", "x").Napis("editCenaDo", "1e5"); }) << 106
            << "editCenaDo";
        // The upper price has spaces around it and must pass, which leaves the lower price as the
        // only fault.
        QTest::newRow("cena od") << F([](CFormular& f) {
            f.Napis("editCenaOd", " x ").Napis("editCenaDo", " 10 ");
        }) << 106 << "editCenaOd";
        QTest::newRow("neznámý klient před chybným datem") << F([=](CFormular& f) {
            vypujcene(f, "XX");
            f.Napis("editPorizeniDo", "32.1.2020");
        }) << 15 << "editKodKlienta";
        // A removed client gets the same message as one that was never there.
        QTest::newRow("odstraněný klient")
            << F([=](CFormular& f) { vypujcene(f, "K3"); }) << 15 << "editKodKlienta";
        // Neither end is a date: there is no thirteenth month, and a year alone is not enough. The
        // upper end is reported.
        QTest::newRow("pořízení do před od") << F([](CFormular& f) {
            f.Napis("editPorizeniOd", "1.13.2020").Napis("editPorizeniDo", "2020");
        }) << 106 << "editPorizeniDo";
        QTest::newRow("pořízení od před přírůstkem") << F([](CFormular& f) {
            f.Napis("editPorizeniOd", "1.13.2020").Napis("editPrirustekDo", "x");
        }) << 106 << "editPorizeniOd";
        QTest::newRow("přírůstek do před od") << F([](CFormular& f) {
            f.Napis("editPrirustekOd", "1.5").Napis("editPrirustekDo", "12x");
        }) << 106 << "editPrirustekDo";
        QTest::newRow("přírůstek od před vyřazením") << F([](CFormular& f) {
            f.Napis("editPrirustekOd", "x");
            f.Klikni("chkZohlednovatVyrazeni").Klikni("chkVyrazeno");
            f.Napis("editVyrazeniDo", "x");
        }) << 106 << "editPrirustekOd";
        // The date has the right shape but is not in the calendar, so a check of the shape alone
        // would let it through.
        QTest::newRow("vyřazení do před od") << F([](CFormular& f) {
            f.Klikni("chkZohlednovatVyrazeni").Klikni("chkVyrazeno");
            f.Napis("editVyrazeniOd", "x").Napis("editVyrazeniDo", "30.2.2022");
        }) << 106 << "editVyrazeniDo";
        QTest::newRow("vyřazení od") << F([](CFormular& f) {
            f.Klikni("chkZohlednovatVyrazeni").Klikni("chkVyrazeno");
            f.Napis("editVyrazeniOd", "x");
        }) << 106 << "editVyrazeniOd";
    }
    // The first fault in the order of the fields wins; the form keeps all it holds.
    void validace() {
        QFETCH(FnVypln, fnVypln);
        QFETCH(int, nZprava);
        QFETCH(QString, strFokus);
        // The focus is compared at the end, and a field gets the keyboard focus only in a window
        // that is on screen.
        m_pRam->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pRam.get()));
        CVyhledavani* pView = Otevri();
        CFormular formular(pView);
        // The category and the keyword are valid and play no part in the fault. They are set so
        // that the comparison of the form's state also shows that a refusal keeps them.
        formular.VyberKategorii(QStringLiteral("Beletrie"));
        formular.PridejSlovo(QStringLiteral("jazyk"));
        fnVypln(formular);
        const QStringList stav = formular.Stav();
        // Called directly instead of through the button, because the return value is checked too.
        QVERIFY(!pView->Vyhledej());
        QCOMPARE(m_pZpravy->Cisla(), QList<int>{nZprava});
        QCOMPARE(Predane().size(), 0);
        QCOMPARE(m_pRam->AktivniPohled(), pView);
        QCOMPARE(formular.Stav(), stav);
        QCOMPARE(formular.Kategorie()->count(), 3);
        QCOMPARE(QApplication::focusWidget(), formular.Pole(strFokus.toLatin1().constData()));
    }

    // A failing client look-up is a database error on the clients, not an unknown client.
    void chybaTabulkyKlientu() {
        CVyhledavani* pView = Otevri();
        CFormular formular(pView);
        formular.Klikni("chkZohlednovatVypujceni").Klikni("chkVypujceno");
        formular.Napis("editKodKlienta", "K1");
        Db().Proved(QStringLiteral("ALTER TABLE LIDE RENAME TO LIDE_JINAK"));
        const bool bNalezeno = pView->Vyhledej();
        // The table gets its name back before the first check. A failed check leaves the method at
        // once, and the tests after it would then run on a database without its client table.
        Db().Proved(QStringLiteral("ALTER TABLE LIDE_JINAK RENAME TO LIDE"));
        QVERIFY(!bNalezeno);
        // Message 13 reports the database error. An unknown client would give 15, as in validace,
        // so the two causes must stay apart.
        QCOMPARE(m_pZpravy->Cisla(), QList<int>{13});
        QCOMPARE(formular.Pole("editKodKlienta")->text(), QStringLiteral("K1"));
        QCOMPARE(Predane().size(), 0);
    }

    // Only active categories, in Czech order, with their identifiers.
    void nabidkaKategorii() {
        CFormular formular(Otevri());
        QComboBox* pKategorie = formular.Kategorie();
        QStringList nazvy;
        for (int i = 0; i < pKategorie->count(); ++i) {
            nazvy.append(pKategorie->itemText(i));
        }
        // The extra brackets keep the commas inside the braces from being read as separators of
        // macro arguments.
        QCOMPARE(nazvy, (QStringList{"Beletrie", "Cestopisy", "Učebnice"}));
        // Nothing is chosen at first, so an untouched box sets no category criterion.
        QCOMPARE(pKategorie->currentIndex(), -1);
        QCOMPARE(pKategorie->itemData(2).toInt(), m_kategorie.value(QStringLiteral("Učebnice")));
    }

    // The categories cannot be read: message 105 and the entry view; the next switch tries again.
    void pripravaSelze() {
        Db().Proved(QStringLiteral("ALTER TABLE KATEGORIE RENAME TO KATEGORIE_JINAK"));
        // Otevri would end the program here, since a null view is the result this test expects.
        // The table name is restored before the checks for the same reason as in
        // chybaTabulkyKlientu.
        CVyhledavani* pView = OtevriVyhledavani(*m_pRam);
        Db().Proved(QStringLiteral("ALTER TABLE KATEGORIE_JINAK RENAME TO KATEGORIE"));
        QCOMPARE(pView, nullptr);
        QCOMPARE(m_pZpravy->Cisla(), QList<int>{105});
        QCOMPARE(m_pRam->AktivniPohled(), m_pRam->Pohled(2));
        // The frame must not keep the view whose preparation failed; otherwise the next switch
        // would reuse it instead of trying again.
        QCOMPARE(m_pRam->Pohled(3), nullptr);
        // Objects given to deleteLater wait for an event loop, which does not run here. This
        // deletes them now, so the second attempt starts without leftovers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        pView = OtevriVyhledavani(*m_pRam);
        QVERIFY(pView != nullptr);
        QCOMPARE(CFormular(pView).Kategorie()->count(), 3);
        // Still the one message of the first attempt, so the second one went through without a
        // complaint.
        QCOMPARE(m_pZpravy->Cisla(), QList<int>{105});
    }

    // Criteria do not survive a switch away and back; "  Storno" clears but keeps the
    // categories.
    void vymazaniFormulare() {
        CVyhledavani* pView = Otevri();
        CFormular formular(pView);
        const QStringList prazdny = formular.Stav();
        // Works only on a cleared form, because the clicks toggle: on a filled form they would
        // turn the same switches back. Each use below therefore follows a reset.
        const auto vypln = [&] {
            formular.Klikni("chkPresneNazev").Napis("editNazev", "x").Napis("editCenaDo", "5");
            formular.VyberKategorii(QStringLiteral("Učebnice")).PridejSlovo(QStringLiteral("a"));
            formular.Klikni("chkZohlednovatVypujceni").Klikni("chkVypujceno");
            formular.Napis("editKodKlienta", "K1");
            formular.Klikni("chkZohlednovatVyrazeni").Klikni("chkVyrazeno");
            formular.Napis("editVyrazeniOd", "1.1.2020");
        };
        vypln();
        formular.Stiskni("btnStorno");
        QCOMPARE(formular.Stav(), prazdny);
        QCOMPARE(formular.Kategorie()->count(), 3);
        QCOMPARE(m_pRam->AktivniPohled(), pView);
        // Clearing must also disable what hangs on the two main switches, not just empty it.
        for (const char* szPrvek : {"chkVypujceno", "editKodKlienta", "btnNalistovat",
                                    "chkVyrazeno", "editVyrazeniOd", "editVyrazeniDo"}) {
            QVERIFY2(!formular.Prvek<QWidget>(szPrvek)->isEnabled(), szPrvek);
        }

        vypln();
        m_pRam->Proved(ID_POHLED_ZADAVANI);
        QCOMPARE(m_pRam->AktivniPohled(), m_pRam->Pohled(2));
        QCOMPARE(formular.Kategorie()->count(), 0);
        // The form is filled again while the entry view is active. Leaving has already cleared it
        // once, so this shows that entering clears it too.
        vypln();
        // The frame brings back the same view object, which is why formular can go on being used.
        QCOMPARE(Otevri(), pView);
        QCOMPARE(formular.Stav(), prazdny);
        QCOMPARE(formular.Kategorie()->count(), 3);
    }

    void pravidlaSpinacu_data() {
        // The columns hold the clicks in order, the controls that must be enabled at the end, and
        // those that must be empty or unchecked. A watched control missing from the second column
        // must be disabled.
        QTest::addColumn<QStringList>("kliky");
        QTest::addColumn<QStringList>("povolene");
        QTest::addColumn<QStringList>("prazdne");
        using L = QStringList;
        const L vyrazeni{"chkVyrazeno", "editVyrazeniOd", "editVyrazeniDo"};
        const L vypujceni{"chkVypujceno", "editKodKlienta", "btnNalistovat"};
        QTest::newRow("výchozí") << L{} << L{} << L{};
        QTest::newRow("zohledňovat vyřazení")
            << L{"chkZohlednovatVyrazeni"} << L{"chkVyrazeno"} << L{};
        QTest::newRow("vyřazeno") << L{"chkZohlednovatVyrazeni", "chkVyrazeno"} << vyrazeni << L{};
        // The first two clicks enable the dates, "*" fills them, and the third click turns
        // chkVyrazeno off. The dates must end up empty and disabled, while the switch itself stays
        // enabled.
        QTest::newRow("vyřazeno vypnuto")
            << L{"chkZohlednovatVyrazeni", "chkVyrazeno", "*", "chkVyrazeno"} << L{"chkVyrazeno"}
            << L{"editVyrazeniOd", "editVyrazeniDo"};
        QTest::newRow("zohledňovat vyřazení vypnuto")
            << L{"chkZohlednovatVyrazeni", "chkVyrazeno", "*", "chkZohlednovatVyrazeni"} << L{}
            << L{"editVyrazeniOd", "editVyrazeniDo", "chkVyrazeno"};
        // Turning the main switch off and on again must not bring the old choice back: chkVyrazeno
        // is enabled once more but unchecked, so the dates stay disabled.
        QTest::newRow("zpět zohledňovat vyřazení")
            << L{"chkZohlednovatVyrazeni", "chkVyrazeno", "*", "chkZohlednovatVyrazeni",
                 "chkZohlednovatVyrazeni"}
            << L{"chkVyrazeno"} << L{"chkVyrazeno"};
        QTest::newRow("zohledňovat vypůjčení")
            << L{"chkZohlednovatVypujceni"} << L{"chkVypujceno"} << L{};
        QTest::newRow("vypůjčeno")
            << L{"chkZohlednovatVypujceni", "chkVypujceno"} << vypujceni << L{};
        QTest::newRow("vypůjčeno vypnuto")
            << L{"chkZohlednovatVypujceni", "chkVypujceno", "*", "chkVypujceno"}
            << L{"chkVypujceno"} << L{"editKodKlienta"};
        QTest::newRow("zohledňovat vypůjčení vypnuto")
            << L{"chkZohlednovatVypujceni", "chkVypujceno", "*", "chkZohlednovatVypujceni"} << L{}
            << L{"editKodKlienta", "chkVypujceno"};
    }
    // "*" fills every enabled date and code field of the states before the next clicks.
    void pravidlaSpinacu() {
        QFETCH(QStringList, kliky);
        QFETCH(QStringList, povolene);
        QFETCH(QStringList, prazdne);
        CFormular formular(Otevri());
        for (const QString& strKlik : kliky) {
            if (strKlik == QLatin1String("*")) {
                for (const char* szPole : {"editVyrazeniOd", "editVyrazeniDo", "editKodKlienta"}) {
                    if (formular.Pole(szPole)->isEnabled()) {
                        // The date also goes into the client code. Any text will do, because
                        // nothing is searched here and only its later removal matters.
                        formular.Napis(szPole, "1.1.2020");
                    }
                }
            } else {
                formular.Klikni(strKlik.toLatin1().constData());
            }
        }
        for (const char* szPrvek : {"chkVyrazeno", "editVyrazeniOd", "editVyrazeniDo",
                                    "chkVypujceno", "editKodKlienta", "btnNalistovat"}) {
            QWidget* pPrvek = formular.Prvek<QWidget>(szPrvek);
            QVERIFY2(pPrvek->isEnabled() == povolene.contains(QLatin1String(szPrvek)), szPrvek);
        }
        for (const QString& strPrazdne : prazdne) {
            QWidget* pPrvek = formular.Prvek<QWidget>(strPrazdne.toLatin1().constData());
            // A check box counts as empty when it is unchecked. Anything else named in the third
            // column has to be a line edit, because the cast below is not checked.
            if (auto* pSpinac = qobject_cast<QCheckBox*>(pPrvek)) {
                QVERIFY2(!pSpinac->isChecked(), qPrintable(strPrazdne));
            } else {
                QVERIFY2(static_cast<QLineEdit*>(pPrvek)->text().isEmpty(), qPrintable(strPrazdne));
            }
        }
    }

    void klicovaSlova_data() {
        QTest::addColumn<QString>("strSlovo");
        QTest::addColumn<int>("nZprava");
        // The second value is the number of the expected message, and 0 stands for an accepted
        // word.
        QTest::newRow("zakázaný znak") << "ja*" << 119;
        QTest::newRow("prázdné") << "   " << 29;
        QTest::newRow("vlnovka") << "a~b" << 44;
        QTest::newRow("už v seznamu jinou velikostí") << " ČEŠTINA " << 39;
        QTest::newRow("nové") << "chata" << 0;
    }
    // A refusal keeps the list as it was and the focus in the field; an add keeps the text.
    void klicovaSlova() {
        QFETCH(QString, strSlovo);
        QFETCH(int, nZprava);
        m_pRam->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pRam.get()));
        CFormular formular(Otevri());
        formular.PridejSlovo(QStringLiteral("hrad")).PridejSlovo(QStringLiteral("čeština"));
        // Drops anything logged while the list was prepared, so that only the word under test
        // counts.
        m_pZpravy->Vymaz();
        formular.PridejSlovo(strSlovo);
        QCOMPARE(m_pZpravy->Cisla(), nZprava == 0 ? QList<int>() : QList<int>{nZprava});
        // The list is kept in Czech order, not in the order of adding: "hrad" went in first but
        // stands second. "chata" comes last because Czech sorts "ch" as a letter of its own after
        // "h".
        QCOMPARE(formular.TextySlov(), nZprava == 0 ? (QStringList{"čeština", "hrad", "chata"})
                                                    : (QStringList{"čeština", "hrad"}));
        QCOMPARE(QApplication::focusWidget(), formular.Pole("editKlicoveSlovo"));
        QCOMPARE(formular.Pole("editKlicoveSlovo")->text(), strSlovo);
    }

    // Several keywords selected go at once; none selected is message 30.
    void odebraniSlov() {
        CFormular formular(Otevri());
        formular.Stiskni("btnOdebratSlovo");
        QCOMPARE(m_pZpravy->Cisla(), QList<int>{30});
        for (const char* szSlovo : {"a", "b", "c", "d"}) {
            formular.PridejSlovo(QString::fromLatin1(szSlovo));
        }
        CRazenySeznam* pSeznam = formular.Slova();
        QCOMPARE(pSeznam->selectionMode(), QAbstractItemView::ExtendedSelection);
        // Rows 0 and 2 are "a" and "c". The Select flag adds to the selection without clearing it,
        // so both are selected when the button is pressed, and "b" and "d" remain.
        pSeznam->selectionModel()->select(pSeznam->model()->index(0, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        pSeznam->selectionModel()->select(pSeznam->model()->index(2, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        formular.Stiskni("btnOdebratSlovo");
        QCOMPARE(formular.TextySlov(), (QStringList{"b", "d"}));
        QCOMPARE(m_pZpravy->Cisla(), QList<int>{30});
    }

    void rozvrzeni_data() {
        QTest::addColumn<QSize>("velikost");
        QTest::addColumn<QPoint>("bod");
        // At its own size of 687 x 449 the form starts in the corner, and spare room is split in
        // half, rounded down. For 1000 x 800 the shift is 313 / 2 = 156 and 351 / 2 = 175, so (41,
        // 30) becomes (197, 205). A smaller window gives no negative shift.
        QTest::newRow("vlastní velikost") << QSize(687, 449) << QPoint(41, 30);
        QTest::newRow("menší") << QSize(500, 300) << QPoint(41, 30);
        QTest::newRow("větší") << QSize(1000, 800) << QPoint(197, 205);
        QTest::newRow("jen širší") << QSize(900, 449) << QPoint(147, 30);
    }
    // The book code's switch marks the form's place; the rest keeps its place beside it.
    void rozvrzeni() {
        QFETCH(QSize, velikost);
        QFETCH(QPoint, bod);
        CVyhledavani view(*Aplikace());
        view.resize(velikost);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        CFormular formular(&view);
        QCOMPARE(formular.Spinac("chkPresneKod")->mapTo(&view, QPoint(0, 0)), bod);
        // The distance between two controls far apart in the form. It must survive the resize
        // below, which shows that the form moves as a whole and is not stretched.
        const QPoint odstup = formular.Prvek<QWidget>("btnStorno")->mapTo(&view, QPoint(0, 0)) -
                              formular.Spinac("chkPresneKod")->mapTo(&view, QPoint(0, 0));
        view.resize(velikost + QSize(60, 40));
        QCOMPARE(formular.Prvek<QWidget>("btnStorno")->mapTo(&view, QPoint(0, 0)) -
                     formular.Spinac("chkPresneKod")->mapTo(&view, QPoint(0, 0)),
                 odstup);
    }

    // The edit commands act on the focused field of the form.
    void prikazyUprav() {
        m_pRam->show();
        QVERIFY(QTest::qWaitForWindowActive(m_pRam.get()));
        CFormular formular(Otevri());
        QLineEdit* pNazev = formular.Pole("editNazev");
        pNazev->setText(QStringLiteral("Babička"));
        pNazev->setFocus();
        // The enabled state of the commands is worked out on request here, so it has to be
        // refreshed after each change of focus and before the actions are read.
        m_pRam->AktualizujPrikazy();
        QVERIFY(m_pRam->Akce(ID_UPRAVY_VYBRAT_VSE)->isEnabled());
        // The field has text but no selection, so there is nothing to cut yet.
        QVERIFY(!m_pRam->Akce(ID_UPRAVY_VYJMOUT)->isEnabled());
        m_pRam->Proved(ID_UPRAVY_VYBRAT_VSE);
        m_pRam->Proved(ID_UPRAVY_VYJMOUT);
        QCOMPARE(pNazev->text(), QString());
        // With the focus on a button there is no text field to act on, so the edit command must go
        // off.
        formular.Prvek<QWidget>("btnVyhledat")->setFocus();
        m_pRam->AktualizujPrikazy();
        QVERIFY(!m_pRam->Akce(ID_UPRAVY_VYBRAT_VSE)->isEnabled());
        for (const int nId :
             {ID_TISK_SESTAVA, ID_NAHLED_SESTAVA, ID_TISK_SESTAVA_HTML, ID_POHLED_VYHLEDAVANI}) {
            QVERIFY2(!m_pRam->Akce(nId)->isEnabled(), qPrintable(QString::number(nId)));
        }
        QVERIFY(m_pRam->Akce(ID_POHLED_ZADAVANI)->isEnabled());
        QVERIFY(m_pRam->Akce(ID_TISK_PROTOKOL_PUJCKA)->isEnabled());
    }

    // "&Zrušení vyřazení knihy..." only opens its dialog; the form stays as it was.
    void zruseniVyrazeni() {
        CFormular formular(Otevri());
        formular.Napis("editNazev", "Babička");
        m_pRam->AktualizujPrikazy();
        QVERIFY(m_pRam->Akce(ID_ZRUSENI_VYRAZENI)->isEnabled());
        bool bOtevren = false;
        // Set up before the command is run, because a modal dialog holds up the call until it is
        // closed. The dialog is closed whatever its type, so a wrong one fails the check below
        // instead of blocking the test.
        PriModalnimDialogu([&bOtevren](QWidget* pDialog) {
            bOtevren = qobject_cast<CDlgZruseniVyrazeni*>(pDialog) != nullptr;
            pDialog->close();
        });
        m_pRam->Proved(ID_ZRUSENI_VYRAZENI);
        QVERIFY(bOtevren);
        QCOMPARE(m_pRam->AktivniPohled(), m_pRam->Pohled(3));
        QCOMPARE(formular.Pole("editNazev")->text(), QStringLiteral("Babička"));
    }

    // The real report view shows what the search found: every book of the fixture for an
    // empty form, discarded ones included, and a containment search's books alone.
    void vysledekVSestave() {
        // Replaces the frame from init with one that has the program's own views. The report view
        // is then no recorder, so the result is read from its model and not through Predane.
        m_pRam = std::make_unique<CMainFrame>(nullptr, CTovarnaPohledu::Program());
        CFormular formular(Otevri());
        formular.Stiskni("btnVyhledat");
        auto* pSestava = dynamic_cast<CSestavaView*>(m_pRam->AktivniPohled());
        QVERIFY(pSestava != nullptr);
        QCOMPARE(pSestava->Model().rowCount(), int(std::size(aKnihyHledani)));
        QCOMPARE(pSestava->Nadpis(), QStringLiteral("Výsledek pokročilého vyhledávání"));

        CFormular znovu(Otevri());
        // The first search has cleared the form, so the exact switch is on again and this click
        // turns it off.
        znovu.Klikni("chkPresneNazev").Napis("editNazev", QStringLiteral("ČEŠ"));
        znovu.Stiskni("btnVyhledat");
        QCOMPARE(m_pRam->AktivniPohled(), pSestava);
        // Without this check an empty result would pass, since the loop below would have nothing
        // to test.
        QVERIFY(pSestava->Model().rowCount() > 0);
        for (int i = 0; i < pSestava->Model().rowCount(); ++i) {
            QVERIFY(
                pSestava->Model().Text(i, 1).contains(QStringLiteral("češ"), Qt::CaseInsensitive));
        }
        QCOMPARE(m_pZpravy->Cisla(), QList<int>());
    }

    // The report items ask for the same reports as in the entry view; the report view shows
    // them. Report printing stays disabled here.
    void sestavyZVyhledavani() {
        Otevri();
        m_pRam->AktualizujPrikazy();
        QVERIFY(m_pRam->Akce(ID_SESTAVA_VYRAZENE)->isEnabled());
        QVERIFY(!m_pRam->Akce(ID_TISK_SESTAVA)->isEnabled());
        QVERIFY(!m_pRam->Akce(ID_TISK_SESTAVA_HTML)->isEnabled());
        m_pRam->Proved(ID_SESTAVA_VYRAZENE);
        QCOMPARE(m_pRam->AktivniPohled(), m_pRam->Pohled(1));
        // The literal 1 is the report view, the same one the line above finds active. Its recorder
        // must hold just the one request made by the command.
        const QList<PozadavekPohledu>& pozadavky = Zaznam(*m_pRam, 1)->m_pozadavky;
        QCOMPARE(pozadavky.size(), 1);
        QCOMPARE(pozadavky.first().strNadpis, QStringLiteral("Knihy vyřazené"));
    }

    // Back in the form after a search, the operator types the next book code at once.
    void fokusPoNavratu() {
        m_pRam->show();
        QVERIFY(QTest::qWaitForWindowActive(m_pRam.get()));
        CFormular formular(Otevri());
        // Puts the focus away from the code field first. Otherwise the field could still hold it
        // from the first opening, and the last check would prove nothing.
        formular.Prvek<QWidget>("btnVyhledat")->setFocus();
        formular.Stiskni("btnVyhledat");
        QCOMPARE(m_pRam->AktivniPohled(), m_pRam->Pohled(1));
        Otevri();
        QCOMPARE(QApplication::focusWidget(), formular.Pole("editKod"));
    }

    // "Nalistovat" puts the chosen client's code into the field; "  Storno" leaves it alone.
    void nalistovaniKlienta() {
        CFormular formular(Otevri());
        formular.Klikni("chkZohlednovatVypujceni").Klikni("chkVypujceno");
        formular.Napis("editKodKlienta", "K1");
        // The cancelled round comes first, while the field still holds K1, so it shows that the
        // code is left alone. The second round then replaces it with K2.
        for (const bool bZvolit : {false, true}) {
            PriModalnimDialogu([bZvolit](QWidget* pDialog) {
                auto* pSeznam = pDialog->findChild<CSeznam*>();
                int nRadek = 0;
                // The bound is tested before the row is read, so a list without K2 ends the loop
                // at the row count and is caught below.
                while (nRadek < pSeznam->PocetRadku() &&
                       pSeznam->model()->index(nRadek, 2).data() != "K2") {
                    ++nRadek;
                }
                if (nRadek == pSeznam->PocetRadku()) {
                    // A failed QVERIFY would only leave this function, with the modal dialog still
                    // open and the test waiting for it. Ending the program avoids that.
                    qFatal("the client list has no K2");
                }
                pSeznam->VyberRadek(nRadek);
                for (QPushButton* pTlacitko : pDialog->findChildren<QPushButton*>()) {
                    // The caption is compared exactly, so the two leading spaces belong to it.
                    if (pTlacitko->text() == (bZvolit ? "OK" : "  Storno")) {
                        pTlacitko->click();
                        return;
                    }
                }
                qFatal("no button");
            });
            formular.Stiskni("btnNalistovat");
            QCOMPARE(formular.Pole("editKodKlienta")->text(), QLatin1String(bZvolit ? "K2" : "K1"));
        }
        QCOMPARE(m_pZpravy->Cisla(), QList<int>());
    }

    // "&Vyhledávání" from the entry view, always enabled there, opens the search form; F1 in
    // the form opens its own help.
    void zeZadavaniANapoveda() {
        CTovarnaPohledu tovarna = TovarnaSVyhledavanim();
        // Registered under the same number as the recorder from TovarnaSVyhledavanim, whose place
        // it is meant to take. This has to happen before the factory goes to the frame.
        tovarna.Registruj(PozadavekPohledu::ZADAVANI, [](CSluzby& sluzby, QWidget* pRodic) {
            return new CViewZadavani(sluzby, StrankyZadavani(), pRodic);
        });
        m_pRam = std::make_unique<CMainFrame>(nullptr, tovarna);
        m_pRam->show();
        QVERIFY(QTest::qWaitForWindowActive(m_pRam.get()));
        // No switch has been made yet: the new frame starts in the entry view, and the command is
        // read from there.
        m_pRam->AktualizujPrikazy();
        QVERIFY(m_pRam->Akce(ID_POHLED_VYHLEDAVANI)->isEnabled());
        m_pRam->Proved(ID_POHLED_VYHLEDAVANI);
        auto* pView = dynamic_cast<CVyhledavani*>(m_pRam->AktivniPohled());
        QVERIFY(pView != nullptr);
        CFormular formular(pView);
        QCOMPARE(formular.Kategorie()->count(), 3);
        QCOMPARE(QApplication::focusWidget(), formular.Pole("editKod"));

        // The key goes to the focused field and not to the frame, as it would for an operator
        // typing in the form.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QVERIFY(CNapovedaOkno::Okno() != nullptr);
        QCOMPARE(CNapovedaOkno::Okno()->Stranka().fileName(), QStringLiteral("6.html"));
        // The help window is reached through a static function and not through the frame, so it is
        // closed here instead of being left to cleanup.
        CNapovedaOkno::Okno()->close();
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the generated moc code is included below,
// where the full class is already known.
TESMAR_TEST(TestVyhledavani)
#include "tst_Vyhledavani.moc"
