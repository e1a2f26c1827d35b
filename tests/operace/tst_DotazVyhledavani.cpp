/*
 * Checks the query built from the search form's criteria by running it over a prepared library and
 * comparing the books found. Pripady lists the cases; each holds a function that sets the criteria
 * on an empty CDotazVyhledavani and the names of the books expected. The test kriteria applies the
 * function, lets Sestav produce the SQL text and its values, checks the shape of the text and then
 * runs it. The library is created once for the whole class, since the tests merely read it. Order
 * is checked separately, because the cases compare sets.
 */
#include "ZakladRegistru.h"
#include "operace/DotazVyhledavani.h"
#include "support/KnihyHledani.h"
#include "support/TestMain.h"

#include <QTest>
#include <functional>

namespace {

using FnKriteria = std::function<void(CDotazVyhledavani&, const SKnihovnaHledani&)>;
using EStav = CDotazVyhledavani::EStav;

// A case of the criteria table: the criteria as the form hands them over, and the books they
// must find.
struct SPripad {
    const char* szNazev;
    // Takes the library as well, because identifiers of clients and categories are known only
    // after the database has been filled.
    FnKriteria fnKriteria;
    QStringList ocekavane;
};

// The pointer to member selects the text field to set, so one helper serves title, code, author
// and publisher. With bPresne false the text may stand anywhere in the field.
FnKriteria Text(CDotazVyhledavani::SText CDotazVyhledavani::*pPole, const QString& strText,
                bool bPresne) {
    // Captures by value, because the function runs long after the helper's arguments are gone.
    return [=](CDotazVyhledavani& d, const SKnihovnaHledani&) { d.*pPole = {strText, bPresne}; };
}
FnKriteria Ceny(std::optional<float> fOd, std::optional<float> fDo) {
    // An empty bound leaves that side open. Both bounds belong to the range: the book "cestina" is
    // found up to 12.30, from 12.30, and from 12.30 to 12.30.
    return [=](CDotazVyhledavani& d, const SKnihovnaHledani&) {
        d.m_fCenaOd = fOd;
        d.m_fCenaDo = fDo;
    };
}
FnKriteria Cisla(std::optional<qint32> CDotazVyhledavani::*pOd,
                 std::optional<qint32> CDotazVyhledavani::*pDo, std::optional<qint32> nOd,
                 std::optional<qint32> nDo) {
    // Sets one pair of whole-number bounds, chosen by two pointers to members; acquisition numbers
    // and acquisition dates both go through here.
    return [=](CDotazVyhledavani& d, const SKnihovnaHledani&) {
        d.*pOd = nOd;
        d.*pDo = nDo;
    };
}
// A book has to carry all the words of the list, each as a whole word: "češ" finds nothing
// although "ČEŠTINA" finds two books.
FnKriteria Slova(const QStringList& slova) {
    return [=](CDotazVyhledavani& d, const SKnihovnaHledani&) { d.m_KlicovaSlova = slova; };
}
FnKriteria Vyrazeni(EStav eStav, std::optional<qint32> nOd = {}, std::optional<qint32> nDo = {}) {
    // The dates take effect with the state Ano. From 20220102 on finds just "vyrazena2" and up to
    // 20220531 just "vyrazena1", while 20220101 to 20220601 finds both, so the end days are
    // included.
    return [=](CDotazVyhledavani& d, const SKnihovnaHledani&) {
        d.m_eVyrazeno = eStav;
        d.m_nVyrazeniOd = nOd;
        d.m_nVyrazeniDo = nDo;
    };
}
FnKriteria Vypujceni(EStav eStav, const char* szKlient = nullptr) {
    return [=](CDotazVyhledavani& d, const SKnihovnaHledani& k) {
        d.m_eVypujceno = eStav;
        if (szKlient != nullptr) {
            // Turns the client's code into the identifier when the case runs. Without a code
            // m_nKlient stays unset, and with the state Nezohlednovat it has no effect.
            d.m_nKlient = k.klienti.value(QLatin1String(szKlient));
        }
    };
}

const QList<SPripad>& Pripady() {
    using L = QStringList;
    using D = CDotazVyhledavani;
    // Short name for the helper that gives all the books except those listed, for criteria that
    // leave out just a few.
    const auto krome = KnihyHledaniKrome;
    // Built on the first call and kept, so the references and row names taken from it stay valid
    // throughout the run.
    static const QList<SPripad> pripady = {
        {"žádné kritérium: vše i vyřazené", [](D&, const SKnihovnaHledani&) {},
         VsechnyKnihyHledani()},
        {"název přesně", Text(&D::m_Nazev, "čeština", true), L{"cestina"}},
        {"název přesně, jiná velikost", Text(&D::m_Nazev, "ČEŠTINA", true), L{"cestina"}},
        {"název obsahuje", Text(&D::m_Nazev, "ČEŠTINA", false), L{"cestina", "cizinci"}},
        {"název: _ jen sám sebe", Text(&D::m_Nazev, "a_b", false), L{"podtrzitko"}},
        {"název: % jen sám sebe", Text(&D::m_Nazev, "100%", false), L{"procento"}},
        {"kód přesně, malá písmena", Text(&D::m_Kod, "a1", true), L{"cestina"}},
        {"kód obsahuje", Text(&D::m_Kod, "1", false),
         L{"cestina", "podtrzitko", "vyrazena1", "pujcenaK1", "slovnik", "procento"}},
        {"autor přesně", Text(&D::m_Autor, "čapek", true), L{"vyrazena1"}},
        {"autor obsahuje", Text(&D::m_Autor, "čapek", false), L{"vyrazena1", "vyrazena2"}},
        {"vydavatel přesně", Text(&D::m_Vydavatel, "ODEON", true),
         L{"pujcenaK1", "pujcenaK2", "pujcenaK3"}},
        {"vydavatel: _ jen sám sebe", Text(&D::m_Vydavatel, "a_b", false), L{"podtrzitko"}},
        {"cena do 12.30", Ceny({}, 12.30f), L{"cestina", "cizinci", "axb", "slovnik", "procento"}},
        {"cena od 12.30", Ceny(12.30f, {}), krome({"cizinci", "axb", "slovnik", "procento"})},
        {"cena 12.30 až 12.30", Ceny(12.30f, 12.30f), L{"cestina"}},
        {"cena 0.10 až 0.10", Ceny(0.10f, 0.10f), L{"cizinci"}},
        {"cena 99.99 až 99.99", Ceny(99.99f, 99.99f), L{"podtrzitko", "vyrazena2"}},
        {"cena od nad do", Ceny(50.0f, 10.0f), L{}},
        {"přírůstek od do", Cisla(&D::m_nPrirustekOd, &D::m_nPrirustekDo, 12, 14),
         L{"podtrzitko", "axb", "vyrazena1"}},
        {"přírůstek jen do", Cisla(&D::m_nPrirustekOd, &D::m_nPrirustekDo, {}, 11),
         L{"cestina", "cizinci"}},
        {"pořízení od do", Cisla(&D::m_nPorizeniOd, &D::m_nPorizeniDo, 20191231, 20200101),
         L{"cestina", "vyrazena1"}},
        {"pořízení jen do", Cisla(&D::m_nPorizeniOd, &D::m_nPorizeniDo, {}, 20180102),
         L{"pujcenaK1", "pujcenaK2"}},
        {"kategorie",
         [](D& d, const SKnihovnaHledani& k) {
             // The identifier is looked up by name, since the database assigns it when the library
             // is created.
             d.m_nKategorie = k.kategorie.value(QStringLiteral("Učebnice"));
         },
         L{"cizinci", "vyrazena1", "vyrazena2", "slovnik"}},
        {"klíčové slovo celé", Slova({"ČEŠTINA"}), L{"cestina", "slovnik"}},
        {"klíčové slovo jen celé", Slova({"češ"}), L{}},
        {"klíčové slovo: _ jen sám sebe", Slova({"jaz_yk"}), L{"procento"}},
        {"dvě klíčová slova obě", Slova({"jazyk", "slovník"}), L{"pujcenaK1", "slovnik"}},
        {"vyřazené", Vyrazeni(EStav::Ano), L{"vyrazena1", "vyrazena2"}},
        {"vyřazené od do", Vyrazeni(EStav::Ano, 20220101, 20220601), L{"vyrazena1", "vyrazena2"}},
        {"vyřazené jen do", Vyrazeni(EStav::Ano, {}, 20220531), L{"vyrazena1"}},
        {"vyřazené jen od", Vyrazeni(EStav::Ano, 20220102), L{"vyrazena2"}},
        {"nevyřazené", Vyrazeni(EStav::Ne), krome({"vyrazena1", "vyrazena2"})},
        {"data vyřazení bez stavu nic neomezí", Vyrazeni(EStav::Nezohlednovat, {}, 20220531),
         VsechnyKnihyHledani()},
        {"data vyřazení u nevyřazených nic neomezí", Vyrazeni(EStav::Ne, 20220101, 20220601),
         krome({"vyrazena1", "vyrazena2"})},
        {"vypůjčené", Vypujceni(EStav::Ano), L{"pujcenaK1", "pujcenaK2", "pujcenaK3"}},
        {"vypůjčené klientem", Vypujceni(EStav::Ano, "K1"), L{"pujcenaK1"}},
        {"klient bez stavu nic neomezí", Vypujceni(EStav::Nezohlednovat, "K1"),
         VsechnyKnihyHledani()},
        {"v knihovně", Vypujceni(EStav::Ne), krome({"pujcenaK1", "pujcenaK2", "pujcenaK3"})},
        {"v knihovně a nevyřazené",
         [](D& d, const SKnihovnaHledani&) {
             // The two states are independent and both must hold, so lent and withdrawn books drop
             // out together.
             d.m_eVypujceno = EStav::Ne;
             d.m_eVyrazeno = EStav::Ne;
         },
         krome({"pujcenaK1", "pujcenaK2", "pujcenaK3", "vyrazena1", "vyrazena2"})},
        {"více kritérií naráz",
         [](D& d, const SKnihovnaHledani& k) {
             // Four criteria of different kinds are set at once, and a book has to meet all of
             // them; "cestina" alone does.
             d.m_Autor = {QStringLiteral("nov"), false};
             d.m_fCenaDo = 20.0f;
             d.m_nKategorie = k.kategorie.value(QStringLiteral("Beletrie"));
             d.m_KlicovaSlova = {QStringLiteral("jazyk")};
         },
         L{"cestina"}},
    };
    return pripady;
}

} // namespace

class CTestDotazVyhledavani : public QObject {
    Q_OBJECT

    CZakladRegistru m_z;
    // The lookups from names to identifiers used by the cases, and the names by which the found
    // rows are recognised.
    SKnihovnaHledani m_knihovna;

private Q_SLOTS:
    void initTestCase() {
        // Runs once before all the tests, unlike init, so the library is not rebuilt for every row
        // of the table.
        m_z.Zaloz();
        m_knihovna = ZalozKnihovnuHledani(m_z.Db());
    }
    void cleanupTestCase() { m_z.Zrus(); }

    void kriteria_data() {
        QTest::addColumn<int>("nPripad");
        for (int i = 0; i < Pripady().size(); ++i) {
            // The row carries just the index, and the case with its function stays in the static
            // list.
            QTest::newRow(Pripady()[i].szNazev) << i;
        }
    }
    // Each criterion by the books its query finds; the text holds placeholders only, quotes
    // only around the escape character of LIKE.
    void kriteria() {
        QFETCH(int, nPripad);
        const SPripad& pripad = Pripady()[nPripad];
        CDotazVyhledavani dotaz;
        pripad.fnKriteria(dotaz, m_knihovna);
        QString strSQL;
        // A leftover value stands in the list on purpose. If Sestav did not clear it, the count of
        // values would exceed the placeholders by one.
        QVariantList aHodnoty{QStringLiteral("z minula")};
        dotaz.Sestav(m_z.Db().Dialekt(), strSQL, aHodnoty);
        // The condition TRUE keeps the statement valid when no criterion follows it.
        QVERIFY(strSQL.startsWith(QLatin1String("SELECT KNIHY.* FROM KNIHY WHERE TRUE ")));
        QVERIFY(strSQL.endsWith(QLatin1String("  ORDER BY KNIHY.KOD DESC")));
        QCOMPARE(strSQL.count(QLatin1Char('?')), aHodnoty.size());
        // Each ESCAPE clause brings two quotes, so two of them make four quotes and the counts
        // agree. A value written into the text in quotes would upset this.
        QCOMPARE(strSQL.count(QLatin1String("ESCAPE '\\'")), strSQL.count(QLatin1Char('\'')) / 2);
        const QStringList& ocekavane = pripad.ocekavane;
        QCOMPARE(NalezeneKnihy(m_z.Db(), strSQL, aHodnoty, m_knihovna.jmena),
                 QSet<QString>(ocekavane.cbegin(), ocekavane.cend()));
    }

    // The found books come newest code first, as the report shows them.
    void poradiPodleKoduSestupne() {
        QString strSQL;
        QVariantList aHodnoty;
        // Without criteria the query has no placeholders, so the text is prepared without any
        // values.
        CDotazVyhledavani().Sestav(m_z.Db().Dialekt(), strSQL, aHodnoty);
        const std::unique_ptr<CPrikazStroje> pDotaz = m_z.Db().Priprav(strSQL);
        QStringList kody;
        // KOD is the fifth column of KNIHY.
        while (pDotaz->Krok()) {
            // Columns are counted from zero here, so the fifth one is 4. The query selects
            // KNIHY.*, which makes the index depend on the order of the table's columns.
            kody.append(pDotaz->Text(4));
        }
        QStringList serazene = kody;
        std::sort(serazene.begin(), serazene.end(), std::greater<>());
        QCOMPARE(kody, serazene);
        // Makes sure that the whole library was read; an empty result would pass the comparison of
        // order as well.
        QCOMPARE(kody.size(), int(std::size(aKnihyHledani)));
    }
};

TESMAR_TEST(CTestDotazVyhledavani)
#include "tst_DotazVyhledavani.moc"
