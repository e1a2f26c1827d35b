/*
 * Checks how a new book is stored and how the next accession number is proposed. VlozKnihu writes
 * the book's row and moves the counters in IDS, the next free book id and the highest number used,
 * while NavrhniPrirustekKnihy only reads the latter and adds one. Both return 0 or a message
 * number. The tests compare the stored columns, the counters and snapshots of the whole database,
 * since a save must happen completely or not at all. Babicka supplies the full set of values,
 * which individual tests then alter.
 */
#include "data/KontrolaDat.h"
#include "operace/NovaKniha.h"
#include "support/Fixtura.h"
#include "support/PracovniSlozka.h"
#include "support/SledovaniZapisu.h"
#include "support/StavDatabaze.h"
#include "support/TestMain.h"

#include <QTest>
#include <memory>

namespace {

// A book as the form hands it over with every value given.
SHodnotyKnihy Babicka(qint32 nIdKategorie) {
    SHodnotyKnihy h;
    h.strKod = QStringLiteral("KN1");
    h.nPrirustek = 7;
    h.nDatum = 20050305;
    h.strNazev = QStringLiteral("Babička");
    h.strAutor = QStringLiteral("Božena Němcová");
    h.nIdKategorie = nIdKategorie;
    h.strVydavatel = QStringLiteral("Odeon");
    h.nRok = 1999;
    // Zero pages is a given value, with its flag true; a value not given is -1.
    h.nStrany = 0;
    h.fCena = 12.5f;
    // Each key word has a tilde on both sides, so two neighbours are parted by a double one.
    h.strSlova = QStringLiteral("~babička~~venkov~");
    h.strAnotace = QStringLiteral("Obrazy venkovského života");
    // The flags are set apart from the values, so a test that clears a value has to clear its flag
    // as well.
    h.bIsVydavatel = h.bIsRok = h.bIsStrany = h.bIsAnotace = h.bIsSlova = true;
    return h;
}

} // namespace

class CTestNovaKniha : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_pSlozka.reset(); }

    void ulozeni_zapise_knihu_a_ids();
    void maximum_cisel_data();
    void maximum_cisel();
    void volitelne_udaje_prazdne();
    void navrh_cisla();
    void chyba_ulozeni_nic_nezmeni_data();
    void chyba_ulozeni_nic_nezmeni();

private:
    CDatabaze& Db() { return m_pSlozka->Db(); }

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    qint32 m_nRomany = -1;
};

void CTestNovaKniha::init() {
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    m_nRomany = PridejKategorii(Db(), QStringLiteral("Romány"));
    PridejKnihu(Db(), {.strKod = "SKLAD", .nPrirustek = 5});
    // Far above 5, the only number in stock, so a proposal of 41 shows that the counter is used
    // and not the highest number among the books, which would give 6.
    Db().Proved(QStringLiteral("UPDATE IDS SET PRIRUSTEK_MAX = 40"));
}

// Every column as given, in stock and not lent, with the next identifier, in one transaction.
void CTestNovaKniha::ulozeni_zapise_knihu_a_ids() {
    // Read before the save, because the save moves this counter on by one.
    const qint32 nDalsi = Cislo(Db(), QStringLiteral("SELECT ID_KNIHY_FIRSTFREE FROM IDS"));
    // Watching begins only now, so the rows written by init are not counted.
    CSledovaniZapisu zapisy(Db(), {"KNIHY", "IDS"});
    qint32 nId = -1;
    QCOMPARE(VlozKnihu(Db(), Babicka(m_nRomany), nId), 0);
    QCOMPARE(nId, nDalsi);
    QCOMPARE(zapisy.Potvrzeni(), 1);
    QCOMPARE(zapisy.Zapisu(QStringLiteral("KNIHY")), 1);
    QStringList radek;
    for (const QVariant& hodnota :
         Dotaz(Db(), QStringLiteral("SELECT %1 FROM KNIHY WHERE KOD = 'KN1'")
                         .arg(SloupceTabulky(QStringLiteral("KNIHY"))))
             .value(0)) {
        radek.append(hodnota.toString());
    }
    // The values follow the column order that SloupceTabulky gives, so a new or moved column of
    // KNIHY changes this text too.
    QCOMPARE(radek.join(u'|'),
             QStringLiteral("%1|%2|-1|-1|KN1|7|Babička|Božena Němcová|20050305|12.5|1999|"
                            "~babička~~venkov~|Odeon|0|Obrazy venkovského života|0|0|-1|1|1|1|1|1")
                 .arg(nId)
                 .arg(m_nRomany));
    QCOMPARE(Cislo(Db(), QStringLiteral("SELECT ID_KNIHY_FIRSTFREE FROM IDS")), nDalsi + 1);
    QCOMPARE(ZkontrolujData(Db()), QStringList());
}

void CTestNovaKniha::maximum_cisel_data() {
    QTest::addColumn<int>("nPrirustek");
    QTest::addColumn<int>("nMaximum");
    // 7 and 40 leave the counter at 40; 50 lifts it to 50.
    QTest::newRow("pod maximem") << 7 << 40;
    QTest::newRow("rovno maximu") << 40 << 40;
    QTest::newRow("nad maximem") << 50 << 50;
}

// PRIRUSTEK_MAX follows a higher number and is never lowered.
void CTestNovaKniha::maximum_cisel() {
    QFETCH(int, nPrirustek);
    QFETCH(int, nMaximum);
    SHodnotyKnihy h = Babicka(m_nRomany);
    h.nPrirustek = nPrirustek;
    qint32 nId = -1;
    QCOMPARE(VlozKnihu(Db(), h, nId), 0);
    QCOMPARE(Cislo(Db(), QStringLiteral("SELECT PRIRUSTEK_MAX FROM IDS")), nMaximum);
    qint32 nNavrh = -1;
    QCOMPARE(NavrhniPrirustekKnihy(Db(), nNavrh), 0);
    // The proposal follows the counter just stored: 41 for the first two rows, 51 for the last.
    QCOMPARE(nNavrh, nMaximum + 1);
}

// Optional values not given are stored as -1 or empty, with their flags false.
void CTestNovaKniha::volitelne_udaje_prazdne() {
    SHodnotyKnihy h = Babicka(m_nRomany);
    h.strVydavatel.clear();
    h.nRok = h.nStrany = -1;
    h.strSlova.clear();
    h.strAnotace.clear();
    h.bIsVydavatel = h.bIsRok = h.bIsStrany = h.bIsAnotace = h.bIsSlova = false;
    qint32 nId = -1;
    QCOMPARE(VlozKnihu(Db(), h, nId), 0);
    QStringList radek;
    for (const QVariant& hodnota :
         Dotaz(Db(), QStringLiteral("SELECT ROK_VYDANI, KLICOVA_SLOVA, VYDAVATEL, POCET_STRAN, "
                                    "ANOTACE, IS_VYDAVATEL, IS_ROKVYDANI, IS_POCETSTRAN, "
                                    "IS_ANOTACE, IS_KLICOVESLOVO FROM KNIHY WHERE KOD = 'KN1'"))
             .value(0)) {
        radek.append(hodnota.toString());
    }
    // Year -1, no key words, no publisher, pages -1, no annotation, then the five flags as 0.
    QCOMPARE(radek.join(u'|'), QStringLiteral("-1|||-1||0|0|0|0|0"));
}

// The proposal reads the counter row without changing it; without the row the operator
// types the number.
void CTestNovaKniha::navrh_cisla() {
    const QStringList pred = Snimek(Db());
    qint32 nNavrh = -1;
    QCOMPARE(NavrhniPrirustekKnihy(Db(), nNavrh), 0);
    QCOMPARE(nNavrh, 41);
    QCOMPARE(Snimek(Db()), pred);
    // The largest 32-bit number, so adding one would overflow; the answer must be 31 instead of a
    // wrapped negative number.
    Db().Proved(QStringLiteral("UPDATE IDS SET PRIRUSTEK_MAX = 2147483647"));
    QCOMPARE(NavrhniPrirustekKnihy(Db(), nNavrh), 31);
    Db().Proved(QStringLiteral("ALTER TABLE IDS RENAME TO IDS_PRYC"));
    QCOMPARE(NavrhniPrirustekKnihy(Db(), nNavrh), 31);
}

void CTestNovaKniha::chyba_ulozeni_nic_nezmeni_data() {
    // What a trigger makes fail.
    QTest::addColumn<QString>("strUdalost");
    QTest::addColumn<QString>("strTabulka");
    QTest::newRow("řádek knihy") << "INSERT"
                                 << "KNIHY";
    QTest::newRow("čítač") << "UPDATE"
                           << "IDS";
    // The last write of the save: the book and its identifier are written by then.
    QTest::newRow("maximum čísel") << "UPDATE OF PRIRUSTEK_MAX"
                                   << "IDS";
}

// A failed write gives 34 and leaves every table as it was, the counters included; once the
// cause is gone the same values are stored.
void CTestNovaKniha::chyba_ulozeni_nic_nezmeni() {
    QFETCH(QString, strUdalost);
    QFETCH(QString, strTabulka);
    SHodnotyKnihy h = Babicka(m_nRomany);
    // It has to exceed the counter's 40, otherwise the save would have no reason to raise
    // PRIRUSTEK_MAX and the last row's trigger might never fire.
    h.nPrirustek = 45;
    const QStringList pred = Snimek(Db());
    ZakazZapis(Db(), strTabulka, strUdalost);
    qint32 nId = -1;
    QCOMPARE(VlozKnihu(Db(), h, nId), 34);
    // The caller must not be left with the id of a book that was rolled back.
    QCOMPARE(nId, -1);
    QCOMPARE(Snimek(Db()), pred);

    // The block is lifted before the retry, which must succeed with the same values and now raise
    // the counter to 45.
    PovolZapis(Db(), strTabulka, strUdalost);
    QCOMPARE(VlozKnihu(Db(), h, nId), 0);
    QCOMPARE(Cislo(Db(), QStringLiteral("SELECT PRIRUSTEK_MAX FROM IDS")), 45);
}

TESMAR_TEST(CTestNovaKniha)
#include "tst_NovaKniha.moc"
