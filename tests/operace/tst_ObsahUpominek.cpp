/*
 * Checks which clients get an overdue notice on a given day, with which books and in which order.
 * The one database is built before the first test and no test changes its loans; the tests ask for
 * different days instead, and the one that damages a table repairs it. The fixture depends on the
 * order of its steps, because some of its updates have no condition and hit whatever rows exist at
 * that moment.
 */
#include "data/Databaze.h"
#include "operace/ObsahUpominek.h"
#include "support/Fixtura.h"
#include "support/Poskozeni.h"
#include "support/PracovniSlozka.h"
#include "support/TestMain.h"

#include <QTest>
#include <memory>

// Hora (with an address) has U1 and U2 due 1.3.2024 and U3 due 10.3.2024; Chalupa has U4 due
// 14.3.2024 and U5 without a limit; Dvořák has U6 due on 15.3.2024, the notices' day. Adam's
// late loan of U7 is returned; U7 is Hora's now, in time.
class CTestObsahUpominek : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void upominky();
    void zadna_kniha();
    void chyba_databaze();

private:
    CDatabaze& Db() { return m_pSlozka->Db(); }

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
};

void CTestObsahUpominek::initTestCase() {
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    CDatabaze& db = Db();
    // In Czech order "Ch" follows "H": the English order would put Chalupa first.
    const qint32 nChalupa =
        PridejKlienta(db, QStringLiteral("K1"), QStringLiteral("Petr"), QStringLiteral("Chalupa"));
    const qint32 nHora =
        PridejKlienta(db, QStringLiteral("K2"), QStringLiteral("Eva"), QStringLiteral("Hora"));
    const qint32 nDvorak =
        PridejKlienta(db, QStringLiteral("K3"), QStringLiteral("Jan"), QStringLiteral("Dvořák"));
    const qint32 nAdam =
        PridejKlienta(db, QStringLiteral("K4"), QStringLiteral("Ota"), QStringLiteral("Adam"));
    // The first line of the address ends with CR LF and the second with LF. The notice must give
    // two lines, with no stray CR and no empty line at the end.
    db.Proved(QStringLiteral("UPDATE LIDE SET ADRESA = ?, IS_ADRESA = TRUE WHERE ID_LIDE_LIDE = ?"),
              {QStringLiteral("Dlouhá 5\r\nPraha 1\n"), nHora});
    QList<qint32> u;
    for (const char* szNazev : {"Babička", "Divá Bára", "Pohorská vesnice", "Chyže pod horami",
                                "Bez omezení", "Vrátit právě dnes", "Dávno vrácená"}) {
        // The size is read before the append, so the first code is U1, and u[0] to u[6] are the
        // books U1 to U7.
        u.append(PridejKnihu(db, {.strKod = QStringLiteral("U%1").arg(u.size() + 1),
                                  .strNazev = QString::fromUtf8(szNazev),
                                  .strAutor = QStringLiteral("Němcová Božena")}));
    }
    // Adam's loan must come first: the two updates below have no WHERE, and after the other loans
    // they would mark those returned too.
    Pujc(db, nAdam, {u[6]}, 20240101, 20240201);
    db.Proved(QStringLiteral("UPDATE VYPUJCKY SET VRACENO = TRUE, DATUM_VRACENI = 20240210"));
    db.Proved(QStringLiteral("UPDATE KNIHY SET VYPUJCENO = FALSE, ID_LIDE_KNIHY = -1"));
    // Lent as U2, U1, so that the order by code cannot come from the order of lending.
    Pujc(db, nHora, {u[1], u[0]}, 20240201, 20240301);
    // Pujc takes one limit for its books, so U7 first gets that of U3; the next update moves it to
    // 1 April.
    Pujc(db, nHora, {u[2], u[6]}, 20240301, 20240310);
    // NOT VRACENO leaves Adam's returned row of the same book with its limit of 1 February, which
    // must not make the book look late with Hora.
    db.Proved(QStringLiteral("UPDATE VYPUJCKY SET DATUM_MAX = 20240401 WHERE "
                             "ID_KNIHY_VYPUJCKY = ? AND NOT VRACENO"),
              {u[6]});
    Pujc(db, nChalupa, {u[3]}, 20240301, 20240314);
    Pujc(db, nChalupa, {u[4]}, 20240301, -1);
    Pujc(db, nDvorak, {u[5]}, 20240301, 20240315);
}

void CTestObsahUpominek::cleanupTestCase() {
    m_pSlozka.reset();
}

// Hora before Chalupa, each with only the books overdue on the day, by code; the day's own
// due book, the loan without a limit and the returned late loan have none.
void CTestObsahUpominek::upominky() {
    QList<SUpominka> upominky;
    QCOMPARE(NactiUpominky(Db(), 20240315, upominky), ENacteniProtokolu::Nacteno);
    QCOMPARE(upominky.size(), 2);

    const SUpominka& hora = upominky.at(0);
    QCOMPARE(hora.strKod, QStringLiteral("K2"));
    QCOMPARE(hora.strPrijmeni, QStringLiteral("Hora"));
    QCOMPARE(hora.strJmeno, QStringLiteral("Eva"));
    QCOMPARE(hora.adresa, (QStringList{"Dlouhá 5", "Praha 1"}));
    QStringList knihy;
    for (const SKnihaUpominky& kniha : hora.knihy) {
        knihy.append(QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(kniha.strKod, kniha.strNazev, kniha.strAutor)
                         .arg(kniha.nDatumMax)
                         .arg(kniha.nProdleni));
    }
    // From 1 to 15 March it is 14 days, from 10 March it is 5. U7, also with Hora, is missing
    // because it is due on 1 April.
    QCOMPARE(knihy, (QStringList{"U1|Babička|Němcová Božena|20240301|14",
                                 "U2|Divá Bára|Němcová Božena|20240301|14",
                                 "U3|Pohorská vesnice|Němcová Božena|20240310|5"}));

    const SUpominka& chalupa = upominky.at(1);
    QCOMPARE(chalupa.strPrijmeni, QStringLiteral("Chalupa"));
    // No address was stored for Chalupa; this gives an empty list, not a list with one empty line.
    QVERIFY(chalupa.adresa.isEmpty());
    QCOMPARE(chalupa.knihy.size(), 1);
    QCOMPARE(chalupa.knihy.at(0).strKod, QStringLiteral("U4"));
    QCOMPARE(chalupa.knihy.at(0).nProdleni, 1);
}

void CTestObsahUpominek::zadna_kniha() {
    // The list starts with one notice in it, so finding it empty afterwards shows that the old
    // content was cleared.
    QList<SUpominka> upominky{SUpominka()};
    // 1 March is still the last day for U1 and U2, and the other open loans end later or have no
    // limit. Having no notice is a successful read, not Nenalezeno.
    QCOMPARE(NactiUpominky(Db(), 20240301, upominky), ENacteniProtokolu::Nacteno);
    QVERIFY(upominky.isEmpty());
}

void CTestObsahUpominek::chyba_databaze() {
    QList<SUpominka> upominky;
    // This fault concerns a table and no single row, so -1 is passed for the client and the book.
    QVERIFY(Poskod(Db(), QStringLiteral("databaze"), -1, -1, QStringLiteral("LIDE")));
    const ENacteniProtokolu vysledek = NactiUpominky(Db(), 20240315, upominky);
    // Repaired before the result is checked, since a failed check would leave the function with
    // the table still damaged.
    QVERIFY(Oprav(Db(), QStringLiteral("databaze"), QStringLiteral("LIDE")));
    QCOMPARE(vysledek, ENacteniProtokolu::ChybaDatabaze);
    QVERIFY(upominky.isEmpty());
}

TESMAR_TEST(CTestObsahUpominek)
#include "tst_ObsahUpominek.moc"
