/*
 * Tests two dialogs that pick a return of books: one loads a return by its typed number, the other
 * lists the returns of a period. One working database is filled before the first test and only
 * read afterwards, so the tests do not depend on each other's order. Each test builds its own
 * dialog, drives it through controls found by object name, and compares the shown texts, the
 * recorded message numbers and the number the dialog holds at the end.
 */
#include "OvladaniVolby.h"
#include "PracovniDatabaze.h"
#include "app/Tesmar2App.h"
#include "reports/DlgSeznamVraceni.h"
#include "reports/DlgVyberVraceni.h"
#include "reports/SeznamProtokolu.h"
#include "support/Fixtura.h"
#include "support/StrojSqlite.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <memory>

class CTestVolbaVraceni : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniDatabaze> m_pDatabaze;

private Q_SLOTS:
    void initTestCase() {
        m_pDatabaze =
            std::make_unique<CPracovniDatabaze>(QDateTime(QDate(2024, 4, 10), QTime(10, 0)));
        CDatabaze& db = m_pDatabaze->Db();
        const qint32 nNovak = PridejKlienta(db, QStringLiteral("K001"), QStringLiteral("Jan"),
                                            QStringLiteral("Novák"));
        const qint32 nMala = PridejKlienta(db, QStringLiteral("K002"), QStringLiteral("Eva"),
                                           QStringLiteral("Malá"));
        const qint32 nHora =
            PridejKnihu(db, {.strKod = QStringLiteral("H1"), .strNazev = QStringLiteral("Hora")});
        const qint32 nChata =
            PridejKnihu(db, {.strKod = QStringLiteral("C1"), .strNazev = QStringLiteral("Chata")});
        const qint32 nClun =
            PridejKnihu(db, {.strKod = QStringLiteral("C2"), .strNazev = QStringLiteral("Člun")});

        // Return 5 on 1 April: two days late, ten days late, and a loan without a limit.
        // Return 6 on 5 April: one book.
        QSqlQuery dotaz(StrojSqlite(db).Spojeni());
        dotaz.prepare(QStringLiteral(
            "INSERT INTO VRACENI (ID_VRACENI_VRACENI, ID_KNIHY_VRACENI, ID_LIDE_VRACENI, "
            "DATUM_VRACENI, DATUM_VRACENI_MAX, DATUM_PUJCKY, OMEZOVAT) VALUES (?, ?, ?, ?, ?, ?, "
            "?)"));
        // The values follow the column order of the INSERT above, with dates written as yyyymmdd
        // numbers. Chata comes before Hora although it was added to the catalogue later, so a list
        // in ascending identifiers cannot come from the order of insertion. Člun is in both
        // returns: it came back on 1 April and was lent again on 2 April.
        const QList<QVariantList> radky{
            {5, nChata, nMala, 20240401, 20240322, 20240301, 1},
            {5, nHora, nNovak, 20240401, 20240330, 20240215, 1},
            {5, nClun, nNovak, 20240401, -1, 20240305, 0},
            {6, nClun, nMala, 20240405, 20240420, 20240402, 1},
        };
        for (const QVariantList& radek : radky) {
            for (const QVariant& hodnota : radek) {
                // Positional binding starts over at the first placeholder after exec(), so the one
                // prepared statement serves every row.
                dotaz.addBindValue(hodnota);
            }
            // A failed QVERIFY leaves initTestCase(), and Qt Test then skips the test functions
            // instead of running them on half the data.
            QVERIFY(dotaz.exec());
        }
    }

    void cleanupTestCase() { m_pDatabaze.reset(); }

    void nacteni() {
        CDlgVyberVraceni dialog(*Aplikace());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        CZaznamZprav zpravy;
        Nacti(&dialog, QStringLiteral("5"));
        QVERIFY(zpravy.m_zpravy.isEmpty());
        QCOMPARE(dialog.m_nCislo, 5);
        QCOMPARE(Prvek<QLineEdit>(&dialog, "m_pDatum")->text(), " 1. 4.2024");
        QCOMPARE(Prvek<QLineEdit>(&dialog, "m_pPocet")->text(), "3");
        // Ascending book identifiers; each book with the client who had it.
        auto* pSeznam = Prvek<CSeznamProtokolu>(&dialog, "m_pSeznam");
        QCOMPARE(pSeznam->PocetRadku(), 3);
        // The last column is the delay in days: returned on 1 April and due on 30 March gives 2,
        // due on 22 March gives 10. Without a limit there is nothing to subtract, so "---" stands
        // there.
        QCOMPARE(Radek(pSeznam, 0),
                 (QStringList{"H1", "Hora", "K001", "Novák Jan", "15. 2.2024", "2"}));
        QCOMPARE(Radek(pSeznam, 1),
                 (QStringList{"C1", "Chata", "K002", "Malá Eva", " 1. 3.2024", "10"}));
        QCOMPARE(Radek(pSeznam, 2),
                 (QStringList{"C2", "Člun", "K001", "Novák Jan", " 5. 3.2024", "---"}));

        // There is no return 7. Loading it over return 5 shows that a failed load also takes the
        // earlier content away: the number falls back to -1 and the rows and the date are emptied.
        Nacti(&dialog, QStringLiteral("7"));
        QCOMPARE(zpravy.Cisla(), QList<int>{111});
        QCOMPARE(dialog.m_nCislo, -1);
        QCOMPARE(pSeznam->PocetRadku(), 0);
        QVERIFY(Prvek<QLineEdit>(&dialog, "m_pDatum")->text().isEmpty());
    }

    void razeni_data() {
        QTest::addColumn<int>("nSloupec");
        QTest::addColumn<QStringList>("nazvy");
        QTest::newRow("název česky") << 1 << QStringList{"Člun", "Hora", "Chata"};
        // Hora and Člun were both lent to Novák Jan; the expected order leaves them as they were
        // loaded.
        QTest::newRow("jméno česky") << 3 << QStringList{"Chata", "Hora", "Člun"};
        // Compared as texts, " 1. 3.2024" would come before "15. 2.2024" and put Chata ahead of
        // Hora.
        QTest::newRow("půjčka jako datum") << 4 << QStringList{"Hora", "Chata", "Člun"};
        // As numbers 2 comes before 10; as texts "10" would come first. The row without a limit
        // precedes both.
        QTest::newRow("prodlení jako číslo") << 5 << QStringList{"Člun", "Hora", "Chata"};
    }

    void razeni() {
        QFETCH(int, nSloupec);
        QFETCH(QStringList, nazvy);
        CDlgVyberVraceni dialog(*Aplikace());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Nacti(&dialog, QStringLiteral("5"));
        auto* pSeznam = Prvek<CSeznamProtokolu>(&dialog, "m_pSeznam");
        KlikniNaNadpis(pSeznam, nSloupec);
        QCOMPARE(Sloupec(pSeznam, 1), nazvy);
    }

    void obdobi_data() {
        QTest::addColumn<QString>("strOd");
        QTest::addColumn<QString>("strDo");
        QTest::addColumn<QList<QStringList>>("radky");
        QTest::addColumn<QList<int>>("zpravy");
        // Both bounds belong to the period: the returns lie exactly on its first and last day.
        QTest::newRow("obě") << "1.4.2024"
                             << "5.4.2024"
                             << QList<QStringList>{{"5", " 1. 4.2024", "3"},
                                                   {"6", " 5. 4.2024", "1"}}
                             << QList<int>{};
        QTest::newRow("nic") << "2.4.2024"
                             << "4.4.2024" << QList<QStringList>{} << QList<int>{117};
    }

    void obdobi() {
        QFETCH(QString, strOd);
        QFETCH(QString, strDo);
        QFETCH(QList<QStringList>, radky);
        QFETCH(QList<int>, zpravy);
        CDlgSeznamVraceni dialog(*Aplikace());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CZaznamZprav zaznam;
        Prvek<CZREdit>(&dialog, "m_pOd")->setText(strOd);
        Prvek<CZREdit>(&dialog, "m_pDo")->setText(strDo);
        Prvek<QAbstractButton>(&dialog, "m_pZobrazit")->click();
        QCOMPARE(zaznam.Cisla(), zpravy);
        auto* pSeznam = Prvek<CSeznamProtokolu>(&dialog, "m_pSeznam");
        QCOMPARE(pSeznam->PocetRadku(), radky.size());
        for (int i = 0; i < radky.size(); ++i) {
            QCOMPARE(Radek(pSeznam, i), radky.at(i));
        }

        // OK without a picked row says so; with one, it gives its number.
        pSeznam->clearSelection();
        Prvek<QAbstractButton>(&dialog, "m_pOk")->click();
        // Only the last message is compared, because the empty period has already recorded 117
        // before this 118.
        QCOMPARE(zaznam.Cisla().last(), 118);
        if (!radky.isEmpty()) {
            // Takes the last row, return 6, so a dialog that merely gave the first one would fail.
            pSeznam->selectRow(radky.size() - 1);
            Prvek<QAbstractButton>(&dialog, "m_pOk")->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(QString::number(dialog.m_nCislo), radky.last().first());
        }
    }
};

TESMAR_TEST(CTestVolbaVraceni)

#include "tst_VolbaVraceni.moc"
