/*
 * Tests adding, renaming and removing categories and moving books between them. A name is first
 * judged by StavNazvuKategorie, and the writing functions give the same message when they refuse
 * it. Removal only switches a category off, which is why a removed name has a message of its own.
 * The tests that expect a refusal or a failed write compare the whole state before and after, and
 * those that block a write also check that no transaction stays open.
 */
#include "ZakladRegistru.h"
#include "operace/ZmenyKategorii.h"
#include "support/Fixtura.h"
#include "support/SledovaniZapisu.h"
#include "support/TestMain.h"

#include <QTest>

class CTestZmenyKategorii : public QObject {
    Q_OBJECT

    CZakladRegistru m_z;
    qint32 m_nRomany = -1;
    qint32 m_nPoezie = -1;

    // Reads the identifier from the table, so a test can compare what is stored with what the
    // tested function handed back.
    qint32 Id(const QString& strNazev) {
        return m_z.Hodnota(
            QStringLiteral("SELECT ID_KATEGORIE_KATEGORIE FROM KATEGORIE WHERE NAZEV = '%1'")
                .arg(strNazev));
    }
    // The identifier the next new category will get; a successful insertion raises it by one.
    qint32 Volna() { return m_z.Hodnota(QStringLiteral("SELECT ID_KATEGORIE_FIRSTFREE FROM IDS")); }
    // Sorted by code, so the expected lists do not depend on the order in which init adds the
    // books.
    QStringList KodyKategorie(qint32 nKategorie) {
        QStringList kody;
        for (const QVariantList& radek :
             m_z.Radky(QStringLiteral("SELECT KOD FROM KNIHY WHERE ID_KATEGORIE_KNIHY = %1 "
                                      "ORDER BY KOD")
                           .arg(nKategorie))) {
            kody.append(radek.value(0).toString());
        }
        return kody;
    }
    qint32 Kniha(const QString& strKod) {
        return m_z.Hodnota(
            QStringLiteral("SELECT ID_KNIHY_KNIHY FROM KNIHY WHERE KOD = '%1'").arg(strKod));
    }

private Q_SLOTS:
    void init() {
        m_z.Zaloz();
        CDatabaze& db = m_z.Db();
        m_nRomany = PridejKategorii(db, "Romány");
        m_nPoezie = PridejKategorii(db, "Poezie");
        // The last argument stores the category as inactive, the state a removed category is in.
        const qint32 nStara = PridejKategorii(db, "Stará", false);
        const qint32 nVyrazene = PridejKategorii(db, "Vyřazené");
        PridejKategorii(db, "Prázdná");
        for (const char* szKod : {"A3", "A1", "A4", "A2"}) {
            // The values go by position: code, title, author, category.
            PridejKnihu(db, {szKod, "Kniha", "Autor", m_nRomany});
        }
        PridejKnihu(db, {"B1", "Báseň", "Autor", m_nPoezie});
        PridejKnihu(db, {"S1", "Stará kniha", "Autor", nStara});
        PridejKnihu(db, {"V1", "Pryč", "Autor", nVyrazene});
        // Leaves Vyřazené with nothing but a discarded book, which must not hinder its removal.
        db.Proved("UPDATE KNIHY SET VYRAZENO = TRUE WHERE KOD IN ('S1', 'V1')");
    }
    void cleanup() { m_z.Zrus(); }

    // An active category with the name gives 5 and an inactive one 6. The rows in other letter
    // case contain accented letters, so a comparison that folds only plain ASCII letters would
    // miss them.
    void stav_nazvu_data() {
        QTest::addColumn<QString>("strNazev");
        QTest::addColumn<int>("nZprava");
        QTest::newRow("volný") << "Dětské" << 0;
        QTest::newRow("existuje") << "Romány" << 5;
        QTest::newRow("jinou velikostí") << "ROMÁNY" << 5;
        QTest::newRow("odstraněná") << "Stará" << 6;
        QTest::newRow("odstraněná jinou velikostí") << "stará" << 6;
    }
    // Asked before OK is accepted and again right before the write; a refused write stores
    // nothing.
    void stav_nazvu() {
        QFETCH(QString, strNazev);
        QFETCH(int, nZprava);
        QCOMPARE(StavNazvuKategorie(m_z.Db(), strNazev), nZprava);
        // A free name is only asked about here; storing one is the matter of the next tests.
        if (nZprava == 0) {
            return;
        }
        const QStringList pred = m_z.Stav();
        qint32 nId = -1;
        QCOMPARE(VlozKategorii(m_z.Db(), strNazev, nId), nZprava);
        // Poezie exists, so the new name is the only reason for the refusal.
        QCOMPARE(PrejmenujKategorii(m_z.Db(), "Poezie", strNazev, nId), nZprava);
        QCOMPARE(nId, -1);
        QCOMPARE(m_z.Stav(), pred);
    }

    // Stored with the counter's next number, which comes back as its identifier.
    void vlozeni() {
        // Read before the insertion, because afterwards the counter already shows the following
        // number.
        const qint32 nVolna = Volna();
        qint32 nId = -1;
        QCOMPARE(VlozKategorii(m_z.Db(), "Dětské", nId), 0);
        QCOMPARE(nId, nVolna);
        QCOMPARE(m_z.Radky(QStringLiteral("SELECT NAZEV, UKAZOVAT FROM KATEGORIE WHERE "
                                          "ID_KATEGORIE_KATEGORIE = %1")
                               .arg(nVolna)),
                 (QList<QVariantList>{{"Dětské", 1}}));
        QCOMPARE(Volna(), nVolna + 1);
    }

    // The own name, in any letter case, is taken; the renamed row keeps its identifier.
    void prejmenovani() {
        const QStringList pred = m_z.Stav();
        qint32 nId = -1;
        for (const char* szNovy : {"Romány", "romány"}) {
            QCOMPARE(PrejmenujKategorii(m_z.Db(), "Romány", QString::fromUtf8(szNovy), nId), 5);
        }
        // One snapshot covers both refused attempts of the loop.
        QCOMPARE(m_z.Stav(), pred);
        QCOMPARE(PrejmenujKategorii(m_z.Db(), "Romány", "Próza", nId), 0);
        QCOMPARE(nId, m_nRomany);
        QCOMPARE(Id("Próza"), m_nRomany);
        // init adds five categories, so a rename done by adding a new row would give six.
        QCOMPARE(m_z.Hodnota("SELECT COUNT(*) FROM KATEGORIE"), 5);
    }

    // Only a book still in stock stands in the way (90). The categories are given by name because
    // a data function runs before init, when no identifier is known yet.
    void overeni_odstraneni_data() {
        QTest::addColumn<QString>("strNazev");
        QTest::addColumn<int>("nZprava");
        QTest::newRow("kniha ve fondu") << "Romány" << 90;
        QTest::newRow("jen vyřazené knihy") << "Vyřazené" << 0;
        QTest::newRow("bez knih") << "Prázdná" << 0;
    }
    void overeni_odstraneni() {
        QFETCH(QString, strNazev);
        QFETCH(int, nZprava);
        QCOMPARE(OverOdstraneniKategorie(m_z.Db(), Id(strNazev)), nZprava);
    }

    // The row stays, inactive, and its name stays reserved; a database failure is 4.
    void odstraneni() {
        const qint32 nPrazdna = Id("Prázdná");
        QCOMPARE(OdstranKategorii(m_z.Db(), nPrazdna), 0);
        QCOMPARE(m_z.Hodnota(QStringLiteral("SELECT UKAZOVAT FROM KATEGORIE WHERE "
                                            "ID_KATEGORIE_KATEGORIE = %1")
                                 .arg(nPrazdna)),
                 0);
        // Still five rows: a deletion would give four and would free the name checked on the next
        // line.
        QCOMPARE(m_z.Hodnota("SELECT COUNT(*) FROM KATEGORIE"), 5);
        QCOMPARE(StavNazvuKategorie(m_z.Db(), "Prázdná"), 6);
        // Poezie holds B1 and would give 90 if the books could be read; with the table hidden the
        // answer must be 4, not a permission to remove.
        m_z.Skryj("KNIHY");
        QCOMPARE(OverOdstraneniKategorie(m_z.Db(), m_nPoezie), 4);
    }

    // nZmena picks the operation: 0 adds, 1 renames, 2 removes. Adding has two rows because it
    // writes both the category and the counter.
    void chyba_zapisu_data() {
        QTest::addColumn<int>("nZmena");
        QTest::addColumn<QString>("strTabulka");
        QTest::addColumn<QString>("strUdalost");
        QTest::newRow("nová") << 0 << "KATEGORIE"
                              << "INSERT";
        QTest::newRow("nová, počítadlo") << 0 << "IDS"
                                         << "UPDATE";
        QTest::newRow("přejmenování") << 1 << "KATEGORIE"
                                      << "UPDATE";
        QTest::newRow("odstranění") << 2 << "KATEGORIE"
                                    << "UPDATE";
    }
    // A failed write stores nothing and leaves no transaction open.
    void chyba_zapisu() {
        QFETCH(int, nZmena);
        QFETCH(QString, strTabulka);
        QFETCH(QString, strUdalost);
        const QStringList pred = m_z.Stav();
        ZakazZapis(m_z.Db(), strTabulka, strUdalost);
        qint32 nId = -1;
        // The block stops only the named kind of write, so Id can still read the table for the
        // removal.
        const int nZprava = nZmena == 0   ? VlozKategorii(m_z.Db(), "Dětské", nId)
                            : nZmena == 1 ? PrejmenujKategorii(m_z.Db(), "Romány", "Próza", nId)
                                          : OdstranKategorii(m_z.Db(), Id("Prázdná"));
        QCOMPARE(nZprava, 4);
        // No operation may hand back an identifier when its write failed, the rename of an
        // existing category included.
        QCOMPARE(nId, -1);
        QCOMPARE(m_z.Stav(), pred);
        QVERIFY(!m_z.Db().JeTransakce());
    }

    // A category that went meanwhile cannot be renamed or removed.
    void zmizela() {
        const QStringList pred = m_z.Stav();
        qint32 nId = -1;
        QCOMPARE(PrejmenujKategorii(m_z.Db(), "Neznámá", "Próza", nId), 4);
        // 9999 is far above the identifiers init gives out, so it stands for a row that is gone.
        QCOMPARE(OdstranKategorii(m_z.Db(), 9999), 4);
        QCOMPARE(m_z.Stav(), pred);
    }

    // Only the books given are written, all in one transaction; an empty move writes nothing.
    void presun() {
        CSledovaniZapisu zapisy(m_z.Db(), {"KNIHY"});
        // Each move names the book, the category it goes to and the category it is expected to be
        // in. A1 and A3 leave Romány while B1 comes the other way, so Poezie ends with A1 and A3,
        // and Romány with A2, A4 and B1.
        QCOMPARE(PresunKnihy(m_z.Db(), {{Kniha("A1"), m_nPoezie, m_nRomany},
                                        {Kniha("A3"), m_nPoezie, m_nRomany},
                                        {Kniha("B1"), m_nRomany, m_nPoezie}}),
                 0);
        QCOMPARE(KodyKategorie(m_nPoezie), QStringList({"A1", "A3"}));
        QCOMPARE(KodyKategorie(m_nRomany), QStringList({"A2", "A4", "B1"}));
        QCOMPARE(zapisy.Zapisu("KNIHY"), 3);
        QCOMPARE(zapisy.Potvrzeni(), 1);
        QCOMPARE(PresunKnihy(m_z.Db(), {}), 0);
        // Still the 3 writes of the first move; the empty one must not end in a rollback either.
        QCOMPARE(zapisy.Zapisu("KNIHY"), 3);
        QCOMPARE(zapisy.Vraceni(), 0);
    }

    // An empty code stands for a book that does not exist and is turned into 9999 in the test.
    void presun_chyba_data() {
        QTest::addColumn<QString>("strDruha");
        QTest::addColumn<bool>("bVPoezii");
        QTest::newRow("zápis druhé knihy selže") << "A3" << false;
        QTest::newRow("druhá kniha chybí") << "" << false;
        // Another desk has moved it meanwhile: the dialog saw it in the other category.
        QTest::newRow("druhá kniha už jinde") << "A3" << true;
    }
    // A failure at the second book writes nothing, the first book included.
    void presun_chyba() {
        QFETCH(QString, strDruha);
        QFETCH(bool, bVPoezii);
        if (bVPoezii) {
            // The book now is in Poezie while the move still says Romány, and this mismatch alone
            // must refuse it, although the book already is where it should go.
            m_z.Db().Proved("UPDATE KNIHY SET ID_KATEGORIE_KNIHY = ? WHERE KOD = ?",
                            {m_nPoezie, strDruha});
        } else {
            // Limited to A3, so the write of A1 passes and has to be undone. In the row with the
            // missing book A3 is not moved, and the block plays no part.
            ZakazZapis(m_z.Db(), "KNIHY", "UPDATE", "OLD.KOD = 'A3'");
        }
        // Taken after the preparation above, so the change made for the third row is not counted
        // as a difference.
        const QStringList pred = m_z.Stav();
        const qint32 nDruha = strDruha.isEmpty() ? 9999 : Kniha(strDruha);
        QCOMPARE(PresunKnihy(m_z.Db(),
                             {{Kniha("A1"), m_nPoezie, m_nRomany}, {nDruha, m_nPoezie, m_nRomany}}),
                 34);
        QCOMPARE(m_z.Stav(), pred);
        QVERIFY(!m_z.Db().JeTransakce());
    }
};

TESMAR_TEST(CTestZmenyKategorii)
#include "tst_ZmenyKategorii.moc"
