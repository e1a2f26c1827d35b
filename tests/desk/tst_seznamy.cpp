/*
 * Checks the lists of the desk and the model that feeds them from a query: Home and End, the
 * sharing out of column widths, reading by pages and sorting. Every test gets a fresh working
 * folder with its own database from init(), though the width test fills its list by hand and does
 * not use it. PridejKnihy() writes books in bulk, NastavKnihy() gives a model its columns, and
 * Sloupec() reads a column back in row order, so results can be compared as plain lists of texts.
 */
#include "data/Databaze.h"
#include "desk/ModelDotazu.h"
#include "desk/RazenySeznam.h"
#include "desk/SeznamPripravenychKnih.h"
#include "support/Fixtura.h"
#include "support/PracovniSlozka.h"
#include "support/TestMain.h"

#include <QHeaderView>
#include <QTest>
#include <memory>

namespace {

// nKnih books with codes K00001.. in the order of adding, written in one statement.
void PridejKnihy(CDatabaze& db, int nKnih) {
    // One number makes the whole book: i = 7 gives id 7, code K00007, title "Kniha 7" and
    // inventory number 7. The tests work out expected rows from this.
    db.Proved(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO KNIHY (ID_KNIHY_KNIHY, KOD, NAZEV, AUTOR, PRIRUSTEK, VYRAZENO, "
            "VYPUJCENO) SELECT i, printf('K%05d', i), 'Kniha ' || i, 'Autor', i, 0, 0 FROM n"),
        {nKnih});
}

// Sets columns without reading data, so it goes before Napln(). The inventory number is declared
// as a number to sort by value, and the id column is what Data() returns for a row.
void NastavKnihy(CModelDotazu& model) {
    model.NastavSloupce(
        QStringLiteral("KNIHY"),
        {{QStringLiteral("Kód"), QStringLiteral("KOD")},
         {QStringLiteral("Název"), QStringLiteral("NAZEV")},
         {QStringLiteral("Přírůstek"), QStringLiteral("PRIRUSTEK"), CModelDotazu::ERazeni::Cislo}},
        QStringLiteral("ID_KNIHY_KNIHY"));
}

QStringList Sloupec(const CModelDotazu& model, int nSloupec) {
    QStringList texty;
    for (int nRadek = 0; nRadek < model.rowCount(); ++nRadek) {
        texty.append(model.Text(nRadek, nSloupec));
    }
    return texty;
}

// Gives -1 when no cell is current, as an invalid index has that row.
int AktualniRadek(const QAbstractItemView& seznam) {
    return seznam.currentIndex().row();
}

} // namespace

class CTestSeznamy : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniSlozka> m_pSlozka;

    CDatabaze& Db() { return m_pSlozka->Db(); }

private Q_SLOTS:
    void init() { m_pSlozka = std::make_unique<CPracovniSlozka>(); }
    void cleanup() { m_pSlozka.reset(); }

    void homeAEndNaPrvniAPosledniRadek_data() {
        QTest::addColumn<QString>("strDruh");
        QTest::newRow("položky") << "polozky";
        QTest::newRow("model tabulky") << "dotaz";
        QTest::newRow("připravené knihy") << "pripravene";
    }
    void homeAEndNaPrvniAPosledniRadek() {
        QFETCH(QString, strDruh);
        std::unique_ptr<CSeznam> pSeznam;
        if (strDruh == "dotaz") {
            PridejKnihy(Db(), 5);
            pSeznam = std::make_unique<CSeznam>();
            // The list's child, gone with it.
            auto* pModel = new CModelDotazu(pSeznam.get());
            NastavKnihy(*pModel);
            pModel->Napln(&Db(), QStringLiteral("SELECT * FROM KNIHY"));
            pSeznam->setModel(pModel);
        } else {
            // Both branches become a pointer to CRazenySeznam, the base class, so the rows below
            // are added the same way to either list.
            auto pPolozky = strDruh == "polozky" ? std::make_unique<CRazenySeznam>()
                                                 : std::make_unique<CSeznamPripravenychKnih>();
            pPolozky->NastavZahlavi({QStringLiteral("Kód"), QStringLiteral("Název")});
            for (int nRadek = 0; nRadek < 5; ++nRadek) {
                pPolozky->PridejRadek({CRazenySeznam::Bunka(QString::number(nRadek)),
                                       CRazenySeznam::Bunka(QStringLiteral("x"))});
            }
            pSeznam = std::move(pPolozky);
        }
        // Starts in the middle, so that both keys have somewhere to go.
        pSeznam->VyberRadek(2);
        pSeznam->show();
        QVERIFY(QTest::qWaitForWindowExposed(pSeznam.get()));
        // The second column matters: a plain QTableView takes Home and End as moves within the
        // row, which would leave row 2 current.
        pSeznam->setCurrentIndex(pSeznam->model()->index(2, 1));
        QTest::keyClick(pSeznam.get(), Qt::Key_End);
        QCOMPARE(AktualniRadek(*pSeznam), 4);
        // The chosen row has to follow the current one, not be added to the row chosen before.
        QCOMPARE(pSeznam->selectionModel()->selectedRows().size(), 1);
        QVERIFY(pSeznam->selectionModel()->isRowSelected(4, {}));
        QTest::keyClick(pSeznam.get(), Qt::Key_Home);
        QCOMPARE(AktualniRadek(*pSeznam), 0);
        QVERIFY(pSeznam->selectionModel()->isRowSelected(0, {}));
        if (strDruh == "pripravene") {
            // Where several rows may be chosen, Shift extends the choice to the end.
            QTest::keyClick(pSeznam.get(), Qt::Key_End, Qt::ShiftModifier);
            // The choice is anchored at row 0, where Home left it, and reaches row 4: five rows.
            QCOMPARE(pSeznam->selectionModel()->selectedRows().size(), 5);
        }
    }

    // The room beyond the form's widths goes to the text that is cut, not to the last column;
    // without room the form's widths stay.
    void volneMistoDostaneUriznutyText() {
        CRazenySeznam seznam;
        seznam.NastavZahlavi({"Kód", "Název", "Autor", "Vrátit do"});
        seznam.NastavSirkySloupcu(
            {{60, CRazenySeznam::EObsah::Kod}, 100, 100, {70, CRazenySeznam::EObsah::Datum}});
        // The widths are read back from the list instead of being taken as 60, 100, 100 and 70, so
        // the test holds whatever the list made of them.
        QList<int> minima;
        for (int nSloupec = 0; nSloupec < 4; ++nSloupec) {
            minima.append(seznam.columnWidth(nSloupec));
        }
        const QString strDlouhy = QStringLiteral("Tajemství starého mlýna na konci světa a dál");
        seznam.PridejRadek({CRazenySeznam::Bunka(QStringLiteral("KN0123")),
                            CRazenySeznam::Bunka(strDlouhy), CRazenySeznam::Bunka("Eva"),
                            CRazenySeznam::Bunka(QStringLiteral("17.12.2027"))});
        // sizeHintForColumn() is public in QAbstractItemView but protected in QTableView, so it is
        // called through the base class.
        const QAbstractItemView* pMereni = &seznam;
        const int nPotreba = pMereni->sizeHintForColumn(1);
        // The test makes sense only if the title really is cut at the form's width.
        QVERIFY(nPotreba > minima.at(1));

        // The room left beside the four starting widths, worked out anew at each call because the
        // list is resized in between.
        const auto Volno = [&seznam, &minima] {
            return seznam.viewport()->width() - minima.at(0) - minima.at(1) - minima.at(2) -
                   minima.at(3);
        };
        // A little room goes to the cut title alone.
        seznam.resize(seznam.minimumWidth() + 20, 200);
        seznam.show();
        QVERIFY(QTest::qWaitForWindowExposed(&seznam));
        // Guards the step itself: there must be some room, yet less than the title lacks, or the
        // exact width checked next would not follow.
        QVERIFY2(
            Volno() > 0 && Volno() < nPotreba - minima.at(1),
            qPrintable(QStringLiteral("%1 %2 %3").arg(Volno()).arg(nPotreba).arg(minima.at(1))));
        QCOMPARE(seznam.columnWidth(1), minima.at(1) + Volno());
        for (int nSloupec : {0, 2, 3}) {
            QCOMPARE(seznam.columnWidth(nSloupec), minima.at(nSloupec));
        }

        // More room than the title misses: the title shows whole, the rest goes to the texts.
        seznam.resize(seznam.width() + nPotreba - minima.at(1) + 50, 200);
        // Tried repeatedly, as the widths may settle only after events have been handled.
        QTRY_VERIFY(seznam.columnWidth(1) >= nPotreba);
        QCOMPARE(seznam.columnWidth(0), minima.at(0));
        QCOMPARE(seznam.columnWidth(3), minima.at(3));
        QVERIFY(seznam.columnWidth(2) > minima.at(2));
        int nCelkem = 0;
        for (int nSloupec = 0; nSloupec < 4; ++nSloupec) {
            nCelkem += seznam.columnWidth(nSloupec);
        }
        // The columns fill the view exactly, with neither a gap nor a need to scroll.
        QCOMPARE(nCelkem, seznam.viewport()->width());

        // A border dragged by the user stays where it was put.
        seznam.horizontalHeader()->resizeSection(3, 150);
        seznam.resize(seznam.width() + 40, 200);
        // Gives a delayed sharing out of widths time to run; without the wait the check could pass
        // too early.
        QTest::qWait(20);
        QCOMPARE(seznam.columnWidth(3), 150);
    }

    // More rows than the pages kept, read forwards and back: every row shows its own texts,
    // in the reverse of the query's order.
    void modelCteStrankyVObracenemPoradi() {
        PridejKnihy(Db(), 1000);
        CModelDotazu model;
        NastavKnihy(model);
        // The filter leaves inventory numbers 11 to 1000, which is 990 rows. The query sorts
        // upwards and the last argument turns the order round, so row 0 is K01000.
        model.Napln(&Db(), QStringLiteral("SELECT * FROM KNIHY WHERE PRIRUSTEK > ? ORDER BY KOD"),
                    {10}, true);
        QCOMPARE(model.rowCount(), 990);
        QStringList ocekavane;
        for (int i = 1000; i > 10; --i) {
            ocekavane.append(QStringLiteral("K%1").arg(i, 5, 10, QLatin1Char('0')));
        }
        QCOMPARE(Sloupec(model, 0), ocekavane);
        QCOMPARE(model.Text(0, 1), QStringLiteral("Kniha 1000"));
        QCOMPARE(model.Data(0).toInt(), 1000);
        // Row n holds book 1000 - n, so the last row, 989, is book 11.
        QCOMPARE(model.Data(989).toInt(), 11);
        // A row from the middle once more, after the pass through all rows has moved on to the
        // end.
        QCOMPARE(model.Text(500, 0), ocekavane.at(500));
        // One row past the last gives an empty text.
        QCOMPARE(model.Text(990, 0), QString());
        model.Vyprazdni();
        QCOMPARE(model.rowCount(), 0);
    }

    void razeniCeskeStabilniAVyberZustane_data() {
        QTest::addColumn<int>("nDalsich");
        QTest::newRow("krátký seznam") << 0;
        QTest::newRow("dlouhý seznam") << 5000;
    }
    // Ascending in Czech order with letter case counting; equal titles keep the order they had,
    // numbers sort by value; the chosen book stays chosen.
    void razeniCeskeStabilniAVyberZustane() {
        QFETCH(int, nDalsich);
        PridejKnihy(Db(), nDalsich);
        const char* const aNazvy[] = {"Stejný", "chata", "Hrad", "čáp", "Stejný", "hrad", "cibule"};
        QList<qint32> prirustky = {9, 10, 2, 30, 7, 100, 1};
        // Codes run against the array: the first title gets A7 and the last A1. Adding 100000
        // keeps these numbers above those of the bulk books, which end at 5000.
        for (int i = 0; i < 7; ++i) {
            PridejKnihu(Db(), {.strKod = QStringLiteral("A%1").arg(7 - i),
                               .strNazev = QString::fromUtf8(aNazvy[i]),
                               .nPrirustek = 100000 + prirustky.at(i)});
        }
        CModelDotazu model;
        NastavKnihy(model);
        model.Napln(&Db(),
                    QStringLiteral("SELECT * FROM KNIHY WHERE KOD LIKE 'A%' OR "
                                   "PRIRUSTEK <= ? ORDER BY KOD DESC"),
                    {nDalsich});
        // Declared after the model, so the list is destroyed first and does not outlive what it
        // shows.
        CSeznam seznam;
        seznam.setModel(&model);
        QCOMPARE(model.rowCount(), 7 + nDalsich);
        // The book "čáp" (A4) chosen.
        for (int nRadek = 0; nRadek < model.rowCount(); ++nRadek) {
            if (model.Text(nRadek, 0) == "A4") {
                seznam.VyberRadek(nRadek);
            }
        }
        model.sort(0);
        QCOMPARE(Sloupec(model, 0).mid(0, 7),
                 QStringList({"A1", "A2", "A3", "A4", "A5", "A6", "A7"}));
        // Czech order puts "č" after "c" and "ch" after "h", and the small letter before the
        // capital one. The "Kniha" titles are taken out because they would stand between "chata"
        // and "Stejný".
        model.sort(1);
        QStringList nazvy = Sloupec(model, 1);
        nazvy.removeIf([](const QString& strNazev) { return strNazev.startsWith("Kniha"); });
        QCOMPARE(nazvy,
                 QStringList({"cibule", "čáp", "hrad", "Hrad", "chata", "Stejný", "Stejný"}));
        const QStringList kody = Sloupec(model, 0);
        // The two equal titles keep the order of the sort by code just before, A3 ahead of A7.
        QVERIFY(kody.indexOf("A3") < kody.indexOf("A7"));
        // Sorting by the same column again must not turn the order round.
        model.sort(1);
        QCOMPARE(Sloupec(model, 0), kody);
        QCOMPARE(model.Text(seznam.VybranyRadek(), 1), QStringLiteral("čáp"));

        model.sort(2);
        QStringList podlePrirustku;
        // The bulk books have the lowest numbers and fill the first nDalsich rows. Compared as
        // text, 100001 would come before 5000.
        for (int nRadek = nDalsich; nRadek < model.rowCount(); ++nRadek) {
            podlePrirustku.append(model.Text(nRadek, 0));
        }
        QCOMPARE(podlePrirustku, QStringList({"A1", "A5", "A3", "A7", "A6", "A4", "A2"}));
        QCOMPARE(model.Text(seznam.VybranyRadek(), 1), QStringLiteral("čáp"));
    }
};

TESMAR_TEST(CTestSeznamy)
#include "tst_seznamy.moc"
