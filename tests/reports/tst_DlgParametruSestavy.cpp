/*
 * Runs the dialogs that ask for a report's client, day or category as a user would, against a
 * small database built once for the whole class. Most checks go through Potvrd, which shows a
 * dialog, fills it, confirms it and returns what happened, so the test keeps control the whole
 * time. The tests that need a real modal run call exec() and must register their steps with
 * PriModalnimDialogu beforehand. All of them share the same tables, so a test that hides one
 * through Skryj has to bring it back before anything can end it early.
 */
#include "PracovniDatabaze.h"
#include "app/Tesmar2App.h"
#include "controls/Seznam.h"
#include "controls/ZREdit.h"
#include "controls/xShadeButton.h"
#include "reports/DlgDatumProdleni.h"
#include "reports/DlgKategorieSestavy.h"
#include "reports/DlgKodKlienta.h"
#include "reports/DlgProdleniKlienta.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <memory>

namespace {

// Fills the fields that are given, presses OK (or Enter in the date field) and tells which
// messages came and where the focus is.
struct SVysledek {
    QList<int> zpravy;
    // Object name of the focused widget; empty when nothing has the focus and also when the widget
    // has no name.
    QString strFokus;
    bool bPrijato = false;
};

// With bEnter the dialog must have m_pDatum, otherwise it must have m_pOk; neither pointer is
// checked. The other fields are optional, so the same helper serves dialogs with only a code, only
// a day, or both.
SVysledek Potvrd(QDialog& dialog, const QString& strKod, const QString& strDatum, bool bEnter) {
    dialog.show();
    auto* pKod = dialog.findChild<CZREdit*>(QStringLiteral("m_pKod"));
    auto* pDatum = dialog.findChild<CZREdit*>(QStringLiteral("m_pDatum"));
    if (pKod != nullptr) {
        pKod->setText(strKod);
    }
    // A null strDatum keeps the day the dialog filled in itself, while an empty but non-null
    // string would overwrite it.
    if (pDatum != nullptr && !strDatum.isNull()) {
        pDatum->setText(strDatum);
    }
    // The recorder starts only after the fields are filled, so the list holds just what confirming
    // brought up.
    CZaznamZprav zaznam;
    if (bEnter) {
        QTest::keyClick(pDatum, Qt::Key_Return);
    } else {
        dialog.findChild<CxShadeButton*>(QStringLiteral("m_pOk"))->click();
    }
    SVysledek vysledek;
    vysledek.zpravy = zaznam.Cisla();
    // The click and the key press are delivered synchronously, so the result is already set here.
    // A dialog that refused stays open with its initial result, which equals Rejected.
    vysledek.bPrijato = dialog.result() == QDialog::Accepted;
    // QWidget::focusWidget() gives the child that would hold the focus when the window is active,
    // so the check does not depend on the window system activating the window.
    vysledek.strFokus = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
    return vysledek;
}

} // namespace

class CTestDlgParametruSestavy : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniDatabaze> m_pDatabaze;
    // Id of "Čtení", which kategorie() expects back from the dialog; -1 until initTestCase has
    // run.
    qint32 m_nCteni = -1;

    // The table goes away for a moment, as when the database fails under the dialog.
    void Skryj(const QString& strTabulka, bool bSkryt) {
        // Calls come in pairs with the same table name. The hidden name is fixed, so only one
        // table can be hidden at a time, and the second call renames it back to whatever name it
        // is given.
        m_pDatabaze->Db().Proved(
            bSkryt ? QStringLiteral("ALTER TABLE %1 RENAME TO SKRYTA").arg(strTabulka)
                   : QStringLiteral("ALTER TABLE SKRYTA RENAME TO %1").arg(strTabulka));
    }

private Q_SLOTS:
    void initTestCase() {
        // The fixed time makes "today" 15 March 2024, which the "dnes" row of datum_data relies
        // on.
        m_pDatabaze =
            std::make_unique<CPracovniDatabaze>(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        CDatabaze& db = m_pDatabaze->Db();
        // Added neither in alphabetical order nor all in use, so a list in order of insertion, or
        // one that includes "Staré", fails in kategorie().
        PridejKategorii(db, QStringLiteral("Věda"));
        PridejKategorii(db, QStringLiteral("Staré"), false);
        m_nCteni = PridejKategorii(db, QStringLiteral("Čtení"));
        PridejKategorii(db, QStringLiteral("Beletrie"));
        PridejKlienta(db, QStringLiteral("K001"), QStringLiteral("Jan"), QStringLiteral("Novák"));
        PridejKlienta(db, QStringLiteral("K009"), QStringLiteral("Petr"), QStringLiteral("Starý"),
                      false);
    }
    void cleanupTestCase() { m_pDatabaze.reset(); }

    void kodKlienta_data() {
        QTest::addColumn<QString>("strKod");
        QTest::addColumn<bool>("bChybaDatabaze");
        QTest::addColumn<QList<int>>("zpravy");
        QTest::addColumn<QString>("strUlozeny"); // the code the dialog found, empty: none
        // Spaces around the code and lower case must still find the client stored as K001.
        QTest::newRow("s mezerami")
            << QStringLiteral("  k001 ") << false << QList<int>{} << QStringLiteral("K001");
        QTest::newRow("zakázaný znak")
            << QStringLiteral("K'1") << false << QList<int>{119} << QString();
        QTest::newRow("prázdný") << QString() << false << QList<int>{15} << QString();
        QTest::newRow("chyba databáze")
            << QStringLiteral("K001") << true << QList<int>{13} << QString();
    }
    void kodKlienta() {
        QFETCH(QString, strKod);
        QFETCH(bool, bChybaDatabaze);
        QFETCH(QList<int>, zpravy);
        QFETCH(QString, strUlozeny);
        // Each row runs on both dialogs that take a client code. The flag also picks the way of
        // confirming: OK for the code alone, Enter in the date field for the dialog with a day.
        for (const bool bProdleni : {false, true}) {
            std::unique_ptr<CDlgParametruSestavy> pDialog;
            if (bProdleni) {
                pDialog = std::make_unique<CDlgProdleniKlienta>(*Aplikace());
            } else {
                pDialog = std::make_unique<CDlgKodKlienta>(*Aplikace());
            }
            if (bChybaDatabaze) {
                // Hidden only after the dialog has been built, so the failure strikes when the
                // code is looked up on confirming.
                Skryj(QStringLiteral("LIDE"), true);
            }
            const SVysledek vysledek = Potvrd(*pDialog, strKod, QString(), bProdleni);
            // Restored before the comparisons: a failed QCOMPARE returns at once and would leave
            // LIDE hidden for the tests that follow.
            if (bChybaDatabaze) {
                Skryj(QStringLiteral("LIDE"), false);
            }
            QCOMPARE(vysledek.zpravy, zpravy);
            // The expected code also says whether the dialog should accept: an empty one means
            // refused, with the focus back in the code field.
            QCOMPARE(vysledek.bPrijato, !strUlozeny.isEmpty());
            if (strUlozeny.isEmpty()) {
                QCOMPARE(vysledek.strFokus, QStringLiteral("m_pKod"));
            } else {
                // The casts follow the same flag that chose the class above, so they match the
                // real type of the object.
                const SKlientSestavy& klient =
                    bProdleni ? static_cast<CDlgProdleniKlienta&>(*pDialog).m_klient
                              : static_cast<CDlgKodKlienta&>(*pDialog).m_klient;
                QCOMPARE(klient.strKod, strUlozeny);
                QVERIFY(klient.nId > 0);
                QVERIFY(!klient.strPrijmeni.isEmpty());
            }
        }
    }

    void datum_data() {
        QTest::addColumn<QString>("strDatum");
        // The day is written as year * 10000 + month * 100 + day, so 15 March 2024 is 2024 * 10000
        // + 3 * 100 + 15 = 20240315.
        QTest::addColumn<qint32>("nDatum"); // 0: refused with 95
        QTest::addColumn<QString>("strText");
        // The null text leaves the field alone, so this row checks the day the dialog offers by
        // itself. Day and month are padded with a space to two places, as in "15. 3.2024".
        QTest::newRow("dnes") << QString() << 20240315 << QStringLiteral("15. 3.2024");
        QTest::newRow("bez mezer")
            << QStringLiteral("1.2.2024") << 20240201 << QStringLiteral(" 1. 2.2024");
        QTest::newRow("s nulami") << QStringLiteral("05.03.2005") << 20050305
                                  << QStringLiteral(" 5. 3.2005");
        // Well formed but not in the calendar, so it must be refused just like plain text.
        QTest::newRow("neplatný den") << QStringLiteral("31.2.2024") << 0 << QString();
        QTest::newRow("text") << QStringLiteral("zítra") << 0 << QString();
    }
    void datum() {
        QFETCH(QString, strDatum);
        QFETCH(qint32, nDatum);
        QFETCH(QString, strText);
        for (const bool bKlient : {false, true}) {
            CDlgDatumProdleni dlgDatum;
            CDlgProdleniKlienta dlgKlient(*Aplikace());
            // The cast gives both branches of the conditional a common type; without it the two
            // unrelated dialog classes would not convert to one reference.
            QDialog& dialog = bKlient ? static_cast<QDialog&>(dlgKlient) : dlgDatum;
            // The code is used only by the client dialog; Potvrd skips it where there is no
            // m_pKod. As K001 is a valid client, only the day can be refused.
            const SVysledek vysledek = Potvrd(dialog, QStringLiteral("K001"), strDatum, true);
            QCOMPARE(vysledek.zpravy, nDatum == 0 ? QList<int>{95} : QList<int>{});
            QCOMPARE(vysledek.bPrijato, nDatum != 0);
            if (nDatum == 0) {
                QCOMPARE(vysledek.strFokus, QStringLiteral("m_pDatum"));
            } else {
                QCOMPARE(bKlient ? dlgKlient.m_nDatum : dlgDatum.m_nDatum, nDatum);
                QCOMPARE(bKlient ? dlgKlient.m_strDatum : dlgDatum.m_strDatum, strText);
            }
        }
    }

    // "Nalistovat": a choice in the client list finishes the client dialog at once; with a day
    // to give as well, it only fills the code and waits for the day.
    void nalistovat_data() {
        QTest::addColumn<bool>("bProdleni");
        QTest::newRow("kód klienta") << false;
        QTest::newRow("prodlení klienta") << true;
    }
    void nalistovat() {
        QFETCH(bool, bProdleni);
        std::unique_ptr<CDlgParametruSestavy> pDialog;
        if (bProdleni) {
            pDialog = std::make_unique<CDlgProdleniKlienta>(*Aplikace());
        } else {
            pDialog = std::make_unique<CDlgKodKlienta>(*Aplikace());
        }
        bool bCekaNaDen = false;
        // Registered before exec(), which does not return until the dialog closes. The inner step
        // is likewise set before the click that opens the client list.
        PriModalnimDialogu([&](QWidget* pParametry) {
            PriModalnimDialogu([](QWidget* pSeznam) {
                pSeznam->findChild<CSeznam*>()->VyberRadek(0);
                for (QAbstractButton* pTlacitko : pSeznam->findChildren<QAbstractButton*>()) {
                    if (pTlacitko->text() == QStringLiteral("OK")) {
                        pTlacitko->click();
                        // Leaves right after the click, so no button is touched once the list has
                        // been confirmed.
                        return;
                    }
                }
            });
            pParametry->findChild<CxShadeButton*>(QStringLiteral("m_pNalistovat"))->click();
            // The click returns after the list has closed. A dialog that took the choice as final
            // is hidden by now, and then there is nothing left to check or cancel.
            if (pParametry->isVisible()) {
                bCekaNaDen = pParametry->findChild<CZREdit*>(QStringLiteral("m_pKod"))->text() ==
                                 QStringLiteral("K001") &&
                             pParametry->focusWidget()->objectName() == QStringLiteral("m_pDatum");
                // Cancels the dialog still waiting for a day so that exec() can return; this is
                // where the expected Rejected comes from.
                pParametry->findChild<CxShadeButton*>(QStringLiteral("m_pStorno"))->click();
            }
        });
        const int nVysledek = pDialog->exec();
        QCOMPARE(nVysledek, bProdleni ? int(QDialog::Rejected) : int(QDialog::Accepted));
        QCOMPARE(bCekaNaDen, bProdleni);
        if (!bProdleni) {
            QCOMPARE(static_cast<CDlgKodKlienta&>(*pDialog).m_klient.strKod,
                     QStringLiteral("K001"));
        }
    }

    void kategorie() {
        CDlgKategorieSestavy dialog(*Aplikace());
        CZaznamZprav zaznam;
        PriModalnimDialogu([&](QWidget* pDialog) {
            auto* pSeznam = pDialog->findChild<QComboBox*>();
            QStringList nazvy;
            for (int i = 0; i < pSeznam->count(); ++i) {
                nazvy.append(pSeznam->itemText(i));
            }
            // Only the categories in use, in Czech order.
            QCOMPARE(nazvy, (QStringList{"Beletrie", "Čtení", "Věda"}));
            auto* pOk = pDialog->findChild<CxShadeButton*>(QStringLiteral("m_pOk"));
            // Pressed with nothing chosen yet: message 8 comes, the dialog stays open and the
            // focus goes to the list.
            pOk->click();
            QCOMPARE(zaznam.Cisla(), QList<int>{8});
            QCOMPARE(pDialog->focusWidget(), pSeznam);
            // Index 1 is "Čtení" in the sorted list, though it was the third category added, so
            // the id checked below shows that names and ids stay paired.
            pSeznam->setCurrentIndex(1);
            pOk->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_nIdKategorie, m_nCteni);
        QCOMPARE(dialog.m_strNazev, QStringLiteral("Čtení"));
    }

    void kategorieChyba() {
        CDlgKategorieSestavy dialog(*Aplikace());
        CZaznamZprav zaznam;
        Skryj(QStringLiteral("KATEGORIE"), true);
        // No step is registered, so the dialog has to end by itself when its categories cannot be
        // read.
        const int nVysledek = dialog.exec();
        // Put back before the first comparison, which may leave the function.
        Skryj(QStringLiteral("KATEGORIE"), false);
        QCOMPARE(nVysledek, int(QDialog::Rejected));
        QCOMPARE(zaznam.Cisla(), QList<int>{4});
    }
};

TESMAR_TEST(CTestDlgParametruSestavy)
#include "tst_DlgParametruSestavy.moc"
