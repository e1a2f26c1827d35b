/*
 * Runs CPrevodJet over a small library held in memory and inspects the SQLite file it writes. A
 * test takes the tables from TabulkyKnihovny, alters them where needed, wraps them with Zdroj and
 * lets Proved write into the path of an SCil; the outcome is then read back through CDatabaze.
 * Faults of the source surface as messages in Chyby, Navic or poruseni or as a CChybaJet, and an
 * existing target as a CDatabazovaChyba. After a refused source the tests also check that no
 * target file is left.
 */
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Schema.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "data/sqlite/PrikazSqlite.h"
#include "jet/ChybaJet.h"
#include "jet/PrevodJet.h"
#include "support/StrojSqlite.h"
#include "support/TestMain.h"
#include "support/ZdrojKnihovny.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <limits>

// The importer on the six tables, fed from memory: no program here writes a Jet file.
class TestPrevodJet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void prevezmeRadekZaRadkem();
    void cenyATextyPresne();
    void odmitneNeuplnySoubor_data();
    void odmitneNeuplnySoubor();
    void navicNechaStrananaAVelikostPismenNevadi();
    void poruseniPrevezmeAOhlasi();
    void existujiciSouborNeprepise();
    void selhaniZdrojeNenechaNic_data();
    void selhaniZdrojeNenechaNic();
    void prubehPoTabulkach();
    void cenaBezCislaJeNulaAPoruseni();
    void pocetVZahlaviNerozhoduje_data();
    void pocetVZahlaviNerozhoduje();
};

namespace {

// The value as the made database must hold it: NULL as the column's empty value.
QVariant Ulozena(const QVariant& hodnota, ETypSloupce typ) {
    // SQLite hands integers back as qint64 and REAL as double, so the expected cell is brought to
    // the same type. An invalid QVariant converts to 0, false or 0.0, and for a text it becomes an
    // empty string, which is how a NULL of the source is expected in the target.
    switch (typ) {
    case ETypSloupce::Long:
        return QVariant(qint64(hodnota.toInt()));
    case ETypSloupce::Bool:
        return QVariant(qint64(hodnota.toBool() ? 1 : 0));
    case ETypSloupce::Single:
        // The float is widened, not parsed again from its digits: 12.3f becomes about 12.30000019,
        // which differs from the double 12.3.
        return QVariant(static_cast<double>(hodnota.toFloat()));
    case ETypSloupce::Text:
        break;
    }
    return QVariant(hodnota.isValid() ? hodnota.toString() : QString(QLatin1String("")));
}

// Rows come in rowid order and cells in the order of the table's columns, so callers can compare
// them with the source by index alone.
QList<QVariantList> UlozeneRadky(CDatabaze& db, const QString& strTabulka) {
    // SQL parameters cannot stand for a table name, so it is put into the text itself. The names
    // passed here are those of the test's own tables.
    CPrikazSqlite radky(StrojSqlite(db).Handle(),
                        QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(strTabulka));
    radky.Svaz({});
    QList<QVariantList> vysledek;
    while (radky.Krok()) {
        QVariantList radek;
        for (int i = 0; i < radky.PocetSloupcu(); ++i) {
            radek.append(radky.Hodnota(i));
        }
        vysledek.append(radek);
    }
    return vysledek;
}

// A float widened to a double for a REAL column and narrowed again comes back unchanged, so equal
// bits can be demanded without a tolerance.
bool StejneBity(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// adresar has to stay declared before strSoubor, whose initialiser uses it. The file itself is not
// created here. Tests declare their SCil before the CDatabaze, so the database is destroyed before
// the directory is removed with its content.
struct SCil {
    QTemporaryDir adresar;
    QString strSoubor = adresar.filePath(QStringLiteral("Tesmar.mdb"));
};

// A source whose one table says in its header that it holds nRozdil rows more than it has,
// as a Jet table's header may.
class CJinyPocet : public CZdrojTabulek {
public:
    CJinyPocet(const CZdrojTabulek& zdroj, QString strTabulka, qint64 nRozdil)
        : m_zdroj(zdroj)
        , m_strTabulka(std::move(strTabulka))
        , m_nRozdil(nRozdil) {}

    QStringList Tabulky() const override { return m_zdroj.Tabulky(); }
    // Tables and columns pass through unchanged, so the checks made on the structure see a
    // faultless source and the row count is all that differs.
    QList<SSloupecZdroje> Sloupce(const QString& strTabulka) const override {
        return m_zdroj.Sloupce(strTabulka);
    }
    std::unique_ptr<CCteniTabulky> Cti(const QString& strTabulka,
                                       const QStringList& sloupce) const override {
        std::unique_ptr<CCteniTabulky> pCteni = m_zdroj.Cti(strTabulka, sloupce);
        // Only the reader of the chosen table is wrapped, and the wrapper takes ownership of it;
        // the readers of other tables are handed on as they came. The name is compared exactly,
        // including case.
        return strTabulka == m_strTabulka ? std::make_unique<CCteni>(std::move(pCteni), m_nRozdil)
                                          : std::move(pCteni);
    }

private:
    class CCteni : public CCteniTabulky {
    public:
        CCteni(std::unique_ptr<CCteniTabulky> pCteni, qint64 nRozdil)
            : m_pCteni(std::move(pCteni))
            , m_nRozdil(nRozdil) {}
        // The count is shifted while Dalsi delivers the real rows. With nRozdil -1 a table of four
        // rows claims three and still gives four.
        qint64 PocetRadku() const override { return m_pCteni->PocetRadku() + m_nRozdil; }
        bool Dalsi(QVariantList& radek) override { return m_pCteni->Dalsi(radek); }

    private:
        std::unique_ptr<CCteniTabulky> m_pCteni;
        qint64 m_nRozdil;
    };

    // Held by reference, so the wrapped source has to outlive this object; the test declares it
    // first.
    const CZdrojTabulek& m_zdroj;
    QString m_strTabulka;
    qint64 m_nRozdil;
};

} // namespace

void TestPrevodJet::prevezmeRadekZaRadkem() {
    const QList<SZdrojovaTabulka> tabulky = TabulkyKnihovny();
    const CPametovyZdroj zdroj = Zdroj(tabulky);
    const CPrevodJet prevod(zdroj);
    // With both lists empty, each source column is one the importer wants and has the type it
    // wants. The loop below relies on this when it dereferences typ.
    QCOMPARE(prevod.Chyby(), QStringList());
    QCOMPARE(prevod.Navic(), QStringList());
    SCil cil;
    const SVysledekPrevodu vysledek = prevod.Proved(cil.strSoubor);
    QCOMPARE(vysledek.poruseni, QStringList());

    CDatabaze db;
    db.Open(cil.strSoubor);
    QCOMPARE(vysledek.tabulky.size(), tabulky.size());
    for (qsizetype t = 0; t < tabulky.size(); ++t) {
        const SZdrojovaTabulka& tabulka = tabulky.at(t);
        // Results are matched by position, so this also checks that the importer reports the
        // tables in the order in which the library lists them.
        QCOMPARE(vysledek.tabulky.at(t).strJmeno, tabulka.strJmeno);
        QCOMPARE(vysledek.tabulky.at(t).nRadku, tabulka.radky.size());
        const QList<QVariantList> ulozene = UlozeneRadky(db, tabulka.strJmeno);
        QCOMPARE(ulozene.size(), tabulka.radky.size());
        for (qsizetype r = 0; r < ulozene.size(); ++r) {
            QVariantList ocekavany;
            for (qsizetype s = 0; s < tabulka.sloupce.size(); ++s) {
                // Cells are paired by column index, which holds only while the source lists its
                // columns in the order of the target schema, as the unaltered library does.
                ocekavany.append(Ulozena(tabulka.radky.at(r).at(s), *tabulka.sloupce.at(s).typ));
            }
            QVERIFY2(ulozene.at(r) == ocekavany,
                     qPrintable(QStringLiteral("%1, řádek %2").arg(tabulka.strJmeno).arg(r)));
        }
    }
    // Book 4 has no price, publisher, page count or annotation; client 2 no address.
    QCOMPARE(vysledek.tabulky.at(0).nNull, 4);
    QCOMPARE(vysledek.tabulky.at(1).nNull, 1);
    // The counters are the source's, not the fresh ones of init.
    QCOMPARE(UlozeneRadky(db, QStringLiteral("IDS")),
             (QList<QVariantList>{
                 {qint64(10), qint64(4), qint64(4), qint64(8), qint64(4), qint64(120)}}));
}

void TestPrevodJet::cenyATextyPresne() {
    const CPametovyZdroj zdroj = Zdroj(TabulkyKnihovny());
    SCil cil;
    CPrevodJet(zdroj).Proved(cil.strSoubor);
    CDatabaze db;
    db.Open(cil.strSoubor);
    // The program's own record sets read what the importer stored.
    CSetKnihy knihy(&db);
    // The order by identifier makes the MoveNext calls below walk books 1, 2, 3 and 4 in turn.
    knihy.Open(QStringLiteral("SELECT * FROM KNIHY ORDER BY ID_KNIHY_KNIHY"));
    QVERIFY(StejneBity(knihy.m_CENA, 12.3f));
    QCOMPARE(knihy.m_NAZEV, QStringLiteral("P\u0159\u00edli\u0161 \u017elu\u0165ou\u010dk\u00fd "
                                           "k\u016f\u0148"));
    QCOMPARE(knihy.m_ANOTACE, QStringLiteral("\u0158\u00e1dek prvn\u00ed\r\n\u0158\u00e1dek "
                                             "druh\u00fd"));
    QVERIFY(knihy.m_IS_ANOTACE);
    // A book that is not lent carries -1 in place of a client's identifier.
    QCOMPARE(knihy.m_ID_LIDE_KNIHY, -1);
    knihy.MoveNext();
    QVERIFY(StejneBity(knihy.m_CENA, 0.1f));
    QVERIFY(knihy.m_VYPUJCENO);
    QCOMPARE(knihy.m_ROK_VYDANI, -1);
    knihy.MoveNext();
    QVERIFY(StejneBity(knihy.m_CENA, 1234.567f));
    QVERIFY(knihy.m_VYRAZENO);
    QCOMPARE(knihy.m_AUTOR, QStringLiteral("\u0147u\u0148ka, \u0164opka"));
    knihy.MoveNext();
    // Book 4 shows how a NULL reaches the program: the price as a true zero, the publisher as an
    // empty text and the page count as 0.
    QVERIFY(StejneBity(knihy.m_CENA, 0.0f));
    QCOMPARE(knihy.m_VYDAVATEL, QString());
    QCOMPARE(knihy.m_POCET_STRAN, 0);
    knihy.Close();
    // The stored REAL is the float's own value, as the record sets write it.
    QCOMPARE(db.Hodnota(QStringLiteral("SELECT CENA FROM KNIHY WHERE ID_KNIHY_KNIHY = 1")),
             QVariant(static_cast<double>(12.3f)));
    // The missing address of client 2 has to be stored as an empty text, so a search for NULL
    // finds nothing.
    QCOMPARE(db.Hodnota(QStringLiteral("SELECT COUNT(*) FROM LIDE WHERE ADRESA IS NULL")),
             QVariant(qint64(0)));
    CSetLide lide(&db);
    lide.Open();
    QCOMPARE(lide.m_PRIJMENI, QStringLiteral("\u0160\u0165astn\u00fd"));
    QCOMPARE(lide.m_ADRESA, QStringLiteral("\u00dadoln\u00ed 5\r\n602 00 Brno"));
}

// The cells left empty choose the damage. Without a column the whole table is removed, with a
// column but no type the column is removed, and with both the column is given another type.
// strChyba is the only message expected.
void TestPrevodJet::odmitneNeuplnySoubor_data() {
    QTest::addColumn<QString>("strTabulka");
    QTest::addColumn<QString>("strSloupec");
    QTest::addColumn<QString>("strTyp");
    QTest::addColumn<QString>("strChyba");
    QTest::newRow("chybí tabulka") << "VRACENI"
                                   << ""
                                   << ""
                                   << "Chybí tabulka VRACENI.";
    QTest::newRow("chybí IDS") << "IDS"
                               << ""
                               << ""
                               << "Chybí tabulka IDS.";
    QTest::newRow("chybí sloupec") << "KNIHY"
                                   << "CENA"
                                   << ""
                                   << "Tabulka KNIHY nemá sloupec CENA.";
    QTest::newRow("chybí poslední sloupec") << "KNIHY"
                                            << "IS_KLICOVESLOVO"
                                            << ""
                                            << "Tabulka KNIHY nemá sloupec IS_KLICOVESLOVO.";
    QTest::newRow("Double místo Single") << "KNIHY"
                                         << "CENA"
                                         << "Double"
                                         << "Sloupec KNIHY.CENA je typu Double, má být Single.";
    QTest::newRow("Text místo Bool") << "LIDE"
                                     << "UKAZOVAT"
                                     << "Text"
                                     << "Sloupec LIDE.UKAZOVAT je typu Text, má být Boolean.";
    QTest::newRow("Integer místo Long") << "IDS"
                                        << "PRIRUSTEK_MAX"
                                        << "Integer"
                                        << "Sloupec IDS.PRIRUSTEK_MAX je typu Integer, má být "
                                           "Long Integer.";
}

void TestPrevodJet::odmitneNeuplnySoubor() {
    QFETCH(QString, strTabulka);
    QFETCH(QString, strSloupec);
    QFETCH(QString, strTyp);
    QFETCH(QString, strChyba);
    QList<SZdrojovaTabulka> tabulky = TabulkyKnihovny();
    // An empty strSloupec has to be tested first, since rows that remove a table leave strTyp
    // empty as well.
    if (strSloupec.isEmpty()) {
        OdeberTabulku(tabulky, strTabulka);
    } else if (strTyp.isEmpty()) {
        Tabulka(tabulky, strTabulka).OdeberSloupec(strSloupec);
    } else {
        SZdrojovaTabulka& tabulka = Tabulka(tabulky, strTabulka);
        SSloupecZdroje& sloupec = tabulka.sloupce[tabulka.Sloupec(strSloupec)];
        // Of the types used in the data, only Text has an ETypSloupce. Double and Integer become
        // an empty typ, and then the type's name is all that the message can show.
        sloupec.typ =
            strTyp == QLatin1String("Text") ? std::optional(ETypSloupce::Text) : std::nullopt;
        sloupec.strNazevTypu = strTyp;
    }
    const CPametovyZdroj zdroj = Zdroj(tabulky);
    const CPrevodJet prevod(zdroj);
    QCOMPARE(prevod.Chyby(), QStringList{strChyba});
    SCil cil;
    // Proved refuses by itself when Chyby is not empty, so a caller who skipped that check gets an
    // exception and no file.
    QVERIFY_THROWS_EXCEPTION(CChybaJet, prevod.Proved(cil.strSoubor));
    QVERIFY(!QFile::exists(cil.strSoubor));
}

void TestPrevodJet::navicNechaStrananaAVelikostPismenNevadi() {
    QList<SZdrojovaTabulka> tabulky = TabulkyKnihovny();
    SZdrojovaTabulka& knihy = Tabulka(tabulky, QStringLiteral("KNIHY"));
    // Table and column are renamed in letter case only; the importer has to recognise both, as the
    // empty Chyby shows.
    knihy.strJmeno = QStringLiteral("Knihy");
    knihy.sloupce[knihy.Sloupec(QStringLiteral("KOD"))].strJmeno = QStringLiteral("Kod");
    // An extra column in the middle, of a type the program has no use for.
    knihy.sloupce.insert(3, {QStringLiteral("OBAL"), std::nullopt, QStringLiteral("OLE")});
    // Every row gets a cell at the index where the column was inserted. Otherwise the cells behind
    // it would no longer belong to their columns.
    for (QVariantList& radek : knihy.radky) {
        radek.insert(3, QVariant(QByteArray("obrázek")));
    }
    // Appending may move the elements of tabulky, so the reference knihy must not be used from
    // here on.
    tabulky.append({QStringLiteral("Poznámky"),
                    {{QStringLiteral("TEXT"), ETypSloupce::Text, QStringLiteral("Memo")}},
                    {{QVariant(QStringLiteral("x"))}}});
    const CPametovyZdroj zdroj = Zdroj(tabulky);
    const CPrevodJet prevod(zdroj);
    QCOMPARE(prevod.Chyby(), QStringList());
    // A recognised table is reported under the program's spelling, KNIHY, although the source
    // calls it Knihy; an unknown one keeps its own name.
    QCOMPARE(prevod.Navic(), (QStringList{"Sloupec KNIHY.OBAL (OLE) se nepřevezme.",
                                          "Tabulka Poznámky se nepřevezme."}));
    SCil cil;
    const SVysledekPrevodu vysledek = prevod.Proved(cil.strSoubor);
    QCOMPARE(vysledek.poruseni, QStringList());
    CDatabaze db;
    db.Open(cil.strSoubor);
    QCOMPARE(db.Hodnota(QStringLiteral("SELECT KOD FROM KNIHY WHERE ID_KNIHY_KNIHY = 3")),
             QVariant(QStringLiteral("B0003")));
    QCOMPARE(db.Hodnota(QStringLiteral("SELECT COUNT(*) FROM KNIHY")), QVariant(qint64(4)));
}

void TestPrevodJet::poruseniPrevezmeAOhlasi() {
    QList<SZdrojovaTabulka> tabulky = TabulkyKnihovny();
    SZdrojovaTabulka& knihy = Tabulka(tabulky, QStringLiteral("KNIHY"));
    // Book 1 has no client, its ID_LIDE_KNIHY being -1. Marking it as lent therefore breaks two
    // rules at once, and this single change yields the first two messages below.
    knihy.radky[0][knihy.Sloupec(QStringLiteral("VYPUJCENO"))] = true;
    SZdrojovaTabulka& ids = Tabulka(tabulky, QStringLiteral("IDS"));
    // The next free identifier has to be greater than every stored one. Books go up to 4, so 3 is
    // reported. The value is a qint32 because a cell of the wrong type would end the run instead.
    ids.radky[0][ids.Sloupec(QStringLiteral("ID_KNIHY_FIRSTFREE"))] = qint32(3);
    const CPametovyZdroj zdroj = Zdroj(tabulky);
    SCil cil;
    const SVysledekPrevodu vysledek = CPrevodJet(zdroj).Proved(cil.strSoubor);
    // Such faults of content do not stop the conversion, unlike a missing table or column. The
    // list is compared whole, so the order of the messages counts too.
    QCOMPARE(vysledek.poruseni,
             (QStringList{
                 "KNIHY: kniha 1 (kód B0001) je vypůjčená, ale ID_LIDE_KNIHY -1 neukazuje na "
                 "žádného klienta.",
                 "KNIHY: kniha 1 (kód B0001) je vypůjčená, ale nemá otevřenou výpůjčku -1 u "
                 "klienta -1.",
                 "IDS: ID_KNIHY_FIRSTFREE 3 není větší než uložený identifikátor knihy 4.",
             }));
    // Taken over as they are.
    CDatabaze db;
    db.Open(cil.strSoubor);
    QCOMPARE(db.Hodnota(QStringLiteral("SELECT VYPUJCENO FROM KNIHY WHERE ID_KNIHY_KNIHY = 1")),
             QVariant(qint64(1)));
    QCOMPARE(db.Hodnota(QStringLiteral("SELECT ID_KNIHY_FIRSTFREE FROM IDS")), QVariant(qint64(3)));
}

void TestPrevodJet::existujiciSouborNeprepise() {
    const CPametovyZdroj zdroj = Zdroj(TabulkyKnihovny());
    SCil cil;
    QFile soubor(cil.strSoubor);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write("stávající data");
    // Closed before the conversion so that the bytes have reached the file.
    soubor.close();
    // The source is in order here, so the failure belongs to the target and has a different
    // exception type. Cleaning up after a failed run must not touch a file that was there before
    // it.
    QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, CPrevodJet(zdroj).Proved(cil.strSoubor));
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    QCOMPARE(soubor.readAll(), QByteArray("stávající data"));
}

// Each value could be converted by QVariant to the type of its column, yet it has to be refused: a
// text "3" for a Long, a double for a Single and an int for a Bool. nSloupec is an index into the
// source's columns.
void TestPrevodJet::selhaniZdrojeNenechaNic_data() {
    QTest::addColumn<QString>("strTabulka");
    QTest::addColumn<int>("nSloupec");
    QTest::addColumn<QVariant>("hodnota");
    QTest::newRow("text v Long") << "VRACENI" << 0 << QVariant(QStringLiteral("3"));
    QTest::newRow("double v Single") << "KNIHY" << 9 << QVariant(12.3);
    QTest::newRow("číslo v Bool") << "LIDE" << 4 << QVariant(1);
}

void TestPrevodJet::selhaniZdrojeNenechaNic() {
    QFETCH(QString, strTabulka);
    QFETCH(int, nSloupec);
    QFETCH(QVariant, hodnota);
    QList<SZdrojovaTabulka> tabulky = TabulkyKnihovny();
    // The last row is spoiled so that good data comes before it: two clients in the case of LIDE,
    // and four whole tables in the case of VRACENI, which has one row.
    Tabulka(tabulky, strTabulka).radky.last()[nSloupec] = hodnota;
    const CPametovyZdroj zdroj = Zdroj(tabulky);
    SCil cil;
    try {
        CPrevodJet(zdroj).Proved(cil.strSoubor);
        QFAIL("The faulty row was taken over");
    } catch (const CChybaJet& chyba) {
        QVERIFY2(chyba.Popis().contains(strTabulka), qPrintable(chyba.Popis()));
    }
    // Whatever had been written before the faulty row has to be gone, file included.
    QVERIFY(!QFile::exists(cil.strSoubor));
}

void TestPrevodJet::prubehPoTabulkach() {
    QList<SZdrojovaTabulka> tabulky = TabulkyKnihovny();
    SZdrojovaTabulka& kategorie = Tabulka(tabulky, QStringLiteral("KATEGORIE"));
    // Identifiers 4 to 2503 add 2500 rows to the three already there, which gives the total of
    // 2503 in the reports.
    for (int i = 4; i < 2504; ++i) {
        kategorie.radky.append({i, QStringLiteral("Kategorie %1").arg(i), true});
    }
    // Raised to 2504, one above the highest identifier just added.
    Tabulka(tabulky, QStringLiteral("IDS")).radky[0][2] = 2504;
    const CPametovyZdroj zdroj = Zdroj(tabulky);
    QStringList hlaseni;
    SCil cil;
    // The callback keeps a reference to hlaseni, which has to live until Proved returns.
    CPrevodJet(zdroj).Proved(
        cil.strSoubor, [&hlaseni](const QString& strTabulka, qint64 nHotovo, qint64 nCelkem) {
            hlaseni.append(QStringLiteral("%1 %2/%3").arg(strTabulka).arg(nHotovo).arg(nCelkem));
        });
    // A report comes after each 1000 rows and at the end of a table, so 2503 rows give three
    // reports and a small table gives one. The sequence also fixes the order of the tables.
    QCOMPARE(hlaseni,
             (QStringList{"KNIHY 4/4", "LIDE 3/3", "KATEGORIE 1000/2503", "KATEGORIE 2000/2503",
                          "KATEGORIE 2503/2503", "VYPUJCKY 2/2", "VRACENI 1/1", "IDS 1/1"}));
}

// SQLite would store a NaN as NULL, which no reader of the program expects.
void TestPrevodJet::cenaBezCislaJeNulaAPoruseni() {
    QList<SZdrojovaTabulka> tabulky = TabulkyKnihovny();
    SZdrojovaTabulka& knihy = Tabulka(tabulky, QStringLiteral("KNIHY"));
    // The NaN is a float, so the cell has the right type and the value alone is at fault. The row
    // is number 1 in the list and holds book 2.
    knihy.radky[1][knihy.Sloupec(QStringLiteral("CENA"))] =
        QVariant(std::numeric_limits<float>::quiet_NaN());
    const CPametovyZdroj zdroj = Zdroj(tabulky);
    SCil cil;
    const SVysledekPrevodu vysledek = CPrevodJet(zdroj).Proved(cil.strSoubor);
    QCOMPARE(vysledek.poruseni,
             QStringList{"KNIHY: řádek ID_KNIHY_KNIHY 2 má ve sloupci CENA hodnotu NaN (není "
                         "číslo), uložena je 0."});
    CDatabaze db;
    db.Open(cil.strSoubor);
    QCOMPARE(db.Hodnota(QStringLiteral("SELECT CENA FROM KNIHY WHERE ID_KNIHY_KNIHY = 2")),
             QVariant(0.0));
}

void TestPrevodJet::pocetVZahlaviNerozhoduje_data() {
    // The sign of nRozdil decides which text is filled in: below zero the report in poruseni,
    // above zero the refusal, and at zero neither. KNIHY really has 4 rows and claims 3; LIDE has
    // 3 and claims 4.
    QTest::addColumn<QString>("strTabulka");
    QTest::addColumn<qint64>("nRozdil");
    QTest::addColumn<QString>("strPoruseni");
    QTest::addColumn<QString>("strOdmitnuti");
    QTest::newRow("o jeden méně") << "KNIHY" << qint64(-1)
                                  << "KNIHY: záhlaví tabulky udává 3 řádky, přečteno a "
                                     "převzato 4."
                                  << "";
    // A header that claims no rows must not be taken for an empty table: the single row of IDS is
    // still read and stored.
    QTest::newRow("nula v záhlaví") << "IDS" << qint64(-1)
                                    << "IDS: záhlaví tabulky udává 0 řádků, přečteno a "
                                       "převzato 1."
                                    << "";
    QTest::newRow("o jeden více") << "LIDE" << qint64(1) << ""
                                  << "Tabulku LIDE nelze dočíst: přečteno 3 z 4 řádků.";
    QTest::newRow("jeden řádek chybí") << "IDS" << qint64(1) << ""
                                       << "Tabulku IDS nelze dočíst: přečteno 1 z 2 řádků.";
    QTest::newRow("bez rozdílu") << "VRACENI" << qint64(0) << ""
                                 << "";
}

// The rows read count, not the count beside the header: more rows are taken and reported,
// fewer may be a page that could not be read, and are refused.
void TestPrevodJet::pocetVZahlaviNerozhoduje() {
    QFETCH(QString, strTabulka);
    QFETCH(qint64, nRozdil);
    QFETCH(QString, strPoruseni);
    QFETCH(QString, strOdmitnuti);
    const CPametovyZdroj pamet = Zdroj(TabulkyKnihovny());
    const CJinyPocet zdroj(pamet, strTabulka, nRozdil);
    SCil cil;
    try {
        const SVysledekPrevodu vysledek = CPrevodJet(zdroj).Proved(cil.strSoubor);
        // Getting this far means that the conversion succeeded, which is an error for the cases
        // that expect a refusal.
        QVERIFY2(strOdmitnuti.isEmpty(), "A table short of its rows was taken over");
        QCOMPARE(vysledek.poruseni,
                 strPoruseni.isEmpty() ? QStringList() : QStringList{strPoruseni});
    } catch (const CChybaJet& chyba) {
        // When no refusal is expected, strOdmitnuti is empty and the text of an unexpected
        // exception fails this comparison.
        QCOMPARE(chyba.Popis(), strOdmitnuti);
        QVERIFY(!QFile::exists(cil.strSoubor));
    }
}

TESMAR_TEST(TestPrevodJet)
#include "tst_PrevodJet.moc"
