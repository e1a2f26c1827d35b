/*
 * Checks the overdue notices for a given day: one page for each client with late books, listing
 * those books and their days of delay. The fixture lends seven books with limits on both sides of
 * 15 March 2024, so that each reason for leaving a book out occurs. A print goes through Priprav,
 * ZacniTisk, then PripravStranku and KresliStranku for each page, and UkonciTisk. The tests share
 * one document object, so each begins with Priprav. Pages are checked on a recording canvas, from
 * the menu and in a real PDF.
 */
#include "PracovniDatabaze.h"
#include "ZaznamovePlatno.h"
#include "app/MainFrame.h"
#include "common/Zpravy.h"
#include "data/Databaze.h"
#include "reports/TiskUpominek.h"
#include "reports/TiskovaCesta.h"
#include "sluzby/Prikazy.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/Proces.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {

// The texts of one page, top to bottom, left to right.
QStringList TextyStranky(const QList<SKresba>& kresby) {
    // Works on a copy of the text drawings, so the recorded order, which stranky() checks for the
    // title frame, stays as it was.
    QList<SKresba> texty;
    for (const SKresba& kresba : kresby) {
        if (kresba.druh == SKresba::Text) {
            texty.append(kresba);
        }
    }
    // Compares the top edge first and the left edge only within the same height, which puts the
    // cells of a row together. The stable sort keeps drawing order for texts at the same place.
    std::stable_sort(texty.begin(), texty.end(), [](const SKresba& a, const SKresba& b) {
        return a.obdelnik.nHorni != b.obdelnik.nHorni ? a.obdelnik.nHorni < b.obdelnik.nHorni
                                                      : a.obdelnik.nLevy < b.obdelnik.nLevy;
    });
    QStringList vysledek;
    for (const SKresba& kresba : texty) {
        vysledek.append(kresba.strText);
    }
    return vysledek;
}

// The rows of the book list of a page: each a run of five texts from the book's code on.
QList<QStringList> KnihyStranky(const QStringList& texty) {
    QList<QStringList> knihy;
    // The condition leaves room for five texts from i on, so a code near the end of the page
    // cannot start an incomplete row.
    for (qsizetype i = 0; i + 4 < texty.size(); ++i) {
        // The length separates codes such as "U1" from the title "Upomínka", which begins with the
        // same letter.
        if (texty.at(i).startsWith(u'U') && texty.at(i).size() == 2) {
            knihy.append(texty.mid(i, 5));
            // Together with the loop's own step this moves five texts on, from the code at 0 to
            // the one at 5.
            i += 4;
        }
    }
    return knihy;
}

} // namespace

class CTestUpominky : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniDatabaze> m_pDatabaze;
    // Made at the end of initTestCase from the open database, and released before it in
    // cleanupTestCase.
    std::unique_ptr<CTiskUpominek> m_pTisk;

    // Clears what an earlier test left in the shared document, then sets the day; in the other
    // order the reset would come after the new day.
    void Priprav(qint32 nDen) {
        m_pTisk->Reset();
        m_pTisk->NastavDen(nDen);
    }

private Q_SLOTS:
    void initTestCase() {
        m_pDatabaze =
            std::make_unique<CPracovniDatabaze>(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        CDatabaze& db = m_pDatabaze->Db();
        // In Czech order "Ch" follows "H": the English order would put Chalupa first.
        const qint32 nChalupa = PridejKlienta(db, QStringLiteral("K1"), QStringLiteral("Petr"),
                                              QStringLiteral("Chalupa"));
        const qint32 nHora =
            PridejKlienta(db, QStringLiteral("K2"), QStringLiteral("Eva"), QStringLiteral("Hora"));
        const qint32 nDvorak = PridejKlienta(db, QStringLiteral("K3"), QStringLiteral("Jan"),
                                             QStringLiteral("Dvořák"));
        const qint32 nAdam =
            PridejKlienta(db, QStringLiteral("K4"), QStringLiteral("Ota"), QStringLiteral("Adam"));
        // Only Hora gets an address. Its two lines must appear as separate texts, and Chalupa's
        // page must not even carry the caption.
        db.Proved(QStringLiteral("UPDATE LIDE SET ADRESA = ?, IS_ADRESA = 1 WHERE "
                                 "ID_LIDE_LIDE = ?"),
                  {QStringLiteral("Dlouhá 5\nPraha 1"), nHora});
        const auto kniha = [&db](const char* szKod, const char* szNazev) {
            return PridejKnihu(db, {.strKod = QString::fromUtf8(szKod),
                                    .strNazev = QString::fromUtf8(szNazev),
                                    .strAutor = QStringLiteral("Němcová Božena")});
        };
        const qint32 u1 = kniha("U1", "Babička");
        const qint32 u2 = kniha("U2", "Divá Bára");
        const qint32 u3 = kniha("U3", "Pohorská vesnice");
        const qint32 u4 = kniha("U4", "Chyže pod horami");
        const qint32 u5 = kniha("U5", "Bez omezení");
        const qint32 u6 = kniha("U6", "Vrátit právě dnes");
        const qint32 u7 = kniha("U7", "Dávno vrácená");

        // Adam's old loan was late and is returned; the book is now Hora's, in time.
        Pujc(db, nAdam, {u7}, 20240101, 20240201);
        // Neither update has a WHERE clause, so both must run while Adam's loan is the only one.
        // Later they would also mark the loans below as returned.
        db.Proved(QStringLiteral("UPDATE VYPUJCKY SET VRACENO = 1, DATUM_VRACENI = 20240210"));
        db.Proved(QStringLiteral("UPDATE KNIHY SET VYPUJCENO = 0, ID_LIDE_KNIHY = -1"));
        // Lent as U2, U1 but expected on the page as U1, U2, so the order of lending cannot pass
        // for the printed order.
        Pujc(db, nHora, {u2, u1}, 20240201, 20240301);
        Pujc(db, nHora, {u3, u7}, 20240301, 20240310);
        // Moves only U7's limit to 1 April, leaving U3 of the same loan due on 10 March. NOT
        // VRACENO spares Adam's returned loan of the same book.
        db.Proved(QStringLiteral("UPDATE VYPUJCKY SET DATUM_MAX = 20240401 WHERE "
                                 "ID_KNIHY_VYPUJCKY = ? AND NOT VRACENO"),
                  {u7});
        // Seen from 15 March, U4 is one day late, U5 has no limit (-1) and U6 is due that very
        // day, so Dvořák gets no page.
        Pujc(db, nChalupa, {u4}, 20240301, 20240314);
        Pujc(db, nChalupa, {u5}, 20240301, -1);
        Pujc(db, nDvorak, {u6}, 20240301, 20240315);
        m_pTisk = std::make_unique<CTiskUpominek>(db);
    }
    void cleanupTestCase() {
        // The document was built on the database, so it goes first.
        m_pTisk.reset();
        m_pDatabaze.reset();
    }

    // Two pages, Hora before Chalupa, each with only its client's overdue books and their
    // days of delay; the day's own due book, the loan without a limit and the returned late
    // loan have none.
    void stranky() {
        Priprav(20240315);
        CTiskUpominek& tisk = *m_pTisk;
        CZaznamovePlatno platno(4800, 6600);
        CZaznamZprav zaznam;
        QVERIFY(tisk.ZacniTisk(platno));
        // The page count is asked for only after ZacniTisk has succeeded; Hora and Chalupa make
        // two.
        QCOMPARE(tisk.PocetStran(), 2);
        QList<QStringList> stranky;
        for (int nStrana = 1; nStrana <= 2; ++nStrana) {
            // The canvas keeps adding drawings, so without clearing it page 2 would also contain
            // the texts of page 1.
            platno.m_kresby.clear();
            tisk.PripravStranku(nStrana);
            tisk.KresliStranku();
            stranky.append(TextyStranky(platno.m_kresby));
            // The title in the protocols' frame: five rectangles, then the title text.
            QCOMPARE(platno.m_kresby.at(0).druh, SKresba::Obdelnik);
            // The fifth rectangle lies 4 units inside the page's width and the 69-unit frame: 4800
            // - 4 = 4796 and 69 - 4 = 65.
            QCOMPARE(platno.m_kresby.at(4).obdelnik, (SObdelnik{4, 4, 4796, 69 - 4}));
            QCOMPARE(platno.m_kresby.at(5).strText, QStringLiteral("Upomínka"));
        }
        tisk.UkonciTisk();
        QCOMPARE(zaznam.Cisla(), QList<int>{});

        QVERIFY(stranky.at(0).contains(QStringLiteral("Hora Eva")));
        QVERIFY(stranky.at(0).contains(QStringLiteral("K2")));
        QVERIFY(stranky.at(0).contains(QStringLiteral("Dlouhá 5")));
        QVERIFY(stranky.at(0).contains(QStringLiteral("Praha 1")));
        QVERIFY(stranky.at(0).contains(QStringLiteral("15. 3.2024")));
        // The delay is the day of the notice minus the limit: 15 - 1 = 14 days for U1 and U2, 15 -
        // 10 = 5 for U3. U7 is missing because its limit is in April.
        QCOMPARE(KnihyStranky(stranky.at(0)),
                 (QList<QStringList>{
                     {"U1", "Babička", "Němcová Božena", " 1. 3.2024", "14"},
                     {"U2", "Divá Bára", "Němcová Božena", " 1. 3.2024", "14"},
                     {"U3", "Pohorská vesnice", "Němcová Božena", "10. 3.2024", "5"},
                 }));
        QVERIFY(stranky.at(1).contains(QStringLiteral("Chalupa Petr")));
        QVERIFY(!stranky.at(1).contains(QStringLiteral("Adresa")));
        QCOMPARE(
            KnihyStranky(stranky.at(1)),
            (QList<QStringList>{{"U4", "Chyže pod horami", "Němcová Božena", "14. 3.2024", "1"}}));
    }

    // A day with no overdue book says so and prints nothing, also from the menu.
    void zadnaKniha() {
        // On 1 March U1 and U2 are only just due and the other limits are later, so nothing is
        // overdue yet.
        Priprav(20240301);
        CZaznamovePlatno platno(4800, 6600);
        CZaznamZprav zaznam;
        QVERIFY(!m_pTisk->ZacniTisk(platno));
        QCOMPARE(zaznam.m_zpravy.size(), 1);
        QCOMPARE(zaznam.m_zpravy.at(0).strText, TextZpravy(ETextZpravy::ZadnaKniha));

        // Empties the record so that the count of one below belongs to the menu command alone.
        zaznam.Vymaz();
        CMainFrame ram(nullptr);
        // Registered before the command runs, because the command opens the date dialog; Return in
        // the date field confirms it.
        PriModalnimDialogu([](QWidget* pDialog) {
            auto* pDatum = pDialog->findChild<QLineEdit*>(QStringLiteral("m_pDatum"));
            QVERIFY(pDatum != nullptr);
            pDatum->setText(QStringLiteral("1.3.2024"));
            QTest::keyClick(pDatum, Qt::Key_Return);
        });
        ram.Proved(ID_NAHLED_UPOMINKY);
        QCOMPARE(zaznam.m_zpravy.size(), 1);
        QCOMPARE(zaznam.m_zpravy.at(0).strText, TextZpravy(ETextZpravy::ZadnaKniha));
        // The preview command must end with the message, with no modal window left open.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void pdf() {
        Priprav(20240315);
        const QString strSoubor = m_pDatabaze->Cesta() + QStringLiteral("/upominky.pdf");
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(strSoubor);
        QVERIFY(CTiskovaCesta::TiskniNa(*m_pTisk, tiskarna));
        const QRegularExpressionMatch shoda =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                .match(Spust(QStringLiteral("pdfinfo"), {strSoubor}));
        QVERIFY(shoda.hasMatch());
        QCOMPARE(shoda.captured(1).toInt(), 2);
        // pdftotext ends each page with a form feed, so the parts at 0 and 1 are the two pages,
        // and a book on the wrong client's page is noticed.
        const QStringList stranky =
            Spust(QStringLiteral("pdftotext"), {strSoubor, QStringLiteral("-")})
                .split(QLatin1Char('\f'));
        QVERIFY(stranky.at(0).contains(QStringLiteral("Upomínka")));
        QVERIFY(stranky.at(0).contains(QStringLiteral("Hora Eva")));
        QVERIFY(stranky.at(0).contains(QStringLiteral("Pohorská vesnice")));
        QVERIFY(!stranky.at(0).contains(QStringLiteral("Chyže")));
        QVERIFY(stranky.at(1).contains(QStringLiteral("Chalupa Petr")));
        QVERIFY(stranky.at(1).contains(QStringLiteral("Chyže pod horami")));
    }
};

// The generated code for the Q_OBJECT class is included below, after the class definition it
// needs.
TESMAR_TEST(CTestUpominky)
#include "tst_Upominky.moc"
