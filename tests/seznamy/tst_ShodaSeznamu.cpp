/*
 * Runs the older models and the new list model side by side on one generated library and requires
 * the same rows in the same order. Each side is filled, sorted and narrowed by the same steps,
 * then flattened by Radky to one text a row, so that cells and identifiers are compared together.
 * The lookups compare CModelDotazu with CModelSeznamu directly; the reports and the searches go
 * through PorovnejSestavy, which also compares the count and the total. The library is made once
 * in initTestCase and shared by the tests, and each data row runs with both ways of sorting.
 */
#include "UkazkovaKnihovna.h"

#include "data/Databaze.h"
#include "desk/ModelDotazu.h"
#include "operace/DotazVyhledavani.h"
#include "operace/DotazySestav.h"
#include "operace/SeznamSestavy.h"
#include "reports/ModelSestavy.h"
#include "seznamy/ModelSeznamu.h"
#include "seznamy/ZdrojTabulky.h"
#include "support/PracovniSlozka.h"
#include "support/TestMain.h"

#include <QTest>
#include <limits>
#include <memory>

namespace {

constexpr int nKnih = 5000;

// One lookup list as the dialogs fill it today: the table, the condition, the order the rows
// come in (the list shows them reversed), the columns and the identifier read with each row.
struct SVyber {
    const char* szTabulka;
    const char* szPodminka;
    const char* szPoradi;
    QList<SSloupecSeznamu> sloupce;
    QString strData;
};

// nVyber is an index from 0 to 2 and isn't checked; vybery_data uses the same numbers. The lists
// are built on the first call and live to the end of the program, so the reference may be kept.
// The list of people names no identifier column.
const SVyber& Vyber(int nVyber) {
    static const SVyber s_vybery[] = {
        {"KNIHY",
         "NOT KNIHY.VYRAZENO AND NOT KNIHY.VYPUJCENO",
         "KNIHY.KOD DESC",
         {{QStringLiteral("Kód"), QStringLiteral("KOD"), EDruhSloupce::Kod},
          {QStringLiteral("Název"), QStringLiteral("NAZEV")},
          {QStringLiteral("Autor"), QStringLiteral("AUTOR")}},
         QStringLiteral("ID_KNIHY_KNIHY")},
        {"KNIHY",
         "NOT KNIHY.VYRAZENO AND KNIHY.VYPUJCENO",
         "KNIHY.KOD DESC",
         {{QStringLiteral("Kód"), QStringLiteral("KOD"), EDruhSloupce::Kod},
          {QStringLiteral("Název"), QStringLiteral("NAZEV")},
          {QStringLiteral("Autor"), QStringLiteral("AUTOR")}},
         QStringLiteral("ID_KNIHY_KNIHY")},
        {"LIDE",
         "LIDE.UKAZOVAT",
         "LIDE.PRIJMENI DESC",
         {{QStringLiteral("Příjmení"), QStringLiteral("PRIJMENI")},
          {QStringLiteral("Jméno"), QStringLiteral("JMENO")},
          {QStringLiteral("Kód"), QStringLiteral("KOD"), EDruhSloupce::Kod}},
         {}},
    };
    return s_vybery[nVyber];
}

// What the model does, in turn: "s1" sorts by column 1, "z:text" narrows by every column.
template <typename TFnRazeni, typename TFnZuzeni>
void Proved(const QString& strKroky, TFnRazeni fnRazeni, TFnZuzeni fnZuzeni) {
    // Steps are split at spaces, so a text to narrow by can't contain one. "z:ov z:" narrows by
    // "ov" and then by the empty text, which shows every row again.
    for (const QString& strKrok : strKroky.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (strKrok.startsWith(QLatin1String("z:"))) {
            fnZuzeni(strKrok.mid(2));
        } else {
            fnRazeni(strKrok.mid(1).toInt());
        }
    }
}

// Each row as one text: its cells and its identifier.
template <typename TFnBunka, typename TFnData>
QStringList Radky(int nRadku, int nSloupcu, TFnBunka fnBunka, TFnData fnData) {
    // A row of three cells becomes "cell|cell|cell|identifier". A missing identifier still leaves
    // the last separator, so the two sides stay comparable.
    QStringList radky;
    for (int nRadek = 0; nRadek < nRadku; ++nRadek) {
        QStringList bunky;
        for (int nSloupec = 0; nSloupec < nSloupcu; ++nSloupec) {
            bunky.append(fnBunka(nRadek, nSloupec));
        }
        bunky.append(fnData(nRadek).toString());
        radky.append(bunky.join(QLatin1Char('|')));
    }
    return radky;
}

QStringList Radky(const CModelSeznamu& model) {
    return Radky(
        model.rowCount(), model.columnCount(),
        [&](int nRadek, int nSloupec) { return model.index(nRadek, nSloupec).data().toString(); },
        [&](int nRadek) { return model.index(nRadek, 0).data(CModelSeznamu::RoleData); });
}

// The two ways the table's rows are sorted: by collation keys and by the engine. fnPrvni gives
// the row's other columns, which come first.
template <typename TFn>
void ProKazdyPrah(const QString& strPripad, TFn fnPrvni) {
    for (const auto& [nPrah, szPrah] : {std::pair{std::numeric_limits<qsizetype>::max(), "klíče"},
                                        std::pair{qsizetype(0), "stroj"}}) {
        // The case name is passed as an argument and not as the format, because names such as
        // "z:%" contain a percent sign.
        QTestData& radek = QTest::addRow("%s, %s", qPrintable(strPripad), szPrah);
        fnPrvni(radek);
        // Written after the columns from fnPrvni, so nPrah has to be the last column each data
        // method declares.
        radek << nPrah;
    }
}

} // namespace

// The new model gives the rows, in the order, that today's models give: the lookups, the
// report fills and the search results, on a generated library, through fills, sorts and
// narrowing, with either way of sorting.
class CTestShodaSeznamu : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    SParametrySestavy m_parametry;

    CDatabaze& Db() { return m_pSlozka->Db(); }

    // A report's rows and summary as CModelSestavy gives them.
    QStringList DnesniSestava(const QString& strSQL, const QVariantList& hodnoty,
                              const QList<int>& razeni, QString& strSouhrn) {
        CModelSestavy model;
        // A missing category ends the report with "94" as its summary and no rows. Otherwise the
        // summary is the count and the total to two decimals, such as "12 3400.50", taken before
        // any sort.
        if (model.Napln(Db(), strSQL, hodnoty) == CModelSestavy::EVysledek::ChybiKategorie) {
            strSouhrn = QStringLiteral("94");
            return {};
        }
        strSouhrn = QString::asprintf("%d %.2f", model.rowCount(), model.Celkem());
        for (const int nSloupec : razeni) {
            model.sort(nSloupec);
        }
        return Radky(
            model.rowCount(), model.columnCount(),
            [&](int nRadek, int nSloupec) { return model.Text(nRadek, nSloupec); },
            [&](int nRadek) { return QVariant(model.IdKnihy(nRadek)); });
    }

    // The counterpart of DnesniSestava: the same summary format and the same sorts, but filled
    // from the request instead of the SQL text, so the two results can be compared as they are.
    QStringList NovaSestava(const SPozadavekSeznamu& pozadavek, qsizetype nPrah,
                            const QList<int>& razeni, QString& strSouhrn) {
        auto pZdroj = std::make_shared<CZdrojTabulky>(Db(), nPrah);
        CModelSeznamu model;
        model.Nastav(pZdroj, SloupceSestavy(), DataSestavy());
        // Gets the source as well as the model, so both must be the pair joined by Nastav above.
        const SSouhrnSestavy souhrn = NaplnSestavu(model, *pZdroj, pozadavek);
        if (souhrn.bChybiKategorie) {
            strSouhrn = QStringLiteral("94");
            return {};
        }
        strSouhrn = QString::asprintf("%d %.2f", souhrn.nKnih, souhrn.dCelkem);
        for (const int nSloupec : razeni) {
            model.sort(nSloupec);
        }
        return Radky(model);
    }

    void PorovnejSestavy(const SDotazSestavy& dotaz, qsizetype nPrah) {
        // No sort, each of the five columns alone, and then 4 followed by 3, where rows equal in
        // column 3 must keep the order column 4 gave them. Every round fills both models anew, so
        // no sort carries over to the next.
        for (const QList<int>& razeni : QList<QList<int>>{{}, {0}, {1}, {2}, {3}, {4}, {4, 3}}) {
            QString strDnes;
            QString strNove;
            const QStringList dnes = DnesniSestava(dotaz.strSQL, dotaz.aHodnoty, razeni, strDnes);
            // A failed comparison leaves only this method; the test that called it goes on with
            // its next statement.
            QCOMPARE(NovaSestava(dotaz.pozadavek, nPrah, razeni, strNove), dnes);
            QCOMPARE(strNove, strDnes);
        }
    }

private Q_SLOTS:
    // Runs once before the other tests. They share this library, so a test that changes it would
    // change the results of those after it.
    void initTestCase() {
        m_pSlozka = std::make_unique<CPracovniSlozka>();
        NaplnUkazkovouKnihovnu(Db(), nKnih, QDate(2024, 6, 10));
        // Texts that the engine's collation holds equal and letter case tells apart.
        Db().Proved(
            QStringLiteral("UPDATE KNIHY SET NAZEV = lower(NAZEV) WHERE PRIRUSTEK % 7 = 0"));
        Db().Proved(
            QStringLiteral("UPDATE KNIHY SET AUTOR = upper(AUTOR) WHERE PRIRUSTEK % 11 = 0"));
        // Every fifth person gets names in small letters, for the lookup of people, as the books
        // above for the other lookups.
        Db().Proved(
            QStringLiteral("UPDATE LIDE SET JMENO = lower(JMENO), PRIJMENI = lower(PRIJMENI) WHERE "
                           "ID_LIDE_LIDE % 5 = 0"));
        // The category with the most books, so that a report limited to a category has rows to
        // compare.
        m_parametry.nIdKategorie =
            Db().Hodnota(QStringLiteral("SELECT ID_KATEGORIE_KNIHY FROM KNIHY GROUP BY 1 ORDER BY "
                                        "COUNT(*) DESC LIMIT 1"))
                .toInt();
        // The same day as the one the library is generated for, which keeps the reports
        // independent of the day the test runs.
        m_parametry.nDatum = 20240610;
        // The person with the most loans, for the same reason as the category.
        m_parametry.klient.nId =
            Db().Hodnota(QStringLiteral("SELECT ID_LIDE_VYPUJCKY FROM VYPUJCKY GROUP BY 1 ORDER BY "
                                        "COUNT(*) DESC LIMIT 1"))
                .toInt();
    }
    void cleanupTestCase() { m_pSlozka.reset(); }

    void vybery_data() {
        QTest::addColumn<int>("nVyber");
        QTest::addColumn<QString>("strKroky");
        QTest::addColumn<qsizetype>("nPrah");
        for (const auto& [nVyber, szVyber] :
             {std::pair{0, "k půjčení"}, std::pair{1, "k vrácení"}, std::pair{2, "klienti"}}) {
            // Single sorts, a second sort over the first, the same sort twice, and narrowing
            // alone, before or after a sort. "z:ov z:o" goes from a longer text to a shorter one,
            // so rows hidden by the first may have to return.
            for (const char* szKroky :
                 {"", "s0", "s1", "s2", "s1 s2", "s2 s2", "z:krá", "z:NOV", "z:00", "z:%", "s1 z:a",
                  "z:ov s2", "z:ov z:o", "z:ov z:"}) {
                ProKazdyPrah(
                    QStringLiteral("%1 %2").arg(QString::fromUtf8(szVyber),
                                                QString::fromUtf8(szKroky)),
                    [&](QTestData& radek) { radek << nVyber << QString::fromUtf8(szKroky); });
            }
        }
    }
    // The lookup dialogs' lists, filled with the query's rows reversed, then sorted and
    // narrowed by the field "Hledat" as the dialogs do.
    void vybery() {
        QFETCH(int, nVyber);
        QFETCH(QString, strKroky);
        QFETCH(qsizetype, nPrah);
        const SVyber& vyber = Vyber(nVyber);
        const QString strTabulka = QString::fromLatin1(vyber.szTabulka);
        const QString strPodminka = QString::fromLatin1(vyber.szPodminka);
        const QString strPoradi = QString::fromLatin1(vyber.szPoradi);

        CModelDotazu dnes;
        QList<CModelDotazu::SSloupec> sloupce;
        QStringList vyrazy;
        // Both models get the same headings and expressions from the one description. The older
        // model narrows by the names of the expressions collected here, the new one by column
        // numbers.
        for (const SSloupecSeznamu& sloupec : vyber.sloupce) {
            sloupce.append({sloupec.strNadpis, sloupec.strVyraz});
            vyrazy.append(sloupec.strVyraz);
        }
        dnes.NastavSloupce(strTabulka, sloupce, vyber.strData);
        // The last argument turns the rows round, as the last member of the request does for the
        // new model below.
        dnes.Napln(&Db(),
                   QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3")
                       .arg(strTabulka, strPodminka, strPoradi),
                   {}, true);
        Proved(
            strKroky, [&](int nSloupec) { dnes.sort(nSloupec); },
            [&](const QString& strText) { dnes.Zuz(vyrazy, strText); });

        CModelSeznamu nove;
        nove.Nastav(std::make_shared<CZdrojTabulky>(Db(), nPrah), vyber.sloupce, vyber.strData);
        nove.Napln({strTabulka, strPodminka, strPoradi, {}, true});
        Proved(
            strKroky, [&](int nSloupec) { nove.sort(nSloupec); },
            [&](const QString& strText) {
                // Each of the three lookups has exactly three columns, so these numbers cover them
                // all; a list with another count would need its own.
                nove.Zuz({0, 1, 2}, strText);
            });

        // Two empty lists would compare as equal and prove nothing, so rows are required in every
        // case but "z:%", which may match none.
        QVERIFY(nove.rowCount() > 0 || strKroky.contains(QLatin1String("z:%")));
        QCOMPARE(Radky(nove),
                 Radky(
                     dnes.rowCount(), dnes.columnCount(),
                     [&](int nRadek, int nSloupec) { return dnes.Text(nRadek, nSloupec); },
                     [&](int nRadek) { return dnes.Data(nRadek); }));
    }

    void sestavy_data() {
        QTest::addColumn<int>("nDruh");
        QTest::addColumn<qsizetype>("nPrah");
        // Counts through the kinds from the first to the last, so their numbers have to follow one
        // another without a gap.
        for (int nDruh = SESTAVA_VYPUJCKY_KLIENTA; nDruh <= SESTAVA_PRODLENI_KLIENTA; ++nDruh) {
            ProKazdyPrah(QString::number(nDruh), [&](QTestData& radek) { radek << nDruh; });
        }
    }
    // Each report kind: its rows, its count and total, and its rows sorted by each column.
    void sestavy() {
        QFETCH(int, nDruh);
        QFETCH(qsizetype, nPrah);
        const SDotazSestavy dotaz = DotazSestavy(nDruh, m_parametry);
        // A kind with no query stops here instead of going on to a comparison that could not mean
        // anything.
        QVERIFY(!dotaz.strSQL.isEmpty());
        PorovnejSestavy(dotaz, nPrah);
    }

    void vyhledavani_data() {
        QTest::addColumn<int>("nPripad");
        QTest::addColumn<qsizetype>("nPrah");
        for (const auto& [nPripad, szPripad] :
             {std::pair{0, "bez kritérií"}, std::pair{1, "název obsahuje"},
              std::pair{2, "vypůjčené s cenou"}, std::pair{3, "klíčové slovo, nevyřazené"}}) {
            ProKazdyPrah(QString::fromUtf8(szPripad), [&](QTestData& radek) { radek << nPripad; });
        }
    }
    // The search view's results, which the report view shows.
    void vyhledavani() {
        QFETCH(int, nPripad);
        QFETCH(qsizetype, nPrah);
        CDotazVyhledavani kriteria;
        // Case 0 sets nothing and goes through default, so the search runs with the criteria as
        // they are constructed.
        switch (nPripad) {
        case 1:
            kriteria.m_Nazev = {QStringLiteral("krá"), false};
            break;
        case 2:
            kriteria.m_eVypujceno = CDotazVyhledavani::EStav::Ano;
            kriteria.m_fCenaOd = 200.0f;
            kriteria.m_fCenaDo = 500.9f;
            break;
        case 3:
            kriteria.m_KlicovaSlova = {QStringLiteral("historie")};
            kriteria.m_eVyrazeno = CDotazVyhledavani::EStav::Ne;
            break;
        default:
            break;
        }
        SDotazSestavy dotaz;
        // One set of criteria is turned into both forms: the SQL text with its values for the
        // older model and the request for the new one. The comparison therefore also covers that
        // the two describe the same rows.
        kriteria.Sestav(Db().Dialekt(), dotaz.strSQL, dotaz.aHodnoty);
        dotaz.pozadavek = kriteria.Pozadavek(Db().Dialekt());
        PorovnejSestavy(dotaz, nPrah);
    }

    // A book whose category row is gone: message 94 and no rows, both ways.
    void chybiKategorie() {
        // Opened before the delete and not committed in this method, because the library is shared
        // by the whole class.
        CTransakce transakce(Db());
        // This is the category with the most books, so the report of all books is sure to meet
        // rows whose category is gone.
        Db().Proved(QStringLiteral("DELETE FROM KATEGORIE WHERE ID_KATEGORIE_KATEGORIE = ?"),
                    {m_parametry.nIdKategorie});
        PorovnejSestavy(DotazSestavy(SESTAVA_VSECHNY), 0);
        QString strSouhrn;
        // Equal results alone would also pass if neither model noticed the missing category, so
        // the summary itself is checked to be "94".
        NovaSestava(DotazSestavy(SESTAVA_VSECHNY).pozadavek, 0, {}, strSouhrn);
        QCOMPARE(strSouhrn, QStringLiteral("94"));
    }
};

TESMAR_TEST(CTestShodaSeznamu)
#include "tst_ShodaSeznamu.moc"
