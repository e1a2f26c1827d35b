#include "data/DatabazovaChyba.h"
#include "operace/CteniKatalogu.h"
#include "support/Fixtura.h"
#include "support/PracovniSlozka.h"
#include "support/TestMain.h"

#include <QTest>
#include <memory>

// The reads the catalogue's pages and dialogs share.
class CTestCteniKatalogu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_pSlozka = std::make_unique<CPracovniSlozka>(); }
    void cleanup() { m_pSlozka.reset(); }

    void aktivni_kategorie_v_poradi_tabulky();
    void kategorie_knihy_po_presunu();

private:
    CDatabaze& Db() { return m_pSlozka->Db(); }

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
};

// The removed category is not offered; the lists sort the names themselves where they need.
void CTestCteniKatalogu::aktivni_kategorie_v_poradi_tabulky() {
    const qint32 nRomany = PridejKategorii(Db(), QStringLiteral("Romány"));
    PridejKategorii(Db(), QStringLiteral("Zrušená"), false);
    const qint32 nCestopisy = PridejKategorii(Db(), QStringLiteral("Cestopisy"));
    QStringList nazvy;
    QList<qint32> cisla;
    for (const SKategorieKnih& kategorie : AktivniKategorie(Db())) {
        nazvy.append(kategorie.strNazev);
        cisla.append(kategorie.nId);
    }
    QCOMPARE(nazvy, (QStringList{"Romány", "Cestopisy"}));
    QCOMPARE(cisla, (QList<qint32>{nRomany, nCestopisy}));
    Db().Proved(QStringLiteral("ALTER TABLE KATEGORIE RENAME TO KATEGORIE_PRYC"));
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, AktivniKategorie(Db()));
}

// The category of a book read again; when the book or its category cannot be read nothing is
// handed back, so that the name on display stays.
void CTestCteniKatalogu::kategorie_knihy_po_presunu() {
    const qint32 nRomany = PridejKategorii(Db(), QStringLiteral("Romány"));
    const qint32 nPoezie = PridejKategorii(Db(), QStringLiteral("Poezie"));
    const qint32 nKniha = PridejKnihu(Db(), {.strKod = "KN1", .nKategorie = nRomany});
    Db().Proved(QStringLiteral("UPDATE KNIHY SET ID_KATEGORIE_KNIHY = ?"), {nPoezie});
    qint32 nIdKategorie = -1;
    QString strNazev;
    QVERIFY(KategorieKnihy(Db(), nKniha, nIdKategorie, strNazev));
    QCOMPARE(nIdKategorie, nPoezie);
    QCOMPARE(strNazev, QStringLiteral("Poezie"));

    const auto fnNic = [&] {
        nIdKategorie = -1;
        strNazev.clear();
        return !KategorieKnihy(Db(), nKniha, nIdKategorie, strNazev) && nIdKategorie == -1 &&
               strNazev.isEmpty();
    };
    Db().Proved(QStringLiteral("DELETE FROM KATEGORIE WHERE ID_KATEGORIE_KATEGORIE = ?"),
                {nPoezie});
    QVERIFY(fnNic());
    Db().Proved(QStringLiteral("ALTER TABLE KATEGORIE RENAME TO KATEGORIE_PRYC"));
    QVERIFY(fnNic());
    Db().Proved(QStringLiteral("DELETE FROM KNIHY"));
    QVERIFY(fnNic());
}

TESMAR_TEST(CTestCteniKatalogu)
#include "tst_CteniKatalogu.moc"
