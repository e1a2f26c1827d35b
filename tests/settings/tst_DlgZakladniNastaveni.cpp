/*
 * Drives the basic settings dialog as a user would, through its named controls, and checks what it
 * shows, refuses and returns. The first tests build the dialog directly and read its choices from
 * Volby(). The later ones go through the static Vytvor and Prevezmi, which run the dialog modally,
 * so the user's steps are handed to PriModalnimDialogu before the call that blocks. Results of
 * those are read back from disk by a second CNastaveni, which proves that they were written and
 * not just held in memory.
 */
#include "support/TestMain.h"

#include "Ovladani.h"
#include "settings/DlgZakladniNastaveni.h"
#include "support/ModalniDialog.h"
#include "support/Psani.h"
#include "support/ZaznamZprav.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

class CTestDlgZakladniNastaveni : public QObject {
    Q_OBJECT

    QTemporaryDir m_adresar;
    // The folder lives as long as the test object and is shared by its tests, so init deletes this
    // file to give each run the state of a first start.
    QString Soubor() const { return m_adresar.filePath(QStringLiteral("tstts.dat")); }

private Q_SLOTS:
    void init() { QFile::remove(Soubor()); }

    void otevreni() {
        CDlgZakladniNastaveni dialog;
        Ukaz(dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Základní nastavení programu"));
        // With neither security switch on, the two password fields below must be disabled; they
        // mask their text from the start all the same.
        QVERIFY(!Prvek<QCheckBox>(dialog, "chkHesloPriStartu")->isChecked());
        QVERIFY(!Prvek<QCheckBox>(dialog, "chkZamykani")->isChecked());
        for (const char* szPole : {"editNoveHeslo", "editKopieHesla"}) {
            QVERIFY(!Prvek<QLineEdit>(dialog, szPole)->isEnabled());
            QCOMPARE(Prvek<QLineEdit>(dialog, szPole)->echoMode(), QLineEdit::Password);
        }
        QVERIFY(Prvek<QRadioButton>(dialog, "radTiskPujcky1")->isChecked());
        QVERIFY(Prvek<QRadioButton>(dialog, "radTiskVraceni1")->isChecked());
        QVERIFY(Prvek<QRadioButton>(dialog, "radOmezovat")->isChecked());
        QCOMPARE(Prvek<QLineEdit>(dialog, "editDny")->text(), QStringLiteral("30"));
        QVERIFY(Prvek<QRadioButton>(dialog, "radNormalni")->isChecked());
        // With the defaults acceptable as they stand, Enter can confirm at once; compare the
        // adopted record further down, where the focus starts in the password field.
        QCOMPARE(Zamereni(), QStringLiteral("btnOK"));
        // OK is the only way on: there is no cancel button.
        QCOMPARE(dialog.findChildren<QPushButton*>().size(), 1);
    }

    // The password fields depend on both switches together: they stay enabled while at least one
    // is on, and are disabled and emptied when the last one goes off.
    void prepinaceZabezpeceni() {
        CDlgZakladniNastaveni dialog;
        Ukaz(dialog);
        auto* pHeslo = Prvek<QLineEdit>(dialog, "editNoveHeslo");
        auto* pKopie = Prvek<QLineEdit>(dialog, "editKopieHesla");
        Klikni(dialog, "chkHesloPriStartu");
        Klikni(dialog, "chkZamykani");
        Zadej(dialog, "editNoveHeslo", QStringLiteral("abc"));
        Zadej(dialog, "editKopieHesla", QStringLiteral("abc"));
        // One switch is still on after this click, so the typed text has to survive it.
        Klikni(dialog, "chkHesloPriStartu");
        QVERIFY(pHeslo->isEnabled());
        QCOMPARE(pKopie->text(), QStringLiteral("abc"));
        // Now both are off. Clearing the fields matters as well as disabling them, or a password
        // typed earlier could be returned with no switch asking for it.
        Klikni(dialog, "chkZamykani");
        QVERIFY(!pHeslo->isEnabled());
        QVERIFY(!pKopie->isEnabled());
        QVERIFY(pHeslo->text().isEmpty());
        QVERIFY(pKopie->text().isEmpty());
    }

    // The rows with a message also fix the order of the checks: days, missing password, missing
    // copy, length of the password, length of the copy, and last whether the two agree. Their nDny
    // of 0 is a filler, since potvrzeni returns before it compares the days.
    void potvrzeni_data() {
        QTest::addColumn<QString>("strPrepinace"); // H, Z: the switches clicked
        QTest::addColumn<QString>("strDny");       // empty: Neomezovat
        QTest::addColumn<QString>("strHeslo");
        QTest::addColumn<QString>("strKopie");
        QTest::addColumn<int>("nZprava");
        QTest::addColumn<QString>("strZamereni");
        QTest::addColumn<qint32>("nDny");

        QTest::newRow("bez zabezpeceni") << ""
                                         << "30"
                                         << ""
                                         << "" << 0 << "" << 30;
        QTest::newRow("nula dnu") << ""
                                  << "0"
                                  << ""
                                  << "" << 0 << "" << 0;
        // Unlimited lending gives 0 days here, just as the row above does, so only bNeomezovat
        // tells the two apart.
        QTest::newRow("neomezovat") << ""
                                    << ""
                                    << ""
                                    << "" << 0 << "" << 0;
        QTest::newRow("zaporne dny") << ""
                                     << "-5"
                                     << ""
                                     << "" << 21 << "editDny" << 0;
        // Both the days and the password are wrong; a single message 21 shows that the days are
        // checked first and that checking stops at the first error.
        QTest::newRow("dny pred heslem") << "H"
                                         << "x"
                                         << ""
                                         << "" << 21 << "editDny" << 0;
        QTest::newRow("bez hesla") << "H"
                                   << "30"
                                   << ""
                                   << "" << 22 << "editNoveHeslo" << 0;
        QTest::newRow("bez kopie") << "Z"
                                   << "30"
                                   << "abcd"
                                   << "" << 23 << "editKopieHesla" << 0;
        // The two entries agree, so only their length of two characters can be the reason for
        // message 25.
        QTest::newRow("kratke heslo") << "H"
                                      << "30"
                                      << "ab"
                                      << "ab" << 25 << "editNoveHeslo" << 0;
        // The copy is too short and also differs from the password. Message 25 instead of 24 shows
        // that length is checked before agreement, and the focus goes to the field that is short.
        QTest::newRow("kratka kopie") << "H"
                                      << "30"
                                      << "abcd"
                                      << "ab" << 25 << "editKopieHesla" << 0;
        // The entries differ only in the case of the last letter, so the comparison must be case
        // sensitive. The focus returns to the first field, not to the copy.
        QTest::newRow("hesla se lisi") << "HZ"
                                       << "30"
                                       << "abcd"
                                       << "abcD" << 24 << "editNoveHeslo" << 0;
        QTest::newRow("heslo") << "Z"
                               << "45"
                               << "Heslo1"
                               << "Heslo1" << 0 << "" << 45;
        // The first run keeps blanks: they are part of the password.
        QTest::newRow("heslo s mezerami") << "H"
                                          << "30"
                                          << " ab "
                                          << " ab " << 0 << "" << 30;
    }

    void potvrzeni() {
        QFETCH(QString, strPrepinace);
        QFETCH(QString, strDny);
        QFETCH(QString, strHeslo);
        QFETCH(QString, strKopie);
        QFETCH(int, nZprava);
        QFETCH(QString, strZamereni);
        QFETCH(qint32, nDny);
        // Created ahead of the dialog so that it is in place for every message the steps below
        // bring up.
        CZaznamZprav zpravy;

        CDlgZakladniNastaveni dialog;
        Ukaz(dialog);
        // One click for each letter, starting from switches that are off: "HZ" turns both on, an
        // empty string neither.
        for (QChar prepinac : strPrepinace) {
            Klikni(dialog, prepinac == QLatin1Char('H') ? "chkHesloPriStartu" : "chkZamykani");
        }
        ZadejDny(dialog, strDny);
        PotvrdSHeslem(dialog, strHeslo, strKopie);

        if (nZprava != 0) {
            // Comparing the whole list also catches a second message following the first. The
            // dialog must stay open with the focus on the field to correct.
            QCOMPARE(zpravy.Cisla(), QList<int>{nZprava});
            QVERIFY(dialog.isVisible());
            QCOMPARE(Zamereni(), strZamereni);
            return;
        }
        QCOMPARE(zpravy.Cisla(), QList<int>());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const CNastaveni::SZakladniVolby volby = dialog.Volby();
        QCOMPARE(volby.bHesloPriStartu, strPrepinace.contains(QLatin1Char('H')));
        QCOMPARE(volby.bZamykani, strPrepinace.contains(QLatin1Char('Z')));
        // The password comes back exactly as typed, blanks at either end included; without a
        // switch it is empty.
        QCOMPARE(volby.strHeslo, strHeslo);
        QCOMPARE(volby.bNeomezovat, strDny.isEmpty());
        QCOMPARE(volby.nDnuVypujcky, nDny);
    }

    // Follows the choices from the clicks through Vytvor to the file and back, with accented
    // letters in the password to cover its encoding.
    void vytvoreniPrvnimSpustenim() {
        CNastaveni nastaveni;
        nastaveni.m_strSoubor = Soubor();
        // Has to be arranged before Vytvor, which does not return until the modal dialog has been
        // closed.
        PriModalnimDialogu([](QWidget* pDialog) {
            Klikni(*pDialog, "chkZamykani");
            Napis(Prvek<QLineEdit>(*pDialog, "editNoveHeslo"), QStringLiteral("Kůň1"));
            Napis(Prvek<QLineEdit>(*pDialog, "editKopieHesla"), QStringLiteral("Kůň1"));
            Klikni(*pDialog, "radNeomezovat");
            Klikni(*pDialog, "radTiskPujcky0");
            Klikni(*pDialog, "btnOK");
        });
        QVERIFY(CDlgZakladniNastaveni::Vytvor(nastaveni) ==
                CDlgZakladniNastaveni::EVysledek::Ulozeno);

        CNastaveni nacteny;
        nacteny.m_strSoubor = Soubor();
        QVERIFY(nacteny.Nacti());
        QCOMPARE(nacteny.bZamykani, 1);
        QCOMPARE(nacteny.bHesloPriStartu, 0);
        QCOMPARE(nacteny.nTiskPujcky, quint16(0));
        QCOMPARE(nacteny.nTiskVraceni, quint16(1));
        QCOMPARE(nacteny.bNeomezovat, quint16(1));
        // With lending unlimited the record holds 30 days, although the dialog's own choices give
        // 0 for that case; the value is settled when the record is created.
        QCOMPARE(nacteny.nDnuVypujcky, 30);
        QVERIFY(nacteny.OverHeslo(QStringLiteral("Kůň1")));
    }

    void zavreniPrvniSpusteniZrusi_data() {
        QTest::addColumn<bool>("bEsc");
        QTest::newRow("Esc") << true;
        QTest::newRow("zaviraci tlacitko") << false;
    }

    // Escape and closing the window must both count as giving up, reported as Zruseno and not as
    // an accepted set of defaults.
    void zavreniPrvniSpusteniZrusi() {
        QFETCH(bool, bEsc);
        CNastaveni nastaveni;
        nastaveni.m_strSoubor = Soubor();
        PriModalnimDialogu([bEsc](QWidget* pDialog) {
            if (bEsc) {
                QTest::keyClick(pDialog, Qt::Key_Escape);
            } else {
                pDialog->close();
            }
        });
        QVERIFY(CDlgZakladniNastaveni::Vytvor(nastaveni) ==
                CDlgZakladniNastaveni::EVysledek::Zruseno);
        CNastaveni nacteny;
        nacteny.m_strSoubor = Soubor();
        // init removed the file, so a record that loads here could only have been written by the
        // cancelled run.
        QVERIFY(!nacteny.Nacti());
    }

    // A record brought from the earlier platform: every value but the password is proposed,
    // a proposed switch wants a new password before anything else.
    void prevzetiNavrhneHodnotyZaznamu() {
        CNastaveni stary;
        stary.m_strSoubor = Soubor();
        stary.nMagie1 = CNastaveni::nHodnotaMagie1;
        stary.nMagie2 = CNastaveni::nHodnotaMagie2;
        stary.nTiskPujcky = 2;
        stary.nTiskVraceni = 0;
        stary.bHesloPriStartu = 1;
        stary.nDnuVypujcky = 21;
        stary.nZobrazeniSestavy = 1;
        stary.nDelkaHesla = 5;
        // These bytes do not begin with the PBK1 tag, so the password cannot be checked against
        // them, even though its length of 5 is within the allowed range.
        stary.aHeslo.fill(0x41);
        // A recognisable filler for the reserved bytes, which the dialog does not show; the end of
        // the test expects to find it in the saved file.
        stary.aRezerva2.fill('r');
        QVERIFY(!stary.HesloOveritelne());

        // Filled while the dialog is open and compared after it has closed. It takes the names of
        // the checked controls in the order of the loop, then the days, then the focused control.
        QStringList zobrazeno;
        PriModalnimDialogu([&zobrazeno](QWidget* pDialog) {
            for (const char* szPrvek : {"chkHesloPriStartu", "chkZamykani", "radTiskPujcky2",
                                        "radTiskVraceni0", "radOmezovat", "radMaximalni"}) {
                if (Prvek<QAbstractButton>(*pDialog, szPrvek)->isChecked()) {
                    zobrazeno.append(QString::fromLatin1(szPrvek));
                }
            }
            zobrazeno.append(Prvek<QLineEdit>(*pDialog, "editDny")->text());
            QVERIFY(Prvek<QLineEdit>(*pDialog, "editNoveHeslo")->isEnabled());
            zobrazeno.append(Zamereni());
            Napis(Prvek<QLineEdit>(*pDialog, "editNoveHeslo"), QStringLiteral("nove"));
            Napis(Prvek<QLineEdit>(*pDialog, "editKopieHesla"), QStringLiteral("nove"));
            Klikni(*pDialog, "btnOK");
        });
        QVERIFY(CDlgZakladniNastaveni::Prevezmi(stary) ==
                CDlgZakladniNastaveni::EVysledek::Ulozeno);
        // chkZamykani is absent because that switch was off in the record. The focus is on the new
        // password and not on btnOK, as the old password cannot be carried over.
        QCOMPARE(zobrazeno, QStringList({"chkHesloPriStartu", "radTiskPujcky2", "radTiskVraceni0",
                                         "radOmezovat", "radMaximalni", "21", "editNoveHeslo"}));

        CNastaveni nacteny;
        nacteny.m_strSoubor = Soubor();
        QVERIFY(nacteny.Nacti());
        // The same question answered no for the adopted record; saving has replaced the password
        // bytes with a form that can be checked.
        QVERIFY(nacteny.HesloOveritelne());
        QVERIFY(nacteny.OverHeslo(QStringLiteral("nove")));
        QCOMPARE(nacteny.bHesloPriStartu, 1);
        QCOMPARE(nacteny.nTiskPujcky, quint16(2));
        QCOMPARE(nacteny.nDnuVypujcky, 21);
        QCOMPARE(nacteny.aRezerva2, stary.aRezerva2);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the output of moc has to be included after
// it, as the next line does.
TESMAR_TEST(CTestDlgZakladniNastaveni)
#include "tst_DlgZakladniNastaveni.moc"
