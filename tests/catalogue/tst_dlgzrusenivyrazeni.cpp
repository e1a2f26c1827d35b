/*
 * Drives the dialog that puts discarded books back into stock through its own controls, then
 * checks the database, the message numbers and the dialog's flag. init() gives each test a working
 * catalogue with two discarded books and one in stock. Because exec() blocks, a test with steps to
 * take first hands them to PriModalnimDialogu, which runs them on the open dialog, and only then
 * calls exec(). COvladani turns the steps into typing, choosing and clicking; what they see is
 * mostly copied into locals and compared once the dialog has closed.
 */
#include "PracovniKatalog.h"
#include "app/Tesmar2App.h"
#include "app/TovarnaPohledu.h"
#include "catalogue/DlgZruseniVyrazeni.h"
#include "catalogue/PageProhlizeni.h"
#include "controls/ZREdit.h"
#include "desk/ViewZadavani.h"
#include "sluzby/Prikazy.h"
#include "support/ModalniDialog.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

namespace {

using CKatalog = CPracovniKatalog<CPageProhlizeni>;

// Driving the open dialog by its controls.
class COvladani {
public:
    explicit COvladani(QWidget* pDialog)
        : m_pDialog(pDialog) {}
    // Searches all the dialog's descendants by object name; the result is null unless a child has
    // both that name and type T.
    template <class T>
    T* Prvek(const char* szJmeno) const {
        return m_pDialog->findChild<T*>(QLatin1String(szJmeno));
    }
    // Return starts the search. The field is cleared first because Napis types at the cursor and
    // keeps the text already there.
    void Hledej(const QString& strKod) {
        auto* pKod = Prvek<CZREdit>("editKodKnihy");
        pKod->clear();
        Napis(pKod, strKod);
        QTest::keyClick(pKod, Qt::Key_Return);
    }
    // A name the list does not hold gives -1 and so leaves nothing chosen; a misspelt one shows up
    // only at OK, as message 124.
    void Zvol(const QString& strKategorie) {
        auto* pCombo = Prvek<QComboBox>("comboKategorie");
        pCombo->setCurrentIndex(pCombo->findText(strKategorie));
    }
    void OK() { QTest::mouseClick(Prvek<QPushButton>("btnOK"), Qt::LeftButton); }
    QStringList Kategorie() const {
        QStringList nazvy;
        auto* pCombo = Prvek<QComboBox>("comboKategorie");
        for (int i = 0; i < pCombo->count(); ++i) {
            nazvy.append(pCombo->itemText(i));
        }
        return nazvy;
    }

private:
    QWidget* m_pDialog;
};

} // namespace

class CTestDlgZruseniVyrazeni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void dve_knihy_za_sebou();
    void odmitnuti();
    void chyba_zavre_dialog_zrusene_zustava();
    void vracena_jinde_hleda_znovu();
    void seznam_kategorii_nelze_naplnit();
    void prikaz_pohledu();

private:
    std::unique_ptr<CKatalog> m_pK;
    qint32 m_nRomany = -1;
    qint32 m_nPoezie = -1;
    QMap<QString, qint32> m_knihy;
};

void CTestDlgZruseniVyrazeni::init() {
    m_pK = std::make_unique<CKatalog>();
    CDatabaze& db = m_pK->Db();
    // The false marks the category as removed: books can still carry its id, but the dialog must
    // not offer it.
    const qint32 nZrusena = PridejKategorii(db, QStringLiteral("Zrušená"), false);
    m_nRomany = PridejKategorii(db, QStringLiteral("Romány"));
    m_nPoezie = PridejKategorii(db, QStringLiteral("Poezie"));
    m_knihy.clear();
    // All three books start in the removed category. SKLAD then moves to Romány and stays in
    // stock, while V1 and V2 become discarded.
    for (const char* szKod : {"V1", "V2", "SKLAD"}) {
        m_knihy[szKod] =
            PridejKnihu(db, {.strKod = szKod, .nKategorie = nZrusena, .nDatumPorizeni = 20010203});
    }
    db.Proved(QStringLiteral("UPDATE KNIHY SET ID_KATEGORIE_KNIHY = ? WHERE KOD = 'SKLAD'"),
              {m_nRomany});
    db.Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = 1, DATUM_VYRAZENI = 20040506 "
                             "WHERE KOD <> 'SKLAD'"));
}

void CTestDlgZruseniVyrazeni::cleanup() {
    m_pK.reset();
}

// Two books back without reopening: each keeps its row but the discard, in the category
// chosen; the removed category is not offered, and nothing is preselected.
void CTestDlgZruseniVyrazeni::dve_knihy_za_sebou() {
    // The whole row is kept as text joined with |, so a change to any column beyond the three
    // expected below fails the comparison.
    const QString strPred = m_pK->Radek(
        QStringLiteral("SELECT * FROM KNIHY WHERE ID_KNIHY_KNIHY = %1").arg(m_knihy["V1"]));
    CDlgZruseniVyrazeni dialog(*Aplikace());
    QStringList kategorie;
    QString strPorizeno;
    QString strVyrazeno;
    bool bKodJenProCteni = false;
    int nVybrana = 0;
    PriModalnimDialogu([&](QWidget* pDialog) {
        COvladani o(pDialog);
        kategorie = o.Kategorie();
        // No category can be chosen until a book has been found.
        QVERIFY(!o.Prvek<QComboBox>("comboKategorie")->isEnabled());
        // Blanks around the code and a lower-case letter must still lead to V1.
        o.Hledej(" v1 ");
        strPorizeno = o.Prvek<QLineEdit>("editPorizeno")->text();
        strVyrazeno = o.Prvek<QLineEdit>("editVyrazeno")->text();
        bKodJenProCteni = o.Prvek<QLineEdit>("editKodKnihy")->isReadOnly();
        nVybrana = o.Prvek<QComboBox>("comboKategorie")->currentIndex();
        o.Zvol(QStringLiteral("Poezie"));
        o.OK();
        o.Hledej("V2");
        o.Zvol(QStringLiteral("Romány"));
        o.OK();
        qobject_cast<QDialog*>(pDialog)->reject();
    });
    dialog.exec();
    QCOMPARE(m_pK->Cisla(), QList<int>());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Zrušení vyřazení knihy"));
    // The order is the one in which init() added them, not the alphabetical one.
    QCOMPARE(kategorie, (QStringList{"Romány", "Poezie"}));
    // Day and month are padded to two places with a blank: 20010203 is shown as " 3. 2.2001".
    QCOMPARE(strPorizeno, QStringLiteral(" 3. 2.2001"));
    QCOMPARE(strVyrazeno, QStringLiteral(" 6. 5.2004"));
    QVERIFY(bKodJenProCteni);
    QCOMPARE(nVybrana, -1);
    QVERIFY(dialog.m_bZruseno);

    const QStringList pred = strPred.split(u'|');
    QStringList ocekavane = pred;
    // The indexes follow the column order of KNIHY, so a column inserted before one of them shifts
    // it. A date of -1 means none.
    ocekavane[1] = QString::number(m_nPoezie); // ID_KATEGORIE_KNIHY
    ocekavane[15] = QStringLiteral("0");       // VYRAZENO
    ocekavane[17] = QStringLiteral("-1");      // DATUM_VYRAZENI
    QCOMPARE(
        m_pK->Radek(
            QStringLiteral("SELECT * FROM KNIHY WHERE ID_KNIHY_KNIHY = %1").arg(m_knihy["V1"])),
        ocekavane.join(u'|'));
    QCOMPARE(m_pK->Radek("SELECT VYRAZENO, ID_KATEGORIE_KNIHY FROM KNIHY WHERE KOD = 'V2'"),
             QStringLiteral("0|%1").arg(m_nRomany));
    QCOMPARE(m_pK->Kontrola(), QStringList());
}

void CTestDlgZruseniVyrazeni::odmitnuti() {
    CDlgZruseniVyrazeni dialog(*Aplikace());
    QList<QList<int>> zpravy;
    PriModalnimDialogu([&](QWidget* pDialog) {
        COvladani o(pDialog);
        // Clears the messages before each action, so that each entry of zpravy holds just the
        // numbers of one step.
        const auto fnKrok = [&](const std::function<void()>& fnAkce) {
            m_pK->Zpravy().Vymaz();
            fnAkce();
            zpravy.append(m_pK->Cisla());
        };
        fnKrok([&] { o.OK(); });
        fnKrok([&] { o.Hledej(""); });
        fnKrok([&] { o.Hledej("V'1"); });
        fnKrok([&] { o.Hledej("SKLAD"); });
        fnKrok([&] { o.Hledej("V1"); });
        fnKrok([&] { o.OK(); });
        qobject_cast<QDialog*>(pDialog)->reject();
    });
    const QStringList pred = m_pK->Snimek();
    dialog.exec();
    // In turn: OK without a book and an empty code give 121, an apostrophe 119, a book that is in
    // stock 122, a found book nothing, and OK without a category 124. The last step needs V1
    // loaded by the one before it.
    QCOMPARE(zpravy, (QList<QList<int>>{{121}, {121}, {119}, {122}, {}, {124}}));
    QCOMPARE(m_pK->Snimek(), pred);
    QVERIFY(!dialog.m_bZruseno);
}

// A failure closes the dialog with 123; the undo committed before stays, and so does the
// flag.
void CTestDlgZruseniVyrazeni::chyba_zavre_dialog_zrusene_zustava() {
    CDlgZruseniVyrazeni dialog(*Aplikace());
    PriModalnimDialogu([&](QWidget* pDialog) {
        COvladani o(pDialog);
        o.Hledej("V1");
        o.Zvol(QStringLiteral("Poezie"));
        o.OK();
        // Only updates of KNIHY are blocked, so V2 is still found and the failure comes at the
        // moment of storing.
        ZakazZapis(m_pK->Db(), QStringLiteral("KNIHY"), QStringLiteral("UPDATE"));
        o.Hledej("V2");
        o.Zvol(QStringLiteral("Poezie"));
        o.OK();
    });
    // The steps do not reject the dialog; it has to close on its own after the failed update for
    // exec() to return.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(m_pK->Cisla(), QList<int>{123});
    QVERIFY(dialog.m_bZruseno);
    QCOMPARE(m_pK->Cislo("SELECT VYRAZENO FROM KNIHY WHERE KOD = 'V1'"), 0);
    QCOMPARE(m_pK->Cislo("SELECT VYRAZENO FROM KNIHY WHERE KOD = 'V2'"), 1);
}

// A book another desk took back since the dialog found it: not found as discarded any more,
// the dialog stays open for the next code, and the other desk's category stays.
void CTestDlgZruseniVyrazeni::vracena_jinde_hleda_znovu() {
    CDlgZruseniVyrazeni dialog(*Aplikace());
    // Both locals start with values the test must not end with, so steps that never ran could not
    // pass.
    QString strKod = QStringLiteral("?");
    bool bKodJenProCteni = true;
    PriModalnimDialogu([&](QWidget* pDialog) {
        COvladani o(pDialog);
        o.Hledej("V1");
        o.Zvol(QStringLiteral("Poezie"));
        // Plays the other desk while this dialog has V1 loaded and Poezie chosen. OK has to look
        // at the present state of the row, or it would overwrite Romány.
        m_pK->Db().Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = FALSE, DATUM_VYRAZENI = "
                                         "-1, ID_KATEGORIE_KNIHY = ? WHERE KOD = 'V1'"),
                          {m_nRomany});
        o.OK();
        strKod = o.Prvek<QLineEdit>("editKodKnihy")->text();
        bKodJenProCteni = o.Prvek<QLineEdit>("editKodKnihy")->isReadOnly();
        qobject_cast<QDialog*>(pDialog)->reject();
    });
    dialog.exec();
    QCOMPARE(m_pK->Cisla(), QList<int>{122});
    QCOMPARE(strKod, QString());
    QVERIFY(!bKodJenProCteni);
    QVERIFY(!dialog.m_bZruseno);
    QCOMPARE(m_pK->Cislo("SELECT ID_KATEGORIE_KNIHY FROM KNIHY WHERE KOD = 'V1'"), m_nRomany);
}

void CTestDlgZruseniVyrazeni::seznam_kategorii_nelze_naplnit() {
    // With the table renamed the categories cannot be read. No steps are registered, so exec() has
    // to return Rejected by itself.
    m_pK->Db().Proved(QStringLiteral("ALTER TABLE KATEGORIE RENAME TO KATEGORIE_PRYC"));
    CDlgZruseniVyrazeni dialog(*Aplikace());
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(m_pK->Cisla(), QList<int>{123});
    m_pK->Db().Proved(QStringLiteral("ALTER TABLE KATEGORIE_PRYC RENAME TO KATEGORIE"));
}

// The entry view serves 32848 at any page, and "Nalistovat..." offers the discarded books.
void CTestDlgZruseniVyrazeni::prikaz_pohledu() {
    CViewZadavani view{*Aplikace(), StrankyZadavani()};
    QVERIFY(view.ObsluhujePrikaz(ID_ZRUSENI_VYRAZENI));
    QVERIFY(view.PrikazPovolen(ID_ZRUSENI_VYRAZENI));
    QStringList nabidnute;
    QString strTitulek;
    PriModalnimDialogu([&](QWidget* pDialog) {
        strTitulek = pDialog->windowTitle();
        // The click below opens the list modally and blocks, so the steps for the list are
        // registered before it, from within the steps for the dialog.
        PriModalnimDialogu([&](QWidget* pSeznam) {
            nabidnute = PrvniSloupec(pSeznam);
            qobject_cast<QDialog*>(pSeznam)->reject();
            // Closing the outer dialog is left to the event loop, not done inside the steps of the
            // list lying over it. With pDialog as context the call is dropped if the dialog is
            // gone by then.
            QTimer::singleShot(0, pDialog,
                               [pDialog] { qobject_cast<QDialog*>(pDialog)->reject(); });
        });
        QTest::mouseClick(COvladani(pDialog).Prvek<QPushButton>("btnNalistovat"), Qt::LeftButton);
    });
    view.ProvedPrikaz(ID_ZRUSENI_VYRAZENI);
    QCOMPARE(strTitulek, QStringLiteral("Zrušení vyřazení knihy"));
    QCOMPARE(nabidnute, (QStringList{"V1", "V2"}));
}

TESMAR_TEST(CTestDlgZruseniVyrazeni)
#include "tst_dlgzrusenivyrazeni.moc"
