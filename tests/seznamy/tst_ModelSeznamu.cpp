/*
 * Checks the list model over the sample library and over small tables and rows of its own:
 * sorting, narrowing, moving rows between lists, the roles read from a cell, paging, a closed
 * connection and missing values. Most tests run once for each kind of source with the same
 * expected codes, so a difference between the sources shows as a failure. The usual path is to
 * build the sample, attach the model tester, set the columns, fill the model, act on it and
 * compare the codes from the top.
 */
#include "VzorekSeznamu.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "support/Fixtura.h"
#include "support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QTest>

Q_DECLARE_METATYPE(EZdrojVzorku)

namespace {

using ETester = QAbstractItemModelTester::FailureReportingMode;

// Has to come before a test's other columns, because ProKazdyZdroj writes the source into each row
// first.
void PridejZdroje() {
    QTest::addColumn<EZdrojVzorku>("eZdroj");
}

// Each case once for every kind of source, which must all give the same rows.
template <typename TFn>
void ProKazdyZdroj(const char* szPripad, TFn fnRadek) {
    for (const auto& [eZdroj, szZdroj] :
         {std::pair{EZdrojVzorku::Tabulka, "tabulka"}, std::pair{EZdrojVzorku::Stroj, "stroj"},
          std::pair{EZdrojVzorku::Pamet, "paměť"}}) {
        // The source is already in the row when fnRadek gets it, so fnRadek adds just the
        // remaining columns, in the order they were declared.
        fnRadek(QTest::addRow("%s, %s", szPripad, szZdroj) << eZdroj);
    }
}

// The order of sort columns a string like "3 1" gives.
QList<int> Sloupce(const char* szSloupce) {
    QList<int> sloupce;
    for (const QString& strSloupec :
         QString::fromLatin1(szSloupce).split(' ', Qt::SkipEmptyParts)) {
        // "3 1" gives 3 and then 1, so the last number is the sort that decides and the earlier
        // ones order its ties. An empty string gives no sorts at all.
        sloupce.append(strSloupec.toInt());
    }
    return sloupce;
}

} // namespace

class CTestModelSeznamu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void razeni_data() {
        PridejZdroje();
        QTest::addColumn<QString>("strSloupce");
        QTest::addColumn<QStringList>("kody");
        const auto Pripad = [](const char* szPripad, const char* szSloupce, const char* szKody) {
            ProKazdyZdroj(szPripad, [&](QTestData& radek) {
                radek << QString::fromLatin1(szSloupce) << Kody(szKody);
            });
        };
        // No sort is made, so this is the order of the query, not the order K07, K02, K05 in which
        // the table got the books.
        Pripad("bez řazení", "", "K01 K02 K03 K04 K05 K06 K07 K08 K09");
        // Digits first, cibule < Cukr < Čáp, hrad < chata < Chata; equal titles keep their order.
        Pripad("název", "1", "K09 K03 K06 K04 K07 K01 K02 K05 K08");
        // adam < Adam < Cibulka < Čapek < hora < Hora < Chalupa < Zeman < Žák: small letters go
        // before capitals only where the words are otherwise equal.
        Pripad("autor", "2", "K04 K05 K01 K02 K06 K08 K03 K07 K09");
        // 0.5, 7.9 twice, 12, 25.5 twice, 100 twice, 1000. As texts, 1000 would come before 12 and
        // 7.9; equal prices stay in the order of codes.
        Pripad("cena podle hodnoty", "3", "K03 K02 K04 K09 K01 K06 K07 K08 K05");
        // The dates compare as numbers of the form 20231231; as the texts shown, 31.12.2023 would
        // come after 01.01.2024.
        Pripad("datum podle čísla", "4", "K09 K08 K01 K06 K02 K04 K05 K07 K03");
        // The equal titles in the order of prices they had.
        Pripad("cena, pak název", "3 1", "K09 K03 K06 K04 K07 K01 K02 K08 K05");
        // Sorting by the same column again must not reverse it.
        Pripad("název dvakrát", "1 1", "K09 K03 K06 K04 K07 K01 K02 K05 K08");
    }
    // Ascending and stable, the chosen row staying chosen.
    void razeni() {
        QFETCH(EZdrojVzorku, eZdroj);
        QFETCH(QString, strSloupce);
        QFETCH(QStringList, kody);
        CVzorekSeznamu vzorek(eZdroj);
        CModelSeznamu model;
        // Attached before the columns are set, so it follows every later change of the model and
        // reports a broken one as a test failure.
        QAbstractItemModelTester tester(&model, ETester::QtTest);
        vzorek.Nastav(model);
        model.Napln(vzorek.Pozadavek());
        // Row 4 is K05 while the rows are in the order of codes. The persistent index must follow
        // that book through each sort, which is checked by its new row and by its author.
        const QPersistentModelIndex vybrany = model.index(4, AUTOR);
        for (const int nSloupec : Sloupce(qPrintable(strSloupce))) {
            // Descending is asked for, yet the expected codes ascend: the model sorts upwards
            // whatever order it is given.
            model.sort(nSloupec, Qt::DescendingOrder);
        }
        QCOMPARE(KodySeznamu(model), kody);
        QCOMPARE(vybrany.row(), kody.indexOf(QStringLiteral("K05")));
        QCOMPARE(vybrany.data().toString(), QStringLiteral("Adam"));
    }

    void zuzeni_data() {
        PridejZdroje();
        QTest::addColumn<int>("nRazeni");
        QTest::addColumn<QString>("strText");
        QTest::addColumn<QStringList>("kody");
        const auto Pripad = [](const char* szPripad, int nRazeni, const char* szText,
                               const char* szKody) {
            ProKazdyZdroj(szPripad, [&](QTestData& radek) {
                radek << nRazeni << QString::fromUtf8(szText) << Kody(szKody);
            });
        };
        // K01 and K02 match by title, K03 by its author Chalupa; the capital in "Chata" makes no
        // difference.
        Pripad("v pořadí naplnění", -1, "ch", "K01 K02 K03");
        // The same three books in the order of price: 0.5, 7.9, 25.5.
        Pripad("v pořadí řazení", CENA, "ch", "K03 K02 K01");
        // Letter case is ignored but diacritics are not: "Čáp" matches, while the author "Čapek"
        // of K02 does not.
        Pripad("velikost písmen s diakritikou", -1, "ČÁP", "K04");
        // K02 matches by the author Čapek and K04 by the title Čáp; a plain "c" as in Cibulka is
        // another letter.
        Pripad("název i autor", -1, "č", "K02 K04");
        Pripad("procento jen samo sebou", -1, "%", "K09");
        // As a pattern character of LIKE the underscore would match every book; taken literally it
        // matches none.
        Pripad("podtržítko jen samo sebou", -1, "_", "");
        Pripad("nic", -1, "xyz", "");
    }
    // The rows where a column contains the text, in the order held; the empty text shows every
    // row in that order again.
    void zuzeni() {
        QFETCH(EZdrojVzorku, eZdroj);
        QFETCH(int, nRazeni);
        QFETCH(QString, strText);
        QFETCH(QStringList, kody);
        CVzorekSeznamu vzorek(eZdroj);
        CModelSeznamu model;
        QAbstractItemModelTester tester(&model, ETester::QtTest);
        vzorek.Nastav(model);
        model.Napln(vzorek.Pozadavek());
        if (nRazeni >= 0) {
            model.sort(nRazeni);
        }
        // Read before narrowing, as this is the order that must come back, sorted by price or not.
        const QStringList vsechny = KodySeznamu(model);
        model.Zuz({KOD, NAZEV, AUTOR}, strText);
        QCOMPARE(KodySeznamu(model), kody);
        // Holds for an empty result too: the list counts as narrowed because of the text, not
        // because rows are hidden.
        QVERIFY(model.JeZuzeny());
        model.Zuz({KOD, NAZEV, AUTOR}, QString());
        QCOMPARE(KodySeznamu(model), vsechny);
        QVERIFY(!model.JeZuzeny());
    }

    void razeniBehemZuzeni_data() {
        PridejZdroje();
        // The source is the only column here, so there is nothing to add to the row.
        ProKazdyZdroj("", [](QTestData&) {});
    }
    // A sort made while narrowed holds for every row once they all show again, ties in the
    // order of the sort before it.
    void razeniBehemZuzeni() {
        QFETCH(EZdrojVzorku, eZdroj);
        CVzorekSeznamu vzorek(eZdroj);
        CModelSeznamu model;
        QAbstractItemModelTester tester(&model, ETester::QtTest);
        vzorek.Nastav(model);
        model.Napln(vzorek.Pozadavek());
        // Gives K03 K02 K04 K09 K01 K06 K07 K08 K05, the order that later decides between equal
        // titles.
        model.sort(CENA);
        model.Zuz({NAZEV, AUTOR}, QStringLiteral("ch"));
        model.sort(NAZEV);
        QCOMPARE(KodySeznamu(model), Kody("K03 K01 K02"));
        // A new text replaces the one before instead of narrowing its rows further: K06 returns
        // though it has no "ch". K09 stays hidden, since "Žák" has no plain "a".
        model.Zuz({NAZEV, AUTOR}, QStringLiteral("a"));
        QCOMPARE(KodySeznamu(model), Kody("K03 K06 K04 K07 K01 K02 K08 K05"));
        model.Zuz({NAZEV, AUTOR}, QString());
        // K08 costs 100 and K05 1000, so K08 comes first of the two equal titles, although neither
        // was shown when the sort by title was made.
        QCOMPARE(KodySeznamu(model), Kody("K09 K03 K06 K04 K07 K01 K02 K08 K05"));
    }

    void presun_data() {
        PridejZdroje();
        ProKazdyZdroj("", [](QTestData&) {});
    }
    // Two lists over one source: the chosen rows go to the top of the other list in their
    // order, and back again; emptied lists hold nothing.
    void presun() {
        QFETCH(EZdrojVzorku, eZdroj);
        CVzorekSeznamu vzorek(eZdroj);
        CModelSeznamu leva;
        CModelSeznamu prava;
        QAbstractItemModelTester testerLeve(&leva, ETester::QtTest);
        QAbstractItemModelTester testerPrave(&prava, ETester::QtTest);
        vzorek.Nastav(leva);
        vzorek.Nastav(prava);
        leva.Napln(vzorek.Pozadavek());
        // Gives the right list no rows to begin with, so that it can take rows without being
        // filled by a query.
        prava.Zobraz({});
        // K09, the last row. Three rows above it leave the list, so it must end at row 5.
        const QPersistentModelIndex posledni = leva.index(8, KOD);

        // The rows are named out of order on purpose: K05, K02 and K04 arrive as K02 K04 K05, by
        // their place in the list and not in the argument.
        leva.Presun({4, 1, 3}, prava);
        QCOMPARE(KodySeznamu(leva), Kody("K01 K03 K06 K07 K08 K09"));
        QCOMPARE(KodySeznamu(prava), Kody("K02 K04 K05"));
        QCOMPARE(posledni.row(), 5);
        // Row 1 of the right list is K04, so a moved row still reads its own value.
        QCOMPARE(prava.index(1, CENA).data(CModelSeznamu::RoleHodnota).toDouble(),
                 static_cast<double>(7.9f));

        prava.sort(AUTOR);
        QCOMPARE(KodySeznamu(prava), Kody("K04 K05 K02"));
        prava.Presun({2}, leva);
        // The rows taken out can be put anywhere in the other list, here after its last row;
        // Presun puts them at the top.
        leva.VlozRadky(leva.rowCount(), prava.OdeberRadky({0}));
        QCOMPARE(KodySeznamu(leva), Kody("K02 K01 K03 K06 K07 K08 K09 K04"));
        QCOMPARE(KodySeznamu(prava), Kody("K05"));
        QCOMPARE(leva.index(7, KOD).data(CModelSeznamu::RoleData).toInt(), vzorek.IdKnihy("K04"));

        leva.Vyprazdni();
        prava.Vyprazdni();
        QCOMPARE(leva.rowCount(), 0);
        QCOMPARE(prava.rowCount(), 0);
    }

    void obsahRadku_data() {
        PridejZdroje();
        ProKazdyZdroj("", [](QTestData&) {});
    }
    // Reversed, with the roles and headings the view and the owner read.
    void obsahRadku() {
        QFETCH(EZdrojVzorku, eZdroj);
        CVzorekSeznamu vzorek(eZdroj);
        CModelSeznamu model;
        QAbstractItemModelTester tester(&model, ETester::QtTest);
        vzorek.Nastav(model);
        model.Napln(vzorek.Pozadavek(true));
        // The query still orders by KOD and the model turns the rows round, so row 7 is K02 and
        // row 8 is K01 in the checks below.
        QCOMPARE(KodySeznamu(model), Kody("K09 K08 K07 K06 K05 K04 K03 K02 K01"));
        const QModelIndex cena = model.index(7, CENA);
        QCOMPARE(cena.data().toString(), QStringLiteral("7.90"));
        // The value is the stored float widened to double, which is not the same number as the
        // literal 7.9.
        QCOMPARE(cena.data(CModelSeznamu::RoleHodnota).toDouble(), static_cast<double>(7.9f));
        // The column was declared with AlignRight alone; the model adds the vertical centring.
        QCOMPARE(cena.data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(model.index(7, PORIZENO).data().toString(), QStringLiteral("31.12.2023"));
        QCOMPARE(model.index(7, PORIZENO).data(CModelSeznamu::RoleHodnota).toInt(), 20231231);
        // The rows in memory were given no value for the title, so its text must serve as the
        // value.
        QCOMPARE(model.index(7, NAZEV).data(CModelSeznamu::RoleHodnota).toString(),
                 QStringLiteral("Chata"));
        // The identifier belongs to the row, so a column other than the first gives it as well.
        QCOMPARE(model.index(7, AUTOR).data(CModelSeznamu::RoleData).toInt(),
                 vzorek.IdKnihy("K02"));
        QVERIFY(model.index(7, KOD).data(CModelSeznamu::RoleKlice) !=
                model.index(8, KOD).data(CModelSeznamu::RoleKlice));
        QCOMPARE(model.headerData(CENA, Qt::Horizontal).toString(), QStringLiteral("Cena"));
        QCOMPARE(model.headerData(PORIZENO, Qt::Horizontal, CModelSeznamu::RoleDruhSloupce).toInt(),
                 static_cast<int>(EDruhSloupce::Datum));
        model.Vyprazdni();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.index(0, KOD).isValid());
    }

    // More rows than the pages kept, read forwards and back: each row shows its own texts.
    void strankyTabulky() {
        CPracovniSlozka slozka;
        // Identifier, code and accession number all come from the same i, so each cell can be
        // checked against its row number alone.
        slozka.Db().Proved(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
            "INSERT INTO KNIHY (ID_KNIHY_KNIHY, KOD, NAZEV, AUTOR, PRIRUSTEK, VYRAZENO, "
            "VYPUJCENO) SELECT i, printf('K%05d', i), 'Kniha ' || i, 'Autor', i, 0, 0 FROM n"));
        CModelSeznamu model;
        model.Nastav(
            std::make_shared<CZdrojTabulky>(slozka.Db()),
            {{QStringLiteral("Kód"), QStringLiteral("KOD"), EDruhSloupce::Kod},
             {QStringLiteral("Přírůstek"), QStringLiteral("PRIRUSTEK"), EDruhSloupce::Cislo}},
            QStringLiteral("ID_KNIHY_KNIHY"));
        // The condition leaves 11 to 1000, which is 990 rows. KOD DESC turned round ascends, so
        // row n holds number n + 11.
        model.Napln({QStringLiteral("KNIHY"),
                     QStringLiteral("PRIRUSTEK > ?"),
                     QStringLiteral("KOD DESC"),
                     {10},
                     true});
        QCOMPARE(model.rowCount(), 990);
        // Jumps between distant rows and returns to 0 and 989, which have to be right again after
        // other pages were read.
        for (const int nRadek : {0, 500, 989, 300, 0, 989}) {
            QCOMPARE(model.index(nRadek, 0).data().toString(),
                     QStringLiteral("K%1").arg(nRadek + 11, 5, 10, QLatin1Char('0')));
            QCOMPARE(model.index(nRadek, 1).data().toString(), QString::number(nRadek + 11));
            QCOMPARE(model.index(nRadek, 0).data(CModelSeznamu::RoleData).toInt(), nRadek + 11);
        }
        QStringList texty;
        // Reads from the end and prepends, so the list still runs from the top: K00011 to K01000.
        for (int nRadek = 989; nRadek >= 0; --nRadek) {
            texty.prepend(model.index(nRadek, 0).data().toString());
        }
        QCOMPARE(texty.size(), 990);
        QCOMPARE(texty.constFirst(), QStringLiteral("K00011"));
        QCOMPARE(texty.constLast(), QStringLiteral("K01000"));
        // The call returns how many texts it removed; 0 means that no row showed the texts of
        // another.
        QCOMPARE(texty.removeDuplicates(), 0);
    }

    // With the connection gone a sort keeps the order, narrowing and filling throw (the
    // narrowed rows as they were, the filled model empty), and the texts read show empty.
    void selhaniDatabaze() {
        CVzorekSeznamu vzorek(EZdrojVzorku::Tabulka);
        CModelSeznamu model;
        QAbstractItemModelTester tester(&model, ETester::QtTest);
        vzorek.Nastav(model);
        model.Napln(vzorek.Pozadavek());
        // Reading every code here also lets the model hold the texts, which is why they can still
        // be compared once the connection is closed.
        const QStringList kody = KodySeznamu(model);
        vzorek.Db().Close();
        model.sort(NAZEV);
        QCOMPARE(KodySeznamu(model), kody);
        QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, model.Zuz({NAZEV}, QStringLiteral("ch")));
        QCOMPARE(model.rowCount(), kody.size());
        // Makes the model read its texts again; that now fails, and the cell shows empty instead
        // of throwing.
        model.ObnovTexty();
        QCOMPARE(model.index(0, KOD).data().toString(), QString());
        QVERIFY_THROWS_EXCEPTION(CDatabazovaChyba, model.Napln(vzorek.Pozadavek()));
        QCOMPARE(model.rowCount(), 0);
    }

    void chybejiciHodnoty_data() {
        QTest::addColumn<qsizetype>("nPrah");
        // Four rows stay under the default threshold and are sorted by keys; with 0 even so few
        // are sorted by the engine.
        QTest::newRow("klíče") << qsizetype(CZdrojTabulky::nVychoziPrahRazeni);
        QTest::newRow("stroj") << qsizetype(0);
    }
    // A missing value (NULL) shows empty and comes first, with the empty texts, whichever way
    // the rows are sorted.
    void chybejiciHodnoty() {
        QFETCH(qsizetype, nPrah);
        CPracovniSlozka slozka;
        for (const char* szKod : {"K1", "K2", "K3", "K4"}) {
            PridejKnihu(slozka.Db(), {.strKod = QString::fromLatin1(szKod)});
        }
        // K1 gets 5 and "b", K2 no value in either column, K3 -1 and an empty text, K4 0 and "a".
        slozka.Db().Proved(QStringLiteral(
            "UPDATE KNIHY SET CENA = CASE KOD WHEN 'K1' THEN 5 WHEN 'K2' THEN NULL WHEN 'K3' THEN "
            "-1 ELSE 0 END, AUTOR = CASE KOD WHEN 'K1' THEN 'b' WHEN 'K2' THEN NULL WHEN 'K3' THEN "
            "'' ELSE 'a' END"));
        CModelSeznamu model;
        model.Nastav(std::make_shared<CZdrojTabulky>(slozka.Db(), nPrah),
                     {{QStringLiteral("Kód"), QStringLiteral("KOD"), EDruhSloupce::Kod},
                      {QStringLiteral("Autor"), QStringLiteral("AUTOR")},
                      {QStringLiteral("Cena"), QStringLiteral("CENA"), EDruhSloupce::Cena}});
        model.Napln({QStringLiteral("KNIHY"), {}, QStringLiteral("KOD"), {}, false});
        QCOMPARE(model.index(1, 2).data().toString(), QString());
        model.sort(2);
        // The negative price tells a missing value from zero: taken as 0, K2 would come after K3.
        QCOMPARE(KodySeznamu(model), Kody("K2 K3 K4 K1"));
        // Puts the rows back in the order of codes first, so that the result by author can't be
        // left over from the sort by price.
        model.sort(0);
        model.sort(1);
        QCOMPARE(KodySeznamu(model), Kody("K2 K3 K4 K1"));
    }

    // The rows held in memory: each new one under a key of its own, a replaced one keeping its
    // place in the order of adding, which is the order a list filled from them shows.
    void radkyVPameti() {
        auto pZdroj = std::make_shared<CZdrojVPameti>();
        const qint64 nPrvni = pZdroj->Pridej({{QStringLiteral("a")}, {}, 1});
        // No row has the key 10 yet, so this adds one. The next key given out must be above it, or
        // the third row would overwrite this one.
        pZdroj->Nastav(10, {{QStringLiteral("b")}, {}, 2});
        const qint64 nTreti = pZdroj->Pridej({{QStringLiteral("c")}, {}, 3});
        QVERIFY(nTreti > 10);
        // The key exists, so the row is replaced where it stands: "A" shows first, with the
        // identifier 4.
        pZdroj->Nastav(nPrvni, {{QStringLiteral("A")}, {}, 4});
        CModelSeznamu model;
        QAbstractItemModelTester tester(&model, ETester::QtTest);
        model.Nastav(pZdroj, {{QStringLiteral("Slovo"), {}}});
        model.Napln({});
        QCOMPARE(KodySeznamu(model), QStringList({"A", "b", "c"}));
        QCOMPARE(model.index(0, 0).data(CModelSeznamu::RoleData).toInt(), 4);
        // The model isn't told of this: it keeps three rows, the removed one showing empty, until
        // it is filled again.
        pZdroj->Odeber(10);
        QVERIFY(!pZdroj->Obsahuje(10));
        // Changes the row in place through the pointer; the list shows the new text after
        // ObnovTexty.
        pZdroj->Radek(nTreti)->texty = QStringList{QStringLiteral("C")};
        model.ObnovTexty();
        QCOMPARE(KodySeznamu(model), QStringList({"A", "", "C"}));
        model.Napln({});
        QCOMPARE(KodySeznamu(model), QStringList({"A", "C"}));
        pZdroj->Vyprazdni();
        model.Napln({});
        QCOMPARE(model.rowCount(), 0);
    }
};

TESMAR_TEST(CTestModelSeznamu)
#include "tst_ModelSeznamu.moc"
