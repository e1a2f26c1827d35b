/*
 * Tests the discarding of books: the question whether a book may go, the discarding on a date, and
 * the query that offers books for it. Each test starts with two free books, one lent and one
 * already discarded. KnihaKVyrazeni answers before the book is listed, and VyradKnihu must come to
 * the same refusals by itself, because the book may have changed in between. Refusals are proved
 * by equal snapshots, the successful write by counted writes and commits.
 */
#include "data/KontrolaDat.h"
#include "data/SetKnihy.h"
#include "operace/VyrazeniKnih.h"
#include "support/Fixtura.h"
#include "support/PracovniSlozka.h"
#include "support/SledovaniZapisu.h"
#include "support/StavDatabaze.h"
#include "support/TestMain.h"

#include <QTest>
#include <memory>

class CTestVyrazeniKnih : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_pSlozka.reset(); }

    void kniha_k_vyrazeni_data();
    void kniha_k_vyrazeni();
    void vyrazeni_na_datum();
    void vyrazeni_odmita_data();
    void vyrazeni_odmita();
    void knihy_k_vyrazeni();

private:
    CDatabaze& Db() { return m_pSlozka->Db(); }
    // Joins the three columns with a bar, so a book discarded on 2.3.2005 and not lent reads
    // "1|20050302|0". With no such code, value(0) gives an empty row and the result is empty.
    QString Stav(const QString& strKod) {
        QStringList hodnoty;
        for (const QVariant& hodnota :
             Dotaz(Db(), QStringLiteral("SELECT VYRAZENO, DATUM_VYRAZENI, VYPUJCENO FROM KNIHY "
                                        "WHERE KOD = '%1'")
                             .arg(strKod))
                 .value(0)) {
            hodnoty.append(hodnota.toString());
        }
        return hodnoty.join(u'|');
    }

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    QMap<QString, qint32> m_knihy;
    qint32 m_nKlient = -1;
};

void CTestVyrazeniKnih::init() {
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    m_knihy.clear();
    // A1 is added before B2; the last test expects them the other way round.
    for (const char* szKod : {"A1", "B2", "PUJCENA", "STARA"}) {
        m_knihy[szKod] = PridejKnihu(
            Db(),
            {.strKod = szKod, .strNazev = QStringLiteral("Titul ") + szKod, .strAutor = "Autor"});
    }
    m_nKlient = PridejKlienta(Db(), "K1", "Jan", "Novák");
    Pujc(Db(), m_nKlient, {m_knihy["PUJCENA"]}, 20050201, -1);
    // Set by plain SQL, so the starting state does not depend on VyradKnihu, which is under test.
    Db().Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = TRUE, DATUM_VYRAZENI = 20040101 "
                               "WHERE KOD = 'STARA'"));
}

void CTestVyrazeniKnih::kniha_k_vyrazeni_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<int>("nZprava");
    QTest::newRow("ve skladu") << "A1" << 0;
    QTest::newRow("půjčená") << "PUJCENA" << 53;
    QTest::newRow("neexistuje") << "" << 47;
    QTest::newRow("tabulka knih") << "-" << 47;
}

void CTestVyrazeniKnih::kniha_k_vyrazeni() {
    QFETCH(QString, strKod);
    QFETCH(int, nZprava);
    // The texts "" and "-" are no codes in the map, so they get an identifier 100 above that of
    // STARA, one that no book here has.
    const qint32 nIdKnihy = m_knihy.value(strKod, m_knihy["STARA"] + 100);
    if (strKod == QLatin1String("-")) {
        // With the table renamed the query itself fails, and the answer is the same 47 as for a
        // missing book.
        Db().Proved(QStringLiteral("ALTER TABLE KNIHY RENAME TO KNIHY_PRYC"));
    }
    QString strNazev;
    QString strAutor;
    QCOMPARE(KnihaKVyrazeni(Db(), nIdKnihy, strNazev, strAutor), nZprava);
    // A refusal must leave both texts empty.
    QCOMPARE(strNazev, nZprava == 0 ? QStringLiteral("Titul A1") : QString());
    QCOMPARE(strAutor, nZprava == 0 ? QStringLiteral("Autor") : QString());
}

// The book is discarded on the date in a transaction of its own; its row keeps the rest.
void CTestVyrazeniKnih::vyrazeni_na_datum() {
    const QStringList pred = Snimek(Db());
    // Has to exist before the call, since it counts the writes and commits made from then on.
    CSledovaniZapisu zapisy(Db(), {"KNIHY"});
    QCOMPARE(VyradKnihu(Db(), m_knihy["A1"], 20050302), 0);
    QCOMPARE(zapisy.Potvrzeni(), 1);
    QCOMPARE(zapisy.Zapisu(QStringLiteral("KNIHY")), 1);
    QCOMPARE(Stav(QStringLiteral("A1")), QStringLiteral("1|20050302|0"));
    QCOMPARE(Stav(QStringLiteral("B2")), QStringLiteral("0|-1|0"));
    QStringList zmeneno = Snimek(Db());
    // Equal length shows that nothing was added or removed, and it must be checked before the
    // loop, which uses the indexes of pred for both lists.
    QCOMPARE(zmeneno.size(), pred.size());
    int nZmen = 0;
    for (int i = 0; i < pred.size(); ++i) {
        nZmen += pred.at(i) != zmeneno.at(i) ? 1 : 0;
    }
    // One differing entry means that the row of A1 is the only thing changed.
    QCOMPARE(nZmen, 1);
    QCOMPARE(ZkontrolujData(Db()), QStringList());
}

void CTestVyrazeniKnih::vyrazeni_odmita_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<bool>("bZakazZapisu");
    QTest::addColumn<int>("nZprava");
    // Lent since it was put into the list, by this desk or another: the page's own message.
    QTest::newRow("půjčená mezitím") << "PUJCENA" << false << 53;
    // Refused rather than discarded again, so its first date 20040101 stays.
    QTest::newRow("už vyřazená") << "STARA" << false << 47;
    QTest::newRow("smazaná mezitím") << "" << false << 47;
    QTest::newRow("zápis selže") << "A1" << true << 47;
}

// A book that may not or cannot be discarded is left as it is, and so is everything else.
void CTestVyrazeniKnih::vyrazeni_odmita() {
    QFETCH(QString, strKod);
    QFETCH(bool, bZakazZapisu);
    QFETCH(int, nZprava);
    const qint32 nIdKnihy = m_knihy.value(strKod, m_knihy["STARA"] + 100);
    if (bZakazZapisu) {
        ZakazZapis(Db(), QStringLiteral("KNIHY"), QStringLiteral("UPDATE"));
    }
    // Taken after the block is set, so that only VyradKnihu can cause a difference.
    const QStringList pred = Snimek(Db());
    QCOMPARE(VyradKnihu(Db(), nIdKnihy, 20050302), nZprava);
    QCOMPARE(Snimek(Db()), pred);
}

// The lookup list offers the books neither discarded nor lent.
void CTestVyrazeniKnih::knihy_k_vyrazeni() {
    CSetKnihy knihy(&Db());
    knihy.Open(DotazKnihKVyrazeni());
    QStringList kody;
    for (; !knihy.IsEOF(); knihy.MoveNext()) {
        kody.append(knihy.m_KOD);
    }
    // The order counts in this comparison. PUJCENA is left out as lent and STARA as discarded.
    QCOMPARE(kody, (QStringList{"B2", "A1"}));
}

TESMAR_TEST(CTestVyrazeniKnih)
#include "tst_VyrazeniKnih.moc"
