/*
 * Tests the commands that add, rename, remove and list book categories by typing and clicking in
 * their dialogs, opened through the entry view. For each test init builds a new environment with
 * five categories and three books. A test opens a dialog through Nova, Prejmenuj or Odstran, then
 * checks the message numbers, the database and often what a recording page in the sheet was told.
 * That page hears of changes only while it is the active one, so a test calls Stranka before the
 * command. Refusals are proved by equal database snapshots from before and after.
 */
#include "OvladaniRegistru.h"
#include "Prostredi.h"
#include "app/Tesmar2App.h"
#include "controls/Seznam.h"
#include "desk/Page.h"
#include "desk/PageVraceni.h"
#include "desk/PageVypujcky.h"
#include "operace/ZmenyKategorii.h"
#include "sluzby/Prikazy.h"
#include "support/Fixtura.h"
#include "support/TestMain.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A page of the sheet that notes the registers' calls and refuses them when told to.
class CZaznamovaStranka : public CPage {
public:
    CZaznamovaStranka()
        : CPage(*Aplikace())
        , m_pPole(new QLineEdit(this)) {
        // The named field gives the page something that can hold the focus, so a test can check
        // that the focus comes back after a dialog.
        m_pPole->setObjectName(QStringLiteral("poleStranky"));
        (new QVBoxLayout(this))->addWidget(m_pPole);
    }
    QString Titulek() const override { return QStringLiteral("Záznam"); }
    bool KategoriePridana(int nId, const QString& strNazev) override {
        // The call is noted before the answer is given, so a refused one is in m_volani too.
        m_volani.append(QStringLiteral("přidána %1 %2").arg(nId).arg(strNazev));
        return !m_bOdmitni;
    }
    bool KategoriePrejmenovana(int nId, const QString& strStary, const QString& strNovy) override {
        m_volani.append(QStringLiteral("přejmenována %1 %2 %3").arg(nId).arg(strStary, strNovy));
        return !m_bOdmitni;
    }
    bool KategorieOdebrana(int nId, const QString& strNazev) override {
        m_volani.append(QStringLiteral("odebrána %1 %2").arg(nId).arg(strNazev));
        return !m_bOdmitni;
    }
    void KategorieZmeneny() override { m_volani.append(QStringLiteral("změněny")); }
    void KlientOpraven(int nId) override { m_volani.append(QStringLiteral("opraven %1").arg(nId)); }
    void KlientOdstranen(int nId) override {
        m_volani.append(QStringLiteral("odstraněn %1").arg(nId));
    }

    QLineEdit* m_pPole;
    QStringList m_volani;
    // Turns the answer of the three bool notifications to false; the void ones have no answer to
    // refuse with.
    bool m_bOdmitni = false;
};

} // namespace

// Qt Test runs init and cleanup around each test slot and around each row of its data, so changes
// made by one row never reach the next.
class CTestKategorie : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_p.reset(); }

    void nova_odmitnuti_data();
    void nova_odmitnuti();
    void nova_ulozi_a_oznami_strance();
    void nova_stranka_odmitne();
    void nova_chyba_zapisu_nic_nezmeni();
    void prejmenovani_odmitnuti_data();
    void prejmenovani_odmitnuti();
    void prejmenovani_ulozi_a_obnovi_stranky();
    void odstraneni();
    void odstraneni_odmitnuti_data();
    void odstraneni_odmitnuti();
    void zmeny_jen_aktivni_strance();
    void prikazy_ciselniku_povoleny();
    void seznam_aktivnich_cesky();
    void prazdna_tabulka();
    void seznam_nelze_naplnit_data();
    void seznam_nelze_naplnit();

private:
    // Creates the recording page on the first call and makes it the active one on each call, so it
    // also serves to switch back from another page.
    CZaznamovaStranka* Stranka() {
        CSheet* pSheet = m_p->view.Sheet();
        if (m_pStranka == nullptr) {
            m_pStranka = new CZaznamovaStranka;
            pSheet->PridejStranku(m_pStranka);
        }
        pSheet->NastavAktivniStranku(pSheet->indexOf(m_pStranka));
        return m_pStranka;
    }
    // Confirms with Enter in the name field. An accepted name closes the dialog; a refused one
    // leaves it open, which ProvedSDialogem notes before cancelling it.
    SPrubeh Nova(const QString& strNazev) {
        return ProvedSDialogem(m_p->view, ID_NOVA_KATEGORIE, [&strNazev](QDialog& dialog) {
            Zadej(dialog, "editNazev", strNazev);
            QTest::keyClick(Prvek<QWidget>(dialog, "editNazev"), Qt::Key_Return);
        });
    }
    // An old name that the list does not offer leaves the box with nothing chosen, because
    // findText gives -1 for it.
    SPrubeh Prejmenuj(const QString& strStary, const QString& strNovy) {
        return ProvedSDialogem(m_p->view, ID_PREJMENOVANI_KATEGORIE, [&](QDialog& dialog) {
            ZvolPolozku(dialog, "comboKategorie", strStary);
            Zadej(dialog, "editNazev", strNovy);
            QTest::keyClick(Prvek<QWidget>(dialog, "editNazev"), Qt::Key_Return);
        });
    }
    // The removal may ask for confirmation, so a test that gets that far queues the answer with
    // Odpovidej before calling this.
    SPrubeh Odstran(const QString& strNazev) {
        return ProvedSDialogem(m_p->view, ID_ODSTRANENI_KATEGORIE, [&](QDialog& dialog) {
            ZvolPolozku(dialog, "comboKategorie", strNazev);
            Klikni(dialog, "btnOdstranit");
        });
    }
    // Finds removed categories as well, since it does not look at UKAZOVAT. The name goes into the
    // SQL as it is, so it must not contain an apostrophe.
    qint32 Id(const QString& strNazev) {
        return m_p->Hodnota(
            QStringLiteral("SELECT ID_KATEGORIE_KATEGORIE FROM KATEGORIE WHERE NAZEV = '%1'")
                .arg(strNazev));
    }

    std::unique_ptr<SProstredi> m_p;
    // The page sits in the sheet of the current view, so init must reset this pointer; otherwise
    // Stranka would look for the old page in the new sheet.
    CZaznamovaStranka* m_pStranka = nullptr;
};

// Each category stands for one case: Romány has a book in stock, Poezie is a second active name,
// Stará is already removed, Vyřazené has only a discarded book and Prázdná has none.
void CTestKategorie::init() {
    m_p = std::make_unique<SProstredi>();
    m_pStranka = nullptr;
    CDatabaze& db = m_p->Db();
    const qint32 nRomany = PridejKategorii(db, "Romány");
    PridejKategorii(db, "Poezie");
    const qint32 nStara = PridejKategorii(db, "Stará", false);
    const qint32 nVyrazene = PridejKategorii(db, "Vyřazené");
    PridejKategorii(db, "Prázdná");
    PridejKnihu(db, {"B1", "Kniha", "Autor", nRomany});
    PridejKnihu(db, {"B2", "Stará kniha", "Autor", nStara});
    PridejKnihu(db, {"B3", "Pryč", "Autor", nVyrazene});
    // Discards the books of Stará and Vyřazené, which leaves B1 in Romány as the only book that
    // can block a removal.
    db.Proved("UPDATE KNIHY SET VYRAZENO = 1 WHERE KOD IN ('B2', 'B3')");
}

// Message 3 answers a blank name, 119 a character that is not allowed, 5 the name of an active
// category and 6 that of a removed one.
void CTestKategorie::nova_odmitnuti_data() {
    QTest::addColumn<QString>("strNazev");
    QTest::addColumn<int>("nZprava");
    QTest::newRow("prázdný") << "  " << 3;
    QTest::newRow("procento") << "50% sleva" << 119;
    QTest::newRow("apostrof") << "Dětské 'A'" << 119;
    QTest::newRow("existuje") << "Romány" << 5;
    QTest::newRow("odstraněná") << "Stará" << 6;
}

void CTestKategorie::nova_odmitnuti() {
    QFETCH(QString, strNazev);
    QFETCH(int, nZprava);
    // With an older entry in the history, the last check shows that the refused name was not saved
    // over it.
    Aplikace()->m_HistoriePoli.Uloz("dřívější", 8);
    const QStringList pred = m_p->Stav();
    const SPrubeh prubeh = Nova(strNazev);
    QVERIFY(prubeh.bOtevreny);
    QCOMPARE(prubeh.strFokus, QStringLiteral("editNazev"));
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>{nZprava});
    QCOMPARE(m_p->Stav(), pred);
    QCOMPARE(m_p->Historie(8), QStringLiteral("dřívější"));
}

// Stored with the next counter value, the name goes into the history and the active page
// hears of it; the history key brings it back in the next dialog.
void CTestKategorie::nova_ulozi_a_oznami_strance() {
    CZaznamovaStranka* pStranka = Stranka();
    pStranka->m_pPole->setFocus();
    // Read before the dialog opens, because the new row must take exactly this number and move the
    // counter on by one.
    const qint32 nVolne = m_p->Hodnota("SELECT ID_KATEGORIE_FIRSTFREE FROM IDS");
    // The blanks around the name are typed on purpose: "  Dětské " must be stored, announced and
    // remembered as "Dětské".
    QVERIFY(!Nova("  Dětské ").bOtevreny);
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>());
    QCOMPARE(m_p->Radky(QStringLiteral("SELECT NAZEV, UKAZOVAT FROM KATEGORIE WHERE "
                                       "ID_KATEGORIE_KATEGORIE = %1")
                            .arg(nVolne)),
             (QList<QVariantList>{{"Dětské", 1}}));
    QCOMPARE(m_p->Hodnota("SELECT ID_KATEGORIE_FIRSTFREE FROM IDS"), nVolne + 1);
    QCOMPARE(pStranka->m_volani, QStringList{QStringLiteral("přidána %1 Dětské").arg(nVolne)});
    // Once the dialog has closed, the focus must be back in the page's field where it was set
    // before the command.
    QCOMPARE(m_p->view.focusWidget(), pStranka->m_pPole);
    QCOMPARE(m_p->Historie(8), QStringLiteral("Dětské"));

    QString strVraceno;
    // Ctrl+Space in the untouched name field fetches the last stored name. The dialog is then
    // cancelled, so this second run adds nothing.
    ProvedSDialogem(m_p->view, ID_NOVA_KATEGORIE, [&strVraceno](QDialog& dialog) {
        QWidget* pPole = Prvek<QWidget>(dialog, "editNazev");
        QTest::keyClick(pPole, Qt::Key_Space, Qt::ControlModifier);
        strVraceno = Prvek<QLineEdit>(dialog, "editNazev")->text();
        dialog.reject();
    });
    QCOMPARE(strVraceno, QStringLiteral("Dětské"));
}

// A page that cannot take the new category gets message 7; the category stays stored.
void CTestKategorie::nova_stranka_odmitne() {
    Stranka()->m_bOdmitni = true;
    Nova("Dětské");
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>{7});
    QVERIFY(Id("Dětské") > 0);

    m_p->zpravy.Vymaz();
    // The refusal is still switched on, so the rename meets it too: it also ends with message 7
    // and is also stored.
    Prejmenuj("Dětské", "Pro děti");
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>{7});
    QVERIFY(Id("Pro děti") > 0);

    m_p->zpravy.Vymaz();
    m_p->zpravy.Odpovidej({IDANO});
    Odstran("Pro děti");
    // Here 0 is the confirmation, answered with IDANO, and 4 reports the page's refusal, where
    // adding and renaming give 7. The removal itself holds, as the zero in UKAZOVAT shows.
    QCOMPARE(m_p->zpravy.Cisla(), (QList<int>{0, 4}));
    QCOMPARE(m_p->Hodnota("SELECT UKAZOVAT FROM KATEGORIE WHERE NAZEV = 'Pro děti'"), 0);
}

// A failed write stores nothing, history included, and tells no page.
void CTestKategorie::nova_chyba_zapisu_nic_nezmeni() {
    CZaznamovaStranka* pStranka = Stranka();
    const QStringList pred = m_p->Stav();
    ZakazZapis(m_p->Db(), "KATEGORIE", "INSERT");
    Nova("Dětské");
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>{4});
    // A removal only sets UKAZOVAT to 0, so forbidding UPDATE makes both the rename and the
    // removal below fail.
    ZakazZapis(m_p->Db(), "KATEGORIE", "UPDATE");
    m_p->zpravy.Vymaz();
    Prejmenuj("Romány", "Próza");
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>{4});
    m_p->zpravy.Vymaz();
    m_p->zpravy.Odpovidej({IDANO});
    Odstran("Prázdná");
    // The question comes before the write is tried, so the failed removal leaves 0 and then 4.
    QCOMPARE(m_p->zpravy.Cisla(), (QList<int>{0, 4}));
    QCOMPARE(m_p->Stav(), pred);
    QVERIFY(m_p->Historie(8).isEmpty());
    // The recording page has been active throughout, so an empty list means that none of the three
    // failures was announced.
    QVERIFY(pStranka->m_volani.isEmpty());
}

void CTestKategorie::prejmenovani_odmitnuti_data() {
    QTest::addColumn<QString>("strStary");
    QTest::addColumn<QString>("strNovy");
    QTest::addColumn<int>("nZprava");
    QTest::addColumn<QString>("strFokus");
    // The new name is a valid one, so message 8 and the focus on the list come from the missing
    // choice alone.
    QTest::newRow("nezvolena") << ""
                               << "Próza" << 8 << "comboKategorie";
    QTest::newRow("prázdný") << "Romány"
                             << " " << 3 << "editNazev";
    QTest::newRow("hvězdička") << "Romány"
                               << "Pró*a" << 119 << "editNazev";
    QTest::newRow("jiné") << "Romány"
                          << "Poezie" << 5 << "editNazev";
    // The stored name is "Stará"; typed in capitals it must still be found, accented letter
    // included, so names are compared without regard to case.
    QTest::newRow("odstraněné") << "Romány"
                                << "STARÁ" << 6 << "editNazev";
}

void CTestKategorie::prejmenovani_odmitnuti() {
    QFETCH(QString, strStary);
    QFETCH(QString, strNovy);
    QFETCH(int, nZprava);
    QFETCH(QString, strFokus);
    const QStringList pred = m_p->Stav();
    const SPrubeh prubeh = Prejmenuj(strStary, strNovy);
    QVERIFY(prubeh.bOtevreny);
    QCOMPARE(prubeh.strFokus, strFokus);
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>{nZprava});
    QCOMPARE(m_p->Stav(), pred);
}

// The row keeps its identifier; the loans and returns pages that show a book of the category
// show the new name, a book of another category keeps its name.
void CTestKategorie::prejmenovani_ulozi_a_obnovi_stranky() {
    // Taken before the rename, to prove afterwards that the new name belongs to the same row and
    // not to a new one.
    const qint32 nRomany = Id("Romány");
    CZaznamovaStranka* pStranka = Stranka();
    Prejmenuj("Romány", "Próza");
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>());
    QCOMPARE(Id("Próza"), nRomany);
    QCOMPARE(pStranka->m_volani,
             QStringList{QStringLiteral("přejmenována %1 Romány Próza").arg(nRomany)});

    CSheet* pSheet = m_p->view.Sheet();
    // The cast is unchecked and relies on the order of the view's pages: loans at 0, returns at 1.
    auto* pVypujcky = static_cast<CPageVypujcky*>(pSheet->widget(0));
    QVERIFY(pSheet->NastavAktivniStranku(0));
    auto* pKod = Prvek<QLineEdit>(*pVypujcky, "editKodKnihy");
    pKod->setText("B1");
    // Enter after the code loads book B1 into the page, so its category field has a name that the
    // renames below can refresh.
    QTest::keyClick(pKod, Qt::Key_Return);
    QCOMPARE(Prvek<QLineEdit>(*pVypujcky, "editKategorie")->text(), QStringLiteral("Próza"));
    Prejmenuj("Próza", "Romány a povídky");
    QCOMPARE(Prvek<QLineEdit>(*pVypujcky, "editKategorie")->text(),
             QStringLiteral("Romány a povídky"));
    // B1 is not in Poezie, so this rename must leave the displayed name alone.
    Prejmenuj("Poezie", "Verše");
    QCOMPARE(Prvek<QLineEdit>(*pVypujcky, "editKategorie")->text(),
             QStringLiteral("Romány a povídky"));

    const qint32 nKniha = m_p->Hodnota("SELECT ID_KNIHY_KNIHY FROM KNIHY WHERE KOD = 'B1'");
    // The returns page needs a book that is out on loan. The loan date, 1 February 2005, lies
    // before the 1 March to which SProstredi sets the clock.
    Pujc(m_p->Db(), PridejKlienta(m_p->Db(), "K1", "Jan", "Novák"), {nKniha}, 20050201, -1);
    auto* pVraceni = static_cast<CPageVraceni*>(pSheet->widget(1));
    QVERIFY(pSheet->NastavAktivniStranku(1));
    auto* pKodVraceni = Prvek<QLineEdit>(*pVraceni, "editKodKnihy");
    pKodVraceni->setText("B1");
    QTest::keyClick(pKodVraceni, Qt::Key_Return);
    Prejmenuj("Romány a povídky", "Beletrie");
    QCOMPARE(Prvek<QLineEdit>(*pVraceni, "editKategorie")->text(), QStringLiteral("Beletrie"));
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>());
}

// A category whose books are all discarded, or that has none, goes after the warning; it
// stays in the table, inactive, and no list offers it any more.
void CTestKategorie::odstraneni() {
    CZaznamovaStranka* pStranka = Stranka();
    for (const QString& strNazev : {QStringLiteral("Vyřazené"), QStringLiteral("Prázdná")}) {
        // Clearing the messages in each round lets both rounds expect just one 0, and leaves the
        // warning of the second round as the front message checked after the loop.
        m_p->zpravy.Vymaz();
        m_p->zpravy.Odpovidej({IDANO});
        QVERIFY(!Odstran(strNazev).bOtevreny);
        QCOMPARE(m_p->zpravy.Cisla(), QList<int>{0});
        QCOMPARE(
            m_p->Hodnota(
                QStringLiteral("SELECT UKAZOVAT FROM KATEGORIE WHERE NAZEV = '%1'").arg(strNazev)),
            0);
    }
    const SZpravaBox& varovani = m_p->zpravy.m_zpravy.front();
    QCOMPARE(varovani.nDruh, int(ZPRAVA_VAROVANI));
    QCOMPARE(varovani.nTlacitka, int(TLACITKA_POKRACOVAT));
    QCOMPARE(varovani.strText,
             QStringLiteral("Pozor, tato akce je nevratná, po jejím provedení bude zvolená "
                            "kategorie\nvyřazena navždy z databáze. Pouze o ní zůstanou "
                            "informace pro archivní účely.\n Skutečně chcete tuto kategorii "
                            "vyřadit?"));
    // The identifiers are looked up only now, after the removals, which works because the rows are
    // still in the table.
    QCOMPARE(pStranka->m_volani,
             QStringList({QStringLiteral("odebrána %1 Vyřazené").arg(Id("Vyřazené")),
                          QStringLiteral("odebrána %1 Prázdná").arg(Id("Prázdná"))}));
    QStringList nabidka;
    ProvedSDialogem(m_p->view, ID_ODSTRANENI_KATEGORIE, [&nabidka](QDialog& dialog) {
        auto* pSeznam = Prvek<QComboBox>(dialog, "comboKategorie");
        for (int i = 0; i < pSeznam->count(); ++i) {
            nabidka.append(pSeznam->itemText(i));
        }
        dialog.reject();
    });
    // Of the five categories Stará was inactive from the start and two have just been removed, so
    // two remain, in alphabetical order.
    QCOMPARE(nabidka, QStringList({"Poezie", "Romány"}));
    // The name stays reserved.
    Nova("Prázdná");
    // Only the last message counts here, as the warning from the removal of Prázdná is still in
    // the list.
    QCOMPARE(m_p->zpravy.Cisla().last(), 6);
}

// Gives the answers to queue and the messages to expect. With nothing chosen, or with B1 still in
// stock in Romány, the refusal comes before any question; for Prázdná the question is asked and
// answered with IDNE.
void CTestKategorie::odstraneni_odmitnuti_data() {
    QTest::addColumn<QString>("strNazev");
    QTest::addColumn<QList<int>>("odpovedi");
    QTest::addColumn<QList<int>>("zpravy");
    QTest::newRow("nezvolena") << "" << QList<int>{} << QList<int>{8};
    QTest::newRow("kniha ve fondu") << "Romány" << QList<int>{} << QList<int>{90};
    QTest::newRow("nepotvrzeno") << "Prázdná" << QList<int>{IDNE} << QList<int>{0};
}

void CTestKategorie::odstraneni_odmitnuti() {
    QFETCH(QString, strNazev);
    QFETCH(QList<int>, odpovedi);
    QFETCH(QList<int>, zpravy);
    const QStringList pred = m_p->Stav();
    m_p->zpravy.Odpovidej(odpovedi);
    const SPrubeh prubeh = Odstran(strNazev);
    QVERIFY(prubeh.bOtevreny);
    QCOMPARE(m_p->zpravy.Cisla(), zpravy);
    QCOMPARE(m_p->Stav(), pred);
}

// Only the active page hears of a change; the view passes each kind of change on.
void CTestKategorie::zmeny_jen_aktivni_strance() {
    CZaznamovaStranka* pStranka = Stranka();
    CViewZadavani& view = m_p->view;
    QVERIFY(view.KategoriePridana(1, "A"));
    QVERIFY(view.KategoriePrejmenovana(1, "A", "B"));
    QVERIFY(view.KategorieOdebrana(1, "B"));
    view.KlientOpraven(7);
    view.KlientOdstranen(7);
    view.KategorieZmeneny();
    pStranka->m_bOdmitni = true;
    // The view hands the page's refusal back to its caller. The refused call is logged as well,
    // which makes it the seventh entry.
    QVERIFY(!view.KategoriePridana(2, "C"));
    QCOMPARE(pStranka->m_volani,
             QStringList({"přidána 1 A", "přejmenována 1 A B", "odebrána 1 B", "opraven 7",
                          "odstraněn 7", "změněny", "přidána 2 C"}));
    QVERIFY(view.Sheet()->NastavAktivniStranku(0));
    // The recording page is still set to refuse, so a true answer shows that it was not asked, and
    // its log stays at seven entries.
    QVERIFY(view.KategoriePridana(3, "D"));
    QCOMPARE(pStranka->m_volani.size(), 7);
}

// The entry view serves every command of the registers' menu, on every page.
void CTestKategorie::prikazy_ciselniku_povoleny() {
    for (int nPrikaz : {ID_NOVY_KLIENT, ID_OPRAVA_KLIENTA, ID_ODSTRANENI_KLIENTA, ID_SEZNAM_KLIENTU,
                        ID_NOVA_KATEGORIE, ID_PREJMENOVANI_KATEGORIE, ID_ODSTRANENI_KATEGORIE,
                        ID_SEZNAM_KATEGORII, ID_PRESUN_KATEGORIE}) {
        // Both the loans page and the returns page are tried, since the answer could depend on the
        // active page. The commands are only asked about, not run.
        for (int nStranka : {0, 1}) {
            QVERIFY(m_p->view.Sheet()->NastavAktivniStranku(nStranka));
            QVERIFY(m_p->view.ObsluhujePrikaz(nPrikaz));
            QVERIFY(m_p->view.PrikazPovolen(nPrikaz));
        }
    }
}

void CTestKategorie::seznam_aktivnich_cesky() {
    PridejKategorii(m_p->Db(), "Čeština");
    PridejKategorii(m_p->Db(), "Chemie");
    PridejKategorii(m_p->Db(), "Cestopisy");
    QStringList nazvy;
    QString strFokus;
    PriModalnimDialogu([&](QWidget* pDialog) {
        const QAbstractItemModel* pModel = Prvek<CSeznam>(*pDialog, "seznam")->model();
        for (int i = 0; i < pModel->rowCount(); ++i) {
            nazvy.append(pModel->index(i, 0).data().toString());
        }
        strFokus = Zamereni(*pDialog);
        Klikni(*pDialog, "ok");
    });
    m_p->view.ProvedPrikaz(ID_SEZNAM_KATEGORII);
    // Czech order puts Č after C as a letter of its own, and Ch after H. By plain character codes
    // Chemie would come right after Cestopisy and Čeština at the very end. Stará is missing
    // because it is inactive.
    QCOMPARE(nazvy, QStringList({"Cestopisy", "Čeština", "Chemie", "Poezie", "Prázdná", "Romány",
                                 "Vyřazené"}));
    QCOMPARE(strFokus, QStringLiteral("seznam"));
}

// With no active category the lists are empty and the rename and removal answer 8.
void CTestKategorie::prazdna_tabulka() {
    // Switching off all the categories leaves both dialogs with nothing to choose. The messages
    // are not cleared in between, so the two refusals add up to 8 and 8, with no confirmation
    // asked.
    m_p->Db().Proved("UPDATE KATEGORIE SET UKAZOVAT = 0");
    Prejmenuj("", "Nová");
    Odstran("");
    QCOMPARE(m_p->zpravy.Cisla(), (QList<int>{8, 8}));
}

// A client list that cannot be read gives 13, while each of the four category dialogs gives 4.
void CTestKategorie::seznam_nelze_naplnit_data() {
    QTest::addColumn<int>("nPrikaz");
    QTest::addColumn<QString>("strTabulka");
    QTest::addColumn<int>("nZprava");
    QTest::newRow("seznam klientů") << int(ID_SEZNAM_KLIENTU) << "LIDE" << 13;
    QTest::newRow("seznam kategorií") << int(ID_SEZNAM_KATEGORII) << "KATEGORIE" << 4;
    QTest::newRow("přejmenování") << int(ID_PREJMENOVANI_KATEGORIE) << "KATEGORIE" << 4;
    QTest::newRow("odstranění kategorie") << int(ID_ODSTRANENI_KATEGORIE) << "KATEGORIE" << 4;
    QTest::newRow("přesun") << int(ID_PRESUN_KATEGORIE) << "KATEGORIE" << 4;
}

// A list that cannot be read shows its message and the dialog closes as cancelled, without
// being shown.
void CTestKategorie::seznam_nelze_naplnit() {
    QFETCH(int, nPrikaz);
    QFETCH(QString, strTabulka);
    QFETCH(int, nZprava);
    // Renaming the table makes each query on it fail. It need not be renamed back, because the
    // next row gets a new database.
    m_p->Db().Proved(QStringLiteral("ALTER TABLE %1 RENAME TO SKRYTA").arg(strTabulka));
    bool bZobrazen = false;
    // Destroyed before bZobrazen, this object takes a timer still pending with it, so the lambda
    // cannot write to a variable that is gone.
    QObject kontext;
    // If a dialog did appear, its event loop would run this timer, which notes the fact and closes
    // it; the test then fails instead of hanging.
    QTimer::singleShot(500, &kontext, [&bZobrazen] {
        if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            bZobrazen = true;
            pDialog->reject();
        }
    });
    m_p->view.ProvedPrikaz(nPrikaz);
    QVERIFY(!bZobrazen);
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>{nZprava});
}

TESMAR_TEST(CTestKategorie)
#include "tst_kategorie.moc"
