#include "app/MainFrame.h"
#include "app/Tesmar2App.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Schema.h"
#include "support/PracovniSlozka.h"
#include "support/StrazDialogu.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

const QString strHeslo = QStringLiteral("tajne");

void Klikni(QDialog* pDialog, const char* szTlacitko) {
    auto* pTlacitko = pDialog->findChild<QAbstractButton*>(QString::fromLatin1(szTlacitko));
    QVERIFY(pTlacitko);
    pTlacitko->click();
}

// The first-run dialog confirmed with the start-up password on; the password dialog given
// the right password.
void Potvrd(QDialog* pDialog) {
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

void ZapisNastaveni(bool bHesloPriStartu) {
    CNastaveni nastaveni;
    nastaveni.nMagie1 = CNastaveni::nHodnotaMagie1;
    nastaveni.nMagie2 = CNastaveni::nHodnotaMagie2;
    nastaveni.bHesloPriStartu = bHesloPriStartu;
    nastaveni.ZakodujHeslo(strHeslo);
    QVERIFY(nastaveni.Zapis());
}

enum EDatabaze { DB_V_PORADKU, DB_CHYBI, DB_DRZENA, DB_NENI_DATABAZE };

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
    void cleanup() {
        ZavriRam();
        Aplikace()->m_Nastaveni = CNastaveni();
    }

    void spusteni_data() {
        QTest::addColumn<int>("nNastaveni"); // -1 no file, 0 without password, 1 with
        QTest::addColumn<int>("eDatabaze");
        QTest::addColumn<bool>("bPotvrdit"); // how the dialogs are answered
        QTest::addColumn<QStringList>("dialogy");
        QTest::addColumn<bool>("bSpusteno");
        QTest::addColumn<QList<int>>("zpravy");

        const QStringList zadny;
        const QStringList prvniSpusteni{QStringLiteral("CDlgZakladniNastaveni")};
        const QStringList heslo{QStringLiteral("CDlgKontrolaHesla")};
        QTest::newRow("first run cancelled")
            << -1 << int(DB_V_PORADKU) << false << prvniSpusteni << false << QList<int>{};
        QTest::newRow("first run with a password asks no password")
            << -1 << int(DB_V_PORADKU) << true << prvniSpusteni << true << QList<int>{};
        QTest::newRow("password cancelled")
            << 1 << int(DB_V_PORADKU) << false << heslo << false << QList<int>{};
        QTest::newRow("password given")
            << 1 << int(DB_V_PORADKU) << true << heslo << true << QList<int>{};
        QTest::newRow("no password asked")
            << 0 << int(DB_V_PORADKU) << true << zadny << true << QList<int>{};
        QTest::newRow("database missing")
            << 0 << int(DB_CHYBI) << true << zadny << false << QList<int>{2};
        QTest::newRow("database held by another copy")
            << 0 << int(DB_DRZENA) << true << zadny << false << QList<int>{2};
        QTest::newRow("not a database")
            << 0 << int(DB_NENI_DATABAZE) << true << zadny << false << QList<int>{2};
    }

    void spusteni() {
        QFETCH(int, nNastaveni);
        QFETCH(int, eDatabaze);
        QFETCH(bool, bPotvrdit);
        QFETCH(QStringList, dialogy);
        QFETCH(bool, bSpusteno);
        QFETCH(QList<int>, zpravy);

        CPracovniSlozka slozka;
        if (nNastaveni >= 0) {
            ZapisNastaveni(nNastaveni == 1);
        }
        // The folder's own connection stands for a copy of the program already running.
        if (eDatabaze != DB_DRZENA) {
            slozka.Db().Close();
        }
        if (eDatabaze == DB_CHYBI) {
            QVERIFY(QFile::remove(QString::fromLatin1(strSouborDatabaze)));
        } else if (eDatabaze == DB_NENI_DATABAZE) {
            QFile soubor(QString::fromLatin1(strSouborDatabaze));
            QVERIFY(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
            soubor.write(QByteArray("Tohle neni databaze.\n").repeated(200));
        }

        CZaznamZprav zaznam;
        CStrazDialogu straz([bPotvrdit](QDialog* pDialog) {
            if (bPotvrdit) {
                Potvrd(pDialog);
            } else {
                pDialog->reject();
            }
        });
        const bool bVysledek = Aplikace()->InitInstance();

        QCOMPARE(straz.m_tridy, dialogy);
        QCOMPARE(bVysledek, bSpusteno);
        QCOMPARE(zaznam.Cisla(), zpravy);
        CMainFrame* pRam = CMainFrame::Hlavni();
        QCOMPARE(pRam != nullptr, bSpusteno);
        QCOMPARE(Aplikace()->m_pDB != nullptr, bSpusteno);
        // The folders the dialogs propose files in come with the opened working folder.
        for (const char* szSlozka : {"Export", "Temp"}) {
            QCOMPARE(QDir(QString::fromLatin1(szSlozka)).exists(), bSpusteno);
        }
        if (bSpusteno) {
            QVERIFY(pRam->isVisible());
            QVERIFY(!pRam->isMaximized());
            QCOMPARE(pRam->windowTitle(), QStringLiteral("Tesmar 2.0"));
            QVERIFY(Aplikace()->m_pDB->IsOpen());
        }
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
        CDatabaze dalsi;
        try {
            dalsi.Open(QString::fromLatin1(strSouborDatabaze));
        } catch (const CDatabazovaChyba& chyba) {
            QFAIL(qPrintable(chyba.Popis()));
        }
        dalsi.Close();
    }
};

TESMAR_TEST(TestSpusteni)
#include "tst_Spusteni.moc"
