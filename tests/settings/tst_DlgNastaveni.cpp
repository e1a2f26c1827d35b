/*
 * Tests the settings dialog from what it shows on opening to what it leaves on file. Nastav puts a
 * known record in memory and in a temporary file, the dialog is built over that same object, and
 * the clicks and typing then act on its controls by name. Checks afterwards compare the controls,
 * the record in memory, the raw bytes of the file and the number of change signals. A successful
 * OK must move memory and file together and signal once, while a refused or failed one must leave
 * all three alone. Byte comparisons also guard the parts of the record that the dialog has no
 * control for.
 */
#include "support/TestMain.h"

#include "Ovladani.h"
#include "app/Tesmar2App.h"
#include "settings/DlgNastaveni.h"
#include "sluzby/Oznameni.h"
#include "support/OmezeniZapisu.h"
#include "support/ZaznamZprav.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Nastav stores this password whenever a switch is on. Many data rows type it as the literal
// "tajne", so the two have to stay equal.
const QString strUlozeneHeslo = QStringLiteral("tajne");

// A file that can't be opened gives an empty array, which then fails the comparison with a record
// instead of stopping the run.
QByteArray Obsah(const QString& strSoubor) {
    QFile soubor(strSoubor);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

// Performs the letters of strAkce in turn: H and Z click the two security switches, M
// "Změnit", P "  Původní", N "Neomezovat", c types into the current password, n into the
// new password and its copy.
void Proved(const CDlgNastaveni& dialog, const QString& strAkce) {
    // The letters run strictly in order, and that order is part of each case: "ZMcnM" types the
    // passwords after "Změnit" has enabled the fields and before the second click on it leaves the
    // change again.
    for (QChar akce : strAkce) {
        switch (akce.toLatin1()) {
        case 'H':
            Klikni(dialog, "chkHesloPriStartu");
            break;
        case 'Z':
            Klikni(dialog, "chkZamykani");
            break;
        case 'M':
            Klikni(dialog, "btnZmenit");
            break;
        case 'P':
            Klikni(dialog, "btnPuvodni");
            break;
        case 'N':
            Klikni(dialog, "radNeomezovat");
            break;
        case 'c':
            // The key clicks append to the field without emptying it first, so one c leaves
            // exactly "x". The expected texts in povoleni_data count on this.
            QTest::keyClicks(Prvek<QLineEdit>(dialog, "editHeslo"), QStringLiteral("x"));
            break;
        case 'n':
            QTest::keyClicks(Prvek<QLineEdit>(dialog, "editNoveHeslo"), QStringLiteral("x"));
            QTest::keyClicks(Prvek<QLineEdit>(dialog, "editKopieHesla"), QStringLiteral("x"));
            break;
        default:
            // A mistyped letter stops the run instead of passing as a step that did nothing. The
            // letter O, used by potvrzeni, would also end here, so that test handles it before
            // calling this function.
            qFatal("unknown action");
        }
    }
}

} // namespace

class CTestDlgNastaveni : public QObject {
    Q_OBJECT

    QTemporaryDir m_adresar;
    // Shared by all the tests and changed by the dialogs under test. Each test therefore begins
    // with Nastav, which replaces the whole object and writes the file again.
    CNastaveni m_nastaveni;

    // The settings in force, on file and in memory: the stored password, the two switches,
    // and reserved bytes that a save must keep.
    void Nastav(bool bHesloPriStartu, bool bZamykani) {
        // Starting from a new object drops whatever an earlier row left in fields not set below.
        // The path is lost with it and has to be set again before Zapis.
        m_nastaveni = CNastaveni();
        m_nastaveni.m_strSoubor = m_adresar.filePath(QStringLiteral("tstts.dat"));
        m_nastaveni.nMagie1 = CNastaveni::nHodnotaMagie1;
        m_nastaveni.nMagie2 = CNastaveni::nHodnotaMagie2;
        m_nastaveni.bHesloPriStartu = bHesloPriStartu;
        m_nastaveni.bZamykani = bZamykani;
        m_nastaveni.nTiskPujcky = 1;
        m_nastaveni.nTiskVraceni = 1;
        m_nastaveni.nDnuVypujcky = 21;
        m_nastaveni.aRezerva1 = {'r', 's'};
        m_nastaveni.aRezerva2.fill('q');
        // A password is stored only if at least one switch is on. With both off, an empty text is
        // encoded, which is the starting point for the rows that set a first password.
        m_nastaveni.ZakodujHeslo(bHesloPriStartu || bZamykani ? strUlozeneHeslo : QString());
        // From here the file holds the same record as memory, so a test can take Zaznam() as the
        // expected content of the file. Tests that change fields afterwards alter memory alone
        // until something calls Zapis again.
        QVERIFY(m_nastaveni.Zapis());
    }

    // Reads into a separate object, so the checks see what really reached the disk and not what
    // the dialog left in m_nastaveni. An unreadable file ends the run, since there would be
    // nothing to compare.
    CNastaveni ZeSouboru() const {
        CNastaveni nacteny;
        nacteny.m_strSoubor = m_nastaveni.m_strSoubor;
        if (!nacteny.Nacti()) {
            qFatal("settings file not readable");
        }
        return nacteny;
    }

private Q_SLOTS:
    void otevreni_data() {
        QTest::addColumn<bool>("bHesloPriStartu");
        QTest::addColumn<bool>("bZamykani");
        QTest::addColumn<bool>("bNeomezovat");
        QTest::addColumn<QString>("strDny");

        QTest::newRow("bez zabezpeceni, omezeno") << false << false << false << "21";
        // The day count in the record is still 21 here, yet the field is expected to be empty:
        // with the limit off, the stored number is not shown.
        QTest::newRow("heslo pri startu, neomezeno") << true << false << true << "";
        QTest::newRow("zamykani") << false << true << false << "21";
    }

    void otevreni() {
        QFETCH(bool, bHesloPriStartu);
        QFETCH(bool, bZamykani);
        QFETCH(bool, bNeomezovat);
        QFETCH(QString, strDny);
        Nastav(bHesloPriStartu, bZamykani);
        // These values go into memory after Nastav has written the file, so the two differ. The
        // checks below expect the memory values, which shows that the dialog opens from the object
        // and not from the file.
        m_nastaveni.bNeomezovat = bNeomezovat;
        m_nastaveni.nTiskPujcky = 2;
        m_nastaveni.nTiskVraceni = 0;
        m_nastaveni.nZobrazeniSestavy = 1;

        CDlgNastaveni dialog(m_nastaveni, Aplikace()->Oznameni());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Nastavení programu"));
        QCOMPARE(Prvek<QCheckBox>(dialog, "chkHesloPriStartu")->isChecked(), bHesloPriStartu);
        QCOMPARE(Prvek<QCheckBox>(dialog, "chkZamykani")->isChecked(), bZamykani);
        QVERIFY(Prvek<QRadioButton>(dialog, "radTiskPujcky2")->isChecked());
        QVERIFY(Prvek<QRadioButton>(dialog, "radTiskVraceni0")->isChecked());
        QVERIFY(Prvek<QRadioButton>(dialog, "radMaximalni")->isChecked());
        QCOMPARE(Prvek<QRadioButton>(dialog, "radNeomezovat")->isChecked(), bNeomezovat);
        QCOMPARE(Prvek<QLineEdit>(dialog, "editDny")->text(), strDny);
        QCOMPARE(Prvek<QLineEdit>(dialog, "editDny")->isEnabled(), !bNeomezovat);
        // A password can be changed only where one is in force, so the button follows the two
        // switches together: either one is enough.
        QCOMPARE(Prvek<QPushButton>(dialog, "btnZmenit")->isEnabled(),
                 bHesloPriStartu || bZamykani);
        // All three password fields open empty and disabled, even with security on. The stored
        // password is never put into a field, and the fields become usable only after a switch or
        // "Změnit" is clicked.
        for (const char* szPole : {"editHeslo", "editNoveHeslo", "editKopieHesla"}) {
            auto* pPole = Prvek<QLineEdit>(dialog, szPole);
            QVERIFY(pPole->text().isEmpty());
            QVERIFY(!pPole->isEnabled());
            QCOMPARE(pPole->echoMode(), QLineEdit::Password);
            QCOMPARE(pPole->maxLength(), 16);
        }
    }

    // The rows follow a few rules. The current password is asked for if security was on at the
    // start and either a switch differs from its stored state or a change is under way. The new
    // password is open if security is being turned on from nothing, or during a change while some
    // switch stays on. "Změnit" needs security both at the start and now. A field that ends up
    // disabled is also emptied.
    void povoleni_data() {
        QTest::addColumn<bool>("bHesloPriStartu");
        QTest::addColumn<bool>("bZamykani");
        QTest::addColumn<QString>("strAkce");
        QTest::addColumn<bool>("bSoucasne");    // the current password field enabled
        QTest::addColumn<bool>("bNove");        // the new password and copy enabled
        QTest::addColumn<bool>("bZmenit");      // "Změnit" enabled
        QTest::addColumn<QString>("strZmenit"); // its caption
        QTest::addColumn<QString>("strSoucasne");
        QTest::addColumn<QString>("strNove");

        const QString z = QStringLiteral("Změnit");
        const QString zp = QStringLiteral("Zpět");
        QTest::newRow("vypnuto") << false << false << "" << false << false << false << z << ""
                                 << "";
        QTest::newRow("vypnuto, zapnuti")
            << false << false << "Zn" << false << true << false << z << ""
            << "x";
        QTest::newRow("vypnuto, zapnuti a zpet")
            << false << false << "ZnZ" << false << false << false << z << ""
            << "";
        // H and Z turn both switches on, n types the password, and the second H turns one off
        // again. Z is still on, so a new password is still needed and the typed "x" stays.
        QTest::newRow("vypnuto, jeden ze dvou zustava")
            << false << false << "HZnH" << false << true << false << z << ""
            << "x";
        QTest::newRow("zapnuto") << true << false << "" << false << false << true << z << ""
                                 << "";
        QTest::newRow("zapnuto, pridani")
            << true << false << "Zc" << true << false << true << z << "x"
            << "";
        QTest::newRow("zapnuto, pridani a zpet")
            << true << false << "ZcZ" << false << false << true << z << ""
            << "";
        // Turning off the last switch asks for the current password. It also disables "Změnit", as
        // no protection would be left to change the password for.
        QTest::newRow("zapnuto, vypnuti")
            << true << false << "Hc" << true << false << false << z << "x"
            << "";
        QTest::newRow("zmena hesla") << true << false << "Mcn" << true << true << true << zp << "x"
                                     << "x";
        QTest::newRow("zmena hesla a zpet")
            << true << false << "McnM" << false << false << true << z << ""
            << "";
        // The second M leaves the change and clears the new password, but Z still differs from the
        // stored state. The current password is therefore still required and keeps its "x";
        // compare "McnM", where both are cleared.
        QTest::newRow("zmena hesla a zpet, prepinace jine")
            << true << false << "ZMcnM" << true << false << true << z << "x"
            << "";
        // With the only switch off, the change ends by itself: the new fields are emptied and the
        // caption returns to "Změnit". The current password stays open because turning security
        // off needs it.
        QTest::newRow("zmena hesla, vse vypnuto")
            << true << false << "McnH" << true << false << false << z << "x"
            << "";
        // Both switches were on and H removes just one, so the change goes on: the caption stays
        // "Zpět" and all typed texts remain.
        QTest::newRow("zmena hesla, jeden zustava")
            << true << true << "McnH" << true << true << true << zp << "x"
            << "x";
        // "  Původní" undoes the switch and the change in one step, so no field stays enabled.
        QTest::newRow("puvodni") << true << false << "ZMcnP" << false << false << true << z << ""
                                 << "";
        QTest::newRow("puvodni bez zabezpeceni")
            << false << false << "HnP" << false << false << false << z << ""
            << "";
    }

    void povoleni() {
        QFETCH(bool, bHesloPriStartu);
        QFETCH(bool, bZamykani);
        QFETCH(QString, strAkce);
        QFETCH(bool, bSoucasne);
        QFETCH(bool, bNove);
        QFETCH(bool, bZmenit);
        QFETCH(QString, strZmenit);
        QFETCH(QString, strSoucasne);
        QFETCH(QString, strNove);
        Nastav(bHesloPriStartu, bZamykani);

        CDlgNastaveni dialog(m_nastaveni, Aplikace()->Oznameni());
        Ukaz(dialog);
        Proved(dialog, strAkce);

        QCOMPARE(Prvek<QLineEdit>(dialog, "editHeslo")->isEnabled(), bSoucasne);
        // The new password and its copy share one expected state and one expected text, because
        // they are always enabled and emptied together in these rows.
        QCOMPARE(Prvek<QLineEdit>(dialog, "editNoveHeslo")->isEnabled(), bNove);
        QCOMPARE(Prvek<QLineEdit>(dialog, "editKopieHesla")->isEnabled(), bNove);
        QCOMPARE(Prvek<QPushButton>(dialog, "btnZmenit")->isEnabled(), bZmenit);
        QCOMPARE(Prvek<QPushButton>(dialog, "btnZmenit")->text(), strZmenit);
        QCOMPARE(Prvek<QLineEdit>(dialog, "editHeslo")->text(), strSoucasne);
        QCOMPARE(Prvek<QLineEdit>(dialog, "editNoveHeslo")->text(), strNove);
        QCOMPARE(Prvek<QLineEdit>(dialog, "editKopieHesla")->text(), strNove);
    }

    // Starting a change moves the focus to the current password, the first thing the operator has
    // to type. Focus can be read only once Ukaz has made the window active.
    void zmenitZameriHeslo() {
        Nastav(true, false);
        CDlgNastaveni dialog(m_nastaveni, Aplikace()->Oznameni());
        Ukaz(dialog);
        Proved(dialog, QStringLiteral("M"));
        QCOMPARE(Zamereni(), QStringLiteral("editHeslo"));
    }

    // Choosing no limit empties and disables the days. Choosing the limit again enables the field
    // and puts the focus there, since its former number is gone and a new one must be typed.
    void delkaVypujcky() {
        Nastav(false, false);
        CDlgNastaveni dialog(m_nastaveni, Aplikace()->Oznameni());
        Ukaz(dialog);
        auto* pDny = Prvek<QLineEdit>(dialog, "editDny");
        QCOMPARE(pDny->maxLength(), 6);
        Klikni(dialog, "radNeomezovat");
        QVERIFY(pDny->text().isEmpty());
        QVERIFY(!pDny->isEnabled());
        Klikni(dialog, "radOmezovat");
        QVERIFY(pDny->isEnabled());
        QCOMPARE(Zamereni(), QStringLiteral("editDny"));
    }

    // The rows that fail show the order of the checks. The days come first (21), before any
    // password. An empty new password (22) is reported before an empty copy (23), and a short one
    // (25) before a mismatch (24). A wrong or absent current password gives 26. Each failure names
    // the field that should receive the focus.
    void potvrzeni_data() {
        QTest::addColumn<bool>("bHesloPriStartu");
        QTest::addColumn<bool>("bZamykani");
        QTest::addColumn<QString>("strAkce");
        QTest::addColumn<QString>("strDny"); // empty: Neomezovat
        QTest::addColumn<QString>("strSoucasne");
        QTest::addColumn<QString>("strNove");
        QTest::addColumn<QString>("strKopie");
        QTest::addColumn<int>("nZprava");         // 0: saved
        QTest::addColumn<QString>("strZamereni"); // after a message
        QTest::addColumn<QString>("strHeslo");    // the password on file after a save

        const QString t = strUlozeneHeslo;
        const QString vypln; // the unknown filler stays as it was
        // Security off at the start.
        QTest::newRow("jen volby") << false << false << ""
                                   << "14"
                                   << ""
                                   << ""
                                   << "" << 0 << "" << vypln;
        // Zero is a valid number of days, while the "-1" of a later row is refused with 21, so the
        // lower bound lies between them.
        QTest::newRow("nula dnu") << false << false << ""
                                  << "0"
                                  << ""
                                  << ""
                                  << "" << 0 << "" << vypln;
        QTest::newRow("neomezovat") << false << false << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "" << 0 << "" << vypln;
        QTest::newRow("zaporne dny") << false << false << ""
                                     << "-1"
                                     << ""
                                     << ""
                                     << "" << 21 << "editDny"
                                     << "";
        QTest::newRow("dny nejsou cislo") << false << false << ""
                                          << "1x"
                                          << ""
                                          << ""
                                          << "" << 21 << "editDny"
                                          << "";
        // The letter O chooses the limit explicitly. An empty day text would otherwise make
        // ZadejDny click "Neomezovat", and an empty field with the limit on could not be tested.
        QTest::newRow("prazdne dny") << false << false << "O"
                                     << ""
                                     << ""
                                     << ""
                                     << "" << 21 << "editDny"
                                     << "";
        // Both the days and the new password are wrong here, and only 21 is reported: the checks
        // stop at the first failure.
        QTest::newRow("dny pred heslem") << false << false << "H"
                                         << "x"
                                         << ""
                                         << ""
                                         << "" << 21 << "editDny"
                                         << "";
        // Both password fields are empty, yet only the new one is reported, with 22.
        QTest::newRow("zapnuti bez hesla") << false << false << "H"
                                           << "14"
                                           << ""
                                           << ""
                                           << "" << 22 << "editNoveHeslo"
                                           << "";
        QTest::newRow("zapnuti bez kopie") << false << false << "H"
                                           << "14"
                                           << ""
                                           << "novy1"
                                           << "" << 23 << "editKopieHesla"
                                           << "";
        QTest::newRow("zapnuti, kratke heslo") << false << false << "H"
                                               << "14"
                                               << ""
                                               << "ab"
                                               << "ab" << 25 << "editNoveHeslo"
                                               << "";
        // "abcd" is long enough and "ab" is not. The two also differ, but the length is checked
        // first, so the result is 25 with the focus in the copy, not 24.
        QTest::newRow("zapnuti, kratka kopie") << false << false << "H"
                                               << "14"
                                               << ""
                                               << "abcd"
                                               << "ab" << 25 << "editKopieHesla"
                                               << "";
        QTest::newRow("zapnuti, hesla se lisi") << false << false << "Z"
                                                << "14"
                                                << ""
                                                << "abcd"
                                                << "abce" << 24 << "editNoveHeslo"
                                                << "";
        // Three spaces are empty once trimmed, so this counts as no password (22), not as a short
        // one (25).
        QTest::newRow("zapnuti, jen mezery") << false << false << "H"
                                             << "14"
                                             << ""
                                             << "   "
                                             << "   " << 22 << "editNoveHeslo"
                                             << "";
        QTest::newRow("zapnuti") << false << false << "H"
                                 << "14"
                                 << ""
                                 << "novy1"
                                 << "novy1" << 0 << ""
                                 << "novy1";
        // Only the new password carries spaces, and it still matches its copy. Both are trimmed
        // before they are compared and stored, so "novy1" verifies afterwards.
        QTest::newRow("zapnuti, mezery se orezou") << false << false << "Z"
                                                   << "14"
                                                   << ""
                                                   << " novy1 "
                                                   << "novy1" << 0 << ""
                                                   << "novy1";
        // Security on at the start.
        QTest::newRow("zapnuto, jen volby bez hesla") << true << false << ""
                                                      << ""
                                                      << ""
                                                      << ""
                                                      << "" << 0 << "" << t;
        // Turning protection off is itself protected: without the current password the dialog
        // answers 26 and saves nothing.
        QTest::newRow("vypnuti bez hesla") << true << false << "H"
                                           << "14"
                                           << ""
                                           << ""
                                           << "" << 26 << "editHeslo"
                                           << "";
        QTest::newRow("vypnuti, velka pismena") << true << false << "H"
                                                << "14"
                                                << "Tajne"
                                                << ""
                                                << "" << 26 << "editHeslo"
                                                << "";
        // Security ends up off, but the password on file stays as it was and "tajne" still
        // verifies after the save.
        QTest::newRow("vypnuti nechava heslo") << true << false << "H"
                                               << "14"
                                               << "tajne"
                                               << ""
                                               << "" << 0 << "" << t;
        // The current password is trimmed too, so " tajne " is accepted. The dialogs that only
        // check the password refuse "tajne " with its trailing space.
        QTest::newRow("vypnuti, heslo s mezerami") << true << false << "H"
                                                   << "14"
                                                   << " tajne "
                                                   << ""
                                                   << "" << 0 << "" << t;
        // Security was already on, so adding the second switch asks for the current password but
        // not for a new one.
        QTest::newRow("pridani zamykani") << true << false << "Z"
                                          << "14"
                                          << "tajne"
                                          << ""
                                          << "" << 0 << "" << t;
        // The new password and its copy are valid, so the missing current password is the only
        // reason for 26.
        QTest::newRow("zmena bez soucasneho") << true << false << "M"
                                              << "14"
                                              << ""
                                              << "novy1"
                                              << "novy1" << 26 << "editHeslo"
                                              << "";
        QTest::newRow("zmena bez noveho") << false << true << "M"
                                          << "14"
                                          << "tajne"
                                          << ""
                                          << "" << 22 << "editNoveHeslo"
                                          << "";
        QTest::newRow("zmena, hesla se lisi") << true << true << "M"
                                              << "14"
                                              << "tajne"
                                              << "novy1"
                                              << "novy2" << 24 << "editNoveHeslo"
                                              << "";
        QTest::newRow("zmena") << true << false << "M"
                               << "14"
                               << "tajne"
                               << "novy1"
                               << "novy1" << 0 << ""
                               << "novy1";
        QTest::newRow("zmena a pridani") << true << false << "MZ"
                                         << "14"
                                         << "tajne"
                                         << "novy1"
                                         << "novy1" << 0 << ""
                                         << "novy1";
    }

    void potvrzeni() {
        QFETCH(bool, bHesloPriStartu);
        QFETCH(bool, bZamykani);
        QFETCH(QString, strAkce);
        QFETCH(QString, strDny);
        QFETCH(QString, strSoucasne);
        QFETCH(QString, strNove);
        QFETCH(QString, strKopie);
        QFETCH(int, nZprava);
        QFETCH(QString, strZamereni);
        QFETCH(QString, strHeslo);
        Nastav(bHesloPriStartu, bZamykani);
        // Taken before the dialog exists, as the reference for a refused OK and for the password
        // bytes that must survive a save.
        const QByteArray puvodni = m_nastaveni.Zaznam();
        CZaznamZprav zpravy;
        // The spy has to be connected before OK is clicked; a signal sent earlier would not be
        // counted.
        QSignalSpy zmeneno(&Aplikace()->Oznameni(), &COznameni::NastaveniZmeneno);

        CDlgNastaveni dialog(m_nastaveni, Aplikace()->Oznameni());
        Ukaz(dialog);
        for (QChar akce : strAkce) {
            // O is taken out here because Proved would stop the run on it. Every other letter is
            // passed on as a one-letter text.
            if (akce == QLatin1Char('O')) {
                Klikni(dialog, "radOmezovat");
            } else {
                Proved(dialog, akce);
            }
        }
        // Clicked in every row, so there is always a pending change from 1 to 2. A refused OK must
        // not let it reach memory or file, and a successful one must save it.
        Klikni(dialog, "radTiskVraceni2");
        // With O the text is set directly, even when empty, so that the limit just chosen stays
        // on.
        if (strAkce.contains(QLatin1Char('O'))) {
            Prvek<QLineEdit>(dialog, "editDny")->setText(strDny);
        } else {
            ZadejDny(dialog, strDny);
        }
        // An empty column means the field is left alone; in many of those rows it is disabled and
        // nobody could type into it.
        if (!strSoucasne.isEmpty()) {
            Zadej(dialog, "editHeslo", strSoucasne);
        }
        PotvrdSHeslem(dialog, strNove, strKopie);

        // A refused OK leaves the dialog open with one message, and nothing has leaked out:
        // memory, file and listeners are as they were before it opened.
        if (nZprava != 0) {
            QCOMPARE(zpravy.Cisla(), QList<int>{nZprava});
            QVERIFY(dialog.isVisible());
            QCOMPARE(Zamereni(), strZamereni);
            QCOMPARE(m_nastaveni.Zaznam(), puvodni);
            QCOMPARE(Obsah(m_nastaveni.m_strSoubor), puvodni);
            QCOMPARE(zmeneno.count(), 0);
            return;
        }
        QCOMPARE(zpravy.Cisla(), QList<int>());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(zmeneno.count(), 1);
        QCOMPARE(Obsah(m_nastaveni.m_strSoubor), m_nastaveni.Zaznam());
        const CNastaveni ulozene = ZeSouboru();
        // Without a password to verify, the 66 password bytes starting at offset 26 are compared
        // raw, so a save of other options may not encode an empty password anew.
        if (strHeslo.isEmpty()) {
            QCOMPARE(ulozene.Zaznam().mid(26, 66), puvodni.mid(26, 66));
        } else {
            QVERIFY(ulozene.OverHeslo(strHeslo));
        }
        QCOMPARE(ulozene.nTiskVraceni, quint16(2));
        // An empty day text stands for no limit, and then 30 is stored beside the flag. The 21
        // from Nastav is not kept.
        QCOMPARE(ulozene.nDnuVypujcky, strDny.isEmpty() ? 30 : strDny.toInt());
        QCOMPARE(ulozene.bNeomezovat, quint16(strDny.isEmpty() ? 1 : 0));
        // A letter in strAkce flips its switch, so the expected value is "was on" unequal to "was
        // clicked". From on, "H" gives true != true, which is 0; from off it gives 1.
        QCOMPARE(ulozene.bHesloPriStartu,
                 qint32(bHesloPriStartu != strAkce.contains(QLatin1Char('H'))));
        QCOMPARE(ulozene.bZamykani, qint32(bZamykani != strAkce.contains(QLatin1Char('Z'))));
        // The dialog has no control for these bytes, so the values from Nastav have to come
        // through the save unchanged.
        QCOMPARE(ulozene.aRezerva1, m_nastaveni.aRezerva1);
        QCOMPARE(QByteArray(ulozene.aRezerva2.data(), 66), QByteArray(66, 'q'));
    }

    // After any edits "  Původní" shows what is in force: saving it then rewrites the same
    // record.
    void puvodniUkazujeCoPlati() {
        Nastav(true, false);
        m_nastaveni.nTiskPujcky = 2;
        m_nastaveni.nTiskVraceni = 0;
        m_nastaveni.bNeomezovat = 1;
        // 30 is the number that a save without a limit stores. With any other number here, OK
        // would rewrite it and the records would differ.
        m_nastaveni.nDnuVypujcky = 30;
        m_nastaveni.nZobrazeniSestavy = 1;
        const QByteArray puvodni = m_nastaveni.Zaznam();
        CZaznamZprav zpravy;

        CDlgNastaveni dialog(m_nastaveni, Aplikace()->Oznameni());
        Ukaz(dialog);
        // The order matters: "radOmezovat" enables the days and the last two clicks enable the
        // current password, which the typing below needs. Each control chosen differs from the
        // value in force.
        for (const char* szPrvek : {"radTiskPujcky0", "radTiskVraceni1", "radOmezovat",
                                    "radNormalni", "chkZamykani", "btnZmenit"}) {
            Klikni(dialog, szPrvek);
        }
        Zadej(dialog, "editDny", QStringLiteral("7"));
        Zadej(dialog, "editHeslo", strUlozeneHeslo);
        Klikni(dialog, "btnPuvodni");
        QVERIFY(!Prvek<QLineEdit>(dialog, "editDny")->isEnabled());
        // No password is typed after the reset. An OK without a message therefore also shows that
        // the switches are back to their stored state, as a changed one would ask for the
        // password.
        Klikni(dialog, "btnOK");

        QCOMPARE(zpravy.Cisla(), QList<int>());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The file still held the record written by Nastav, with other options than memory.
        // Equality here proves that OK did write, and wrote what was in force. Hex keeps a failure
        // readable.
        QCOMPARE(Obsah(m_nastaveni.m_strSoubor).toHex(), puvodni.toHex());
    }

    // A valid record from elsewhere may hold values no option stands for: they are shown as
    // they are and kept by OK until the operator chooses otherwise.
    void neobvykleHodnoty_data() {
        QTest::addColumn<int>("nTiskPujcky");
        QTest::addColumn<int>("nTiskVraceni");
        QTest::addColumn<int>("nZobrazeni");
        QTest::addColumn<int>("nDny");
        QTest::addColumn<QString>("strZvolit"); // then chosen, and kept on file

        // A typed negative number is refused with 21, but this -5 came from the record and was not
        // edited, so OK keeps it.
        QTest::newRow("zaporne dny") << 1 << 1 << 0 << -5 << "";
        QTest::newRow("tisk 3 a 7") << 3 << 7 << 0 << 21 << "";
        QTest::newRow("sestava 9") << 1 << 1 << 9 << 21 << "";
        // Choosing an option replaces only its own group: 7 becomes 2 here, while the 9 of the
        // other group must stay. The next row does the reverse.
        QTest::newRow("zvoleno misto 7") << 1 << 7 << 9 << 21 << "radTiskVraceni2";
        QTest::newRow("zvoleno misto 9") << 1 << 7 << 9 << 21 << "radMaximalni";
    }

    void neobvykleHodnoty() {
        QFETCH(int, nTiskPujcky);
        QFETCH(int, nTiskVraceni);
        QFETCH(int, nZobrazeni);
        QFETCH(int, nDny);
        QFETCH(QString, strZvolit);
        Nastav(false, false);
        m_nastaveni.nTiskPujcky = quint16(nTiskPujcky);
        m_nastaveni.nTiskVraceni = quint16(nTiskVraceni);
        m_nastaveni.nZobrazeniSestavy = quint16(nZobrazeni);
        m_nastaveni.nDnuVypujcky = nDny;
        QVERIFY(m_nastaveni.Zapis());
        // A separate copy, taken before the dialog can change the original. It receives only the
        // change the operator makes, so every other byte has to match.
        CNastaveni ocekavane = m_nastaveni;
        CZaznamZprav zpravy;

        CDlgNastaveni dialog(m_nastaveni, Aplikace()->Oznameni());
        Ukaz(dialog);
        QCOMPARE(Prvek<QLineEdit>(dialog, "editDny")->text(), QString::number(nDny));
        const auto zvolena = [&](const char* szPrvek) {
            return Prvek<QAbstractButton>(dialog, szPrvek)->isChecked();
        };
        QCOMPARE(zvolena("radTiskPujcky1"), nTiskPujcky == 1);
        for (const char* szPrvek : {"radTiskVraceni0", "radTiskVraceni1", "radTiskVraceni2"}) {
            // Index 14 is the digit at the end of the name, so "radTiskVraceni2" is compared with
            // 2. For a stored 7 no name matches and all three buttons must be unchecked.
            QCOMPARE(zvolena(szPrvek), nTiskVraceni == szPrvek[14] - '0');
        }
        QCOMPARE(zvolena("radNormalni"), nZobrazeni == 0);
        // The rows hold 0 or 9 here, and neither may appear as the maximal option.
        QVERIFY(!zvolena("radMaximalni"));
        // The expected copy follows the click: "radMaximalni" sets its display value to 1, and the
        // other choice sets nTiskVraceni to 2.
        if (!strZvolit.isEmpty()) {
            Klikni(dialog, strZvolit.toLatin1().constData());
            (strZvolit == QLatin1String("radMaximalni") ? ocekavane.nZobrazeniSestavy
                                                        : ocekavane.nTiskVraceni) =
                strZvolit == QLatin1String("radMaximalni") ? 1 : 2;
        }
        Klikni(dialog, "btnOK");

        QCOMPARE(zpravy.Cisla(), QList<int>());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Obsah(m_nastaveni.m_strSoubor).toHex(), ocekavane.Zaznam().toHex());
    }

    // Tab into an option group lands on the option in force, so Space there changes nothing.
    void tabNaZvolenouVolbu() {
        Nastav(false, false);
        m_nastaveni.nTiskPujcky = 2;
        m_nastaveni.nTiskVraceni = 1;
        CDlgNastaveni dialog(m_nastaveni, Aplikace()->Oznameni());
        Ukaz(dialog);
        Prvek<QWidget>(dialog, "radTiskPujcky2")->setFocus();
        // One Tab leaves the whole group, because the buttons of a group share a single stop.
        // Landing on option 1, the checked one, shows that the stop follows the value and not the
        // first button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(Zamereni(), QStringLiteral("radTiskVraceni1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(Zamereni(), QStringLiteral("radTiskPujcky2"));
        // An arrow key both moves the focus and checks the option it reaches. The Tab afterwards
        // starts from this new button and must still reach the checked one in the next group.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QVERIFY(Prvek<QAbstractButton>(dialog, "radTiskPujcky1")->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(Zamereni(), QStringLiteral("radTiskVraceni1"));
    }

    // The scanner switch lives in the first reserved bytes; the rest stay as read.
    void ctecka() {
        Nastav(false, false);
        CZaznamZprav zpravy;
        // The second pass opens a new dialog over the object saved by the first, so the box must
        // now start checked. One click then turns it off again.
        for (const bool bZapnout : {true, false}) {
            CDlgNastaveni dialog(m_nastaveni, Aplikace()->Oznameni());
            Ukaz(dialog);
            QCOMPARE(Prvek<QAbstractButton>(dialog, "chkCteckaKodu")->isChecked(), !bZapnout);
            Klikni(dialog, "chkCteckaKodu");
            Klikni(dialog, "btnOK");
            const QByteArray zaznam = Obsah(m_nastaveni.m_strSoubor);
            // The two bytes hold a 16-bit number with the low byte first, so on is "0100" and not
            // "0001". The 66 bytes after it begin at 94 and must keep their 'q'.
            QCOMPARE(zaznam.mid(92, 2).toHex(), QByteArray(bZapnout ? "0100" : "0000"));
            QCOMPARE(zaznam.mid(94, 66), QByteArray(66, 'q'));
            QCOMPARE(m_nastaveni.bCteckaKodu, quint16(bZapnout));
        }
        QCOMPARE(zpravy.Cisla(), QList<int>());
    }

    void nepovedenyZapis() {
        Nastav(true, false);
        const QByteArray puvodni = m_nastaveni.Zaznam();
        CZaznamZprav zpravy;
        QSignalSpy zmeneno(&Aplikace()->Oznameni(), &COznameni::NastaveniZmeneno);

        CDlgNastaveni dialog(m_nastaveni, Aplikace()->Oznameni());
        Ukaz(dialog);
        Klikni(dialog, "radTiskPujcky2");
        Klikni(dialog, "chkHesloPriStartu");
        // Turning the switch off needs the current password. Without it OK would stop at 26 and
        // never try to write the file.
        Zadej(dialog, "editHeslo", strUlozeneHeslo);
        {
            // The limit lasts only for this block, so it covers the save and is gone when the file
            // is read below.
            COmezeniZapisu omezeni(100);
            Klikni(dialog, "btnOK");
        }

        QCOMPARE(zpravy.Cisla(), QList<int>{27});
        // Unlike a refused entry, a failed write closes the dialog, with Rejected as the result.
        // The edits are dropped: memory and file keep the old record and no change is announced.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(m_nastaveni.Zaznam(), puvodni);
        QCOMPARE(Obsah(m_nastaveni.m_strSoubor), puvodni);
        QCOMPARE(zmeneno.count(), 0);
    }

    // An option is changed first, so the test would notice a dialog that writes its edits into the
    // settings before OK.
    void stornoNicNemeni() {
        Nastav(false, false);
        const QByteArray puvodni = m_nastaveni.Zaznam();
        CDlgNastaveni dialog(m_nastaveni, Aplikace()->Oznameni());
        Ukaz(dialog);
        Klikni(dialog, "radTiskPujcky2");
        Klikni(dialog, "btnStorno");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(m_nastaveni.Zaznam(), puvodni);
        QCOMPARE(Obsah(m_nastaveni.m_strSoubor), puvodni);
    }
};

TESMAR_TEST(CTestDlgNastaveni)
#include "tst_DlgNastaveni.moc"
