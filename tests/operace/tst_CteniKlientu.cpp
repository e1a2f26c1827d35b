/*
 * Checks the reads of clients: one by code for editing, one by identifier for the details, the
 * whole list, and a search by code. Before each test init builds a new database with two plain
 * active clients, a removed one and R1, which carries all the extended data. Each read returns a
 * message number, 0 for success, and fills an output argument; the tests check both, because
 * callers depend on what the output holds after a failure. Pole turns a client's data into a list
 * of texts so that one comparison covers them.
 */
#include "ZakladRegistru.h"
#include "operace/CteniKlientu.h"
#include "operace/ZmenyKlientu.h"
#include "support/Fixtura.h"
#include "support/TestMain.h"

#include <QTest>

namespace {

// What the edit and details dialogs show of a client.
QStringList Pole(const SUdajeKlienta& udaje) {
    // The last item joins five flags in the order extended, document, address, function, birth
    // date. "10011" thus means extended data with a function and a birth date, but no document and
    // no address.
    return {udaje.strKod,
            udaje.strJmeno,
            udaje.strPrijmeni,
            udaje.strDoklad,
            udaje.strNarozeni,
            udaje.strAdresa,
            udaje.strFunkce,
            QStringLiteral("%1%2%3%4%5")
                .arg(int(udaje.bRozsirene))
                .arg(int(udaje.bIsDoklad))
                .arg(int(udaje.bIsAdresa))
                .arg(int(udaje.bIsFunkce))
                .arg(int(udaje.bIsNarozeni))};
}

} // namespace

class CTestCteniKlientu : public QObject {
    Q_OBJECT

    CZakladRegistru m_z;
    // Identifiers of the active K1, the removed K9 and the extended R1, set anew by init.
    qint32 m_nK1 = -1;
    qint32 m_nK9 = -1;
    qint32 m_nR1 = -1;

private Q_SLOTS:
    void init() {
        m_z.Zaloz();
        CDatabaze& db = m_z.Db();
        m_nK1 = PridejKlienta(db, "K1", "Jan", "Novák");
        PridejKlienta(db, "K2", "Petr", "Dvořák");
        // The final false makes this client a removed one.
        m_nK9 = PridejKlienta(db, "K9", "Eva", "Stará", false);
        SUdajeKlienta udaje;
        udaje.strKod = QStringLiteral("R1");
        udaje.strJmeno = QStringLiteral("Eva");
        udaje.strPrijmeni = QStringLiteral("Malá");
        udaje.bRozsirene = true;
        udaje.strDoklad = QStringLiteral("OP1");
        // The text is typed without padding, while the reads return the same day as " 2. 1.1990".
        udaje.strNarozeni = QStringLiteral("2.1.1990");
        udaje.narozeni = QDate(1990, 1, 2);
        udaje.strAdresa = QStringLiteral("Dlouhá 5");
        udaje.strFunkce = QStringLiteral("žák");
        // Has to follow the assignments above, since the flags of the optional values are not set
        // by hand. The expected "11111" in jen_platne_udaje relies on them.
        udaje.SpoctiPritomnost();
        // Stores R1 and receives its identifier. A failure ends the whole test program, as the
        // tests below would have no client to work with.
        if (VlozKlienta(db, udaje, m_nR1) != 0) {
            qFatal("VlozKlienta");
        }
    }
    void cleanup() { m_z.Zrus(); }

    void nacteni_data() {
        QTest::addColumn<QString>("strKod");
        QTest::addColumn<int>("nZprava");
        QTest::addColumn<QString>("strNacteny");
        QTest::newRow("aktivní") << "K1" << 0 << "K1";
        QTest::newRow("jinou velikostí") << "k1" << 0 << "K1";
        QTest::newRow("neznámý") << "XX" << 15 << "";
        // A removed client has its own message, 16, so it can be told from an unknown code, which
        // gives 15.
        QTest::newRow("odstraněný") << "K9" << 16 << "";
    }
    // Only an active client loads for editing.
    void nacteni() {
        QFETCH(QString, strKod);
        QFETCH(int, nZprava);
        QFETCH(QString, strNacteny);
        qint32 nId = -1;
        SUdajeKlienta udaje;
        QCOMPARE(NactiKlienta(m_z.Db(), strKod, nId, udaje), nZprava);
        QCOMPARE(udaje.strKod, strNacteny);
        // The identifier keeps its initial -1 when nothing was loaded; both successful rows find
        // K1.
        QCOMPARE(nId, strNacteny.isEmpty() ? -1 : m_nK1);
    }

    // The optional values come only where their flag is on; the birth date as the date form
    // writes it.
    void jen_platne_udaje() {
        const QStringList vse{"R1", "Eva", "Malá", "OP1", " 2. 1.1990", "Dlouhá 5", "žák", "11111"};
        // The document and the address turn empty and their digits become 0, while the function
        // and the birth date stay.
        const QStringList skryte{"R1", "Eva", "Malá", "", " 2. 1.1990", "", "žák", "10011"};
        SUdajeKlienta udaje;
        qint32 nId = -1;
        QCOMPARE(NactiKlienta(m_z.Db(), "R1", nId, udaje), 0);
        QCOMPARE(Pole(udaje), vse);
        QVERIFY(udaje.bRozsireneUlozit);
        QCOMPARE(NactiDetailKlienta(m_z.Db(), m_nR1, udaje), 0);
        QCOMPARE(Pole(udaje), vse);

        // Switches off the two flags and leaves the texts "OP1" and "Dlouhá 5" in the row, so the
        // empty fields below come from the flags alone.
        m_z.Db().Proved(
            "UPDATE LIDE SET IS_DOKLAD = FALSE, IS_ADRESA = FALSE WHERE ID_LIDE_LIDE = ?", {m_nR1});
        // The structure still holds the full data of the previous read, so this also shows that
        // old values do not survive.
        QCOMPARE(NactiKlienta(m_z.Db(), "R1", nId, udaje), 0);
        QCOMPARE(Pole(udaje), skryte);
        QCOMPARE(NactiDetailKlienta(m_z.Db(), m_nR1, udaje), 0);
        QCOMPARE(Pole(udaje), skryte);
    }

    // The details show removed clients too; an identifier without a client shows nothing.
    void detail() {
        SUdajeKlienta udaje;
        QCOMPARE(NactiDetailKlienta(m_z.Db(), m_nK9, udaje), 0);
        QCOMPARE(udaje.strPrijmeni, QStringLiteral("Stará"));
        SUdajeKlienta zadne;
        // An unknown identifier is not an error here: the answer is 0 and the data stay empty,
        // with all five flags off.
        QCOMPARE(NactiDetailKlienta(m_z.Db(), 9999, zadne), 0);
        QCOMPARE(Pole(zadne), QStringList({"", "", "", "", "", "", "", "00000"}));
    }

    void seznam() {
        QList<SKlient> klienti;
        QCOMPARE(NactiKlienty(m_z.Db(), klienti), 0);
        QStringList texty;
        for (const SKlient& klient : klienti) {
            texty.append(klient.strKod + ' ' + klient.strJmeno + ' ' + klient.strPrijmeni);
        }
        // Active ones only, in the order they were added.
        QCOMPARE(texty, QStringList({"K1 Jan Novák", "K2 Petr Dvořák", "R1 Eva Malá"}));
        QCOMPARE(klienti.front().nId, m_nK1);
    }

    void najdi_data() {
        QTest::addColumn<QString>("strKod");
        QTest::addColumn<bool>("bJenAktivni");
        QTest::addColumn<int>("nZprava");
        QTest::addColumn<QString>("strNalezeny");
        QTest::newRow("aktivní") << "K1" << false << 0 << "K1";
        QTest::newRow("jinou velikostí") << "k1" << true << 0 << "K1";
        QTest::newRow("odstraněný se všemi") << "K9" << false << 0 << "K9";
        // With active clients only, the removed K9 is answered like an unknown code, with 15;
        // NactiKlienta gives 16 for the same client.
        QTest::newRow("odstraněný jen s aktivními") << "K9" << true << 15 << "";
        QTest::newRow("neznámý") << "K777" << false << 15 << "";
        QTest::newRow("prázdný") << "" << false << 15 << "";
    }
    void najdi() {
        QFETCH(QString, strKod);
        QFETCH(bool, bJenAktivni);
        QFETCH(int, nZprava);
        QFETCH(QString, strNalezeny);
        SKlient klient;
        QCOMPARE(NajdiKlienta(m_z.Db(), strKod, bJenAktivni, klient), nZprava);
        QCOMPARE(klient.strKod, strNalezeny);
        if (nZprava == 0) {
            // The successful rows of the table find either K1 or K9, so two identifiers cover
            // them.
            QCOMPARE(klient.nId, strNalezeny == "K1" ? m_nK1 : m_nK9);
            QVERIFY(!klient.strJmeno.isEmpty());
            QVERIFY(!klient.strPrijmeni.isEmpty());
        }
    }

    // Every read answers 13 when the clients cannot be read, and gives nothing.
    void chyba_databaze() {
        m_z.Skryj("LIDE");
        qint32 nId = -1;
        SUdajeKlienta udaje;
        QCOMPARE(NactiKlienta(m_z.Db(), "K1", nId, udaje), 13);
        QCOMPARE(NactiDetailKlienta(m_z.Db(), m_nK1, udaje), 13);
        QVERIFY(udaje.strKod.isEmpty());
        // One item is put in beforehand, so that the check for an empty list proves the clearing.
        QList<SKlient> klienti{SKlient{}};
        QCOMPARE(NactiKlienty(m_z.Db(), klienti), 13);
        QVERIFY(klienti.isEmpty());
        SKlient klient;
        // The search has to report the failure with both settings of the filter.
        for (const bool bJenAktivni : {false, true}) {
            QCOMPARE(NajdiKlienta(m_z.Db(), "K1", bJenAktivni, klient), 13);
        }
        // After two failed searches the client still has the identifier -1, the value that stands
        // for none.
        QCOMPARE(klient.nId, -1);
    }
};

TESMAR_TEST(CTestCteniKlientu)
#include "tst_CteniKlientu.moc"
