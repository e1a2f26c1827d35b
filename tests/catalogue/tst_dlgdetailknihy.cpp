/*
 * Opens the book detail dialog on rows written straight into a working database and compares the
 * widgets, found by object name, with the expected texts. init stores one category and one book; a
 * test then adds its own loans or column values before the dialog opens, and Otevri runs the
 * checks from inside the modal loop. The last test covers the cases in which the dialog must end
 * by itself with a message or silently.
 */
#include "app/Tesmar2App.h"
#include "catalogue/DlgDetailKnihy.h"
#include "common/KlicovaSlova.h"
#include "desk/RazenySeznam.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/PracovniSlozka.h"
#include "support/StrojSqlite.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

namespace {

// The values are bound by position, one for each question mark. A failed statement marks the test
// as failed, but the macro returns only from this helper, so the caller goes on.
void Proved(CDatabaze& db, const QString& strSQL, const QVariantList& hodnoty = {}) {
    QSqlQuery dotaz(StrojSqlite(db).Spojeni());
    dotaz.prepare(strSQL);
    for (const QVariant& hodnota : hodnoty) {
        dotaz.addBindValue(hodnota);
    }
    QVERIFY2(dotaz.exec(), qPrintable(strSQL));
}

// One VYPUJCKY row; nVraceni -1: not returned yet; nMax -1: no limit.
void Vypujcka(CDatabaze& db, qint32 nCislo, qint32 nKlient, qint32 nKniha, qint32 nPujceno,
              qint32 nMax, qint32 nVraceni) {
    // Both flags are derived from the dates, which are stored as yyyymmdd numbers. With nMax
    // 20050301 and nVraceni -1 the row gets OMEZOVAT true and DATUM_MAX 20050301, but VRACENO
    // false and DATUM_VRACENI -1.
    Proved(db,
           "INSERT INTO VYPUJCKY (ID_VYPUJCKY_VYPUJCKY, ID_LIDE_VYPUJCKY, ID_KNIHY_VYPUJCKY, "
           "VRACENO, DATUM_PUJCKY, OMEZOVAT, DATUM_MAX, DATUM_VRACENI) VALUES (?, ?, ?, ?, ?, ?, "
           "?, ?)",
           {nCislo, nKlient, nKniha, nVraceni != -1, nPujceno, nMax != -1, nMax, nVraceni});
}

// The line edit is tried first, then the multi-line field; szPole must name one of the two, as the
// second lookup is used without a check.
QString Text(QWidget* pDialog, const char* szPole) {
    if (auto* pRadek = pDialog->findChild<QLineEdit*>(szPole)) {
        return pRadek->text();
    }
    return pDialog->findChild<QPlainTextEdit*>(szPole)->toPlainText();
}

// Reads the rows by their index in the list, so the result follows the order in which the list
// holds them at that moment.
QStringList Sloupec(const CRazenySeznam* pSeznam, int nSloupec) {
    QStringList texty;
    for (int nRadek = 0; nRadek < pSeznam->PocetRadku(); ++nRadek) {
        texty.append(pSeznam->Text(nRadek, nSloupec));
    }
    return texty;
}

CRazenySeznam* Historie(QWidget* pDialog) {
    return pDialog->findChild<CRazenySeznam*>("historie");
}

} // namespace

// Qt Test calls init and cleanup around each data row too, so loans or changed columns of one row
// do not reach the next.
class CTestDlgDetailKnihy : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    std::unique_ptr<CZaznamZprav> m_pZpravy;
    qint32 m_nKategorie = -1;
    qint32 m_nKniha = -1;

    CDatabaze& Db() { return m_pSlozka->Db(); }

    // Opens the dialog on the book, hands it to fnProhlidka and closes it with OK.
    void Otevri(qint32 nKniha, const std::function<void(QWidget*)>& fnProhlidka) {
        // The checks are registered before exec, which blocks until the dialog closes. A failed
        // check inside fnProhlidka returns only from that function, so accept still runs and the
        // loop ends.
        CDlgDetailKnihy dialog(*Aplikace());
        dialog.m_nIdKnihy = nKniha;
        bool bVidel = false;
        PriModalnimDialogu([&](QWidget* pDialog) {
            bVidel = true;
            fnProhlidka(pDialog);
            static_cast<QDialog*>(pDialog)->accept();
        });
        QCOMPARE(dialog.exec(), QDialog::Accepted);
        // Without this, a dialog that closed before the visit could leave the checks of
        // fnProhlidka unrun and unnoticed.
        QVERIFY(bVidel);
    }

private Q_SLOTS:
    void init() {
        m_pSlozka = std::make_unique<CPracovniSlozka>();
        m_pZpravy = std::make_unique<CZaznamZprav>();
        Aplikace()->m_pDB = &Db();
        m_nKategorie = PridejKategorii(Db(), "Beletrie");
        m_nKniha = PridejKnihu(Db(), {.strKod = "B-17",
                                      .strNazev = "Babička",
                                      .strAutor = "Božena Němcová",
                                      .nKategorie = m_nKategorie,
                                      .nPrirustek = 42,
                                      .nDatumPorizeni = 20040105,
                                      .fCena = 129.5f});
    }
    void cleanup() {
        // The application's pointer goes first, since it points into the database owned by
        // m_pSlozka.
        Aplikace()->m_pDB = nullptr;
        m_pZpravy.reset();
        m_pSlozka.reset();
    }

    void vypujcenaKniha() {
        // Each optional value is written together with its IS_ flag, since the dialog is expected
        // to show it only when the flag is set.
        Proved(Db(),
               "UPDATE KNIHY SET VYDAVATEL = 'Odeon', IS_VYDAVATEL = 1, ROK_VYDANI = 1990, "
               "IS_ROKVYDANI = 1, POCET_STRAN = 250, IS_POCETSTRAN = 1, ANOTACE = 'Venkov', "
               "IS_ANOTACE = 1, KLICOVA_SLOVA = ?, IS_KLICOVESLOVO = 1 WHERE ID_KNIHY_KNIHY = ?",
               {ZakodujKlicovaSlova({"román", "venkov"}), m_nKniha});
        const qint32 nKlient = PridejKlienta(Db(), "K7", "Jan", "Novák");
        Pujc(Db(), nKlient, {m_nKniha}, 20050305, 20050405);
        Otevri(m_nKniha, [](QWidget* pDialog) {
            QCOMPARE(pDialog->windowTitle(), QStringLiteral("Detaily o knize"));
            // Days and months are padded with a space to two places, so 20050305 reads " 5.
            // 3.2005", and the price 129.5 is shown with two decimals.
            const std::pair<const char*, const char*> ocekavane[] = {
                {"kod", "B-17"},
                {"prirustek", "42"},
                {"datumPorizeni", " 5. 1.2004"},
                {"nazev", "Babička"},
                {"autor", "Božena Němcová"},
                {"kategorie", "Beletrie"},
                {"vydavatel", "Odeon"},
                {"rokVydani", "1990"},
                {"pocetStran", "250"},
                {"cena", "129.50"},
                {"anotace", "Venkov"},
                {"datumPujcky", " 5. 3.2005"},
                {"datumMax", " 5. 4.2005"},
                {"klient", "K7  (Novák Jan)"},
                {"datumVyrazeni", ""},
            };
            for (const auto& [szPole, szText] : ocekavane) {
                QCOMPARE(Text(pDialog, szPole), QString::fromUtf8(szText));
            }
            QCOMPARE(Sloupec(pDialog->findChild<CRazenySeznam*>("klicovaSlova"), 0),
                     QStringList({"román", "venkov"}));
            QVERIFY(pDialog->findChild<QCheckBox*>("vypujceno")->isChecked());
            QVERIFY(!pDialog->findChild<QCheckBox*>("vyrazeno")->isChecked());
            CRazenySeznam* pHistorie = Historie(pDialog);
            QCOMPARE(pHistorie->PocetRadku(), 1);
            QCOMPARE(Sloupec(pHistorie, 0), QStringList{"K7"});
            // Column 4 is the date of return, blank while the loan is open.
            QCOMPARE(Sloupec(pHistorie, 4), QStringList{""});
        });
    }

    // Optional values stored without their flag are not shown; a loan without a limit shows
    // no latest return date.
    void vyrazenaKnihaBezNepovinnychUdaju() {
        Proved(Db(),
               "UPDATE KNIHY SET VYDAVATEL = 'Odeon', ROK_VYDANI = 1990, POCET_STRAN = 250, "
               "ANOTACE = 'Venkov', KLICOVA_SLOVA = '~román~', VYRAZENO = 1, "
               "DATUM_VYRAZENI = 20060630 WHERE ID_KNIHY_KNIHY = ?",
               {m_nKniha});
        Otevri(m_nKniha, [](QWidget* pDialog) {
            for (const char* szPole :
                 {"vydavatel", "rokVydani", "pocetStran", "anotace", "datumPujcky", "klient"}) {
                QCOMPARE(Text(pDialog, szPole), QString());
            }
            QCOMPARE(pDialog->findChild<CRazenySeznam*>("klicovaSlova")->PocetRadku(), 0);
            QVERIFY(!pDialog->findChild<QCheckBox*>("vypujceno")->isChecked());
            QVERIFY(pDialog->findChild<QCheckBox*>("vyrazeno")->isChecked());
            QCOMPARE(Text(pDialog, "datumVyrazeni"), QStringLiteral("30. 6.2006"));
            QCOMPARE(Historie(pDialog)->PocetRadku(), 0);
        });
    }

    void prodleni_data() {
        QTest::addColumn<int>("nMax");
        QTest::addColumn<int>("nVraceni");
        QTest::addColumn<QString>("strVraceno");
        QTest::addColumn<QString>("strProdleni");
        // Returned on 10 March against a limit of 1 March: 9 days late.
        QTest::newRow("po termínu") << 20050301 << 20050310 << "10. 3.2005"
                                    << "9";
        // An open loan shows no delay even though its limit has passed, because there is no return
        // date to count to.
        QTest::newRow("nevráceno") << 20050301 << -1 << ""
                                   << "";
    }
    void prodleni() {
        QFETCH(int, nMax);
        QFETCH(int, nVraceni);
        QFETCH(QString, strVraceno);
        QFETCH(QString, strProdleni);
        const qint32 nKlient = PridejKlienta(Db(), "K7", "Jan", "Novák");
        Vypujcka(Db(), 1, nKlient, m_nKniha, 20050201, nMax, nVraceni);
        Otevri(m_nKniha, [&](QWidget* pDialog) {
            CRazenySeznam* pHistorie = Historie(pDialog);
            QCOMPARE(pHistorie->PocetRadku(), 1);
            QCOMPARE(pHistorie->Text(0, 3), QStringLiteral(" 1. 2.2005"));
            QCOMPARE(pHistorie->Text(0, 4), strVraceno);
            QCOMPARE(pHistorie->Text(0, 5), strProdleni);
        });
    }

    void razeniHistorie_data() {
        QTest::addColumn<int>("nSloupec");
        QTest::addColumn<QStringList>("texty");
        // Here -1 means that no header is clicked; the loan dates in column 3 are then read to see
        // the initial order.
        QTest::newRow("bez řazení: nejnovější první")
            << -1 << QStringList{" 5. 3.2005", "25. 1.2005", " 2. 1.2005", "24.11.2004"};
        QTest::newRow("kód klienta") << 0 << QStringList{"C1", "C2", "C3", "C4"};
        // Czech order puts Č after C and treats Ch as a letter after H; by character codes Chalupa
        // would come first and Čech last.
        QTest::newRow("příjmení česky") << 2 << QStringList{"Cibulka", "Čech", "Hrubý", "Chalupa"};
        // Sorted as text, " 5. 3.2005" would come before "24.11.2004", because a space precedes
        // the digits.
        QTest::newRow("půjčeno jako datum")
            << 3 << QStringList{"24.11.2004", " 2. 1.2005", "25. 1.2005", " 5. 3.2005"};
        QTest::newRow("vráceno: nevrácené první")
            << 4 << QStringList{"", "30.12.2004", "22. 1.2005", " 1. 3.2005"};
        // Loan 1 is 6 days late (24 to 30 December) and loan 2 is 12 (10 to 22 January); loan 3
        // has no limit and loan 4 is still open, so both are blank. As text, "12" would come
        // before "6".
        QTest::newRow("prodlení jako číslo: žádné první") << 5 << QStringList{"", "", "6", "12"};
    }
    void razeniHistorie() {
        QFETCH(int, nSloupec);
        QFETCH(QStringList, texty);
        const qint32 nChalupa = PridejKlienta(Db(), "C4", "Petr", "Chalupa");
        const qint32 nCech = PridejKlienta(Db(), "C2", "Jiří", "Čech");
        const qint32 nHruby = PridejKlienta(Db(), "C3", "Eva", "Hrubý");
        const qint32 nCibulka = PridejKlienta(Db(), "C1", "Ota", "Cibulka");
        // The loans are stored from the oldest to the newest, while sorting by client code or
        // surname visits them as 2, 4, 3, 1, which is neither this order nor its reverse.
        Vypujcka(Db(), 1, nChalupa, m_nKniha, 20041124, 20041224, 20041230);
        Vypujcka(Db(), 2, nCibulka, m_nKniha, 20050102, 20050110, 20050122);
        Vypujcka(Db(), 3, nHruby, m_nKniha, 20050125, -1, 20050301);
        Vypujcka(Db(), 4, nCech, m_nKniha, 20050305, 20050405, -1);
        Otevri(m_nKniha, [&](QWidget* pDialog) {
            CRazenySeznam* pHistorie = Historie(pDialog);
            if (nSloupec >= 0) {
                QHeaderView* pZahlavi = pHistorie->horizontalHeader();
                // The point lies ten pixels inside the section, away from the edge that would
                // start a resize, and in the coordinates of the viewport, which is the widget that
                // receives the header's mouse events.
                const QPoint bod(pZahlavi->sectionViewportPosition(nSloupec) + 10,
                                 pZahlavi->height() / 2);
                QTest::mouseClick(pZahlavi->viewport(), Qt::LeftButton, {}, bod);
            }
            QCOMPARE(Sloupec(pHistorie, nSloupec >= 0 ? nSloupec : 3), texty);
        });
    }

    void chyby_data() {
        QTest::addColumn<QString>("strPripad");
        QTest::addColumn<int>("nZprava");
        // A zero in nZprava stands for no message at all.
        QTest::newRow("bez identifikátoru") << "bez" << 0;
        QTest::newRow("kniha neexistuje") << "kniha" << 34;
        QTest::newRow("chybí kategorie") << "kategorie" << 94;
    }
    void chyby() {
        QFETCH(QString, strPripad);
        QFETCH(int, nZprava);
        qint32 nKniha = m_nKniha;
        if (strPripad == "bez") {
            nKniha = -1;
        } else if (strPripad == "kniha") {
            // init stored a single book, so an id 1000 higher matches no row.
            nKniha = m_nKniha + 1000;
        } else {
            // The book stays, but the category it refers to no longer exists.
            Proved(Db(), "DELETE FROM KATEGORIE");
        }
        CDlgDetailKnihy dialog(*Aplikace());
        dialog.m_nIdKnihy = nKniha;
        bool bZobrazen = false;
        // Fires only if the dialog really opens and its loop runs; it then closes the dialog so
        // the test can fail instead of hanging. With the dialog as context, the timer cannot call
        // the lambda after the dialog is destroyed.
        QTimer::singleShot(2000, &dialog, [&] {
            bZobrazen = true;
            dialog.reject();
        });
        QCOMPARE(dialog.exec(), QDialog::Rejected);
        // Needed besides the result, because the timer's reject also makes exec return Rejected.
        QVERIFY(!bZobrazen);
        QCOMPARE(m_pZpravy->Cisla(), nZprava == 0 ? QList<int>() : QList<int>{nZprava});
    }
};

TESMAR_TEST(CTestDlgDetailKnihy)
#include "tst_dlgdetailknihy.moc"
