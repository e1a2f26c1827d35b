/*
 * Checks that the controls depending on a check box or radio button are enabled, disabled and
 * emptied with it. A table names the form, the switch and its dependent controls, and each entry
 * is run once for each way of turning a switch. The test makes a fresh form, starts with the
 * switch off, turns it on, fills what became available, turns it off and checks what is left. The
 * forms use the application's database, which is set up once before the tests and detached before
 * its folder goes.
 */
#include "app/Tesmar2App.h"
#include "backup/DlgExportDat.h"
#include "desk/PageVypujcky.h"
#include "registers/DlgNovyKlient.h"
#include "search/Vyhledavani.h"
#include "settings/DlgNastaveni.h"
#include "settings/DlgZakladniNastaveni.h"
#include "sluzby/Oznameni.h"
#include "support/PracovniSlozka.h"
#include "support/Prvky.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using FnFormular = std::function<std::unique_ptr<QWidget>()>;

// Returns a function that makes the form, not the form itself, so the table holds no widgets and
// every test row gets a new one.
template <class TFormular>
FnFormular Formular() {
    return []() -> std::unique_ptr<QWidget> {
        // The branch not chosen is not compiled for the type, so forms that take the services and
        // forms that take nothing can share this template.
        if constexpr (std::is_constructible_v<TFormular, CSluzby&>) {
            return std::make_unique<TFormular>(*Aplikace());
        } else {
            return std::make_unique<TFormular>();
        }
    };
}

// The settings the settings dialog shows: no password, loans limited.
CNastaveni& NastaveniDialogu() {
    // Static because the dialog is given a reference to it; it outlives every dialog. All the
    // settings dialogs made here share this one object.
    static CNastaveni nastaveni;
    return nastaveni;
}

// Other kinds of control give an empty text, so Prazdny takes them for empty.
QString Text(const QWidget* pPrvek) {
    if (const auto* pPole = qobject_cast<const QLineEdit*>(pPrvek)) {
        return pPole->text();
    }
    if (const auto* pPole = qobject_cast<const QPlainTextEdit*>(pPrvek)) {
        return pPole->toPlainText();
    }
    return {};
}

// Something in a field or a tick in a box, as the operator would leave it.
void Vypln(QWidget* pPrvek) {
    // Push buttons fall through untouched: btnNalistovat and btnZmenit are only checked for being
    // enabled. All line edits get the same text, whatever they are for.
    if (auto* pSpinac = qobject_cast<QCheckBox*>(pPrvek)) {
        pSpinac->setChecked(true);
    } else if (auto* pPole = qobject_cast<QLineEdit*>(pPrvek)) {
        pPole->setText(QStringLiteral("1.1.2020"));
    } else if (auto* pPole = qobject_cast<QPlainTextEdit*>(pPrvek)) {
        pPole->setPlainText(QStringLiteral("Dlouhá 1"));
    }
}

// For a check box, empty means not ticked; it has to be asked first, since Text knows only the
// text fields.
bool Prazdny(const QWidget* pPrvek) {
    if (const auto* pSpinac = qobject_cast<const QCheckBox*>(pPrvek)) {
        return !pSpinac->isChecked();
    }
    return Text(pPrvek).isEmpty();
}

} // namespace

// Qt Test keeps the columns as variants, so both types must be declared to the meta-type system.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(FnFormular)
Q_DECLARE_METATYPE(EPrepnuti)

// Every switch of the program that enables, disables or empties other controls: its
// dependent controls follow its state whether a click, the accessibility interface or the
// program turned it.
class TestSpinace : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniSlozka> m_pSlozka;

private Q_SLOTS:
    // The pointer leads into m_pSlozka, so the folder must exist first and stay until
    // cleanupTestCase.
    void initTestCase() {
        m_pSlozka = std::make_unique<CPracovniSlozka>();
        Aplikace()->m_pDB = &m_pSlozka->Db();
    }
    // The application's pointer is cleared before the folder and its database are destroyed, so it
    // is never left dangling.
    void cleanupTestCase() {
        Aplikace()->m_pDB = nullptr;
        m_pSlozka.reset();
    }

    // Thirteen switches times three ways of turning them give 39 rows.
    void zavisle_data() {
        QTest::addColumn<FnFormular>("fnFormular");
        QTest::addColumn<QStringList>("predem");      // clicked on first
        QTest::addColumn<QString>("strZapni");        // turned on
        QTest::addColumn<QString>("strVypni");        // turns it off: itself, or the other option
        QTest::addColumn<QStringList>("povolene");    // enabled exactly while it is on
        QTest::addColumn<QStringList>("vyprazdnene"); // empty once it is off
        QTest::addColumn<EPrepnuti>("eZpusob");
        using L = QStringList;
        // The columns above without the last one, eZpusob, which the loops at the end add.
        struct SRadek {
            const char* szJmeno;
            FnFormular fnFormular;
            L predem;
            QString strZapni;
            QString strVypni;
            L povolene;
            L vyprazdnene;
        };
        // This dialog needs three arguments, which Formular cannot supply, so it has its own
        // maker.
        const FnFormular fnNastaveni = [] {
            return std::make_unique<CDlgNastaveni>(NastaveniDialogu(), Aplikace()->Oznameni(),
                                                   nullptr);
        };
        // Two switches in each settings form govern the same two password fields. A row turns only
        // one of them, so it counts on the other being off when the form opens.
        const L hesla{"editNoveHeslo", "editKopieHesla"};
        // The emptied list may reach further than the enabled one. Turning off
        // chkZohlednovatVyrazeni disables chkVyrazeno and must also clear the two dates that
        // depend on chkVyrazeno. Where two names are given for the switch, they are options of one
        // choice.
        const SRadek radky[] = {
            {"hledání: zohledňovat vyřazení",
             Formular<CVyhledavani>(),
             {},
             "chkZohlednovatVyrazeni",
             "chkZohlednovatVyrazeni",
             {"chkVyrazeno"},
             {"chkVyrazeno", "editVyrazeniOd", "editVyrazeniDo"}},
            {"hledání: vyřazeno",
             Formular<CVyhledavani>(),
             {"chkZohlednovatVyrazeni"},
             "chkVyrazeno",
             "chkVyrazeno",
             {"editVyrazeniOd", "editVyrazeniDo"},
             {"editVyrazeniOd", "editVyrazeniDo"}},
            {"hledání: zohledňovat vypůjčení",
             Formular<CVyhledavani>(),
             {},
             "chkZohlednovatVypujceni",
             "chkZohlednovatVypujceni",
             {"chkVypujceno"},
             {"chkVypujceno", "editKodKlienta"}},
            {"hledání: vypůjčeno",
             Formular<CVyhledavani>(),
             {"chkZohlednovatVypujceni"},
             "chkVypujceno",
             "chkVypujceno",
             {"editKodKlienta", "btnNalistovat"},
             {"editKodKlienta"}},
            {"nový klient: doplňující údaje",
             Formular<CDlgNovyKlient>(),
             {},
             "chkRozsirene",
             "chkRozsirene",
             {"editDoklad", "editNarozeni", "editAdresa", "editFunkce"},
             {"editDoklad", "editNarozeni", "editAdresa", "editFunkce"}},
            {"výpůjčky: vrátit do",
             Formular<CPageVypujcky>(),
             {},
             "chkVratitDo",
             "chkVratitDo",
             {"editVratitDo"},
             {"editVratitDo"}},
            {"základní nastavení: heslo při startu",
             Formular<CDlgZakladniNastaveni>(),
             {},
             "chkHesloPriStartu",
             "chkHesloPriStartu",
             hesla,
             hesla},
            {"základní nastavení: zamykání",
             Formular<CDlgZakladniNastaveni>(),
             {},
             "chkZamykani",
             "chkZamykani",
             hesla,
             hesla},
            {"základní nastavení: omezovat",
             Formular<CDlgZakladniNastaveni>(),
             {},
             "radOmezovat",
             "radNeomezovat",
             {"editDny"},
             {"editDny"}},
            {"nastavení: heslo při startu",
             fnNastaveni,
             {},
             "chkHesloPriStartu",
             "chkHesloPriStartu",
             hesla,
             hesla},
            {"nastavení: zamykání", fnNastaveni, {}, "chkZamykani", "chkZamykani", hesla, hesla},
            {"nastavení: omezovat",
             fnNastaveni,
             {},
             "radOmezovat",
             "radNeomezovat",
             {"editDny"},
             {"editDny"}},
            {"export dat: pevný disk",
             Formular<CDlgExportDat>(),
             {},
             "chkPevnyDisk",
             "chkDiskety",
             {"btnZmenit"},
             {"editSoubor"}},
        };
        const std::pair<const char*, EPrepnuti> zpusoby[] = {
            {"klik", EPrepnuti::Klik},
            {"přístupnost", EPrepnuti::Pristupnost},
            {"program", EPrepnuti::Program},
        };
        // The way is part of the row's name, as in "hledání: vyřazeno, klik", so a failure shows
        // which way of turning did not reach the dependent controls.
        for (const SRadek& radek : radky) {
            for (const auto& [szZpusob, eZpusob] : zpusoby) {
                QTest::addRow("%s, %s", radek.szJmeno, szZpusob)
                    << radek.fnFormular << radek.predem << radek.strZapni << radek.strVypni
                    << radek.povolene << radek.vyprazdnene << eZpusob;
            }
        }
    }
    void zavisle() {
        QFETCH(FnFormular, fnFormular);
        QFETCH(QStringList, predem);
        QFETCH(QString, strZapni);
        QFETCH(QString, strVypni);
        QFETCH(QStringList, povolene);
        QFETCH(QStringList, vyprazdnene);
        QFETCH(EPrepnuti, eZpusob);
        const std::unique_ptr<QWidget> pFormular = fnFormular();
        // The temporary byte array lives until the end of the whole expression, so the pointer
        // stays valid during the lookup.
        const auto prvek = [&pFormular](const QString& strJmeno) {
            return Prvek<QWidget>(*pFormular, strJmeno.toLatin1().constData());
        };
        // QAbstractButton is the common base of check boxes and radio buttons, so one test serves
        // both.
        auto* pZapni = qobject_cast<QAbstractButton*>(prvek(strZapni));
        auto* pVypni = qobject_cast<QAbstractButton*>(prvek(strVypni));
        QVERIFY(pZapni && pVypni);
        // Some switches are themselves dependent: chkVyrazeno is available only once
        // chkZohlednovatVyrazeni is on, and click() does nothing on a disabled button. A click
        // toggles, so these boxes must start off.
        for (const QString& strJmeno : predem) {
            qobject_cast<QAbstractButton*>(prvek(strJmeno))->click();
        }
        // Off to begin with, by a click, however the form opens.
        if (pZapni->isChecked()) {
            (pVypni == pZapni ? pZapni : pVypni)->click();
        }
        // Without this check, controls that are always enabled would pass the next one.
        for (const QString& strJmeno : povolene) {
            QVERIFY2(!prvek(strJmeno)->isEnabled(), qPrintable(strJmeno + " před zapnutím"));
        }

        NastavSpinac(pZapni, true, eZpusob);
        for (const QString& strJmeno : povolene) {
            QVERIFY2(prvek(strJmeno)->isEnabled(), qPrintable(strJmeno + " po zapnutí"));
        }
        // The order matters. In the first row chkVyrazeno is ticked first, which enables the two
        // date fields, so they are filled when their turn comes. Controls still disabled are left
        // alone.
        for (const QString& strJmeno : povolene + vyprazdnene) {
            if (prvek(strJmeno)->isEnabled()) {
                Vypln(prvek(strJmeno));
            }
        }

        // A check box is turned off by itself, but a radio button only by choosing the other
        // option. The check below makes sure that the choice really moved.
        if (pVypni == pZapni) {
            NastavSpinac(pZapni, false, eZpusob);
        } else {
            NastavSpinac(pVypni, true, eZpusob);
            QVERIFY(!pZapni->isChecked());
        }
        for (const QString& strJmeno : povolene) {
            QVERIFY2(!prvek(strJmeno)->isEnabled(), qPrintable(strJmeno + " po vypnutí"));
        }
        // A disabled field can still hold its old content, so emptiness is checked apart from the
        // enabled state.
        for (const QString& strJmeno : vyprazdnene) {
            QVERIFY2(Prazdny(prvek(strJmeno)), qPrintable(strJmeno + " po vypnutí"));
        }
    }
};

TESMAR_TEST(TestSpinace)
#include "tst_Spinace.moc"
