/*
 * Checks the two reads that serve the category register, one listing categories and the other the
 * books of one category. Before each test CZakladRegistru creates a fresh database, and init fills
 * it with entries in a deliberately mixed order, including an inactive category and a withdrawn
 * book. The order and the omissions in the results therefore have to come from the reads.
 */
#include "ZakladRegistru.h"
#include "operace/CteniKategorii.h"
#include "support/Fixtura.h"
#include "support/TestMain.h"

#include <QTest>

class CTestCteniKategorii : public QObject {
    Q_OBJECT

    CZakladRegistru m_z;
    // Identifiers given by the database in init; the tests compare the loaded rows with them.
    qint32 m_nRomany = -1;
    qint32 m_nPoezie = -1;

private Q_SLOTS:
    void init() {
        m_z.Zaloz();
        CDatabaze& db = m_z.Db();
        m_nRomany = PridejKategorii(db, "Romány");
        m_nPoezie = PridejKategorii(db, "Poezie");
        PridejKategorii(db, "Stará", false);
        for (const char* szNazev : {"Čeština", "Chemie", "Cestopisy", "hudba"}) {
            PridejKategorii(db, QString::fromUtf8(szNazev));
        }
        // The codes go in unsorted, so the order A1 to A4 cannot come from insertion. AX is
        // withdrawn below and must be missing from the list.
        for (const char* szKod : {"A3", "A1", "A4", "A2", "AX"}) {
            PridejKnihu(db, {szKod, QStringLiteral("Kniha %1").arg(szKod), "Autor", m_nRomany});
        }
        PridejKnihu(db, {"B1", "Báseň", "Autor", m_nPoezie});
        db.Proved("UPDATE KNIHY SET VYRAZENO = TRUE WHERE KOD = 'AX'");
    }
    void cleanup() { m_z.Zrus(); }

    // Only the active ones, in Czech order ("ch" after "h"), each with its identifier.
    void kategorie_cesky() {
        QList<SKategorie> kategorie;
        QCOMPARE(NactiKategorie(m_z.Db(), kategorie), 0);
        QStringList nazvy;
        for (const SKategorie& polozka : kategorie) {
            nazvy.append(polozka.strNazev);
        }
        // The lowercase "hudba" stands between "Čeština" and "Chemie", so case does not affect the
        // order.
        QCOMPARE(nazvy,
                 QStringList({"Cestopisy", "Čeština", "hudba", "Chemie", "Poezie", "Romány"}));
        QCOMPARE(kategorie.at(4).nId, m_nPoezie);
        QCOMPARE(kategorie.at(5).nId, m_nRomany);
    }

    // The books in stock by ascending code, with the category they have.
    void knihy_kategorie() {
        QList<SKnihaKategorie> knihy;
        QCOMPARE(NactiKnihyKategorie(m_z.Db(), m_nRomany, knihy), 0);
        QStringList texty;
        for (const SKnihaKategorie& kniha : knihy) {
            texty.append(kniha.strKod + ' ' + kniha.strNazev);
            QCOMPARE(kniha.nKategorie, m_nRomany);
            QVERIFY(kniha.nId > 0);
        }
        QCOMPARE(texty, QStringList({"A1 Kniha A1", "A2 Kniha A2", "A3 Kniha A3", "A4 Kniha A4"}));
        // The list still holds the four books of the previous read; a size of 1 shows that it is
        // replaced, not extended.
        QCOMPARE(NactiKnihyKategorie(m_z.Db(), m_nPoezie, knihy), 0);
        QCOMPARE(knihy.size(), 1);
        QCOMPARE(knihy.front().strKod, QStringLiteral("B1"));
    }

    // A read that fails gives its message and an empty list.
    void chyba_databaze() {
        // Starts with one item, so an empty list afterwards proves that the failed read cleared
        // it.
        QList<SKnihaKategorie> knihy{SKnihaKategorie{}};
        m_z.Skryj("KNIHY");
        QCOMPARE(NactiKnihyKategorie(m_z.Db(), m_nRomany, knihy), 34);
        QVERIFY(knihy.isEmpty());
        // Skryj renames to the single name SKRYTA, so KNIHY needs its own name back before another
        // table can be hidden.
        m_z.Vrat("KNIHY");
        QList<SKategorie> kategorie{SKategorie{}};
        m_z.Skryj("KATEGORIE");
        QCOMPARE(NactiKategorie(m_z.Db(), kategorie), 4);
        QVERIFY(kategorie.isEmpty());
    }
};

TESMAR_TEST(CTestCteniKategorii)
#include "tst_CteniKategorii.moc"
