/*
 * Opens real Jet 3 and Jet 4 samples through CJetDatabaze and compares table lists, column types
 * and cell values with values known beforehand. Cells are fetched by Radky, which drains a
 * CCteniTabulky reader, and RadekS then finds a row by its first cell, so the key column has to
 * come first in the list of columns asked for. Refusals are expected as CChybaJet exceptions whose
 * text names the cause. The last test damages copies of a sample one page at a time and accepts
 * nothing but unchanged data or a refusal.
 */
#include "support/VzorkyJet.h"

#include "jet/ChybaJet.h"
#include "jet/HlavickaJet.h"
#include "jet/JetDatabaze.h"
#include "support/TestMain.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

// The reader on real Jet files: the public samples of mdbtools' test data.
class TestJetDatabaze : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void jet3TabulkyASloupce();
    void jet3TextyJakoWindows1250();
    void jet3CislaAPriznaky();
    void jet4();
    void jinyTypSeOdmitneJmenem_data();
    void jinyTypSeOdmitneJmenem();
    void cizySouborSeOdmitne();
    void poskozenaStrankaTextu();
};

namespace {

// The cells of a row stand in the order of sloupce, not in that of the table, so the tests index
// them by the list they passed in.
QList<QVariantList> Radky(const CJetDatabaze& db, const QString& strTabulka,
                          const QStringList& sloupce) {
    const std::unique_ptr<CCteniTabulky> pCteni = db.Cti(strTabulka, sloupce);
    QList<QVariantList> radky;
    QVariantList radek;
    // Dalsi fills the same radek on every step; append keeps its own copy, so the next step does
    // not alter rows already collected.
    while (pCteni->Dalsi(radek)) {
        radky.append(radek);
    }
    // The reader's own count is checked after the last row. qFatal ends the whole program, because
    // the plain return inside QCOMPARE and QVERIFY does not compile in a function that returns a
    // value.
    if (radky.size() != pCteni->PocetRadku()) {
        qFatal("Row count differs from the table's own");
    }
    return radky;
}

// The first row whose first cell equals klic wins. With no match the result is an empty list, on
// which at(1) is out of range, so callers have to ask for keys known to be in the sample.
QVariantList RadekS(const QList<QVariantList>& radky, const QVariant& klic) {
    for (const QVariantList& radek : radky) {
        if (radek.value(0) == klic) {
            return radek;
        }
    }
    return {};
}

// Compares the stored bytes, without the tolerance QCOMPARE grants to floats. It is stricter than
// == too: 0.0f and -0.0f count as different.
bool StejneBity(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

void TestJetDatabaze::jet3TabulkyASloupce() {
    VZOREK_JET(strSoubor, "nwind.mdb");
    const CJetDatabaze db(strSoubor);
    QVERIFY(!db.JeJet4());
    // User tables only, the German letter of the name intact; no MSys* table.
    QCOMPARE(db.Tabulky(),
             (QStringList{"Order Details", "Orders", "Products", "Shippers", "Categories",
                          "Customers", "Employees", "Suppliers", QStringLiteral("Ums\u00e4tze")}));
    const QList<SSloupecZdroje> sloupce = db.Sloupce(QStringLiteral("Products"));
    QStringList popis;
    for (const SSloupecZdroje& sloupec : sloupce) {
        // One string per column lets a single comparison cover names, type names, mapped types and
        // their order. A column whose typ is empty shows as -1: UnitPrice becomes
        // "UnitPrice:Currency:-1".
        popis.append(QStringLiteral("%1:%2:%3")
                         .arg(sloupec.strJmeno, sloupec.strNazevTypu)
                         .arg(sloupec.typ ? static_cast<int>(*sloupec.typ) : -1));
    }
    // Taken from the enum by cast, so renumbering ETypSloupce does not break the expected strings.
    const int L = static_cast<int>(ETypSloupce::Long);
    const int T = static_cast<int>(ETypSloupce::Text);
    const int B = static_cast<int>(ETypSloupce::Bool);
    QCOMPARE(popis, (QStringList{
                        QStringLiteral("ProductID:Long Integer:%1").arg(L),
                        QStringLiteral("ProductName:Text:%1").arg(T),
                        QStringLiteral("SupplierID:Long Integer:%1").arg(L),
                        QStringLiteral("CategoryID:Long Integer:%1").arg(L),
                        QStringLiteral("QuantityPerUnit:Text:%1").arg(T),
                        QStringLiteral("UnitPrice:Currency:-1"),
                        QStringLiteral("UnitsInStock:Integer:-1"),
                        QStringLiteral("UnitsOnOrder:Integer:-1"),
                        QStringLiteral("ReorderLevel:Integer:-1"),
                        QStringLiteral("Discontinued:Boolean:%1").arg(B),
                    }));
    const QList<SSloupecZdroje> popisy = db.Sloupce(QStringLiteral("Categories"));
    // A memo keeps its own type name but maps to the same ETypSloupce::Text as a short text, so
    // only the name tells the two apart. The comparison with typ in the next check is false for an
    // empty optional as well.
    QCOMPARE(popisy.at(2).strNazevTypu, QStringLiteral("Memo"));
    QVERIFY(popisy.at(2).typ == ETypSloupce::Text);
    // The name with the German letter has to work as a key for Cti too, not just appear in the
    // list of tables.
    QCOMPARE(Radky(db, QStringLiteral("Ums\u00e4tze"), {"OrderID"}).size(), 830);
}

void TestJetDatabaze::jet3TextyJakoWindows1250() {
    VZOREK_JET(strSoubor, "nwind.mdb");
    // The environment's choice of code pages does not reach the reader.
    qputenv("MDB_JET3_CHARSET", "CP1252");
    qputenv("MDBICONV", "ISO-8859-2");
    const CJetDatabaze db(strSoubor);
    qunsetenv("MDB_JET3_CHARSET");
    qunsetenv("MDBICONV");
    const QList<QVariantList> zakaznici =
        Radky(db, QStringLiteral("Customers"), {"CustomerID", "CompanyName", "City", "Region"});
    QCOMPARE(zakaznici.size(), 91);
    // Bytes 0xF6, 0xE5 and 0xE8 mean ö, ĺ and č in Windows-1250 (ö, å and è in 1252).
    QCOMPARE(RadekS(zakaznici, QStringLiteral("BERGS")),
             (QVariantList{QStringLiteral("BERGS"), QStringLiteral("Berglunds snabbk\u00f6p"),
                           QStringLiteral("Lule\u013a"), QVariant()}));
    QCOMPARE(RadekS(zakaznici, QStringLiteral("BLONP")).at(1),
             QVariant(QStringLiteral("Blondel p\u010dre et fils")));
    // A NULL text is told from an empty one: the import counts it.
    QVERIFY(!RadekS(zakaznici, QStringLiteral("BERGS")).at(3).isValid());
    const QList<QVariantList> vyrobky =
        Radky(db, QStringLiteral("Products"), {"ProductID", "ProductName"});
    QCOMPARE(RadekS(vyrobky, 25).at(1), QVariant(QStringLiteral("NuNuCa Nu\u00df-Nougat-Creme")));
    // Memos of Jet 3, in the row and on their own pages, whole.
    const QList<QVariantList> kategorie =
        Radky(db, QStringLiteral("Categories"), {"CategoryID", "Description"});
    QCOMPARE(RadekS(kategorie, 1).at(1),
             QVariant(QStringLiteral("Soft drinks, coffees, teas, beers, and ales")));
    const QList<QVariantList> zamestnanci =
        Radky(db, QStringLiteral("Employees"), {"EmployeeID", "Notes"});
    const QString strPoznamka = RadekS(zamestnanci, 1).at(1).toString();
    // Both ends are checked, since a memo cut short would still begin correctly.
    QVERIFY2(strPoznamka.startsWith(QStringLiteral("Education includes a BA in psychology")) &&
                 strPoznamka.endsWith(QStringLiteral("member of Toastmasters International.")),
             qPrintable(strPoznamka));
}

void TestJetDatabaze::jet3CislaAPriznaky() {
    VZOREK_JET(strSoubor, "nwind.mdb");
    const CJetDatabaze db(strSoubor);
    const QList<QVariantList> vyrobky =
        Radky(db, QStringLiteral("Products"), {"ProductID", "Discontinued", "SupplierID"});
    QCOMPARE(vyrobky.size(), 77);
    QCOMPARE(RadekS(vyrobky, 1), (QVariantList{1, false, 1}));
    QCOMPARE(RadekS(vyrobky, 5), (QVariantList{5, true, 2}));
    // QVariant compares numbers of different types by value, so the two rows above would also
    // match a qint64 or a double. The importer is strict about cell types, hence the check of the
    // types themselves.
    QCOMPARE(RadekS(vyrobky, 24).at(0).typeId(), QMetaType::Int);
    QCOMPARE(RadekS(vyrobky, 24).at(1).typeId(), QMetaType::Bool);

    // A Single keeps its bits, where the library's text form would give 0.15000001.
    const QList<QVariantList> polozky =
        Radky(db, QStringLiteral("Order Details"), {"OrderID", "ProductID", "Discount"});
    QCOMPARE(polozky.size(), 2155);
    // An order has several items, so OrderID alone, which is all RadekS could match, does not pick
    // a row; the product is compared as well. A missing pair gives an invalid QVariant, which
    // fails the type check on 10251/22.
    const auto Sleva = [&polozky](int nObjednavka, int nVyrobek) {
        for (const QVariantList& radek : polozky) {
            if (radek.at(0) == nObjednavka && radek.at(1) == nVyrobek) {
                return radek.at(2);
            }
        }
        return QVariant();
    };
    QCOMPARE(Sleva(10251, 22).typeId(), QMetaType::Float);
    QVERIFY(StejneBity(Sleva(10251, 22).toFloat(), 0.05f));
    QVERIFY(StejneBity(Sleva(10250, 51).toFloat(), 0.15f));
    QVERIFY(StejneBity(Sleva(10248, 11).toFloat(), 0.0f));
}

void TestJetDatabaze::jet4() {
    VZOREK_JET(strSoubor, "DateTestDatabase.mdb");
    const CJetDatabaze db(strSoubor);
    QVERIFY(db.JeJet4());
    QCOMPARE(db.Tabulky(), QStringList{"DateTest"});
    const QList<SSloupecZdroje> sloupce = db.Sloupce(QStringLiteral("DateTest"));
    QCOMPARE(sloupce.size(), 6);
    QCOMPARE(sloupce.at(1).strNazevTypu, QStringLiteral("DateTime"));
    // A type without an ETypSloupce does not keep the table from being opened or its other columns
    // from being read. Only asking Cti for such a column is refused, so the list of columns read
    // below leaves DateCol out.
    QVERIFY(!sloupce.at(1).typ);
    QVERIFY(sloupce.at(4).typ == ETypSloupce::Text); // Memo
    const QList<QVariantList> radky =
        Radky(db, QStringLiteral("DateTest"), {"IDCol", "LongTextCol", "ShortTextCol"});
    QCOMPARE(radky.size(), 6);
    QCOMPARE(RadekS(radky, 1), (QVariantList{1, QStringLiteral("Hello"), QStringLiteral("Hello")}));
    // The line break inside the field has to arrive as both characters, CR and LF.
    QCOMPARE(RadekS(radky, 6), (QVariantList{6, QStringLiteral("New line\r\nin field"),
                                             QStringLiteral("No new line")}));
}

// The first four rows ask for columns that exist but have a type the reader does not deliver, and
// expect the type's name in the message. The last two ask for a column and a table that the file
// lacks.
void TestJetDatabaze::jinyTypSeOdmitneJmenem_data() {
    QTest::addColumn<QString>("strSoubor");
    QTest::addColumn<QString>("strTabulka");
    QTest::addColumn<QString>("strSloupec");
    QTest::addColumn<QString>("strOcekavano");
    QTest::newRow("Currency") << "nwind.mdb"
                              << "Products"
                              << "UnitPrice"
                              << "Currency";
    QTest::newRow("Integer") << "nwind.mdb"
                             << "Order Details"
                             << "Quantity"
                             << "Integer";
    QTest::newRow("OLE") << "nwind.mdb"
                         << "Categories"
                         << "Picture"
                         << "OLE";
    QTest::newRow("DateTime") << "DateTestDatabase.mdb"
                              << "DateTest"
                              << "DateCol"
                              << "DateTime";
    QTest::newRow("chybí sloupec") << "nwind.mdb"
                                   << "Products"
                                   << "Cena"
                                   << "nemá sloupec Cena";
    QTest::newRow("chybí tabulka") << "nwind.mdb"
                                   << "KNIHY"
                                   << "KOD"
                                   << "nemá tabulku KNIHY";
}

void TestJetDatabaze::jinyTypSeOdmitneJmenem() {
    QFETCH(QString, strSoubor);
    QFETCH(QString, strTabulka);
    QFETCH(QString, strSloupec);
    QFETCH(QString, strOcekavano);
    VZOREK_JET(strCesta, qPrintable(strSoubor));
    const CJetDatabaze db(strCesta);
    try {
        // The refusal has to come from Cti itself, before a single row is requested. If it returns
        // normally, QFAIL ends the test.
        db.Cti(strTabulka, {strSloupec});
        QFAIL("The column was not refused");
    } catch (const CChybaJet& chyba) {
        QVERIFY2(chyba.Popis().contains(strOcekavano), qPrintable(chyba.Popis()));
        // Either name is enough here, because a message about a missing table need not mention the
        // column.
        QVERIFY2(chyba.Popis().contains(strSloupec) || chyba.Popis().contains(strTabulka),
                 qPrintable(chyba.Popis()));
    }
}

void TestJetDatabaze::cizySouborSeOdmitne() {
    QTemporaryDir adresar;
    const QString strSoubor = adresar.filePath(QStringLiteral("Tesmar.mdb"));
    QFile soubor(strSoubor);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    // The length is given because the text holds a NUL after 15 characters, where a plain C string
    // would end. 15 + 1 + 15 characters and the closing NUL make 32.
    soubor.write("SQLite format 3\0 and more bytes", 32);
    soubor.close();
    QVERIFY(!MaHlavickuJet(strSoubor));
    // A missing file is answered with false, not with an exception; opening the same path further
    // down does throw.
    QVERIFY(!MaHlavickuJet(adresar.filePath(QStringLiteral("zadny.mdb"))));
    QVERIFY_THROWS_EXCEPTION(CChybaJet, CJetDatabaze{strSoubor});
    try {
        CJetDatabaze zadna(adresar.filePath(QStringLiteral("zadny.mdb")));
        QFAIL("A missing file was opened");
    } catch (const CChybaJet& chyba) {
        QVERIFY2(chyba.Popis().contains(QStringLiteral("nelze otevřít")),
                 qPrintable(chyba.Popis()));
    }
    // A Jet header over bytes that are no database.
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    // Opening for writing dropped the earlier content. The signature is 4 + 15 = 19 bytes, with
    // its length given because it starts with a NUL, and 100 bytes of 0x7F follow. MaHlavickuJet
    // accepts this while the constructor refuses it, so a true answer does not promise a file that
    // opens.
    soubor.write(QByteArray("\x00\x01\x00\x00Standard Jet DB", 19) + QByteArray(100, '\x7f'));
    soubor.close();
    QVERIFY(MaHlavickuJet(strSoubor));
    QVERIFY_THROWS_EXCEPTION(CChybaJet, CJetDatabaze{strSoubor});
}

// libmdb gives an empty or short text where it cannot follow a long value's page. With each
// page of long texts of the sample zeroed in turn, the annotations and addresses either read
// exactly as before or the reading is refused, naming the table, the row and the column.
void TestJetDatabaze::poskozenaStrankaTextu() {
    VZOREK_JET(strVzorek, "knihovna-jet4.mdb");
    QFile vzorek(strVzorek);
    QVERIFY(vzorek.open(QIODevice::ReadOnly));
    // The intact bytes stay in memory, and every round starts from them.
    const QByteArray data = vzorek.readAll();
    // Each call opens its own CJetDatabaze and destroys it on return or on an exception, so the
    // file is no longer in use when the next round rewrites it.
    const auto Texty = [](const QString& strSoubor) {
        const CJetDatabaze db(strSoubor);
        return Radky(db, QStringLiteral("KNIHY"), {"ID_KNIHY_KNIHY", "ANOTACE"}) +
               Radky(db, QStringLiteral("LIDE"), {"ID_LIDE_LIDE", "ADRESA"});
    };
    const QList<QVariantList> puvodni = Texty(strVzorek);
    QTemporaryDir adresar;
    const QString strPoskozeny = adresar.filePath(QStringLiteral("poskozeny.mdb"));
    constexpr qsizetype nStranka = 4096;
    int nStranekTextu = 0;
    int nOdmitnuto = 0;
    for (qsizetype nZacatek = 0; nZacatek < data.size(); nZacatek += nStranka) {
        // A page of long texts has 1 in its first byte and LVAL at offsets 4 to 7. Page 3, for
        // example, starts at 12288 and carries the mark at 12292 to 12295.
        if (data.at(nZacatek) != 1 || data.mid(nZacatek + 4, 4) != "LVAL") {
            continue;
        }
        ++nStranekTextu;
        QFile soubor(strPoskozeny);
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        // The replacement is done on a copy and has the page's own length, so exactly one page is
        // damaged and the others keep their offsets.
        soubor.write(QByteArray(data).replace(nZacatek, nStranka, QByteArray(nStranka, '\0')));
        soubor.close();
        try {
            // Reading on without an exception is right only when the damaged page carries none of
            // the texts compared here; then the result has to equal the baseline.
            QVERIFY2(Texty(strPoskozeny) == puvodni,
                     qPrintable(QStringLiteral("stránka %1").arg(nZacatek / nStranka)));
        } catch (const CChybaJet& chyba) {
            ++nOdmitnuto;
            // The pattern is anchored at the start only, so further detail may follow "celou". It
            // demands the row number and also the key column with its value.
            QVERIFY2(chyba.Popis().contains(QRegularExpression(
                         QStringLiteral("^Tabulka (KNIHY|LIDE), řádek \\d+ \\(ID_\\w+ \\d+\\): "
                                        "hodnotu sloupce (ANOTACE|ADRESA) nelze přečíst celou"))),
                     qPrintable(chyba.Popis()));
        }
    }
    // A fixed count keeps the loop from passing without having tested anything, should the marks
    // no longer be recognised.
    QCOMPARE(nStranekTextu, 61);
    // At least 51 of the 61 pages have to lead to a refusal, so at most 10 may leave the result
    // unchanged.
    QVERIFY(nOdmitnuto > 50);
}

TESMAR_TEST(TestJetDatabaze)
#include "tst_JetDatabaze.moc"
