/*
 * Drives the two password dialogs through their own widgets and checks the messages, focus and
 * result that each attempt leaves. Cases that hold for both dialogs take the kind as a data column
 * and get the dialog from one factory; cancelling, refusing to close and quitting have tests of
 * their own. Where messages matter, the recorder is created before the dialog, and its list of
 * numbers is compared after the clicks. The dialogs are shown without exec(), so the test keeps
 * control and can read visibility and result after each step.
 */
#include "support/TestMain.h"

#include "Ovladani.h"
#include "settings/DlgKontrolaHesla.h"
#include "settings/DlgZamceni.h"
#include "settings/Nastaveni.h"
#include "support/ZaznamZprav.h"

#include <memory>

namespace {

enum EDialog { KONTROLA, ZAMCENI };

// The caller owns the dialog through its QDialog base, whose virtual destructor lets one pointer
// type serve both. Any value other than KONTROLA gives CDlgZamceni.
std::unique_ptr<QDialog> Dialog(int nDialog, CNastaveni& nastaveni) {
    if (nDialog == KONTROLA) {
        return std::make_unique<CDlgKontrolaHesla>(nastaveni);
    }
    return std::make_unique<CDlgZamceni>(nastaveni);
}

// Declares only the first column, so callers add theirs after it and each row must begin with the
// dialog kind.
void ObeDialogy() {
    QTest::addColumn<int>("nDialog");
}

} // namespace

class CTestDlgHesla : public QObject {
    Q_OBJECT

    CNastaveni m_nastaveni;

private Q_SLOTS:
    // Qt Test runs this before each data row, so every row starts from the same password, encoded
    // in memory and not written to a file.
    void init() { m_nastaveni.ZakodujHeslo(QStringLiteral("tajne")); }

    void heslo_data() {
        ObeDialogy();
        QTest::addColumn<QString>("strHeslo");
        QTest::addColumn<bool>("bPlatne");
        // Four passwords for each of two dialogs give eight rows, and the prefix keeps their names
        // distinct. Case and a trailing space both count here.
        for (int nDialog : {KONTROLA, ZAMCENI}) {
            const char* szDialog = nDialog == KONTROLA ? "kontrola" : "zamceni";
            QTest::addRow("%s: spravne", szDialog) << nDialog << "tajne" << true;
            QTest::addRow("%s: prazdne", szDialog) << nDialog << "" << false;
            QTest::addRow("%s: velka pismena", szDialog) << nDialog << "Tajne" << false;
            QTest::addRow("%s: mezera na konci", szDialog) << nDialog << "tajne " << false;
        }
    }

    void heslo() {
        QFETCH(int, nDialog);
        QFETCH(QString, strHeslo);
        QFETCH(bool, bPlatne);
        CZaznamZprav zpravy;
        std::unique_ptr<QDialog> pDialog = Dialog(nDialog, m_nastaveni);
        Ukaz(*pDialog);
        QCOMPARE(pDialog->windowTitle(), QStringLiteral("Kontrola identity"));
        QCOMPARE(Zamereni(), QStringLiteral("editHeslo"));
        QCOMPARE(Prvek<QLineEdit>(*pDialog, "editHeslo")->echoMode(), QLineEdit::Password);
        Zadej(*pDialog, "editHeslo", strHeslo);
        Klikni(*pDialog, "btnOK");

        if (bPlatne) {
            QCOMPARE(zpravy.Cisla(), QList<int>());
            QCOMPARE(pDialog->result(), int(QDialog::Accepted));
            return;
        }
        // A refusal raises message 28 once and leaves the dialog open with the focus back in the
        // field.
        QCOMPARE(zpravy.Cisla(), QList<int>{28});
        QVERIFY(pDialog->isVisible());
        QCOMPARE(Zamereni(), QStringLiteral("editHeslo"));
        // Another attempt is always allowed.
        Zadej(*pDialog, "editHeslo", QStringLiteral("tajne"));
        Klikni(*pDialog, "btnOK");
        QCOMPARE(pDialog->result(), int(QDialog::Accepted));
    }

    void enterJakoOK_data() {
        ObeDialogy();
        // The cast is needed: the column was declared as int, and a bare enum value would not
        // match its type.
        QTest::newRow("kontrola") << int(KONTROLA);
        QTest::newRow("zamceni") << int(ZAMCENI);
    }

    void enterJakoOK() {
        QFETCH(int, nDialog);
        CZaznamZprav zpravy;
        std::unique_ptr<QDialog> pDialog = Dialog(nDialog, m_nastaveni);
        Ukaz(*pDialog);
        auto* pPole = Prvek<QLineEdit>(*pDialog, "editHeslo");
        Zadej(*pDialog, "editHeslo", QStringLiteral("spatne"));
        QTest::keyClick(pPole, Qt::Key_Return);
        QCOMPARE(zpravy.Cisla(), QList<int>{28});
        QVERIFY(pDialog->isVisible());
        QCOMPARE(Zamereni(), QStringLiteral("editHeslo"));

        Zadej(*pDialog, "editHeslo", QStringLiteral("tajne"));
        QTest::keyClick(pPole, Qt::Key_Return);
        // Messages accumulate in zpravy, so a list that still holds one 28 shows that the second
        // Return raised none.
        QCOMPARE(zpravy.Cisla(), QList<int>{28});
        QCOMPARE(pDialog->result(), int(QDialog::Accepted));
    }

    void kontrolaSeDaZrusit_data() {
        QTest::addColumn<bool>("bEsc");
        QTest::newRow("Storno") << false;
        QTest::newRow("Esc") << true;
    }

    void kontrolaSeDaZrusit() {
        QFETCH(bool, bEsc);
        CDlgKontrolaHesla dialog(m_nastaveni);
        Ukaz(dialog);
        if (bEsc) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            Klikni(dialog, "btnDruhe");
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void zamceniNejdeZavrit() {
        CDlgZamceni dialog(m_nastaveni);
        Ukaz(dialog);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        // close() takes a different path from Escape and returns false when the dialog refuses it.
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
    }

    void konec_data() {
        QTest::addColumn<int>("nOdpoved");
        QTest::newRow("ano") << int(IDANO);
        QTest::newRow("ne") << int(IDNE);
    }

    void konec() {
        QFETCH(int, nOdpoved);
        CZaznamZprav zpravy;
        // The answer must be in place before the click, because the question is raised while the
        // click is being handled.
        zpravy.Odpovidej({nOdpoved});
        CDlgZamceni dialog(m_nastaveni);
        Ukaz(dialog);
        Klikni(dialog, "btnDruhe");

        QCOMPARE(zpravy.m_zpravy.size(), 1);
        const SZpravaBox& otazka = zpravy.m_zpravy.first();
        QCOMPARE(otazka.strText,
                 QStringLiteral("          Chcete skutečně ukončit program?          "));
        QCOMPARE(otazka.nDruh, int(ZPRAVA_OTAZKA));
        QCOMPARE(otazka.nTlacitka, int(TLACITKA_ANO_NE));
        if (nOdpoved == IDANO) {
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), CDlgZamceni::IDKONEC);
        } else {
            QVERIFY(dialog.isVisible());
            QCOMPARE(Zamereni(), QStringLiteral("editHeslo"));
        }
    }
};

TESMAR_TEST(CTestDlgHesla)
#include "tst_DlgHesla.moc"
