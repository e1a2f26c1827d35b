/*
 * Checks that a discarded book can be looked up by its code and put back into a category, and that
 * a refused or failed return changes nothing. Every test works on its own fresh database, where
 * two of the three books are discarded. The lookup and the return are judged by their message
 * number, 0 meaning success, and then by what they leave behind: the filled structure, the text of
 * whole rows or a snapshot of the database. In the two data-driven tests an empty string in the
 * row stands for a database failure, which the test body then brings about.
 */
#include "data/KontrolaDat.h"
#include "data/SetKnihy.h"
#include "operace/ZruseniVyrazeni.h"
#include "support/Fixtura.h"
#include "support/PracovniSlozka.h"
#include "support/SledovaniZapisu.h"
#include "support/StavDatabaze.h"
#include "support/TestMain.h"

#include <QTest>
#include <memory>

class CTestZruseniVyrazeni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init and cleanup around each data row too, so a row that renames a table or
    // forbids writing cannot spoil the next one.
    void init();
    void cleanup() { m_pSlozka.reset(); }

    void nalezeni_data();
    void nalezeni();
    void zruseni_vrati_knihu_do_kategorie();
    void chyby_zruseni_data();
    void chyby_zruseni();
    void vyrazene_knihy();

private:
    CDatabaze& Db() { return m_pSlozka->Db(); }
    // Joins the whole row in the table's column order, so a changed column shows up even if no
    // test names it. Splitting the text again works only while no value contains '|'.
    QString Radek(qint32 nIdKnihy) {
        QStringList hodnoty;
        for (const QVariant& hodnota :
             Dotaz(Db(),
                   QStringLiteral("SELECT * FROM KNIHY WHERE ID_KNIHY_KNIHY = %1").arg(nIdKnihy))
                 .value(0)) {
            hodnoty.append(hodnota.toString());
        }
        return hodnoty.join(u'|');
    }

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    qint32 m_nPoezie = -1;
    // Book ids by code. Reading with [] inserts 0 for an unknown code, so a mistyped code gives a
    // wrong id instead of an error.
    QMap<QString, qint32> m_knihy;
};

void CTestZruseniVyrazeni::init() {
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    const qint32 nZrusena = PridejKategorii(Db(), QStringLiteral("Zrušená"), false);
    m_nPoezie = PridejKategorii(Db(), QStringLiteral("Poezie"));
    m_knihy.clear();
    for (const char* szKod : {"V1", "V2", "SKLAD"}) {
        m_knihy[szKod] = PridejKnihu(Db(), {.strKod = szKod,
                                            .strNazev = QStringLiteral("Titul ") + szKod,
                                            .nKategorie = nZrusena,
                                            .nDatumPorizeni = 20010203});
    }
    // SKLAD stays in the same category as the others but is not discarded, so a lookup that went
    // by the category instead of VYRAZENO would wrongly find it.
    Db().Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = TRUE, DATUM_VYRAZENI = 20040506 "
                               "WHERE KOD <> 'SKLAD'"));
}

void CTestZruseniVyrazeni::nalezeni_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<int>("nZprava");
    QTest::newRow("vyřazená") << "V1" << 0;
    QTest::newRow("jiná velikost písmen") << "v1" << 0;
    QTest::newRow("ve skladu") << "SKLAD" << 122;
    QTest::newRow("neznámá") << "XX" << 122;
    QTest::newRow("tabulka knih") << "" << 123;
}

void CTestZruseniVyrazeni::nalezeni() {
    QFETCH(QString, strKod);
    QFETCH(int, nZprava);
    // The empty code makes the query itself fail: the table is renamed and then V1 is sought, a
    // code that would otherwise be found. That keeps 123 apart from the 122 of a book that is not
    // there.
    if (strKod.isEmpty()) {
        Db().Proved(QStringLiteral("ALTER TABLE KNIHY RENAME TO KNIHY_PRYC"));
        strKod = QStringLiteral("V1");
    }
    SVyrazenaKniha kniha;
    QCOMPARE(NajdiVyrazenouKnihu(Db(), strKod, kniha), nZprava);
    if (nZprava == 0) {
        QCOMPARE(kniha.nIdKnihy, m_knihy["V1"]);
        QCOMPARE(kniha.strNazev, QStringLiteral("Titul V1"));
        QCOMPARE(kniha.strAutor, QStringLiteral("Autor"));
        QCOMPARE(kniha.nDatumPorizeni, 20010203);
        QCOMPARE(kniha.nDatumVyrazeni, 20040506);
    } else {
        // The id must still be -1 after a failure, so that no book can be taken for found.
        QCOMPARE(kniha.nIdKnihy, -1);
    }
}

// The row stays as it was but the discard and the category, in one transaction.
void CTestZruseniVyrazeni::zruseni_vrati_knihu_do_kategorie() {
    // The expected row is the old one with three values replaced. The positions count from 0 in
    // the column order of KNIHY, so a column added before them shifts the numbers.
    QStringList ocekavane = Radek(m_knihy["V1"]).split(u'|');
    ocekavane[1] = QString::number(m_nPoezie); // ID_KATEGORIE_KNIHY
    ocekavane[15] = QStringLiteral("0");       // VYRAZENO
    ocekavane[17] = QStringLiteral("-1");      // DATUM_VYRAZENI
    // V2 has the same category and discard date as V1, so an update reaching too many rows would
    // change it.
    const QString strV2 = Radek(m_knihy["V2"]);
    CSledovaniZapisu zapisy(Db(), {"KNIHY"});
    QCOMPARE(ZrusVyrazeni(Db(), m_knihy["V1"], m_nPoezie), 0);
    QCOMPARE(zapisy.Potvrzeni(), 1);
    QCOMPARE(Radek(m_knihy["V1"]), ocekavane.join(u'|'));
    QCOMPARE(Radek(m_knihy["V2"]), strV2);
    QCOMPARE(ZkontrolujData(Db()), QStringList());
}

void CTestZruseniVyrazeni::chyby_zruseni_data() {
    QTest::addColumn<QString>("strMezitim");
    QTest::addColumn<int>("nZprava");
    QTest::newRow("zápis selže") << "" << 123;
    QTest::newRow("smazaná mezitím") << "DELETE FROM KNIHY WHERE ID_KNIHY_KNIHY = ?" << 123;
    // Taken back at another desk since the dialog found it: no longer a discarded book.
    QTest::newRow("vrácená mezitím")
        << "UPDATE KNIHY SET VYRAZENO = FALSE, DATUM_VYRAZENI = -1 WHERE ID_KNIHY_KNIHY = ?" << 122;
}

void CTestZruseniVyrazeni::chyby_zruseni() {
    QFETCH(QString, strMezitim);
    QFETCH(int, nZprava);
    if (!strMezitim.isEmpty()) {
        Db().Proved(strMezitim, {m_knihy["V1"]});
    } else {
        ZakazZapis(Db(), QStringLiteral("KNIHY"), QStringLiteral("UPDATE"));
    }
    // Taken after the interference, so the comparison covers only what ZrusVyrazeni itself does.
    const QStringList pred = Snimek(Db());
    QCOMPARE(ZrusVyrazeni(Db(), m_knihy["V1"], m_nPoezie), nZprava);
    QCOMPARE(Snimek(Db()), pred);
}

// The lookup list offers the discarded books.
void CTestZruseniVyrazeni::vyrazene_knihy() {
    CSetKnihy knihy(&Db());
    knihy.Open(DotazVyrazenychKnih());
    QStringList kody;
    for (; !knihy.IsEOF(); knihy.MoveNext()) {
        kody.append(knihy.m_KOD);
    }
    // The order counts as well: V2 comes first though V1 was added before it and both have the
    // same discard date. SKLAD must not appear.
    QCOMPARE(kody, (QStringList{"V2", "V1"}));
}

TESMAR_TEST(CTestZruseniVyrazeni)
#include "tst_ZruseniVyrazeni.moc"
