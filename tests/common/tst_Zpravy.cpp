/*
 * Checks the texts of the numbered messages and the way a box travels from CZprava::Zobraz or
 * ZRMessageBox to the installed CZobrazovacZprav. A CZaznamZprav takes that place while it lives:
 * it notes each box, returns the scripted answers and gives the place back when it is destroyed.
 * The installed shower is shared state, so a test that replaces it by hand must restore it before
 * any check can return early.
 */
#include "common/MessageBox.h"
#include "common/Zpravy.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QTest>

class CTestZpravy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void text_data() {
        QTest::addColumn<int>("nCislo");
        QTest::addColumn<QString>("strText");
        QTest::newRow("1") << 1 << QStringLiteral("Gratuluji, výsledek je bez chyby.");
        // Adjacent literals join into one string, so the text breaks only at the \n characters and
        // not where the source lines end.
        QTest::newRow("line breaks")
            << 7
            << QStringLiteral("Databázová transakce při přidávání nové kategorie knih proběhla "
                              "správně,\nale vyskytl se problém s aktualizací uživatelského "
                              "rozhraní.\nZkuste program restartovat.");
        QTest::newRow("a quote and a leading blank")
            << 85
            << QStringLiteral("Pozor, datum půjčky je starší než datum pořízení některých knih v "
                              "seznamu!\nNelze proto výpůjčku provést, neboť by došlo k narušení "
                              "integrity dat.\nOpravte datum půjčky, nebo datum pořízení knihy.\n "
                              "(Oprava data pořízení se provádí na stránce \"Opravy\")");
        QTest::newRow("apostrophes") << 44
                                     << QStringLiteral("Klíčová slova nesmí obsahovat znak '~'. "
                                                       "Tento znak je vyhrazený\npro systémové "
                                                       "účely.");
        QTest::newRow("no closing mark") << 57
                                         << QStringLiteral("Kniha s požadovaným kódem nebyla "
                                                           "nalezena");
        QTest::newRow("forbidden characters")
            << 119 << QStringLiteral("Některé z polí obsahuje nepovolené znaky, odstraňte je!");
        QTest::newRow("last") << 124
                              << QStringLiteral("Nezvolili jste kategorii knih, vyberte si "
                                                "nějakou!");
        // A number without a text gives an empty string and no error: zero, the gap at 20, the
        // first number past the end and a negative one.
        QTest::newRow("none: 0") << 0 << QString();
        QTest::newRow("none: 20") << 20 << QString();
        QTest::newRow("none: 125") << 125 << QString();
        QTest::newRow("none: negative") << -1 << QString();
    }
    void text() {
        QFETCH(int, nCislo);
        QFETCH(QString, strText);
        QCOMPARE(TextZpravy(nCislo), strText);
    }

    // Walks the whole range from 1 to 124 in one test. There is no row name to tell the numbers
    // apart, so the failure message carries the number whose text is missing.
    void everyNumberButTwentyHasText() {
        for (int nCislo = 1; nCislo <= 124; ++nCislo) {
            if (nCislo != 20) {
                QVERIFY2(!TextZpravy(nCislo).isEmpty(), qPrintable(QString::number(nCislo)));
            }
        }
    }

    // Each row lists numbers that must give the same text, so rewording one of them means
    // rewording the others in its row.
    void sharedTexts_data() {
        QTest::addColumn<QList<int>>("cisla");
        QTest::newRow("no book code") << QList<int>{40, 121};
        QTest::newRow("book not found") << QList<int>{41, 45, 70};
        QTest::newRow("no book given") << QList<int>{50, 60, 74};
        QTest::newRow("nothing chosen") << QList<int>{65, 76};
        QTest::newRow("invalid date") << QList<int>{95, 114};
    }
    void sharedTexts() {
        QFETCH(QList<int>, cisla);
        const QString strPrvni = TextZpravy(cisla.first());
        // Numbers that had all lost their text would still agree with each other as empty strings,
        // so the first one is checked on its own.
        QVERIFY(!strPrvni.isEmpty());
        for (int nCislo : cisla) {
            QCOMPARE(TextZpravy(nCislo), strPrvni);
        }
    }

    void zobrazShowsAnErrorBox_data() {
        QTest::addColumn<int>("nCislo");
        QTest::addColumn<int>("nDruh");
        QTest::newRow("1 is information") << 1 << int(ZPRAVA_INFORMACE);
        QTest::newRow("2") << 2 << int(ZPRAVA_CHYBA);
        QTest::newRow("119") << 119 << int(ZPRAVA_CHYBA);
        QTest::newRow("124") << 124 << int(ZPRAVA_CHYBA);
    }
    // CZprava gets nothing but the number, so the kind has to follow from it: 1 comes out as
    // information, the other rows as errors. In each case the box has a lone OK button, no title
    // and icon number 0.
    void zobrazShowsAnErrorBox() {
        QFETCH(int, nCislo);
        QFETCH(int, nDruh);
        CZaznamZprav zaznam;
        CZprava(nCislo).Zobraz();
        // This check must stand before first() below: on a mismatch QCOMPARE returns, and first()
        // may not be called on an empty list.
        QCOMPARE(zaznam.Cisla(), QList<int>{nCislo});
        const SZpravaBox& zprava = zaznam.m_zpravy.first();
        QCOMPARE(zprava.strText, TextZpravy(nCislo));
        QCOMPARE(zprava.nDruh, nDruh);
        QCOMPARE(zprava.nTlacitka, int(TLACITKA_OK));
        QCOMPARE(zprava.strTitulek, QString());
        QCOMPARE(zprava.nIkona, 0);
    }

    void zobrazWithoutTextShowsNothing_data() {
        QTest::addColumn<int>("nCislo");
        QTest::newRow("0") << 0;
        QTest::newRow("20") << 20;
        QTest::newRow("125") << 125;
        QTest::newRow("negative") << -5;
    }
    void zobrazWithoutTextShowsNothing() {
        QFETCH(int, nCislo);
        CZaznamZprav zaznam;
        CZprava(nCislo).Zobraz();
        QVERIFY(zaznam.m_zpravy.isEmpty());
    }

    void boxReachesTheRecorderWithAllItsParts() {
        CZaznamZprav zaznam;
        // IDNE is scripted because a yes/no box gives IDANO when no shower is installed, so the
        // result can only have come from the recorder.
        zaznam.Odpovidej({IDNE});
        QCOMPARE(ZRMessageBox(QStringLiteral("Výzva"), QStringLiteral("Vložte disketu"),
                              ZPRAVA_INFORMACE, TLACITKA_ANO_NE, 7),
                 int(IDNE));
        // The call passes a text and no message number, and the recorder lists such a box as 0.
        QCOMPARE(zaznam.Cisla(), QList<int>{0});
        const SZpravaBox& zprava = zaznam.m_zpravy.first();
        QCOMPARE(zprava.strTitulek, QStringLiteral("Výzva"));
        QCOMPARE(zprava.strText, QStringLiteral("Vložte disketu"));
        QCOMPARE(zprava.nDruh, int(ZPRAVA_INFORMACE));
        QCOMPARE(zprava.nTlacitka, int(TLACITKA_ANO_NE));
        QCOMPARE(zprava.nIkona, 7);
    }

    // Past the script an OK box is noted; a question nobody answered fails the test at once.
    void scriptedAnswersThenOnlyOkBoxes() {
        CZaznamZprav zaznam;
        zaznam.Odpovidej({IDNE, IDANO});
        QCOMPARE(ZRMessageBox({}, QStringLiteral("a"), ZPRAVA_OTAZKA, TLACITKA_ANO_NE), int(IDNE));
        QCOMPARE(ZRMessageBox({}, QStringLiteral("b"), ZPRAVA_OTAZKA, TLACITKA_ANO_NE), int(IDANO));
        // The script held two answers, so this third box is past its end. A lone OK button leaves
        // nothing to decide, and IDOK comes back without a failure.
        QCOMPARE(ZRMessageBox({}, QStringLiteral("c"), ZPRAVA_CHYBA, TLACITKA_OK), int(IDOK));
        // The expectation is used up by the first check that runs after it, and that is the
        // recorder's own, made while ZRMessageBox is being evaluated. The surrounding QCOMPARE is
        // an ordinary check again and still wants IDANO. Continue lets the test go on to the count
        // below.
        QEXPECT_FAIL("", "a question the script does not answer fails the test", Continue);
        QCOMPARE(ZRMessageBox({}, QStringLiteral("d"), ZPRAVA_VAROVANI, TLACITKA_POKRACOVAT),
                 int(IDANO));
        // The question without an answer is noted too, so all four boxes are in the list.
        QCOMPARE(zaznam.m_zpravy.size(), 4);
    }

    void withoutAShowerTheAnswerIsTheFirstButton_data() {
        QTest::addColumn<int>("nTlacitka");
        QTest::addColumn<int>("nOdpoved");
        QTest::newRow("yes/no") << int(TLACITKA_ANO_NE) << int(IDANO);
        QTest::newRow("go on") << int(TLACITKA_POKRACOVAT) << int(IDANO);
        QTest::newRow("OK") << int(TLACITKA_OK) << int(IDOK);
        QTest::newRow("OK prompt") << int(TLACITKA_OK_VYZVA) << int(IDOK);
    }
    void withoutAShowerTheAnswerIsTheFirstButton() {
        QFETCH(int, nTlacitka);
        QFETCH(int, nOdpoved);
        // Kept only to be installed again below; the test does not delete it.
        CZobrazovacZprav* pPuvodni = ZobrazovacZprav();
        NastavZobrazovacZprav(nullptr);
        const int nVysledek = ZRMessageBox({}, QStringLiteral("x"), ZPRAVA_OTAZKA, nTlacitka);
        // Put back before the comparison, since a failing QCOMPARE would return and leave the
        // following tests without a shower.
        NastavZobrazovacZprav(pPuvodni);
        QCOMPARE(nVysledek, nOdpoved);
    }

    // With no recorder installed the test runner itself takes the box as unexpected.
    void aBoxNoTestAwaitsFails() {
        QEXPECT_FAIL("", "no recorder: every box is unexpected", Continue);
        // The body has no check of its own: the failure expected above is raised by the shower
        // that is in place when the test starts.
        CZprava(2).Zobraz();
    }

    // Recorders nest like a stack: the newer one takes over when it is created and hands back when
    // its block ends. Message 2 therefore lands in the inner list and message 3 in the outer one,
    // and the exact list {3} shows that the inner recorder did not pass 2 on.
    void nestedRecorderRestoresTheOuterOne() {
        CZobrazovacZprav* pPuvodni = ZobrazovacZprav();
        {
            CZaznamZprav vnejsi;
            {
                CZaznamZprav vnitrni;
                CZprava(2).Zobraz();
                QCOMPARE(vnitrni.Cisla(), QList<int>{2});
            }
            CZprava(3).Zobraz();
            QCOMPARE(vnejsi.Cisla(), QList<int>{3});
        }
        // Compared by address: once both recorders are gone, the very shower from before the test
        // must be installed again.
        QCOMPARE(ZobrazovacZprav(), pPuvodni);
    }
};

TESMAR_TEST(CTestZpravy)
#include "tst_Zpravy.moc"
