#include "OvladaniRegistru.h"
#include "Prostredi.h"
#include "controls/Seznam.h"
#include "registers/SeznamRadku.h"
#include "sluzby/Prikazy.h"
#include "support/Fixtura.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QPushButton>

// The registers' changes reach the page at work, row by row of the refresh table: the
// category lists of the new-books and corrections pages, and the category and client shown
// on the browsing page.
class CTestObnovaStranek : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_p.reset(); }

    void nova_na_novych_knihach_vybrana();
    void nova_na_opravach_bez_knihy_nevybrana();
    void prejmenovani_a_odstraneni_v_seznamu();
    void prohlizeni_ukaze_zmeny();

private:
    QWidget* Stranka(int nIndex) {
        CSheet* pSheet = m_p->view.Sheet();
        if (!pSheet->NastavAktivniStranku(nIndex)) {
            qFatal("page %d refused", nIndex);
        }
        return pSheet->widget(nIndex);
    }
    static QStringList Polozky(const QComboBox& seznam) {
        QStringList polozky;
        for (int i = 0; i < seznam.count(); ++i) {
            polozky.append(seznam.itemText(i));
        }
        return polozky;
    }
    void Nova(const QString& strNazev) {
        ProvedSDialogem(m_p->view, ID_NOVA_KATEGORIE, [&strNazev](QDialog& dialog) {
            Zadej(dialog, "editNazev", strNazev);
            Klikni(dialog, "ok");
        });
    }
    void Prejmenuj(const QString& strStary, const QString& strNovy) {
        ProvedSDialogem(m_p->view, ID_PREJMENOVANI_KATEGORIE, [&](QDialog& dialog) {
            ZvolPolozku(dialog, "comboKategorie", strStary);
            Zadej(dialog, "editNazev", strNovy);
            Klikni(dialog, "ok");
        });
    }

    std::unique_ptr<SProstredi> m_p;
    qint32 m_nRomany = -1;
    qint32 m_nPoezie = -1;
    qint32 m_nKlient = -1;
};

void CTestObnovaStranek::init() {
    m_p = std::make_unique<SProstredi>();
    CDatabaze& db = m_p->Db();
    m_nRomany = PridejKategorii(db, "Romány");
    m_nPoezie = PridejKategorii(db, "Poezie");
    PridejKnihu(db, {"B1", "První", "Autor", m_nRomany});
    const qint32 nPosledni = PridejKnihu(db, {"B2", "Druhá", "Autor", m_nRomany});
    m_nKlient = PridejKlienta(db, "K1", "Jan", "Novák");
    Pujc(db, m_nKlient, {nPosledni}, 20050201, -1);
}

// Created while the new-books page is at work: added in Czech order, chosen, and the
// publisher field takes the focus.
void CTestObnovaStranek::nova_na_novych_knihach_vybrana() {
    QWidget* pStranka = Stranka(CViewZadavani::STRANKA_NOVE_KNIHY);
    Nova("Cestopisy");
    auto* pSeznam = Prvek<QComboBox>(*pStranka, "comboKategorie");
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>());
    QCOMPARE(Polozky(*pSeznam), QStringList({"Cestopisy", "Poezie", "Romány"}));
    QCOMPARE(pSeznam->currentText(), QStringLiteral("Cestopisy"));
    QCOMPARE(m_p->view.focusWidget(), Prvek<QWidget>(*pStranka, "editVydavatel"));
}

// Created while the corrections page shows no book: added, nothing chosen, and the focus
// is back where it was.
void CTestObnovaStranek::nova_na_opravach_bez_knihy_nevybrana() {
    QWidget* pStranka = Stranka(CViewZadavani::STRANKA_OPRAVY);
    QWidget* pKod = Prvek<QWidget>(*pStranka, "editKodKnihy");
    pKod->setFocus();
    Nova("Čeština");
    auto* pSeznam = Prvek<QComboBox>(*pStranka, "comboKategorie");
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>());
    QCOMPARE(Polozky(*pSeznam), QStringList({"Čeština", "Poezie", "Romány"}));
    QCOMPARE(pSeznam->currentIndex(), -1);
    QCOMPARE(m_p->view.focusWidget(), pKod);
}

// A rename replaces the entry and keeps the choice; a removal drops the entry.
void CTestObnovaStranek::prejmenovani_a_odstraneni_v_seznamu() {
    QWidget* pStranka = Stranka(CViewZadavani::STRANKA_NOVE_KNIHY);
    auto* pSeznam = Prvek<QComboBox>(*pStranka, "comboKategorie");
    pSeznam->setCurrentIndex(pSeznam->findText("Romány"));
    Prejmenuj("Romány", "Beletrie");
    QCOMPARE(Polozky(*pSeznam), QStringList({"Beletrie", "Poezie"}));
    QCOMPARE(pSeznam->currentText(), QStringLiteral("Beletrie"));
    m_p->zpravy.Odpovidej({IDANO});
    ProvedSDialogem(m_p->view, ID_ODSTRANENI_KATEGORIE, [](QDialog& dialog) {
        ZvolPolozku(dialog, "comboKategorie", "Poezie");
        Klikni(dialog, "btnOdstranit");
    });
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>{0});
    QCOMPARE(Polozky(*pSeznam), QStringList({"Beletrie"}));
}

// The browsing page shows its book's new category after a move and after a rename, and the
// corrected client of a lent book.
void CTestObnovaStranek::prohlizeni_ukaze_zmeny() {
    QWidget* pStranka = Stranka(CViewZadavani::STRANKA_PROHLIZENI);
    auto* pKategorie = Prvek<QLineEdit>(*pStranka, "editKategorie");
    QCOMPARE(Prvek<QLineEdit>(*pStranka, "editKodKnihy")->text(), QStringLiteral("B2"));
    QCOMPARE(pKategorie->text(), QStringLiteral("Romány"));

    ProvedSDialogem(m_p->view, ID_PRESUN_KATEGORIE, [](QDialog& dialog) {
        ZvolPolozku(dialog, "comboLeva", "Romány");
        ZvolPolozku(dialog, "comboPrava", "Poezie");
        auto* pLevy = Prvek<CSeznam>(dialog, "seznamLevy");
        pLevy->VyberRadek(1);
        Klikni(dialog, "btnDoprava");
        Klikni(dialog, "ok");
    });
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>());
    QCOMPARE(pKategorie->text(), QStringLiteral("Poezie"));

    Prejmenuj("Poezie", "Verše");
    QCOMPARE(pKategorie->text(), QStringLiteral("Verše"));

    ProvedSDialogem(m_p->view, ID_OPRAVA_KLIENTA, [](QDialog& dialog) {
        Zadej(dialog, "editHledany", "K1");
        Klikni(dialog, "btnNacist");
        Zadej(dialog, "editPrijmeni", "Nováček");
        Klikni(dialog, "btnOpravit");
    });
    QCOMPARE(m_p->zpravy.Cisla(), QList<int>());
    QCOMPARE(Prvek<QLineEdit>(*pStranka, "editKlient")->text(),
             QStringLiteral("K1  (Nováček Jan)"));
}

TESMAR_TEST(CTestObnovaStranek)
#include "tst_obnovastranek.moc"
