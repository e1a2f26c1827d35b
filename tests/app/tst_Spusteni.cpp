/*
 * Drives the program's start from outside: a test prepares the working folder, calls InitInstance
 * on the one application object and compares the result with the dialogs, messages, stderr text,
 * main window and database that came of it. The working folder has to be set up first, because
 * settings, database and configuration are opened by relative name. The objects that answer
 * dialogs and record messages and stderr are built next, ahead of the start they observe. Settings
 * and main window live in the shared application object, so they are reset around each test.
 */
#include "ZachyceniChyb.h"
#include "app/JedinaKopie.h"
#include "app/MainFrame.h"
#include "app/Tesmar2App.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Dialekt.h"
#include "data/Schema.h"
#include "data/postgres/AdresaServeru.h"
#include "support/PracovniSlozka.h"
#include "support/ServerPostgres.h"
#include "support/StrazDialogu.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

namespace {

// One password serves the stored record, the answers typed into the dialogs and the final check of
// the saved record, so the three agree.
const QString strHeslo = QStringLiteral("tajne");

// A failed QVERIFY returns from this helper alone: the test is marked as failed, but the caller
// carries on and the dialog has not been clicked.
void Klikni(QDialog* pDialog, const char* szTlacitko) {
    auto* pTlacitko = pDialog->findChild<QAbstractButton*>(QString::fromLatin1(szTlacitko));
    QVERIFY(pTlacitko);
    pTlacitko->click();
}

// The first-run dialog confirmed with the start-up password on; the password dialog given
// the right password.
void Potvrd(QDialog* pDialog) {
    // The check box tells the two dialogs apart: findChild gives null when the dialog has no such
    // child, and then the single password field is filled instead.
    if (auto* pHesloPriStartu =
            pDialog->findChild<QCheckBox*>(QStringLiteral("chkHesloPriStartu"))) {
        pHesloPriStartu->setChecked(true);
        pDialog->findChild<QLineEdit*>(QStringLiteral("editNoveHeslo"))->setText(strHeslo);
        pDialog->findChild<QLineEdit*>(QStringLiteral("editKopieHesla"))->setText(strHeslo);
    } else {
        pDialog->findChild<QLineEdit*>(QStringLiteral("editHeslo"))->setText(strHeslo);
    }
    Klikni(pDialog, "btnOK");
}

// Differs from 30, the value expected after a first run, so a test can tell a value kept from the
// old record from a proposed one.
constexpr qint32 nDnuZapsanych = 45;

// bStary: the password as the earlier platform stored it, without this program's tag.
void ZapisNastaveni(bool bHesloPriStartu, bool bStary = false) {
    CNastaveni nastaveni;
    nastaveni.nMagie1 = CNastaveni::nHodnotaMagie1;
    nastaveni.nMagie2 = CNastaveni::nHodnotaMagie2;
    nastaveni.bHesloPriStartu = bHesloPriStartu;
    nastaveni.nDnuVypujcky = nDnuZapsanych;
    nastaveni.ZakodujHeslo(strHeslo);
    if (bStary) {
        // Overwrites the start of the encoded password with one little-endian 32-bit number per
        // character, its code times (i + 7). The first character, 't' (116), gives 116 * 7 = 812
        // at byte 0; the second, 'a' (97), gives 97 * 8 = 776 at byte 4. Five characters fill
        // bytes 0 to 19, and the rest stays as ZakodujHeslo left it.
        for (int i = 0; i < strHeslo.size(); ++i) {
            qToLittleEndian<qint32>(strHeslo.at(i).unicode() * (i + 7),
                                    nastaveni.aHeslo.data() + 4 * i);
        }
    }
    QVERIFY(nastaveni.Zapis());
}

// State of the database file when the program starts. DB_DRZENA leaves the folder's own connection
// open; the other states close it first.
enum EDatabaze { DB_V_PORADKU, DB_CHYBI, DB_DRZENA, DB_NENI_DATABAZE };

// A file that cannot be opened reads as empty, so a comparison of before and after also works when
// there was no file at all.
QByteArray Obsah(const QString& strSoubor) {
    QFile soubor(strSoubor);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

// Does nothing to the window if none exists. Closing may leave objects waiting for deleteLater;
// sending the deferred deletes here destroys them now, where otherwise they would wait for an
// event loop and could reach into the next step.
void ZavriRam() {
    if (CMainFrame* pRam = CMainFrame::Hlavni()) {
        pRam->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestSpusteni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { Aplikace()->m_Nastaveni = CNastaveni(); }
    // Qt Test runs this after a failed test too, where an early return skipped the test's own
    // closing. The locals of the test, its working folder object among them, are already destroyed
    // by then.
    void cleanup() {
        ZavriRam();
        Aplikace()->m_Nastaveni = CNastaveni();
    }

    void spusteni_data() {
        // -1 no file, 0 without password, 1 with, 2 with the earlier platform's password
        QTest::addColumn<int>("nNastaveni");
        QTest::addColumn<int>("eDatabaze");
        QTest::addColumn<bool>("bPotvrdit"); // how the dialogs are answered
        QTest::addColumn<QStringList>("dialogy");
        QTest::addColumn<bool>("bSpusteno");
        QTest::addColumn<QList<int>>("zpravy");
        // On stderr, "{}" for the working folder; empty: nothing.
        QTest::addColumn<QString>("strTerminal");

        const QStringList zadny;
        const QStringList prvniSpusteni{QStringLiteral("CDlgZakladniNastaveni")};
        const QStringList heslo{QStringLiteral("CDlgKontrolaHesla")};
        // The last column is searched for inside the stderr output, so a row may give just the
        // fragment that matters to it.
        QTest::newRow("first run cancelled")
            << -1 << int(DB_V_PORADKU) << false << prvniSpusteni << false << QList<int>{}
            << QStringLiteral("základní nastavení nebylo potvrzeno, soubor {}/tstts.dat");
        QTest::newRow("first run with a password asks no password")
            << -1 << int(DB_V_PORADKU) << true << prvniSpusteni << true << QList<int>{}
            << QString();
        QTest::newRow("password cancelled")
            << 1 << int(DB_V_PORADKU) << false << heslo << false << QList<int>{}
            << QStringLiteral("přístupové heslo nebylo zadáno, program v pracovní složce {} "
                              "končí.");
        QTest::newRow("password given")
            << 1 << int(DB_V_PORADKU) << true << heslo << true << QList<int>{} << QString();
        QTest::newRow("no password asked")
            << 0 << int(DB_V_PORADKU) << true << zadny << true << QList<int>{} << QString();
        // The record has the start-up password switched on, yet the settings dialog is expected in
        // place of the password one, along with message 235.
        QTest::newRow("earlier platform's password: settings again, no password asked")
            << 2 << int(DB_V_PORADKU) << true << prvniSpusteni << true << QList<int>{235}
            << QString();
        QTest::newRow("earlier platform's password, settings cancelled")
            << 2 << int(DB_V_PORADKU) << false << prvniSpusteni << false << QList<int>{235}
            << QStringLiteral("základní nastavení nebylo potvrzeno");
        QTest::newRow("database missing")
            << 0 << int(DB_CHYBI) << true << zadny << false << QList<int>{2}
            << QStringLiteral("databáze {}/Tesmar.mdb neexistuje. Prázdnou databázi vytvoří "
                              "příkaz tesmar-db init {}\n");
        QTest::newRow("first run, then the database missing")
            << -1 << int(DB_CHYBI) << true << prvniSpusteni << false << QList<int>{2}
            << QStringLiteral("tesmar-db init {}\n");
        QTest::newRow("database held by another copy")
            << 0 << int(DB_DRZENA) << true << zadny << false << QList<int>{2}
            << QStringLiteral("databázi {}/Tesmar.mdb právě používá jiný program");
        QTest::newRow("not a database")
            << 0 << int(DB_NENI_DATABAZE) << true << zadny << false << QList<int>{2}
            << QStringLiteral("Databázi {}/Tesmar.mdb nelze otevřít");
    }

    void spusteni() {
        QFETCH(int, nNastaveni);
        QFETCH(int, eDatabaze);
        QFETCH(bool, bPotvrdit);
        QFETCH(QStringList, dialogy);
        QFETCH(bool, bSpusteno);
        QFETCH(QList<int>, zpravy);
        QFETCH(QString, strTerminal);

        CPracovniSlozka slozka;
        if (nNastaveni >= 0) {
            // Values 1 and 2 both switch the start-up password on; 2 also rewrites the password in
            // the old form. With -1 no file is written.
            ZapisNastaveni(nNastaveni >= 1, nNastaveni == 2);
        }
        // Taken before the start, to show later that a cancelled dialog left the file alone. Empty
        // when there is no file.
        const QByteArray predtim = Obsah(QStringLiteral("tstts.dat"));
        // The folder's own connection stands for a copy of the program already running.
        if (eDatabaze != DB_DRZENA) {
            slozka.Db().Close();
        }
        if (eDatabaze == DB_CHYBI) {
            QVERIFY(QFile::remove(QString::fromLatin1(strSouborDatabaze)));
        } else if (eDatabaze == DB_NENI_DATABAZE) {
            QFile soubor(QString::fromLatin1(strSouborDatabaze));
            QVERIFY(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // 21 bytes repeated 200 times make 4200 bytes of plain text. The file object ends with
            // this block, which flushes and closes it before the program opens the same path.
            soubor.write(QByteArray("Tohle neni databaze.\n").repeated(200));
        }

        CZaznamZprav zaznam;
        // The same answer goes to whichever dialog appears; the row's list of classes then says
        // which ones should have come.
        CStrazDialogu straz([bPotvrdit](QDialog* pDialog) {
            if (bPotvrdit) {
                Potvrd(pDialog);
            } else {
                pDialog->reject();
            }
        });
        const CZachyceniChyb chyby;
        const bool bVysledek = Aplikace()->InitInstance();

        QCOMPARE(straz.m_tridy, dialogy);
        const QString strChyby = chyby.Text();
        if (strTerminal.isEmpty()) {
            // Just the program's own prefix is refused here, so unrelated output on stderr, such
            // as a Qt warning, does not fail the row.
            QVERIFY2(!strChyby.contains(QStringLiteral("tesmar:")), qPrintable(strChyby));
        } else {
            // Replaces each "{}", and the row with the missing database has two. The path is read
            // after the start, so the text must name the folder the program ended up in.
            strTerminal.replace(QStringLiteral("{}"), QDir::currentPath());
            QVERIFY2(strChyby.contains(QStringLiteral("tesmar: ")) &&
                         strChyby.contains(strTerminal),
                     qPrintable(strChyby));
        }
        // Confirmed, the dialog stores a record whose password can be checked, with the
        // values it proposed; cancelled, the file stays as it was.
        if (dialogy.contains(QStringLiteral("CDlgZakladniNastaveni")) && bPotvrdit) {
            CNastaveni ulozene;
            QVERIFY(ulozene.Nacti());
            QVERIFY(ulozene.OverHeslo(strHeslo));
            // With no earlier file the dialog's proposed 30 is stored. With the earlier platform's
            // record (2) the 45 written by ZapisNastaveni must survive, although the password had
            // to be set again.
            QCOMPARE(ulozene.nDnuVypujcky, nNastaveni < 0 ? 30 : nDnuZapsanych);
        } else if (dialogy.contains(QStringLiteral("CDlgZakladniNastaveni"))) {
            QCOMPARE(Obsah(QStringLiteral("tstts.dat")), predtim);
        }
        QCOMPARE(bVysledek, bSpusteno);
        QCOMPARE(zaznam.Cisla(), zpravy);
        CMainFrame* pRam = CMainFrame::Hlavni();
        // Window and database go together: both exist after a successful start and neither after a
        // refused or cancelled one.
        QCOMPARE(pRam != nullptr, bSpusteno);
        QCOMPARE(Aplikace()->m_pDB != nullptr, bSpusteno);
        // The folders the dialogs propose files in come with the opened working folder.
        for (const char* szSlozka : {"Export", "Temp"}) {
            QCOMPARE(QDir(QString::fromLatin1(szSlozka)).exists(), bSpusteno);
        }
        // After a refused start pRam and m_pDB are null, so these checks must stay inside the
        // condition.
        if (bSpusteno) {
            QVERIFY(pRam->isVisible());
            QVERIFY(!pRam->isMaximized());
            QCOMPARE(pRam->windowTitle(), QStringLiteral("Tesmar 2.0"));
            QVERIFY(Aplikace()->m_pDB->IsOpen());
        }
    }

    void spusteniNaServeru_data() {
        QTest::addColumn<bool>("bHeslo");
        QTest::newRow("adresa bez hesla") << false;
        QTest::newRow("heslo v tesmar.conf") << true;
    }

    // tesmar.conf beside tstts.dat names a library on a server: the desk works on it, the
    // folder's own Tesmar.mdb aside. A password written there ends the start with message 2
    // and the reason on stderr.
    void spusteniNaServeru() {
        QFETCH(bool, bHeslo);
        CServerPostgres& server = CServerPostgres::Sdileny();
        // Without a running server the test fails with the server's own error text; it is not
        // skipped.
        QVERIFY2(server.Bezi(), qPrintable(server.Chyba()));
        CPracovniSlozka slozka;
        slozka.Db().Close();
        ZapisNastaveni(false);
        QString strAdresa = server.NovaKnihovna();
        if (bHeslo) {
            // Puts a password behind the user name in the address, which is the one difference
            // between the two rows.
            strAdresa.replace(QStringLiteral("tesmar@"), QStringLiteral("tesmar:tajne@"));
        }
        {
            QFile volba(QStringLiteral("tesmar.conf"));
            QVERIFY(volba.open(QIODevice::WriteOnly));
            volba.write("databaze=" + strAdresa.toUtf8() + '\n');
        }
        CZaznamZprav zaznam;
        const CZachyceniChyb chyby;
        const bool bSpusteno = Aplikace()->InitInstance();
        QCOMPARE(bSpusteno, !bHeslo);
        QCOMPARE(zaznam.Cisla(), bHeslo ? QList<int>{2} : QList<int>{});
        if (bHeslo) {
            QVERIFY2(chyby.Text().contains(QStringLiteral("heslo")), qPrintable(chyby.Text()));
            // The message may speak of a password but must not repeat the one from the file.
            QVERIFY(!chyby.Text().contains(QStringLiteral("tajne")));
        } else {
            QVERIFY(Aplikace()->m_pDB->IsOpen());
            QCOMPARE(Aplikace()->m_pDB->Cesta(), AdresaBezHesla(strAdresa));
            QCOMPARE(Aplikace()->m_pDB->Dialekt().KlicRadku(), QStringLiteral("RADEK"));
        }
        // The window goes first, and the program's connection with it, so that the library is no
        // longer in use when it is dropped.
        ZavriRam();
        server.ZrusDatabazi(strAdresa);
    }

    // A start in the folder of a running copy: message 2 and the end, at once (no settings
    // dialog, no password), the reason on stderr, and the running copy is asked to the front.
    void druheSpusteni() {
        CPracovniSlozka slozka;
        ZapisNastaveni(true);
        // Plays the running copy within this process. It has to listen before InitInstance is
        // called, or the start would find nobody.
        CJedinaKopie bezici(QDir::currentPath());
        QVERIFY(bezici.Naslouchej());
        // Connected before the start so that the wake-up cannot be missed.
        QSignalSpy probuzeni(&bezici, &CJedinaKopie::Probuzeni);
        CZaznamZprav zaznam;
        CStrazDialogu straz([](QDialog* pDialog) { pDialog->reject(); });
        const CZachyceniChyb chyby;

        QVERIFY(!Aplikace()->InitInstance());
        // The stored record asks for a password, so an empty list shows that the running copy was
        // noticed before the password check.
        QCOMPARE(straz.m_tridy, QStringList());
        QCOMPARE(zaznam.Cisla(), QList<int>{2});
        QVERIFY(!CMainFrame::Hlavni());
        // The folder's database is still open here, and a held database also ends with message 2.
        // The text on stderr is what tells the two refusals apart.
        QVERIFY2(
            chyby.Text().contains(QStringLiteral("tesmar: program už běží v pracovní složce %1")
                                      .arg(QDir::currentPath())),
            qPrintable(chyby.Text()));
        // The request arrives through the event loop after InitInstance has returned, hence the
        // waiting comparison.
        QTRY_COMPARE(probuzeni.count(), 1);
    }

    // A later start finds the copy while it is still in its first-run dialog, and the main
    // window of a running copy comes out of the taskbar to the front when asked.
    void bezicKopieSeNajde() {
        CPracovniSlozka slozka;
        slozka.Db().Close();
        bool bNalezena = false;
        // Runs inside InitInstance, while the dialog is open. No settings file was written, so the
        // first-run dialog is certain to be due; if it did not come, bNalezena would stay false
        // and fail the test below.
        CStrazDialogu straz([&bNalezena](QDialog* pDialog) {
            CJedinaKopie pozdejsi(QDir::currentPath());
            bNalezena = pozdejsi.NajdiBeziciKopii();
            Potvrd(pDialog);
        });
        QVERIFY(Aplikace()->InitInstance());
        QVERIFY(bNalezena);

        CMainFrame* pRam = CMainFrame::Hlavni();
        QVERIFY(pRam);
        pRam->showMinimized();
        // Window state changes may be confirmed later by the window system, so this and the checks
        // after the wake-up wait for them.
        QTRY_VERIFY(pRam->isMinimized());
        CJedinaKopie pozdejsi(QDir::currentPath());
        QVERIFY(pozdejsi.NajdiBeziciKopii());
        pozdejsi.ProbudBeziciKopii();
        QTRY_VERIFY(!pRam->isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), pRam);

        // Closed, the copy stops listening: the next start is a first one.
        ZavriRam();
        QVERIFY(!CJedinaKopie(QDir::currentPath()).NajdiBeziciKopii());
    }

    // Whatever closes the main window, the database is closed and free for the next run.
    void zavreniOknaZavreDatabazi() {
        CPracovniSlozka slozka;
        ZapisNastaveni(false);
        slozka.Db().Close();
        QVERIFY(Aplikace()->InitInstance());
        QVERIFY(Aplikace()->m_pDB);

        ZavriRam();
        QVERIFY(!CMainFrame::Hlavni());
        QCOMPARE(Aplikace()->m_pDB, nullptr);
        // Opening the file again stands for the next run. The exception is caught so that the
        // failure shows the database's own text.
        CDatabaze dalsi;
        try {
            dalsi.Open(QString::fromLatin1(strSouborDatabaze));
        } catch (const CDatabazovaChyba& chyba) {
            QFAIL(qPrintable(chyba.Popis()));
        }
        dalsi.Close();
    }
};

// Q_OBJECT is used in a .cpp file, so the moc output has to be included here, after the class is
// complete.
TESMAR_TEST(TestSpusteni)
#include "tst_Spusteni.moc"
