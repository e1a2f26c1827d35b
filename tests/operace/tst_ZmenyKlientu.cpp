/*
 * Tests adding, correcting and removing clients and the checks that go before. Udaje builds the
 * input, Sloupce reads a stored row back as one text, and the two are compared column by column. A
 * correction finds its client by the code loaded earlier, not by the code in the new data, so the
 * code itself can change. Message 11 means a code in use, 12 the code of a removed client and 13 a
 * failed write or a client that is gone. Failures must leave the whole state as it was.
 */
#include "ZakladRegistru.h"
#include "operace/ZmenyKlientu.h"
#include "support/Fixtura.h"
#include "support/SledovaniZapisu.h"
#include "support/TestMain.h"

#include <QTest>

namespace {

// The order of the columns fixes the expected texts below, so a column added or moved here changes
// them all.
const char* const szSloupce = "SELECT KOD, JMENO, PRIJMENI, ROZSIRENE, DOKLAD, ADRESA, FUNKCE, "
                              "DATUM_NAROZENI, UKAZOVAT, IS_DOKLAD, IS_ADRESA, IS_FUNKCE, "
                              "IS_NAROZENI FROM LIDE WHERE ID_LIDE_LIDE = %1";

// A client's data as the dialogs hand them over: the texts trimmed, the switch, the birth date
// parsed, the presence flags computed.
SUdajeKlienta Udaje(const QString& strKod, const QString& strJmeno, const QString& strPrijmeni,
                    bool bRozsirene = false, const QString& strDoklad = {},
                    const QDate& narozeni = {}, const QString& strAdresa = {},
                    const QString& strFunkce = {}) {
    // The defaults describe a client with the switch off and no optional value. The birth date
    // comes before the address in the arguments, though the table query lists it after.
    SUdajeKlienta udaje;
    udaje.strKod = strKod;
    udaje.strJmeno = strJmeno;
    udaje.strPrijmeni = strPrijmeni;
    udaje.bRozsirene = bRozsirene;
    udaje.strDoklad = strDoklad;
    udaje.narozeni = narozeni;
    // An invalid date gives an empty text, the same as a field left blank.
    udaje.strNarozeni = narozeni.isValid() ? narozeni.toString(QStringLiteral("d.M.yyyy")) : "";
    udaje.strAdresa = strAdresa;
    udaje.strFunkce = strFunkce;
    // Must come last, because the flags are computed from the values set above.
    udaje.SpoctiPritomnost();
    return udaje;
}

// A client with all four optional values.
SUdajeKlienta Rozsireny(const QString& strKod) {
    return Udaje(strKod, QStringLiteral("Eva"), QStringLiteral("Malá"), true, QStringLiteral("OP1"),
                 QDate(1990, 1, 2), QStringLiteral("Dlouhá 5"), QStringLiteral("žák"));
}

} // namespace

// Lets the structure be a column of a data table; it has to stand outside the namespace and before
// the first addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(SUdajeKlienta)

class CTestZmenyKlientu : public QObject {
    Q_OBJECT

    CZakladRegistru m_z;
    qint32 m_nK1 = -1;
    qint32 m_nK2 = -1;
    qint32 m_nK9 = -1;

    // Gives the thirteen columns joined by bars; empty columns show as bars next to each other,
    // and the last four values are the presence flags.
    QString Sloupce(qint32 nId) {
        QStringList hodnoty;
        for (const QVariant& hodnota :
             m_z.Radky(QString::fromLatin1(szSloupce).arg(nId)).value(0)) {
            hodnoty.append(hodnota.toString());
        }
        return hodnoty.join('|');
    }
    qint32 Volny() { return m_z.Hodnota(QStringLiteral("SELECT ID_LIDE_FIRSTFREE FROM IDS")); }
    // Prepares a client for another test and stops the program on failure, since a function that
    // returns a value cannot use QCOMPARE.
    qint32 Vloz(const SUdajeKlienta& udaje) {
        qint32 nId = -1;
        if (VlozKlienta(m_z.Db(), udaje, nId) != 0) {
            qFatal("VlozKlienta");
        }
        return nId;
    }

private Q_SLOTS:
    void init() {
        m_z.Zaloz();
        CDatabaze& db = m_z.Db();
        m_nK1 = PridejKlienta(db, "K1", "Jan", "Novák");
        m_nK2 = PridejKlienta(db, "K2", "Petr", "Dvořák");
        // Stored as removed, so its code is still taken but gives 12 instead of 11.
        m_nK9 = PridejKlienta(db, "K9", "Eva", "Stará", false);
        // The loan makes K2 the client who cannot be removed.
        Pujc(db, m_nK2, {PridejKnihu(db, {"B1"})}, 20050201, -1);
    }
    void cleanup() { m_z.Zrus(); }

    void stav_kodu_data() {
        QTest::addColumn<QString>("strKod");
        QTest::addColumn<int>("nZprava");
        QTest::newRow("volný") << "N1" << 0;
        QTest::newRow("existuje") << "K1" << 11;
        QTest::newRow("jinou velikostí") << "k1" << 11;
        QTest::newRow("jiného jinou velikostí") << "k2" << 11;
        QTest::newRow("odstraněného") << "K9" << 12;
        QTest::newRow("odstraněného jinou velikostí") << "k9" << 12;
    }
    // The dialogs ask before OK is accepted, the insertion asks again right before it writes;
    // a refused insertion stores nothing, the counter included.
    void stav_kodu() {
        QFETCH(QString, strKod);
        QFETCH(int, nZprava);
        QCOMPARE(StavKoduKlienta(m_z.Db(), strKod), nZprava);
        if (nZprava == 0) {
            return;
        }
        const QStringList pred = m_z.Stav();
        qint32 nId = -1;
        // The names are ordinary ones, so the code is the only reason for the refusal.
        QCOMPARE(VlozKlienta(m_z.Db(), Udaje(strKod, "Jan", "Novák"), nId), nZprava);
        QCOMPARE(nId, -1);
        QCOMPARE(m_z.Stav(), pred);
    }

    // What is stored depends on the switch and the values together. The switch without a value is
    // stored as 0, values without the switch are dropped, and a single value with the switch is
    // enough to keep it at 1. A missing birth date is stored as -1.
    void vlozeni_data() {
        QTest::addColumn<SUdajeKlienta>("udaje");
        QTest::addColumn<QString>("strSloupce");
        // The apostrophe must arrive in the table unchanged.
        QTest::newRow("vše") << Udaje("N1", "Petr", "O'Neill", true, "OP 12", QDate(1980, 1, 15),
                                      "Dlouhá 5", "učitel")
                             << "N1|Petr|O'Neill|1|OP 12|Dlouhá 5|učitel|19800115|1|1|1|1|1";
        QTest::newRow("přepínač bez hodnot")
            << Udaje("N1", "Petr", "Malý", true) << "N1|Petr|Malý|0||||-1|1|0|0|0|0";
        QTest::newRow("jen narození") << Udaje("N1", "Petr", "Malý", true, "", QDate(2001, 2, 1))
                                      << "N1|Petr|Malý|1||||20010201|1|0|0|0|1";
        QTest::newRow("hodnoty bez přepínače")
            << Udaje("N1", "Petr", "Malý", false, "OP", QDate(2001, 2, 1), "Krátká 1", "žák")
            << "N1|Petr|Malý|0||||-1|1|0|0|0|0";
        QTest::newRow("jen adresa") << Udaje("N1", "Petr", "Malý", true, "", {}, "Krátká 1")
                                    << "N1|Petr|Malý|1||Krátká 1||-1|1|0|1|0|0";
    }
    // Stored column by column with the counter's next number, which comes back as its
    // identifier; a value that is not present leaves its column empty.
    void vlozeni() {
        QFETCH(SUdajeKlienta, udaje);
        QFETCH(QString, strSloupce);
        const qint32 nVolny = Volny();
        qint32 nId = -1;
        QCOMPARE(VlozKlienta(m_z.Db(), udaje, nId), 0);
        QCOMPARE(nId, nVolny);
        QCOMPARE(Sloupce(nId), strSloupce);
        // The counter moves by exactly one, in step with the row stored.
        QCOMPARE(Volny(), nVolny + 1);
        QVERIFY(!m_z.Db().JeTransakce());
    }

    // The insertion writes two tables, and a failure at either one must undo the other.
    void vlozeni_chyba_zapisu_data() {
        QTest::addColumn<QString>("strTabulka");
        QTest::addColumn<QString>("strUdalost");
        QTest::newRow("řádek") << "LIDE"
                               << "INSERT";
        QTest::newRow("počítadlo") << "IDS"
                                   << "UPDATE";
    }
    // Neither the row nor the counter is stored.
    void vlozeni_chyba_zapisu() {
        QFETCH(QString, strTabulka);
        QFETCH(QString, strUdalost);
        const QStringList pred = m_z.Stav();
        ZakazZapis(m_z.Db(), strTabulka, strUdalost);
        qint32 nId = -1;
        QCOMPARE(VlozKlienta(m_z.Db(), Udaje("N1", "Petr", "Černý"), nId), 13);
        QCOMPARE(nId, -1);
        QCOMPARE(m_z.Stav(), pred);
        QVERIFY(!m_z.Db().JeTransakce());
    }

    void oprava_stav_kodu_data() {
        QTest::addColumn<QString>("strKod");
        QTest::addColumn<int>("nZprava");
        QTest::newRow("kód odstraněného") << "K9" << 12;
        // Refused with 11 although the code belongs to the very client being corrected.
        QTest::newRow("vlastní kód jinou velikostí") << "k1" << 11;
        QTest::newRow("kód jiného") << "K2" << 11;
    }
    // A changed code is checked as a new one; the own code in other letter case is a change.
    void oprava_stav_kodu() {
        QFETCH(QString, strKod);
        QFETCH(int, nZprava);
        const QStringList pred = m_z.Stav();
        qint32 nId = -1;
        // K1 is the code the client was loaded with; the new code travels in the data.
        QCOMPARE(OpravKlienta(m_z.Db(), "K1", Udaje(strKod, "Jan", "Novák"), nId), nZprava);
        QCOMPARE(m_z.Stav(), pred);
    }

    // Saving what was loaded writes nothing and rolls the transaction back.
    void oprava_bez_zmeny_nic_nezapise() {
        // Stored before the watching starts, so this insertion is not among the counted writes.
        Vloz(Rozsireny("R1"));
        CSledovaniZapisu zapisy(m_z.Db(), {"LIDE", "IDS"});
        qint32 nId = -1;
        QCOMPARE(OpravKlienta(m_z.Db(), "R1", Rozsireny("R1"), nId), 0);
        QCOMPARE(zapisy.Zapisu("LIDE"), 0);
        QCOMPARE(zapisy.Potvrzeni(), 0);
        // The one rollback shows that a transaction was opened for the comparison and then given
        // up.
        QCOMPARE(zapisy.Vraceni(), 1);
        QVERIFY(!m_z.Db().JeTransakce());
    }

    // Switched off, the flags go false in one row write and the old values stay in their
    // columns.
    void oprava_vypnuti_rozsirenych_necha_sloupce() {
        const qint32 nId = Vloz(Rozsireny("R1"));
        QCOMPARE(Sloupce(nId), QStringLiteral("R1|Eva|Malá|1|OP1|Dlouhá 5|žák|19900102|1|1|1|1|1"));
        CSledovaniZapisu zapisy(m_z.Db(), {"LIDE"});
        qint32 nOpraveny = -1;
        // The data carry no optional values, unlike the stored row. An insertion with such data
        // would leave the columns empty, while a correction keeps what they hold.
        QCOMPARE(OpravKlienta(m_z.Db(), "R1", Udaje("R1", "Eva", "Malá"), nOpraveny), 0);
        QCOMPARE(nOpraveny, nId);
        // Five values differ from the text above: the switch and the four flags go from 1 to 0.
        QCOMPARE(Sloupce(nId), QStringLiteral("R1|Eva|Malá|0|OP1|Dlouhá 5|žák|19900102|1|0|0|0|0"));
        QCOMPARE(zapisy.Zapisu("LIDE"), 1);
        QCOMPARE(zapisy.Potvrzeni(), 1);
    }

    // A new code and an apostrophe in the surname are stored on the loaded client's row.
    void oprava_ulozi_zmeny() {
        qint32 nId = -1;
        QCOMPARE(OpravKlienta(m_z.Db(), "K1", Udaje("K5", "Jan", "O'Neill"), nId), 0);
        QCOMPARE(nId, m_nK1);
        QCOMPARE(Sloupce(m_nK1), QStringLiteral("K5|Jan|O'Neill|0||||-1|1|0|0|0|0"));
        // The other client must stay as it was, which shows that the write is limited to one row.
        QCOMPARE(Sloupce(m_nK2), QStringLiteral("K2|Petr|Dvořák|0||||-1|1|0|0|0|0"));
    }

    void oprava_chyba_data() {
        QTest::addColumn<QString>("strPuvodni");
        QTest::addColumn<bool>("bZakazZapis");
        QTest::newRow("zápis selže") << "K1" << true;
        // No client has the code XX, so there is no row to correct.
        QTest::newRow("klient mezitím zmizel") << "XX" << false;
    }
    void oprava_chyba() {
        QFETCH(QString, strPuvodni);
        QFETCH(bool, bZakazZapis);
        const QStringList pred = m_z.Stav();
        if (bZakazZapis) {
            ZakazZapis(m_z.Db(), "LIDE", "UPDATE");
        }
        qint32 nId = -1;
        // The first name changes from Jan to Josef on purpose. With the data unchanged the
        // correction would write nothing, and the blocked write would never be reached.
        QCOMPARE(OpravKlienta(m_z.Db(), strPuvodni, Udaje("K1", "Josef", "Novák"), nId), 13);
        QCOMPARE(m_z.Stav(), pred);
        QVERIFY(!m_z.Db().JeTransakce());
    }

    // An unknown code gives 15 and no identifier, but a client refused for a lent book (89) is
    // still identified. A removed client passes the check. Clients are given by code because data
    // functions run before init sets the identifiers.
    void overeni_odstraneni_data() {
        QTest::addColumn<QString>("strKod");
        QTest::addColumn<int>("nZprava");
        QTest::addColumn<QString>("strKlient"); // whose identifier comes back
        QTest::newRow("aktivní") << "K1" << 0 << "K1";
        QTest::newRow("jinou velikostí") << "k1" << 0 << "K1";
        QTest::newRow("odstraněný") << "K9" << 0 << "K9";
        QTest::newRow("neznámý") << "XX" << 15 << "";
        QTest::newRow("má knihu") << "K2" << 89 << "K2";
    }
    void overeni_odstraneni() {
        QFETCH(QString, strKod);
        QFETCH(int, nZprava);
        QFETCH(QString, strKlient);
        const QHash<QString, qint32> id{{"K1", m_nK1}, {"K2", m_nK2}, {"K9", m_nK9}};
        qint32 nId = -1;
        QCOMPARE(OverOdstraneniKlienta(m_z.Db(), strKod, nId), nZprava);
        // The empty name of the unknown client is not in the table, so -1 is expected there.
        QCOMPARE(nId, id.value(strKlient, -1));
    }

    // Once the book is back the client may go; a database failure is 13, not an unknown code.
    void overeni_po_vraceni_a_chyba() {
        // Only the book's row is cleared and the loan's own row is left alone, so the check has to
        // go by the book.
        m_z.Db().Proved("UPDATE KNIHY SET ID_LIDE_KNIHY = -1, VYPUJCENO = FALSE");
        qint32 nId = -1;
        QCOMPARE(OverOdstraneniKlienta(m_z.Db(), "K2", nId), 0);
        QCOMPARE(nId, m_nK2);
        m_z.Skryj("KNIHY");
        // K2 was found and free a moment ago, so the 13 comes from the books that cannot be read.
        QCOMPARE(OverOdstraneniKlienta(m_z.Db(), "K2", nId), 13);
        // The books have to be back before the clients are hidden, so that the second failure
        // comes from LIDE alone.
        m_z.Vrat("KNIHY");
        m_z.Skryj("LIDE");
        QCOMPARE(OverOdstraneniKlienta(m_z.Db(), "K1", nId), 13);
    }

    // The row stays, inactive; removing a removed client again changes nothing.
    void odstraneni() {
        QCOMPARE(OdstranKlienta(m_z.Db(), m_nK1), 0);
        QCOMPARE(
            m_z.Hodnota(
                QStringLiteral("SELECT UKAZOVAT FROM LIDE WHERE ID_LIDE_LIDE = %1").arg(m_nK1)),
            0);
        // All three clients of init are still there, so the removal did not delete the row.
        QCOMPARE(m_z.Hodnota("SELECT COUNT(*) FROM LIDE"), 3);
        // The removed client's code stays reserved, just like that of K9.
        QCOMPARE(StavKoduKlienta(m_z.Db(), "K1"), 12);
        const QStringList pred = m_z.Stav();
        QCOMPARE(OdstranKlienta(m_z.Db(), m_nK9), 0);
        QCOMPARE(m_z.Stav(), pred);
    }

    // The identifier 0 stands for K1, whose real one is not known until init has run; 9999 belongs
    // to no client.
    void odstraneni_chyba_data() {
        QTest::addColumn<bool>("bZakazZapis");
        QTest::addColumn<qint32>("nId");
        QTest::newRow("zápis selže") << true << qint32(0);
        QTest::newRow("klient mezitím zmizel") << false << qint32(9999);
    }
    void odstraneni_chyba() {
        QFETCH(bool, bZakazZapis);
        QFETCH(qint32, nId);
        const QStringList pred = m_z.Stav();
        if (bZakazZapis) {
            ZakazZapis(m_z.Db(), "LIDE", "UPDATE");
        }
        QCOMPARE(OdstranKlienta(m_z.Db(), nId == 0 ? m_nK1 : nId), 13);
        // In the blocked row this shows that K1 is still active.
        QCOMPARE(m_z.Stav(), pred);
        QVERIFY(!m_z.Db().JeTransakce());
    }
};

TESMAR_TEST(CTestZmenyKlientu)
#include "tst_ZmenyKlientu.moc"
