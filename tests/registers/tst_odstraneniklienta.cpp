/*
 * Runs the client removal dialog and the client list through the commands of a real view and
 * checks the messages, the focus and the database rows that remain. Both dialogs are modal, so a
 * test hands over the code that works on a dialog before the command that opens it blocks. Values
 * read inside the dialog are carried out in captured locals and mostly checked after it has gone.
 * The tests lean on the three clients and one loan that init() puts into a new environment each
 * time.
 */
#include "OvladaniRegistru.h"
#include "Prostredi.h"
#include "controls/Seznam.h"
#include "desk/PageVypujcky.h"
#include "registers/DlgSeznamKlientu.h"
#include "sluzby/Prikazy.h"
#include "support/Fixtura.h"
#include "support/TestMain.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPushButton>

// Qt Test calls init() and cleanup() around each test and around each data row of odmitnuti, so a
// removal in one never shows in the next.
class CTestOdstraneniKlienta : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    // Runs even after a failed check, so the old environment is gone before init() builds another.
    void cleanup() { m_p.reset(); }

    void odmitnuti_data();
    void odmitnuti();
    void odstraneni_po_potvrzeni();
    void odstraneni_bez_potvrzeni_nic();
    void nalistovani_vyplni_kod();
    void chyba_zapisu_nic_nezmeni();
    void seznam_radi_cesky();
    void seznam_enter_otevre_detail();
    void seznam_prazdny_fokus_na_ok();

private:
    // The answers are set before the command, because the message boxes come up while Enter is
    // still being handled inside the dialog.
    SPrubeh Odstran(const QString& strKod, const QList<int>& odpovedi = {}) {
        m_p->zpravy.Odpovidej(odpovedi);
        return ProvedSDialogem(m_p->view, ID_ODSTRANENI_KLIENTA, [&strKod](QDialog& dialog) {
            Zadej(dialog, "editKod", strKod);
            QTest::keyClick(Prvek<QWidget>(dialog, "editKod"), Qt::Key_Return);
        });
    }
    // A removed client keeps its row in LIDE; only UKAZOVAT tells it from an active one.
    bool Aktivni(const QString& strKod) {
        return m_p->Hodnota(
                   QStringLiteral("SELECT UKAZOVAT FROM LIDE WHERE KOD = '%1'").arg(strKod)) == 1;
    }
    // The cast is unchecked: it holds only while the loans page is the first widget of the sheet.
    CPageVypujcky* Vypujcky() const {
        return static_cast<CPageVypujcky*>(m_p->view.Sheet()->widget(0));
    }
    // The list's texts of one column, top down.
    static QStringList Sloupec(const CSeznam& seznam, int nSloupec) {
        // Rows are those of the view's own model, so after a heading click the texts come in the
        // sorted order.
        QStringList texty;
        for (int nRadek = 0; nRadek < seznam.model()->rowCount(); ++nRadek) {
            texty.append(seznam.model()->index(nRadek, nSloupec).data().toString());
        }
        return texty;
    }

    std::unique_ptr<SProstredi> m_p;
    // Row ids from init(); -1 is also what the loans page reports when it shows no client.
    qint32 m_nK1 = -1;
    qint32 m_nK2 = -1;
};

// K1 has no loan and can go, K2 holds book B1 and is refused, K9 is inactive from the start: three
// rows in LIDE, two of them active.
void CTestOdstraneniKlienta::init() {
    m_p = std::make_unique<SProstredi>();
    CDatabaze& db = m_p->Db();
    m_nK1 = PridejKlienta(db, "K1", "Jan", "Novák");
    m_nK2 = PridejKlienta(db, "K2", "Petr", "Dvořák");
    PridejKlienta(db, "K9", "Eva", "Stará", false);
    const qint32 nKniha = PridejKnihu(db, {"B1"});
    Pujc(db, m_nK2, {nKniha}, 20050201, -1);
}

void CTestOdstraneniKlienta::odmitnuti_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<int>("nZprava");
    QTest::addColumn<QString>("strZbylyKod");
    // A single space gets 88 and stays in the field.
    QTest::newRow("prázdný") << " " << 88 << " ";
    // The apostrophe has a message of its own; the code is not reported as unknown (15).
    QTest::newRow("apostrof") << "O'1" << 119 << "O'1";
    QTest::newRow("neznámý") << "XX" << 15 << "";
    QTest::newRow("má knihu") << "K2" << 89 << "";
}

// A refused removal keeps the dialog open with the focus on the code; 15 and 89 empty it.
void CTestOdstraneniKlienta::odmitnuti() {
    QFETCH(QString, strKod);
    QFETCH(int, nZprava);
    QFETCH(QString, strZbylyKod);
    const QStringList pred = m_p->Stav();
    QString strZbylo;
    m_p->zpravy.Odpovidej({});
    const SPrubeh prubeh = ProvedSDialogem(m_p->view, ID_ODSTRANENI_KLIENTA, [&](QDialog& dialog) {
        Zadej(dialog, "editKod", strKod);
        QTest::keyClick(Prvek<QWidget>(dialog, "editKod"), Qt::Key_Return);
        // keyClick returns once Enter has been handled, so this is the text the refusal left.
        strZbylo = Prvek<QLineEdit>(dialog, "editKod")->text();
    });
    QVERIFY(prubeh.bOtevreny);
    QCOMPARE(prubeh.strFokus, QStringLiteral("editKod"));
    // Exactly one number: had the warning been asked as well, its 0 would stand here too, as in
    // chyba_zapisu_nic_nezmeni.
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>{nZprava});
    QCOMPARE(strZbylo, strZbylyKod);
    QCOMPARE(m_p->Stav(), pred);
}

// The warning of an irreversible action, then the row stays, inactive; the loans page that
// showed the client forgets them.
void CTestOdstraneniKlienta::odstraneni_po_potvrzeni() {
    // The page must show K1 beforehand, or the checks for an emptied page would prove nothing.
    Vypujcky()->NastavKlienta(m_nK1, "K1", "Novák", "Jan");
    // The lower-case code must still find and remove K1.
    const SPrubeh prubeh = Odstran("k1", {IDANO});
    QVERIFY(!prubeh.bOtevreny);
    // Checked before front(), which must not be called on an empty list.
    QCOMPARE(m_p->zpravy.m_zpravy.size(), 1);
    const SZpravaBox& varovani = m_p->zpravy.m_zpravy.front();
    QCOMPARE(varovani.nDruh, int(ZPRAVA_VAROVANI));
    QCOMPARE(varovani.nTlacitka, int(TLACITKA_POKRACOVAT));
    QCOMPARE(varovani.strText,
             QStringLiteral("Pozor, tato akce je nevratná, po jejím provedení bude zvolený "
                            "klient\nvyřazen navždy z databáze. Pouze o něm zůstanou informace\n"
                            " v historii výpůjček knihy. Skutečně chcete tohoto klienta vyřadit?"));
    QVERIFY(!Aktivni("K1"));
    // K1, K2 and K9 are all still there: removal changes a flag and deletes no row.
    QCOMPARE(m_p->Hodnota("SELECT COUNT(*) FROM LIDE"), 3);
    QCOMPARE(Vypujcky()->IdKlienta(), -1);
    QVERIFY(Prvek<QLineEdit>(*Vypujcky(), "editKodKlienta")->text().isEmpty());
    QVERIFY(Prvek<QLineEdit>(*Vypujcky(), "editJmeno")->text().isEmpty());

    // A client whose book came back can go too.
    m_p->Db().Proved("UPDATE KNIHY SET ID_LIDE_KNIHY = -1, VYPUJCENO = 0");
    // The same client gets 89 in odmitnuti; only the cleared loan makes the difference.
    Odstran("K2", {IDANO});
    QVERIFY(!Aktivni("K2"));
}

void CTestOdstraneniKlienta::odstraneni_bez_potvrzeni_nic() {
    Vypujcky()->NastavKlienta(m_nK1, "K1", "Novák", "Jan");
    const QStringList pred = m_p->Stav();
    const SPrubeh prubeh = Odstran("K1", {IDNE});
    QVERIFY(prubeh.bOtevreny);
    QCOMPARE(m_p->Stav(), pred);
    QCOMPARE(Vypujcky()->IdKlienta(), m_nK1);
}

void CTestOdstraneniKlienta::nalistovani_vyplni_kod() {
    QString strKod;
    QString strFokus;
    ProvedSDialogem(m_p->view, ID_ODSTRANENI_KLIENTA, [&](QDialog& dialog) {
        // Set before the click, which does not return until the lookup has closed.
        PriModalnimDialogu([](QWidget* pVyber) {
            // The lookup lists the active clients by surname: Dvořák first.
            QTest::keyClick(pVyber, Qt::Key_Return);
        });
        Klikni(dialog, "btnNalistovat");
        strKod = Prvek<QLineEdit>(dialog, "editKod")->text();
        strFokus = dialog.focusWidget()->objectName();
    });
    QCOMPARE(strKod, QStringLiteral("K2"));
    QCOMPARE(strFokus, QStringLiteral("btnOdstranit"));
}

void CTestOdstraneniKlienta::chyba_zapisu_nic_nezmeni() {
    Vypujcky()->NastavKlienta(m_nK1, "K1", "Novák", "Jan");
    const QStringList pred = m_p->Stav();
    // Removal is an UPDATE of LIDE, so this makes it fail after the user has confirmed.
    ZakazZapis(m_p->Db(), "LIDE", "UPDATE");
    Odstran("K1", {IDANO});
    // First the warning, answered with IDANO, then 13 for the failed write.
    QCOMPARE(m_p->zpravy.Cisla(), (QList<int>{0, 13}));
    QCOMPARE(m_p->Stav(), pred);
    // The page lets go of the client only after a successful write.
    QCOMPARE(Vypujcky()->IdKlienta(), m_nK1);
}

// Active clients in the database's order; a heading click sorts in Czech order, and again
// ascending on a second click.
void CTestOdstraneniKlienta::seznam_radi_cesky() {
    for (const char* szPrijmeni : {"Hora", "Chalupa", "Čermák", "Cibulka", "čermák"}) {
        // left(3) counts characters, not bytes, so the codes are Hor, Cha, Čer, Cib and čer, all
        // different.
        PridejKlienta(m_p->Db(), QString::fromUtf8(szPrijmeni).left(3), "X",
                      QString::fromUtf8(szPrijmeni));
    }
    QStringList pred;
    QStringList razene;
    QStringList znovu;
    PriModalnimDialogu([&](QWidget* pDialog) {
        auto* pSeznam = Prvek<CSeznam>(*pDialog, "seznam");
        pred = Sloupec(*pSeznam, 2);
        QCOMPARE(pSeznam->VybranyRadek(), 0);
        QCOMPARE(QApplication::focusWidget(), pSeznam);
        const QHeaderView* pZahlavi = pSeznam->horizontalHeader();
        // Five pixels inside the surname heading, at half its height; the header takes mouse
        // events on its viewport.
        const QPoint bod(pZahlavi->sectionViewportPosition(2) + 5, pZahlavi->height() / 2);
        QTest::mouseClick(pZahlavi->viewport(), Qt::LeftButton, Qt::NoModifier, bod);
        razene = Sloupec(*pSeznam, 2);
        QTest::mouseClick(pZahlavi->viewport(), Qt::LeftButton, Qt::NoModifier, bod);
        znovu = Sloupec(*pSeznam, 2);
        Klikni(*pDialog, "ok");
    });
    m_p->view.ProvedPrikaz(ID_SEZNAM_KLIENTU);
    QCOMPARE(pred,
             QStringList({"Novák", "Dvořák", "Hora", "Chalupa", "Čermák", "Cibulka", "čermák"}));
    // Ch sorts after H, Č after C, and čermák before Čermák although it was added later. Plain
    // code order would put Chalupa first and both Č names last.
    QCOMPARE(razene,
             QStringList({"Cibulka", "čermák", "Čermák", "Dvořák", "Hora", "Chalupa", "Novák"}));
    QCOMPARE(znovu, razene);
}

// Enter in the list opens the selected client's details and the list stays; Enter on "OK"
// closes it.
void CTestOdstraneniKlienta::seznam_enter_otevre_detail() {
    QString strDetail;
    bool bZustal = false;
    bool bZavren = false;
    PriModalnimDialogu([&](QWidget* pDialog) {
        auto* pSeznam = Prvek<CSeznam>(*pDialog, "seznam");
        // Row 1 in the database's order is Dvořák, K2.
        pSeznam->VyberRadek(1);
        PriModalnimDialogu([&](QWidget* pDetail) {
            strDetail = Prvek<QLineEdit>(*pDetail, "kod")->text();
            QTest::keyClick(pDetail, Qt::Key_Return);
        });
        QTest::keyClick(pSeznam, Qt::Key_Return);
        // Lets events run until the details have been open, in case they open only after keyClick
        // returns.
        QTRY_VERIFY(!strDetail.isEmpty());
        bZustal = pDialog->isVisible();
        auto* pOK = Prvek<QPushButton>(*pDialog, "ok");
        pOK->setFocus();
        QTest::keyClick(pOK, Qt::Key_Return);
        bZavren = !pDialog->isVisible();
        // Closes a list that ignored Enter, so the command returns and the check of bZavren can
        // fail instead of the test hanging.
        if (!bZavren) {
            static_cast<QDialog*>(pDialog)->reject();
        }
    });
    m_p->view.ProvedPrikaz(ID_SEZNAM_KLIENTU);
    QCOMPARE(strDetail, QStringLiteral("K2"));
    QVERIFY(bZustal);
    QVERIFY(bZavren);
}

void CTestOdstraneniKlienta::seznam_prazdny_fokus_na_ok() {
    // With no active client there is no row to select, and the focus goes to OK instead of the
    // list.
    m_p->Db().Proved("UPDATE LIDE SET UKAZOVAT = 0");
    QString strFokus;
    // Starts at -1 so that a callback that never ran is not taken for an empty list.
    int nRadku = -1;
    PriModalnimDialogu([&](QWidget* pDialog) {
        nRadku = Prvek<CSeznam>(*pDialog, "seznam")->model()->rowCount();
        strFokus = Zamereni(*pDialog);
        static_cast<QDialog*>(pDialog)->reject();
    });
    m_p->view.ProvedPrikaz(ID_SEZNAM_KLIENTU);
    QCOMPARE(nRadku, 0);
    QCOMPARE(strFokus, QStringLiteral("ok"));
}

TESMAR_TEST(CTestOdstraneniKlienta)
#include "tst_odstraneniklienta.moc"
