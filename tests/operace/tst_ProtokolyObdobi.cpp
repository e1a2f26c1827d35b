/*
 * Tests the lists of loans and of returns that fall in a period given by its first and last day.
 * Before each test init() stores two clients, four books, two loans and two returns. Two helpers
 * call the readers, compare the message number and turn each entry into one line of text, so the
 * tests compare plain string lists. Both readers are expected to give one entry per loan or return
 * number with a count of books, newest first, and an empty list with any message other than 0.
 */
#include "ZakladRegistru.h"
#include "operace/ProtokolyObdobi.h"
#include "support/Fixtura.h"
#include "support/TestMain.h"

#include <QTest>

class CTestProtokolyObdobi : public QObject {
    Q_OBJECT

    CZakladRegistru m_z;
    // The ids come from the database in init(), so expected lines that contain them can be put
    // together only inside a test.
    qint32 m_nNovak = -1;
    qint32 m_nTri = -1;   // three books on 10 March 2024
    qint32 m_nJedna = -1; // one book on 12 March 2024

    QStringList Vypujcky(qint32 nOd, qint32 nDo, int nZprava) {
        // The list goes in with one blank entry. If the reader did not clear it, the extra line
        // would show up in the comparison, also where an empty result is expected.
        QList<SVypujckaObdobi> vypujcky{SVypujckaObdobi{}};
        if (NactiVypujckyObdobi(m_z.Db(), nOd, nDo, vypujcky) != nZprava) {
            // A line that no test expects, so a wrong message number fails the caller's comparison
            // even when the list would have matched.
            return {QStringLiteral("jiná zpráva")};
        }
        QStringList radky;
        for (const SVypujckaObdobi& v : vypujcky) {
            // Code and client go in by a single arg() call, so a percent sign in the code could
            // not be taken for a place to fill.
            radky.append(QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(v.nCislo)
                             .arg(v.nDatum)
                             .arg(v.strKod, v.strKlient)
                             .arg(v.nKnih));
        }
        return radky;
    }
    // Works like Vypujcky(), with the same blank entry and the same marker line; an entry here has
    // no client.
    QStringList Vraceni(qint32 nOd, qint32 nDo, int nZprava) {
        QList<SVraceniObdobi> vraceni{SVraceniObdobi{}};
        if (NactiVraceniObdobi(m_z.Db(), nOd, nDo, vraceni) != nZprava) {
            return {QStringLiteral("jiná zpráva")};
        }
        QStringList radky;
        for (const SVraceniObdobi& v : vraceni) {
            radky.append(QStringLiteral("%1 %2 %3").arg(v.nCislo).arg(v.nDatum).arg(v.nKnih));
        }
        return radky;
    }

private Q_SLOTS:
    void init() {
        m_z.Zaloz();
        CDatabaze& db = m_z.Db();
        m_nNovak = PridejKlienta(db, "K001", "Jan", "Novák");
        const qint32 nMala = PridejKlienta(db, "K002", "Eva", "Malá");
        QList<qint32> knihy;
        for (const char* szKod : {"T1", "T2", "T3", "J1"}) {
            knihy.append(PridejKnihu(db, {szKod}));
        }
        // Three books in one call share one loan number, which the period list must show as a
        // single entry with the count 3.
        m_nTri = Pujc(db, m_nNovak, {knihy[2], knihy[0], knihy[1]}, 20240310, 20240410);
        m_nJedna = Pujc(db, nMala, {knihy[3]}, 20240312, 20240412);

        // Return 5 on 1 April with three books, return 6 on 5 April with one.
        const std::unique_ptr<CPrikazStroje> pVloz = db.Priprav(QStringLiteral(
            "INSERT INTO VRACENI (ID_VRACENI_VRACENI, ID_KNIHY_VRACENI, ID_LIDE_VRACENI, "
            "DATUM_VRACENI, DATUM_VRACENI_MAX, DATUM_PUJCKY, OMEZOVAT) VALUES (?, ?, ?, ?, ?, ?, "
            "?)"));
        // Return 5 holds books of both clients and still has to come out as one entry. Each row
        // carries three more dates besides the day of return, so a filter on the wrong column can
        // be noticed.
        const QList<QVariantList> radky{
            {5, knihy[0], nMala, 20240401, 20240322, 20240301, 1},
            {5, knihy[1], m_nNovak, 20240401, 20240330, 20240215, 1},
            {5, knihy[2], m_nNovak, 20240401, -1, 20240305, 0},
            {6, knihy[3], nMala, 20240405, 20240420, 20240402, 1},
        };
        for (const QVariantList& radek : radky) {
            pVloz->Proved(radek);
        }
    }
    void cleanup() { m_z.Zrus(); }

    void vypujcky_data() {
        QTest::addColumn<qint32>("nOd");
        QTest::addColumn<qint32>("nDo");
        QTest::addColumn<int>("nZprava");
        QTest::addColumn<QStringList>("vypujcky"); // "jedna", "tři"
        // Both bounds belong to the period: the loans lie exactly on its first and last day.
        QTest::newRow("obě") << 20240310 << 20240312 << 0 << QStringList{"jedna", "tři"};
        QTest::newRow("jen první den") << 20240310 << 20240310 << 0 << QStringList{"tři"};
        QTest::newRow("jen poslední den") << 20240312 << 20240320 << 0 << QStringList{"jedna"};
        // Reversed bounds get the same message as a period without loans.
        QTest::newRow("od po do") << 20240312 << 20240310 << 113 << QStringList{};
        QTest::newRow("nic") << 20200101 << 20201231 << 113 << QStringList{};
    }
    // One entry per loan, newest first; three books lent at once make one entry.
    void vypujcky() {
        QFETCH(qint32, nOd);
        QFETCH(qint32, nDo);
        QFETCH(int, nZprava);
        QFETCH(QStringList, vypujcky);
        // Qt Test runs the data function before init(), when the loan numbers of this run are not
        // known yet. The rows therefore carry short names, which are replaced here by the full
        // lines.
        const QHash<QString, QString> radek{
            {"tři", QStringLiteral("%1 20240310 K001 Novák Jan 3").arg(m_nTri)},
            {"jedna", QStringLiteral("%1 20240312 K002 Malá Eva 1").arg(m_nJedna)}};
        QStringList radky;
        for (const QString& strVypujcka : vypujcky) {
            radky.append(radek.value(strVypujcka));
        }
        QCOMPARE(Vypujcky(nOd, nDo, nZprava), radky);
    }

    void vraceni_data() {
        QTest::addColumn<qint32>("nOd");
        QTest::addColumn<qint32>("nDo");
        QTest::addColumn<int>("nZprava");
        QTest::addColumn<QStringList>("radky");
        QTest::newRow("obě") << 20240401 << 20240405 << 0
                             << QStringList{"6 20240405 1", "5 20240401 3"};
        QTest::newRow("jen první den") << 20240401 << 20240401 << 0 << QStringList{"5 20240401 3"};
        // Book J1 of return 6 was lent on 20240402, inside this period, but returned on 20240405.
        // The empty result shows that the day of return decides.
        QTest::newRow("nic") << 20240402 << 20240404 << 117 << QStringList{};
    }
    void vraceni() {
        QFETCH(qint32, nOd);
        QFETCH(qint32, nDo);
        QFETCH(int, nZprava);
        QFETCH(QStringList, radky);
        QCOMPARE(Vraceni(nOd, nDo, nZprava), radky);
    }

    // A loan whose client is gone is a fault in the data, not an empty period.
    void chybi_klient() {
        m_z.Db().Proved("DELETE FROM LIDE WHERE ID_LIDE_LIDE = ?", {m_nNovak});
        // The loan of the other client is intact and lies in the period, yet no entry is expected:
        // one missing client voids the whole list.
        QCOMPARE(Vypujcky(20240310, 20240312, 108), QStringList{});
    }

    void chyba_databaze() {
        m_z.Skryj("VYPUJCKY");
        QCOMPARE(Vypujcky(20240310, 20240312, 109), QStringList{});
        // Each table is put back before the next is hidden, so every call meets a single missing
        // table. A missing LIDE table gives 109, while a missing row in it gives 108.
        m_z.Vrat("VYPUJCKY");
        m_z.Skryj("LIDE");
        QCOMPARE(Vypujcky(20240310, 20240312, 109), QStringList{});
        m_z.Vrat("LIDE");
        m_z.Skryj("VRACENI");
        QCOMPARE(Vraceni(20240401, 20240405, 109), QStringList{});
    }
};

TESMAR_TEST(CTestProtokolyObdobi)
#include "tst_ProtokolyObdobi.moc"
