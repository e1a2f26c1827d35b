/*
 * Exercises three checks made on a book's values before it is saved: whether its code and number
 * are free, whether its acquisition date fits the current loan, and whether its category can be
 * used. Each check returns 0 or the number of a message. They differ for a new and a corrected
 * book through the SKontrolaKnihy that Kontrola builds, which tells the check whose own values to
 * overlook. Every row runs on a new database holding KN1, a book in stock and a discarded one.
 */
#include "operace/KontrolaKnihy.h"
#include "support/Fixtura.h"
#include "support/PracovniSlozka.h"
#include "support/StavDatabaze.h"
#include "support/TestMain.h"

#include <QTest>
#include <memory>

namespace {

// Who the check is for: a new book, or the book KN1 as loaded for a correction.
enum class EKniha { Nova, Opravovana };

} // namespace

// Needed to use the enum as a column of test data; it stands outside the unnamed namespace because
// the macro does not work inside one.
Q_DECLARE_METATYPE(EKniha)

// The steps of the catalogue form's check that read the database: what a stored book forbids,
// and what a corrected book does not forbid itself.
class CTestKontrolaKnihy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_pSlozka.reset(); }

    void duplicity_data();
    void duplicity();
    void porizeni_vypujcene_data();
    void porizeni_vypujcene();
    void kategorie_data();
    void kategorie();
    void chyby_cteni();

private:
    CDatabaze& Db() { return m_pSlozka->Db(); }
    SKontrolaKnihy Kontrola(EKniha eKniha) const {
        // A new book keeps the default values. For KN1 these are its id, its number and no loan;
        // the 10 must match the number init stores for it.
        return eKniha == EKniha::Nova ? SKontrolaKnihy() : SKontrolaKnihy{m_nKniha, 10, -1};
    }

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    qint32 m_nKniha = -1;
    qint32 m_nAktivni = -1;
    qint32 m_nZrusena = -1;
};

void CTestKontrolaKnihy::init() {
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    m_nAktivni = PridejKategorii(Db(), QStringLiteral("Romány"));
    m_nZrusena = PridejKategorii(Db(), QStringLiteral("Zrušená"), false);
    m_nKniha = PridejKnihu(Db(), {.strKod = "KN1", .nPrirustek = 10});
    PridejKnihu(Db(), {.strKod = "SKLAD", .nPrirustek = 5});
    // The discarded book still holds its code and its number 6; messages 35 and 37 belong to it,
    // 36 and 38 to books not discarded.
    const qint32 nStara = PridejKnihu(Db(), {.strKod = "STARA", .nPrirustek = 6});
    Db().Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = TRUE, DATUM_VYRAZENI = 20040101 "
                               "WHERE ID_KNIHY_KNIHY = ?"),
                {nStara});
}

void CTestKontrolaKnihy::duplicity_data() {
    QTest::addColumn<EKniha>("eKniha");
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<int>("nPrirustek");
    QTest::addColumn<int>("nZprava");
    QTest::newRow("volné") << EKniha::Nova << "NOVA" << 41 << 0;
    // Typed in small letters, the code still collides with STARA.
    QTest::newRow("kód vyřazené, jiná velikost") << EKniha::Nova << "stara" << 41 << 35;
    QTest::newRow("kód ve skladu") << EKniha::Nova << "SKLAD" << 41 << 36;
    QTest::newRow("kód ve skladu, jiná velikost") << EKniha::Nova << "sklad" << 41 << 36;
    QTest::newRow("číslo vyřazené") << EKniha::Nova << "NOVA" << 6 << 37;
    QTest::newRow("číslo ve skladu") << EKniha::Nova << "NOVA" << 5 << 38;
    // The code belongs to SKLAD and the number 6 to STARA. The answer is 36 and not 37, because
    // the code is judged first.
    QTest::newRow("kód před číslem") << EKniha::Nova << "SKLAD" << 6 << 36;
    // The same code passes with 0 below, when KN1 itself is being corrected.
    QTest::newRow("nová kniha s kódem KN1") << EKniha::Nova << "KN1" << 41 << 36;
    QTest::newRow("nová kniha s číslem 10") << EKniha::Nova << "NOVA" << 10 << 38;
    QTest::newRow("vlastní kód a číslo") << EKniha::Opravovana << "KN1" << 10 << 0;
    // Changing only the case of its own code is no collision with itself.
    QTest::newRow("vlastní kód, jiná velikost") << EKniha::Opravovana << "kn1" << 10 << 0;
    QTest::newRow("oprava na kód vyřazené") << EKniha::Opravovana << "STARA" << 10 << 35;
    QTest::newRow("oprava na kód jiné") << EKniha::Opravovana << "sklad" << 10 << 36;
    QTest::newRow("oprava na číslo vyřazené") << EKniha::Opravovana << "KN1" << 6 << 37;
    QTest::newRow("oprava na číslo jiné") << EKniha::Opravovana << "KN1" << 5 << 38;
    QTest::newRow("oprava na volné číslo") << EKniha::Opravovana << "KN1" << 11 << 0;
}

// Nothing is written by a check.
void CTestKontrolaKnihy::duplicity() {
    QFETCH(EKniha, eKniha);
    QFETCH(QString, strKod);
    QFETCH(int, nPrirustek);
    QFETCH(int, nZprava);
    const QStringList pred = Snimek(Db());
    QCOMPARE(KontrolaDuplicitKnihy(Db(), Kontrola(eKniha), strKod, nPrirustek), nZprava);
    QCOMPARE(Snimek(Db()), pred);
}

void CTestKontrolaKnihy::porizeni_vypujcene_data() {
    QTest::addColumn<bool>("bVypujcena");
    QTest::addColumn<QString>("strPripad"); // "" the loan as stored
    QTest::addColumn<int>("nDatum");
    QTest::addColumn<int>("nZprava");
    // The loan starts on 20010305. The book may be acquired that day or earlier; one day later
    // gives 87.
    QTest::newRow("v den půjčky") << true << "" << 20010305 << 0;
    QTest::newRow("před půjčkou") << true << "" << 20010304 << 0;
    QTest::newRow("po půjčce") << true << "" << 20010306 << 87;
    // Without a loan there is nothing to compare the date with, so even a late one passes.
    QTest::newRow("nepůjčená, pozdě") << false << "" << 20040306 << 0;
    // The date lies well before the loan and would pass, so 43 can only come from the loan itself
    // being absent or belonging to another book.
    QTest::newRow("chybí výpůjčka") << true << "bez radku" << 20000101 << 43;
    QTest::newRow("výpůjčka jiné knihy") << true << "jina kniha" << 20000101 << 43;
}

void CTestKontrolaKnihy::porizeni_vypujcene() {
    QFETCH(bool, bVypujcena);
    QFETCH(QString, strPripad);
    QFETCH(int, nDatum);
    QFETCH(int, nZprava);
    SKontrolaKnihy kontrola = Kontrola(EKniha::Opravovana);
    if (bVypujcena) {
        const qint32 nKlient = PridejKlienta(Db(), "K1", "Jan", "Novák");
        // Without this id the check would take the book as not lent; the cases below then spoil
        // the very loan it points to.
        kontrola.nIdVypujcky = Pujc(Db(), nKlient, {m_nKniha}, 20010305, -1);
    }
    if (strPripad == QLatin1String("bez radku")) {
        Db().Proved(QStringLiteral("DELETE FROM VYPUJCKY"));
    } else if (strPripad == QLatin1String("jina kniha")) {
        // Shifts the loan to another book id, so the row is still found by its own id but no
        // longer belongs to KN1.
        Db().Proved(
            QStringLiteral("UPDATE VYPUJCKY SET ID_KNIHY_VYPUJCKY = ID_KNIHY_VYPUJCKY + 1"));
    }
    QCOMPARE(KontrolaPorizeniKnihy(Db(), kontrola, nDatum), nZprava);
}

void CTestKontrolaKnihy::kategorie_data() {
    QTest::addColumn<QString>("strKategorie");
    QTest::addColumn<int>("nZprava");
    QTest::newRow("aktivní") << "aktivni" << 0;
    QTest::newRow("zrušená") << "zrusena" << 4;
    QTest::newRow("neexistuje") << "zadna" << 4;
}

void CTestKontrolaKnihy::kategorie() {
    QFETCH(QString, strKategorie);
    QFETCH(int, nZprava);
    // The rows carry words because the ids don't exist yet when the data function runs. The last
    // choice is an id well above those init received.
    const qint32 nId = strKategorie == QLatin1String("aktivni")   ? m_nAktivni
                       : strKategorie == QLatin1String("zrusena") ? m_nZrusena
                                                                  : m_nZrusena + 100;
    QCOMPARE(KontrolaKategorieKnihy(Db(), nId), nZprava);
}

// A table that cannot be read fails each step with its own message.
void CTestKontrolaKnihy::chyby_cteni() {
    SKontrolaKnihy kontrola = Kontrola(EKniha::Opravovana);
    // The loan has to be stored before its table is renamed below.
    kontrola.nIdVypujcky =
        Pujc(Db(), PridejKlienta(Db(), "K1", "Jan", "Novák"), {m_nKniha}, 20010305, -1);
    // The renamed tables stay renamed, so each later check also runs without the earlier ones, and
    // KNIHY goes last.
    Db().Proved(QStringLiteral("ALTER TABLE VYPUJCKY RENAME TO VYPUJCKY_PRYC"));
    // An unreadable table gives 42, a loan that is not found 43.
    QCOMPARE(KontrolaPorizeniKnihy(Db(), kontrola, 20000101), 42);
    // A book not lent does not read the loans at all.
    QCOMPARE(KontrolaPorizeniKnihy(Db(), Kontrola(EKniha::Opravovana), 20000101), 0);
    Db().Proved(QStringLiteral("ALTER TABLE KATEGORIE RENAME TO KATEGORIE_PRYC"));
    // This category is active and would pass; a failed reading gives the same 4 as a cancelled
    // one.
    QCOMPARE(KontrolaKategorieKnihy(Db(), m_nAktivni), 4);
    Db().Proved(QStringLiteral("ALTER TABLE KNIHY RENAME TO KNIHY_PRYC"));
    // Code NOVA with number 41 is free in the test of duplicates, so 34 comes from the failed
    // reading alone.
    QCOMPARE(KontrolaDuplicitKnihy(Db(), {}, QStringLiteral("NOVA"), 41), 34);
}

TESMAR_TEST(CTestKontrolaKnihy)
#include "tst_KontrolaKnihy.moc"
