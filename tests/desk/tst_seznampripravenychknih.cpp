#include "desk/SeznamPripravenychKnih.h"
#include "support/TestMain.h"

#include <QStandardItem>
#include <QTest>

namespace {

// A row whose code is strKod and whose data is its book number.
void Vloz(CSeznamPripravenychKnih& seznam, qint32 nIdKnihy, const QString& strKod) {
    std::vector<std::unique_ptr<QStandardItem>> bunky;
    bunky.emplace_back(CRazenySeznam::Bunka(strKod));
    seznam.VlozRadek(nIdKnihy, nIdKnihy, std::move(bunky));
}

} // namespace

class CTestSeznamPripravenychKnih : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Sorting and removing rows in between leave the others in the order they were added.
    void odebrani_vybranych_po_razeni() {
        CSeznamPripravenychKnih seznam;
        seznam.NastavZahlavi({QStringLiteral("Kód")});
        Vloz(seznam, 10, "C");
        Vloz(seznam, 20, "A");
        Vloz(seznam, 30, "D");
        Vloz(seznam, 40, "B");
        seznam.SeradPodle(0);
        QCOMPARE(seznam.Text(0, 0), QStringLiteral("A"));

        seznam.clearSelection();
        QVERIFY(!seznam.OdeberVybrane());
        QCOMPARE(seznam.PocetRadku(), 4);

        seznam.selectRow(0);
        seznam.selectionModel()->select(seznam.model()->index(2, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(seznam.OdeberVybrane());
        QCOMPARE(seznam.RadkyVPoradiPridani<qint32>(), (QList<qint32>{30, 40}));
        QVERIFY(!seznam.ObsahujeKnihu(20));
        QVERIFY(!seznam.ObsahujeKnihu(10));
        QVERIFY(seznam.ObsahujeKnihu(40));
    }
};

TESMAR_TEST(CTestSeznamPripravenychKnih)
#include "tst_seznampripravenychknih.moc"
