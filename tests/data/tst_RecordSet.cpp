#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/SetKategorie.h"
#include "data/SetKnihy.h"
#include "support/Fixtura.h"
#include "support/PracovniSlozka.h"
#include "support/StrojSqlite.h"
#include "support/TestMain.h"

#include <QSqlQuery>
#include <QTest>

// Record sets on KATEGORIE: five rows A..E added in this order, C removed (UKAZOVAT false).
class TestRecordSet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pohyby_data();
    void pohyby();
    void prazdnaSada();
    void celaTabulkaVPoradiVlozeni();
    void addNewPripojiRadekNaKonec();
    void cancelUpdateVratiHodnoty();
    void editZapiseJenZmeneneSloupce();
    void editBezZmenyNicNezapise();
    void hodnotySApostrofemJsouVazane();
    void findFirst();
    void requeryVidiNoveRadky();
    void radekSmazanyJinudyPreskoci();
    void dlouhyPruchodVidiZmenyJinudy();
    void upravaRadkuSmazanehoJinudySelze_data();
    void upravaRadkuSmazanehoJinudySelze();
    void selhaniZapisuNechaRadekBezZmeny();
    void chybnePouzitiHaziChybu();
    void zavreniDatabazeZavreSady();

private:
    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    QList<qint32> m_kategorie;
};

namespace {

// Where the set stands: the row's name, or BOF, EOF, or EMPTY for both.
QString Poloha(const CSetKategorie& set) {
    if (set.IsBOF() && set.IsEOF()) {
        return "EMPTY";
    }
    if (set.IsBOF()) {
        return "BOF";
    }
    if (set.IsEOF()) {
        return "EOF";
    }
    return set.m_NAZEV;
}

int PocetRadku(CDatabaze& db, const QString& strTabulka) {
    return db.Hodnota("SELECT COUNT(*) FROM " + strTabulka).toInt();
}

} // namespace

void TestRecordSet::init() {
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    m_kategorie.clear();
    for (const char* szNazev : {"A", "B", "C", "D", "E"}) {
        m_kategorie.append(PridejKategorii(m_pSlozka->Db(), szNazev, szNazev[0] != 'C'));
    }
}

void TestRecordSet::cleanup() {
    m_pSlozka.reset();
}

void TestRecordSet::pohyby_data() {
    QTest::addColumn<QString>("strSQL");
    QTest::addColumn<QString>("strKroky");
    QTest::addColumn<QString>("strPolohy");

    // Steps: F first, L last, N next, P previous, M<n> Move(n), D delete; the positions are
    // noted after opening and after each step.
    QTest::newRow("celá tabulka, dopředu za konec") << ""
                                                    << "N N N N N N"
                                                    << "A B C D E EOF EOF";
    QTest::newRow("dozadu za začátek") << ""
                                       << "P P N"
                                       << "A BOF BOF A";
    QTest::newRow("poslední a první") << ""
                                      << "L F L N P"
                                      << "A E A E EOF E";
    QTest::newRow("Move vpřed") << ""
                                << "M3 M1"
                                << "A D E";
    QTest::newRow("Move za konec a zpět") << ""
                                          << "M3 M40 M-2"
                                          << "A D EOF D";
    QTest::newRow("Move před začátek a zpět") << ""
                                              << "L M-40 M2"
                                              << "A E BOF B";
    QTest::newRow("Move(0) zůstane") << ""
                                     << "N M0"
                                     << "A B B";
    QTest::newRow("WHERE a ORDER BY")
        << "SELECT * FROM KATEGORIE WHERE KATEGORIE.UKAZOVAT ORDER BY KATEGORIE.NAZEV DESC"
        << "N N N N"
        << "E D B A EOF";
    QTest::newRow("podmínka s poddotazem")
        << "SELECT * FROM KATEGORIE WHERE NAZEV IN (SELECT NAZEV FROM KATEGORIE WHERE NOT "
           "UKAZOVAT OR NAZEV = 'E')"
        << "N N"
        << "C E EOF";
    QTest::newRow("smazaný řádek se přeskočí") << ""
                                               << "N D N P P"
                                               << "A B B C A BOF";
    QTest::newRow("Move přes smazané") << ""
                                       << "N D F M2"
                                       << "A B B A D";
    QTest::newRow("smazat vše") << ""
                                << "D N D N D N D N D F"
                                << "A A B B C C D D E EMPTY EMPTY";
}

void TestRecordSet::pohyby() {
    QFETCH(QString, strSQL);
    QFETCH(QString, strKroky);
    QFETCH(QString, strPolohy);

    CSetKategorie set(&m_pSlozka->Db());
    set.Open(strSQL);
    QStringList polohy = {Poloha(set)};
    for (const QString& strKrok : strKroky.split(' ', Qt::SkipEmptyParts)) {
        switch (strKrok.at(0).toLatin1()) {
        case 'F':
            set.MoveFirst();
            break;
        case 'L':
            set.MoveLast();
            break;
        case 'N':
            set.MoveNext();
            break;
        case 'P':
            set.MovePrev();
            break;
        case 'M':
            set.Move(strKrok.mid(1).toInt());
            break;
        case 'D':
            set.Delete();
            break;
        default:
            QFAIL(qPrintable("neznámý krok " + strKrok));
        }
        polohy.append(Poloha(set));
    }
    QCOMPARE(polohy.join(' '), strPolohy);
}

void TestRecordSet::prazdnaSada() {
    CSetKategorie set(&m_pSlozka->Db());
    set.Open("SELECT * FROM KATEGORIE WHERE NAZEV = ?", {"nic"});
    QVERIFY(set.IsOpen());
    QVERIFY(set.IsEmpty());
    set.MoveNext();
    set.MoveLast();
    set.Move(5);
    QVERIFY(set.IsEmpty());
    QVERIFY(!set.FindFirst("NAZEV = ?", {"A"}));
}

void TestRecordSet::celaTabulkaVPoradiVlozeni() {
    // Added against the alphabet, so that an index walk would show in the order.
    PridejKategorii(m_pSlozka->Db(), "0 první podle abecedy");
    CSetKategorie set(&m_pSlozka->Db());
    set.Open();
    set.MoveLast();
    QCOMPARE(set.m_NAZEV, QString("0 první podle abecedy"));
}

void TestRecordSet::addNewPripojiRadekNaKonec() {
    CDatabaze& db = m_pSlozka->Db();
    CSetKategorie set(&db);
    set.Open("SELECT * FROM KATEGORIE WHERE UKAZOVAT");
    set.MoveNext();
    set.AddNew();
    QCOMPARE(set.m_NAZEV, QString());
    QCOMPARE(set.m_ID_KATEGORIE_KATEGORIE, 0);
    set.m_ID_KATEGORIE_KATEGORIE = 77;
    set.m_NAZEV = "Nová";
    set.m_UKAZOVAT = true;
    set.Update();
    // The set stays on its row and shows its values again.
    QCOMPARE(set.m_NAZEV, QString("B"));
    QCOMPARE(set.m_ID_KATEGORIE_KATEGORIE, m_kategorie.at(1));
    set.MoveLast();
    QCOMPARE(set.m_NAZEV, QString("Nová"));
    QCOMPARE(db.Hodnota("SELECT NAZEV || '/' || CAST(UKAZOVAT AS INTEGER) FROM KATEGORIE WHERE "
                        "ID_KATEGORIE_KATEGORIE = 77")
                 .toString(),
             QString("Nová/1"));

    // On a set that was empty the new row is there to move to.
    CSetKategorie prazdna(&db);
    prazdna.Open("SELECT * FROM KATEGORIE WHERE FALSE");
    prazdna.AddNew();
    prazdna.m_NAZEV = "Další";
    prazdna.Update();
    QVERIFY(!prazdna.IsEmpty());
    prazdna.MoveFirst();
    QCOMPARE(prazdna.m_NAZEV, QString("Další"));
    QCOMPARE(PocetRadku(db, "KATEGORIE"), 7);
}

void TestRecordSet::cancelUpdateVratiHodnoty() {
    CDatabaze& db = m_pSlozka->Db();
    CSetKategorie set(&db);
    set.Open();
    set.Edit();
    set.m_NAZEV = "změněno";
    set.CancelUpdate();
    QCOMPARE(set.m_NAZEV, QString("A"));
    set.AddNew();
    set.m_NAZEV = "nová";
    set.CancelUpdate();
    QCOMPARE(set.m_NAZEV, QString("A"));
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, set.Update());
    QCOMPARE(PocetRadku(db, "KATEGORIE"), 5);
    QCOMPARE(db.Hodnota("SELECT COUNT(*) FROM KATEGORIE WHERE NAZEV = 'A'").toInt(), 1);
}

void TestRecordSet::editZapiseJenZmeneneSloupce() {
    CDatabaze& db = m_pSlozka->Db();
    CSetKategorie set(&db);
    set.Open("SELECT * FROM KATEGORIE WHERE ID_KATEGORIE_KATEGORIE = ?", {m_kategorie.at(0)});
    set.Edit();
    set.m_NAZEV = "Nové jméno";
    // Another writer changes a column this set did not touch; the update must keep it.
    db.Proved("UPDATE KATEGORIE SET UKAZOVAT = FALSE WHERE ID_KATEGORIE_KATEGORIE = ?",
              {m_kategorie.at(0)});
    set.Update();
    QCOMPARE(db.Hodnota("SELECT NAZEV || '/' || CAST(UKAZOVAT AS INTEGER) FROM KATEGORIE WHERE "
                        "ID_KATEGORIE_KATEGORIE = ?",
                        {m_kategorie.at(0)})
                 .toString(),
             QString("Nové jméno/0"));
    // Only the edited row changed.
    QCOMPARE(Nazvy(db, "KATEGORIE"), QString("Nové jméno,B,C,D,E"));
}

void TestRecordSet::editBezZmenyNicNezapise() {
    CDatabaze& db = m_pSlozka->Db();
    ZakazZapis(db, "KATEGORIE", "UPDATE");
    CSetKategorie set(&db);
    set.Open();
    set.Edit();
    set.Update();
    set.Edit();
    set.m_NAZEV = "jiné";
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, set.Update());
}

void TestRecordSet::hodnotySApostrofemJsouVazane() {
    CDatabaze& db = m_pSlozka->Db();
    const QString strZly = "O'Brien'); DELETE FROM KATEGORIE; --";
    PridejKategorii(db, strZly);
    CSetKategorie set(&db);
    set.Open("SELECT * FROM KATEGORIE WHERE NAZEV = ?", {strZly});
    QVERIFY(!set.IsEmpty());
    QCOMPARE(set.m_NAZEV, strZly);
    set.Close();
    set.Open();
    QVERIFY(set.FindFirst("NAZEV = ?", {strZly}));
    QCOMPARE(set.m_NAZEV, strZly);
    QCOMPARE(PocetRadku(db, "KATEGORIE"), 6);
}

void TestRecordSet::findFirst() {
    CSetKategorie set(&m_pSlozka->Db());
    set.Open("SELECT * FROM KATEGORIE ORDER BY NAZEV DESC");
    set.MoveLast();
    // The first match in the set's own order, searched from its start.
    QVERIFY(set.FindFirst("NAZEV IN (?, ?)", {"B", "D"}));
    QCOMPARE(set.m_NAZEV, QString("D"));
    set.MoveNext();
    QCOMPARE(set.m_NAZEV, QString("C"));
    QVERIFY(!set.FindFirst("NAZEV = ?", {"X"}));
    QCOMPARE(set.m_NAZEV, QString("C"));
    set.MoveNext();
    QCOMPARE(set.m_NAZEV, QString("B"));
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, set.FindFirst("NEEXISTUJE = 1"));

    // On the whole table, in the order of adding: a row deleted through the set or by
    // another writer is not found, the next match is; a row added through the set is.
    CSetKategorie cela(&m_pSlozka->Db());
    cela.Open();
    QVERIFY(cela.FindFirst("NAZEV = ?", {"D"}));
    QCOMPARE(cela.m_ID_KATEGORIE_KATEGORIE, m_kategorie.at(3));
    cela.MoveFirst();
    cela.MoveNext();
    cela.Delete();
    m_pSlozka->Db().Proved("DELETE FROM KATEGORIE WHERE NAZEV = 'C'");
    QVERIFY(cela.FindFirst("NAZEV IN (?, ?, ?)", {"B", "C", "E"}));
    QCOMPARE(cela.m_NAZEV, QString("E"));
    QVERIFY(!cela.FindFirst("NAZEV = ?", {"B"}));
    cela.AddNew();
    cela.m_NAZEV = "F";
    cela.Update();
    QVERIFY(cela.FindFirst("NAZEV = ?", {"F"}));
    QCOMPARE(cela.m_NAZEV, QString("F"));
    // A row of the table that is not in the set is not found.
    CSetKategorie aktivni(&m_pSlozka->Db());
    aktivni.Open("SELECT * FROM KATEGORIE WHERE UKAZOVAT ORDER BY ID_KATEGORIE_KATEGORIE");
    m_pSlozka->Db().Proved("INSERT INTO KATEGORIE VALUES (99, 'G', TRUE)");
    QVERIFY(!aktivni.FindFirst("NAZEV = ?", {"G"}));
    QVERIFY(aktivni.FindFirst("NAZEV >= ?", {"D"}));
    QCOMPARE(aktivni.m_NAZEV, QString("D"));
}

void TestRecordSet::requeryVidiNoveRadky() {
    CDatabaze& db = m_pSlozka->Db();
    CSetKategorie set(&db);
    set.Open("SELECT * FROM KATEGORIE WHERE UKAZOVAT ORDER BY NAZEV");
    set.MoveLast();
    PridejKategorii(db, "AA");
    db.Proved("UPDATE KATEGORIE SET UKAZOVAT = FALSE WHERE NAZEV = 'E'");
    set.Requery();
    QStringList nazvy;
    for (; !set.IsEOF(); set.MoveNext()) {
        nazvy.append(set.m_NAZEV);
    }
    QCOMPARE(nazvy.join(','), QString("A,AA,B,D"));
}

void TestRecordSet::radekSmazanyJinudyPreskoci() {
    CDatabaze& db = m_pSlozka->Db();
    CSetKategorie set(&db);
    set.Open();
    db.Proved("DELETE FROM KATEGORIE WHERE NAZEV IN ('B', 'C')");
    set.MoveNext();
    QCOMPARE(set.m_NAZEV, QString("D"));
    set.MovePrev();
    QCOMPARE(set.m_NAZEV, QString("A"));
}

// A long forward scan reads rows ahead; what others change, delete or roll back meanwhile
// still shows as the table has it when the scan gets there.
void TestRecordSet::dlouhyPruchodVidiZmenyJinudy() {
    CDatabaze& db = m_pSlozka->Db();
    {
        CTransakce transakce(db);
        for (int i = 0; i < 300; ++i) {
            PridejKategorii(db, QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0')));
        }
        transakce.Potvrd();
    }
    CSetKategorie set(&db);
    set.Open(QStringLiteral("SELECT * FROM KATEGORIE WHERE %1 ORDER BY ID_KATEGORIE_KATEGORIE")
                 .arg(db.Dialekt().Obsahuje("NAZEV")),
             {"K%"});
    QStringList nazvy;
    for (int i = 0; !set.IsEOF(); ++i, set.MoveNext()) {
        nazvy.append(set.m_NAZEV);
        if (i == 20) {
            db.Proved("UPDATE KATEGORIE SET NAZEV = 'změněno' WHERE NAZEV = 'K025'");
            db.Proved("DELETE FROM KATEGORIE WHERE NAZEV = 'K026'");
        } else if (i == 100) {
            db.ZacniTransakci();
            db.Proved("UPDATE KATEGORIE SET NAZEV = 'vráceno' WHERE NAZEV = 'K150'");
        } else if (i == 140) {
            db.Vrat();
        } else if (i == 200 && !JeNaServeru(db)) {
            // Behind the program's back, on the file's own connection.
            QSqlQuery(StrojSqlite(db).Spojeni()).exec("BEGIN");
            QSqlQuery(StrojSqlite(db).Spojeni())
                .exec("UPDATE KATEGORIE SET NAZEV = 'x' WHERE NAZEV = 'K260'");
        } else if (i == 240 && !JeNaServeru(db)) {
            QSqlQuery(StrojSqlite(db).Spojeni()).exec("ROLLBACK");
        }
    }
    QStringList ocekavane;
    for (int i = 0; i < 300; ++i) {
        if (i != 26) {
            ocekavane.append(i == 25 ? QStringLiteral("změněno")
                                     : QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0')));
        }
    }
    QCOMPARE(nazvy, ocekavane);
}

void TestRecordSet::upravaRadkuSmazanehoJinudySelze_data() {
    QTest::addColumn<bool>("bZmena");
    QTest::newRow("se změnou") << true;
    QTest::newRow("beze změny") << false;
}

// Edit, then another writer deletes the row: the update must fail, and must write no row, not
// even one that took the deleted row's place.
void TestRecordSet::upravaRadkuSmazanehoJinudySelze() {
    QFETCH(bool, bZmena);
    CDatabaze& db = m_pSlozka->Db();
    CSetKategorie set(&db);
    set.Open();
    set.MoveNext();
    set.Edit();
    if (bZmena) {
        set.m_NAZEV = "přepsáno";
    }
    db.Proved("DELETE FROM KATEGORIE WHERE NAZEV = 'B'");
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, set.Update());
    QCOMPARE(Nazvy(db, "KATEGORIE"), QString("A,C,D,E"));
    // The set goes on past the row.
    set.MoveFirst();
    set.MoveNext();
    QCOMPARE(set.m_NAZEV, QString("C"));
}

void TestRecordSet::selhaniZapisuNechaRadekBezZmeny() {
    CDatabaze& db = m_pSlozka->Db();
    PridejKnihu(db, {.strKod = "K1"});
    ZakazZapis(db, "KNIHY", "UPDATE");
    ZakazZapis(db, "KNIHY", "INSERT");
    ZakazZapis(db, "KNIHY", "DELETE");
    CSetKnihy knihy(&db);
    knihy.Open("SELECT * FROM KNIHY WHERE KOD = ?", {"K1"});
    knihy.Edit();
    knihy.m_NAZEV = "jiný";
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, knihy.Update());
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, knihy.Delete());
    knihy.AddNew();
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, knihy.Update());
    QCOMPARE(Nazvy(db, "KNIHY"), QString("Název"));
    // The set is still usable afterwards.
    knihy.Requery();
    QCOMPARE(knihy.m_KOD, QString("K1"));
}

void TestRecordSet::chybnePouzitiHaziChybu() {
    CSetKategorie set(&m_pSlozka->Db());
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, set.MoveNext());
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, set.Open("SELECT * FROM NEEXISTUJE"));
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, set.Open("SELECT NAZEV FROM KATEGORIE"));
    QVERIFY(!set.IsOpen());
    set.Open();
    set.MoveLast();
    set.MoveNext();
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, set.Edit());
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, set.Delete());
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, set.Update());

    CSetKategorie bezDatabaze(nullptr);
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, bezDatabaze.Open());
}

void TestRecordSet::zavreniDatabazeZavreSady() {
    CSetKategorie set(&m_pSlozka->Db());
    set.Open();
    m_pSlozka->Db().Close();
    QVERIFY(!set.IsOpen());
    QVERIFY(set.IsEmpty());
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, set.MoveNext());
}

TESMAR_TEST(TestRecordSet)
#include "tst_RecordSet.moc"
