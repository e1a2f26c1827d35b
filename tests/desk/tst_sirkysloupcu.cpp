/*
 * Opens five forms, puts one typical row into the list of each and checks that its columns are
 * wide enough for their headings and for the values that must be seen whole. The data table names
 * the form, the object name of its list and one value per column. The row goes straight into a
 * list that holds its own items; a list fed by a query gets it through the database and a refill
 * of its model.
 */
#include "app/Tesmar2App.h"
#include "catalogue/DlgDetailKnihy.h"
#include "desk/DlgVyberKlienta.h"
#include "desk/DlgVyberKnihy.h"
#include "desk/ModelDotazu.h"
#include "desk/PageVraceni.h"
#include "desk/PageVypujcky.h"
#include "desk/RazenySeznam.h"
#include "support/Fixtura.h"
#include "support/PracovniSlozka.h"
#include "support/TestMain.h"

#include <QHeaderView>
#include <QTest>
#include <memory>

// A typical value of each column that must show it whole; an empty text: a column of long
// texts, which elide.
using SSloupce = QStringList;

class CTestSirkySloupcu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sloupceUkazujiZahlaviAHodnoty_data() {
        QTest::addColumn<QString>("strFormular");
        QTest::addColumn<QString>("strSeznam");
        QTest::addColumn<SSloupce>("hodnoty");

        QTest::newRow("výpůjčky") << "vypujcky"
                                  << "seznam" << SSloupce{"KN0123", "", "", "17.12.2027"};
        QTest::newRow("vrácení") << "vraceni"
                                 << "seznam" << SSloupce{"KN0123", "", "", "365"};
        QTest::newRow("seznam knih") << "knihy"
                                     << "seznam" << SSloupce{"KN0123", "", ""};
        QTest::newRow("seznam klientů") << "klienti"
                                        << "seznam" << SSloupce{"", "", "KL0123"};
        // The form chosen when no other name matches. The padded day in " 1. 1.2027" is the way
        // dates are written in the lists.
        QTest::newRow("detail knihy")
            << "detail"
            << "historie" << SSloupce{"KL0123", "", "", "28.12.2027", " 1. 1.2027", "127"};
    }

    // Whatever the font, no column cuts its heading, nor a typical value of its kind.
    void sloupceUkazujiZahlaviAHodnoty() {
        QFETCH(QString, strFormular);
        QFETCH(QString, strSeznam);
        QFETCH(SSloupce, hodnoty);

        // Before the form, so that the lists never outlive their database.
        CPracovniSlozka slozka;
        std::unique_ptr<QWidget> pFormular;
        if (strFormular == "vypujcky") {
            pFormular = std::make_unique<CPageVypujcky>(*Aplikace());
        } else if (strFormular == "vraceni") {
            pFormular = std::make_unique<CPageVraceni>(*Aplikace());
        } else if (strFormular == "knihy") {
            pFormular = std::make_unique<CDlgVyberKnihy>(*Aplikace());
        } else if (strFormular == "klienti") {
            pFormular = std::make_unique<CDlgVyberKlienta>(*Aplikace());
        } else {
            pFormular = std::make_unique<CDlgDetailKnihy>(*Aplikace());
        }
        // Searched for as a plain QTableView, which covers both kinds of list told apart below.
        auto* pSeznam = pFormular->findChild<QTableView*>(strSeznam);
        QVERIFY(pSeznam != nullptr);
        // The loop below indexes the values by column, so their number has to agree with the
        // columns first.
        QCOMPARE(pSeznam->model()->columnCount(), hodnoty.size());
        if (auto* pTabulka = qobject_cast<CRazenySeznam*>(pSeznam)) {
            QList<QStandardItem*> bunky;
            for (const QString& strHodnota : std::as_const(hodnoty)) {
                bunky.append(CRazenySeznam::Bunka(strHodnota));
            }
            pTabulka->PridejRadek(bunky);
        } else if (strFormular == "knihy") {
            // The code from the table goes into a real book, so that the model reads it back as it
            // would in use.
            PridejKnihu(slozka.Db(), {.strKod = hodnoty[0]});
            qobject_cast<CModelDotazu*>(pSeznam->model())
                ->Napln(&slozka.Db(), QStringLiteral("SELECT * FROM KNIHY"));
        } else {
            // Clients show their code in the third column, hence hodnoty[2].
            PridejKlienta(slozka.Db(), hodnoty[2], QStringLiteral("Jan"), QStringLiteral("Novák"));
            qobject_cast<CModelDotazu*>(pSeznam->model())
                ->Napln(&slozka.Db(), QStringLiteral("SELECT * FROM LIDE"));
        }
        // The table's own measure of what a column needs (protected in QTableView).
        const QAbstractItemView* pPohled = pSeznam;
        // Measured after the form is shown, when its layout has given the list its final size.
        pFormular->show();
        QVERIFY(QTest::qWaitForWindowExposed(pFormular.get()));

        for (int nSloupec = 0; nSloupec < hodnoty.size(); ++nSloupec) {
            const int nSirka = pSeznam->columnWidth(nSloupec);
            // Headings are checked for every column, including those whose long texts may be cut.
            QVERIFY2(pSeznam->horizontalHeader()->sectionSizeHint(nSloupec) <= nSirka,
                     qPrintable(pSeznam->model()->headerData(nSloupec, Qt::Horizontal).toString()));
            if (!hodnoty[nSloupec].isEmpty()) {
                QVERIFY2(pPohled->sizeHintForColumn(nSloupec) <= nSirka,
                         qPrintable(hodnoty[nSloupec]));
            }
        }
    }
};

TESMAR_TEST(CTestSirkySloupcu)
#include "tst_sirkysloupcu.moc"
