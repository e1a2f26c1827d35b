/*
 * Tests the dialogs that pick a loan, by its number or from a period, and the Czech sorting of the
 * list they share. Two loans are stored once in a working database, and their numbers, kept in
 * members, are what the tests type in and expect back. Tests that open a second, modal dialog
 * register a callback first and only then trigger the opening, because the callback has to act
 * while that dialog is open. One test hides a table for a moment and puts it back, so the others
 * find the data unchanged.
 */
#include "OvladaniVolby.h"
#include "PracovniDatabaze.h"
#include "app/Tesmar2App.h"
#include "catalogue/DlgDetailKnihy.h"
#include "reports/DlgSeznamVypujcek.h"
#include "reports/DlgVyberVypujcky.h"
#include "reports/SeznamProtokolu.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/StrojSqlite.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <memory>

class CTestVolbaVypujcky : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniDatabaze> m_pDatabaze;
    qint32 m_nTri = -1;       // three books on 10 March 2024
    qint32 m_nJedna = -1;     // one book on 12 March 2024
    QList<qint32> m_knihyTri; // their identifiers, ascending

private Q_SLOTS:
    void initTestCase() {
        // The time given here is the "today" of the dialogs: the period fields start at 15 March
        // 2024.
        m_pDatabaze =
            std::make_unique<CPracovniDatabaze>(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        CDatabaze& db = m_pDatabaze->Db();
        const qint32 nNovak = PridejKlienta(db, QStringLiteral("K001"), QStringLiteral("Jan"),
                                            QStringLiteral("Novák"));
        const qint32 nMala = PridejKlienta(db, QStringLiteral("K002"), QStringLiteral("Eva"),
                                           QStringLiteral("Malá"));
        // The identifiers follow neither the Czech order (c, č, h, ch) nor the code points.
        for (const char* szNazev : {"Hora", "Chata", "Cesta"}) {
            m_knihyTri.append(
                PridejKnihu(db, {.strKod = QStringLiteral("T-") + QString::fromUtf8(szNazev),
                                 .strNazev = QString::fromUtf8(szNazev)}));
        }
        const qint32 nClun =
            PridejKnihu(db, {.strKod = QStringLiteral("J-1"), .strNazev = QStringLiteral("Člun")});
        // The books are handed over as Cesta, Hora, Chata, so the ascending order expected in
        // nacteni() cannot be just the order of lending.
        m_nTri = Pujc(db, nNovak, {m_knihyTri.at(2), m_knihyTri.at(0), m_knihyTri.at(1)}, 20240310,
                      20240410);
        m_nJedna = Pujc(db, nMala, {nClun}, 20240312, 20240412);

        // Last days of return that sort differently as dates and as texts.
        QSqlQuery dotaz(StrojSqlite(db).Spojeni());
        // Chata loses its limit. Its last day becomes -1, which the list shows as "---" and sorts
        // before every real date.
        QVERIFY(dotaz.exec(QStringLiteral("UPDATE VYPUJCKY SET OMEZOVAT = 0, DATUM_MAX = -1 "
                                          "WHERE ID_KNIHY_VYPUJCKY = %1")
                               .arg(m_knihyTri.at(1))));
        // With Hora left at 10 April 2024, the dates run Chata, Hora, Cesta. Compared character by
        // character, the texts would put " 1. 1.2025" first and "10. 4.2024" last.
        QVERIFY(dotaz.exec(QStringLiteral("UPDATE VYPUJCKY SET DATUM_MAX = 20250101 "
                                          "WHERE ID_KNIHY_VYPUJCKY = %1")
                               .arg(m_knihyTri.at(2))));
    }

    void cleanupTestCase() { m_pDatabaze.reset(); }

    void nacteni_data() {
        QTest::addColumn<QString>("strCislo");
        QTest::addColumn<int>("nZprava");
        QTest::newRow("prázdné") << "   " << 110;
        QTest::newRow("není číslo") << "12a" << 111;
        QTest::newRow("neexistuje") << "9999" << 111;
        // Qt Test calls the data functions after initTestCase(), so m_nTri already holds the real
        // number here.
        QTest::newRow("platné") << QString::number(m_nTri) << 0;
    }

    void nacteni() {
        QFETCH(QString, strCislo);
        QFETCH(int, nZprava);
        CDlgVyberVypujcky dialog(*Aplikace());
        dialog.show();
        // focusWidget() gives null while no window of the application is active, so the focus
        // checks below need an active dialog, not just a visible one.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        CZaznamZprav zpravy;
        Nacti(&dialog, strCislo);

        auto* pSeznam = Prvek<CSeznamProtokolu>(&dialog, "m_pSeznam");
        auto* pCislo = Prvek<CZREdit>(&dialog, "m_pCislo");
        // Every refused number must leave the same state: one message, no loan held, no rows, and
        // the number field emptied and focused for another try. The return ends only this data
        // row.
        if (nZprava != 0) {
            QCOMPARE(zpravy.Cisla(), QList<int>{nZprava});
            QCOMPARE(dialog.m_nCislo, -1);
            QCOMPARE(pSeznam->PocetRadku(), 0);
            QVERIFY(pCislo->text().isEmpty());
            QVERIFY(Prvek<QLineEdit>(&dialog, "m_pKlient")->text().isEmpty());
            QCOMPARE(QApplication::focusWidget(), pCislo);
            return;
        }
        QVERIFY(zpravy.m_zpravy.isEmpty());
        QCOMPARE(dialog.m_nCislo, m_nTri);
        QCOMPARE(Prvek<QLineEdit>(&dialog, "m_pKlient")->text(), "K001  (Novák Jan)");
        QCOMPARE(Prvek<QLineEdit>(&dialog, "m_pDatum")->text(), "10. 3.2024");
        QCOMPARE(Prvek<QLineEdit>(&dialog, "m_pPocet")->text(), "3");
        // The titles stand in the order of their identifiers, not of the alphabet, which only a
        // click on a heading brings.
        QCOMPARE(Sloupec(pSeznam, 1), (QStringList{"Hora", "Chata", "Cesta"}));
        QCOMPARE(Sloupec(pSeznam, 3), (QStringList{"10. 4.2024", "---", " 1. 1.2025"}));
        QCOMPARE(QApplication::focusWidget(), Prvek<QAbstractButton>(&dialog, "m_pOk"));
    }

    void ok() {
        CDlgVyberVypujcky dialog(*Aplikace());
        dialog.show();
        CZaznamZprav zpravy;
        // Typed but not loaded: the list is empty.
        Napis(Prvek<CZREdit>(&dialog, "m_pCislo"), QString::number(m_nTri));
        Prvek<QAbstractButton>(&dialog, "m_pOk")->click();
        QCOMPARE(zpravy.Cisla(), QList<int>{110});
        QVERIFY(dialog.isVisible());

        // The small OK loads; a number typed afterwards without loading changes nothing.
        Prvek<QAbstractButton>(&dialog, "m_pNacist")->click();
        auto* pCislo = Prvek<CZREdit>(&dialog, "m_pCislo");
        pCislo->setText(QString::number(m_nJedna));
        Prvek<QAbstractButton>(&dialog, "m_pOk")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_nCislo, m_nTri);
        // Still the single 110 from the first click: the second OK was accepted without a message.
        QCOMPARE(zpravy.Cisla(), QList<int>{110});
    }

    // Enter on a book row, or a double click, shows the book instead of closing the dialog.
    void detailKnihy_data() {
        QTest::addColumn<bool>("bDvojklik");
        QTest::newRow("Enter") << false;
        QTest::newRow("dvojklik") << true;
    }

    void detailKnihy() {
        QFETCH(bool, bDvojklik);
        CDlgVyberVypujcky dialog(*Aplikace());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Nacti(&dialog, QString::number(m_nTri));
        auto* pSeznam = Prvek<CSeznamProtokolu>(&dialog, "m_pSeznam");
        pSeznam->setFocus();
        pSeznam->selectRow(1);

        // The start value -2 means that no modal dialog came up, -3 that it was some other dialog.
        // A failed comparison thus tells the two cases apart.
        qint32 nUkazana = -2;
        // Registered before the key or the double click, since a modal dialog holds up the code
        // that opened it. The callback notes the book and closes the window to let the test go on.
        PriModalnimDialogu([&](QWidget* pOkno) {
            auto* pDetail = qobject_cast<CDlgDetailKnihy*>(pOkno);
            nUkazana = pDetail != nullptr ? pDetail->m_nIdKnihy : -3;
            pOkno->close();
        });
        if (bDvojklik) {
            Dvojklik(pSeznam, 1);
        } else {
            Enter(pSeznam);
        }
        // Keeps processing events until the value arrives, so the test also holds if the detail
        // opens only after the key press or double click has returned. Row 1 is Chata, the second
        // identifier.
        QTRY_COMPARE(nUkazana, m_knihyTri.at(1));
        QVERIFY(dialog.isVisible());
        // Rejected is also the result of a dialog that has not finished; together with the visible
        // window it shows that the choice was not confirmed.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void razeni_data() {
        QTest::addColumn<int>("nSloupec");
        QTest::addColumn<QStringList>("nazvy");
        // The letter ch follows h, so Chata comes after Hora; by code points it would stand
        // between Cesta and Hora.
        QTest::newRow("název česky") << 1 << QStringList{"Cesta", "Hora", "Chata"};
        QTest::newRow("vrátit do jako datum") << 3 << QStringList{"Chata", "Hora", "Cesta"};
    }

    void razeni() {
        QFETCH(int, nSloupec);
        QFETCH(QStringList, nazvy);
        CDlgVyberVypujcky dialog(*Aplikace());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Nacti(&dialog, QString::number(m_nTri));
        auto* pSeznam = Prvek<CSeznamProtokolu>(&dialog, "m_pSeznam");
        KlikniNaNadpis(pSeznam, nSloupec);
        QCOMPARE(Sloupec(pSeznam, 1), nazvy);
        // Always ascending: a second click keeps the order.
        KlikniNaNadpis(pSeznam, nSloupec);
        QCOMPARE(Sloupec(pSeznam, 1), nazvy);
    }

    // Czech order: c, č, h, ch, whatever the letter case.
    void razeniCesky() {
        // The list is tried alone, without a dialog or the database.
        CSeznamProtokolu seznam;
        seznam.NastavSloupce({{QStringLiteral("Název"), 100, CSeznamProtokolu::EObsah::Text}});
        for (const char* szNazev : {"Chata", "hora", "Člun", "cesta", "Ctitel"}) {
            seznam.PridejRadek({{QString::fromUtf8(szNazev)}}, 0);
        }
        seznam.SeradPodle(0);
        // Ctitel before Člun shows that č is a letter of its own after c: were it only an accented
        // c, l before t would turn the two round. The small letters in "cesta" and "hora" do not
        // push them behind the capitals, as code points would.
        QCOMPARE(Sloupec(&seznam, 0), (QStringList{"cesta", "Ctitel", "Člun", "hora", "Chata"}));
    }

    void obdobi_data() {
        QTest::addColumn<QString>("strOd");
        QTest::addColumn<QString>("strDo");
        QTest::addColumn<int>("nZprava");
        QTest::addColumn<QString>("strFokus");
        // A missing bound gives 112, an unreadable one 114 and a period without loans 113. Focus
        // goes to the field at fault, or to "od" when nothing was found.
        QTest::newRow("bez od") << ""
                                << "12.3.2024" << 112 << "m_pOd";
        // A lone space counts as a missing date, not as an invalid one.
        QTest::newRow("bez do") << "10.3.2024"
                                << " " << 112 << "m_pDo";
        QTest::newRow("neplatné od") << "32.3.2024"
                                     << "12.3.2024" << 114 << "m_pOd";
        QTest::newRow("neplatné do") << "10.3.2024"
                                     << "12.13.2024" << 114 << "m_pDo";
        QTest::newRow("nic") << "1.1.2020"
                             << "31.12.2020" << 113 << "m_pOd";
        // The loans of 10 and 12 March lie exactly on the bounds, so both bounds belong to the
        // period.
        QTest::newRow("obě výpůjčky") << "10.3.2024"
                                      << "12.3.2024" << 0 << "m_pSeznam";
    }

    void obdobi() {
        QFETCH(QString, strOd);
        QFETCH(QString, strDo);
        QFETCH(int, nZprava);
        QFETCH(QString, strFokus);
        CDlgSeznamVypujcek dialog(*Aplikace());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CZaznamZprav zpravy;
        // Enter in "od" moves on to "do", Enter in "do" lists.
        auto* pOd = Prvek<CZREdit>(&dialog, "m_pOd");
        pOd->setFocus();
        pOd->setText(strOd);
        Enter(pOd);
        auto* pDo = Prvek<CZREdit>(&dialog, "m_pDo");
        // This holds for the empty and the invalid "od" as well: leaving the field does not check
        // it. The message comes only with Enter in "do".
        QCOMPARE(QApplication::focusWidget(), pDo);
        pDo->setText(strDo);
        Enter(pDo);

        QCOMPARE(zpravy.Cisla(), nZprava == 0 ? QList<int>{} : QList<int>{nZprava});
        QCOMPARE(QApplication::focusWidget()->objectName(), strFokus);
        auto* pSeznam = Prvek<CSeznamProtokolu>(&dialog, "m_pSeznam");
        if (nZprava != 0) {
            QCOMPARE(pSeznam->PocetRadku(), 0);
            return;
        }
        // One row per loan, ascending; three books lent on one day make one row.
        QCOMPARE(pSeznam->PocetRadku(), 2);
        const QStringList prvni{QString::number(m_nTri), "K001", "Novák Jan", "10. 3.2024", "3"};
        for (int i = 0; i < prvni.size(); ++i) {
            QCOMPARE(pSeznam->Text(0, i), prvni.at(i));
        }
        QCOMPARE(pSeznam->Text(1, 4), "1");
        // A successful listing selects its first row, which nalistovat() relies on when it
        // confirms at once.
        QCOMPARE(pSeznam->VybranyRadek(), 0);
    }

    void obdobiZacinaDnes() {
        CDlgSeznamVypujcek dialog(*Aplikace());
        // The dialog has not been shown yet, so the constructor must have filled in the dates.
        QCOMPARE(Prvek<CZREdit>(&dialog, "m_pOd")->text(), "15. 3.2024");
        QCOMPARE(Prvek<CZREdit>(&dialog, "m_pDo")->text(), "15. 3.2024");
    }

    void obdobiOk() {
        CDlgSeznamVypujcek dialog(*Aplikace());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CZaznamZprav zpravy;
        auto* pOk = Prvek<QAbstractButton>(&dialog, "m_pOk");
        pOk->click();
        QCOMPARE(zpravy.Cisla(), QList<int>{115});
        QCOMPARE(QApplication::focusWidget()->objectName(), "m_pOd");

        // Only "od" is changed; "do" keeps today's 15 March, and the period takes in both loans.
        Prvek<CZREdit>(&dialog, "m_pOd")->setText(QStringLiteral("1.3.2024"));
        Prvek<QAbstractButton>(&dialog, "m_pZobrazit")->click();
        auto* pSeznam = Prvek<CSeznamProtokolu>(&dialog, "m_pSeznam");
        // Without this the row selected by the listing would be accepted and the dialog would
        // close.
        pSeznam->clearSelection();
        pOk->click();
        QCOMPARE(zpravy.Cisla(), (QList<int>{115, 115}));
        // The message is the same 115 as before, but with rows on offer the focus goes to the list
        // instead of "od".
        QCOMPARE(QApplication::focusWidget(), pSeznam);

        Dvojklik(pSeznam, 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_nCislo, m_nJedna);
    }

    // A period that cannot be read shows the operation's message and starts over from today.
    void obdobiChyba() {
        CDlgSeznamVypujcek dialog(*Aplikace());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CZaznamZprav zpravy;
        Prvek<CZREdit>(&dialog, "m_pOd")->setText(QStringLiteral("10.3.2024"));
        // Renaming the table makes the dialog's query fail while the database itself stays open.
        m_pDatabaze->Db().Proved(QStringLiteral("ALTER TABLE VYPUJCKY RENAME TO SKRYTA"));
        Prvek<QAbstractButton>(&dialog, "m_pZobrazit")->click();
        // The name is restored before the first comparison, because a failed QCOMPARE leaves the
        // function and the later tests would find no loans.
        m_pDatabaze->Db().Proved(QStringLiteral("ALTER TABLE SKRYTA RENAME TO VYPUJCKY"));
        QCOMPARE(zpravy.Cisla(), QList<int>{109});
        QCOMPARE(Prvek<CSeznamProtokolu>(&dialog, "m_pSeznam")->PocetRadku(), 0);
        QCOMPARE(Prvek<CZREdit>(&dialog, "m_pOd")->text(), "15. 3.2024");
        QCOMPARE(QApplication::focusWidget()->objectName(), "m_pOd");
    }

    // "Nalistovat..." fills in the number picked from the period and loads it.
    void nalistovat() {
        CDlgVyberVypujcky dialog(*Aplikace());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        PriModalnimDialogu([](QWidget* pOkno) {
            // "do" stays at today, so both loans are listed. The first row, the loan of three
            // books, is already selected and OK takes it without a further choice.
            Prvek<CZREdit>(pOkno, "m_pOd")->setText(QStringLiteral("10.3.2024"));
            Prvek<QAbstractButton>(pOkno, "m_pZobrazit")->click();
            Prvek<QAbstractButton>(pOkno, "m_pOk")->click();
        });
        Prvek<QAbstractButton>(&dialog, "m_pNalistovat")->click();
        QCOMPARE(Prvek<CZREdit>(&dialog, "m_pCislo")->text(), QString::number(m_nTri));
        QCOMPARE(Prvek<QLineEdit>(&dialog, "m_pPocet")->text(), "3");
        QCOMPARE(dialog.m_nCislo, m_nTri);
    }
};

TESMAR_TEST(CTestVolbaVypujcky)

#include "tst_VolbaVypujcky.moc"
