/*
 * Checks the print preview first with a document that only counts and notes its calls, then
 * through the report view's own command in a running frame. A run goes from ZacniTisk, which takes
 * the canvas and sets the page count, through pairs of PripravStranku and KresliStranku to
 * UkonciTisk, which gives the canvas up. The window is driven by the texts of its actions and read
 * by the object names of its fields. The printers are set to write a named PDF, so output that
 * should not happen would show as a file.
 */
#include "PracovniDatabaze.h"
#include "app/MainFrame.h"
#include "reports/NahledTisku.h"
#include "reports/PismaTisku.h"
#include "reports/Platno.h"
#include "reports/PlochaNahledu.h"
#include "reports/PozadavekSestavy.h"
#include "reports/SestavaView.h"
#include "reports/TiskovyDokument.h"
#include "sluzby/Prikazy.h"
#include "sluzby/SluzbaTisku.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/TestMain.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// A document of as many pages as its canvas is tall in hundreds of units: each page a frame
// with its number, every page drawn noted in order.
class CPocitanyDokument : public CTiskovyDokument {
public:
    // The page count comes from the canvas by whole division: a height of 6850 gives 68 pages.
    // Turned paper is lower and so gives fewer. The canvas is only borrowed until UkonciTisk.
    bool ZacniTisk(CPlatno& platno) override {
        m_pPlatno = &platno;
        m_nPocet = platno.Vyska() / 100;
        ++m_nZacatku;
        return true;
    }
    int PocetStran() const override { return m_nPocet; }
    void PripravStranku(int nStrana) override { m_nStrana = nStrana; }
    // Needs a run begun by ZacniTisk and a page set by PripravStranku; the number noted is the one
    // prepared last.
    void KresliStranku() override {
        m_kreslene.append(m_nStrana);
        m_pPlatno->VyberPismo(pismoTitul);
        m_pPlatno->Obdelnik({0, 0, m_pPlatno->Sirka(), m_pPlatno->Vyska()});
        m_pPlatno->Text({0, 0, m_pPlatno->Sirka(), m_pPlatno->Vyska() / 4},
                        QStringLiteral("Strana %1").arg(m_nStrana), Qt::AlignCenter);
    }
    void UkonciTisk() override {
        ++m_nKoncu;
        m_pPlatno = nullptr;
    }
    std::function<void()> Priprava() override {
        // The function holds this document's address, so the document must outlive the window that
        // keeps it. The tests declare the document first for that reason.
        return [this] { ++m_nPriprav; };
    }
    QString JmenoSouboru() const override { return QStringLiteral("pocitany.pdf"); }

    CPlatno* m_pPlatno = nullptr;
    int m_nPocet = 0;
    int m_nStrana = 0;
    int m_nZacatku = 0;
    int m_nKoncu = 0;
    int m_nPriprav = 0;
    // A page drawn twice is here twice, which is how a test sees that a dropped page was drawn
    // again.
    QList<int> m_kreslene;
};

// The text must match exactly and the first match wins. An unknown text stops the program, because
// callers use the result at once without a test for null.
QAction* Akce(const QWidget& okno, const QString& strText) {
    for (QAction* pAkce : okno.findChildren<QAction*>()) {
        if (pAkce->text() == strText) {
            return pAkce;
        }
    }
    qFatal("no action %s", qPrintable(strText));
}

QString CisloStrany(const QWidget& okno) {
    return okno.findChild<QLineEdit*>(QStringLiteral("cisloStrany"))->text();
}

// The text includes the slash, for example "/ 68".
QString PocetStran(const QWidget& okno) {
    return okno.findChild<QLabel*>(QStringLiteral("pocetStran"))->text();
}

// How many dark pixels there are on the paper in the middle of the view: the page's drawing.
// The paper is the white around the view's middle row and column.
int Nakreslenych(const CPlochaNahledu& plocha) {
    const QImage obraz = plocha.viewport()->grab().toImage();
    // Only pure white counts as paper, so a view background of another shade is passed over.
    const auto bily = [&obraz](int x, int y) { return obraz.pixelColor(x, y) == Qt::white; };
    const int nX = obraz.width() / 2;
    const int nY = obraz.height() / 2;
    // Each edge moves inward until it meets white: in a view 800 wide with paper from 200 to 599,
    // nLevy ends at 200 and nPravy at 599. Without any white the edges meet in one pixel, so the
    // count is at most 1 and the callers' limits fail.
    int nLevy = 0;
    int nPravy = obraz.width() - 1;
    int nHorni = 0;
    int nDolni = obraz.height() - 1;
    while (nLevy < nPravy && !bily(nLevy, nY)) {
        ++nLevy;
    }
    while (nPravy > nLevy && !bily(nPravy, nY)) {
        --nPravy;
    }
    while (nHorni < nDolni && !bily(nX, nHorni)) {
        ++nHorni;
    }
    while (nDolni > nHorni && !bily(nX, nDolni)) {
        --nDolni;
    }
    int nPocet = 0;
    for (int y = nHorni; y <= nDolni; ++y) {
        for (int x = nLevy; x <= nPravy; ++x) {
            // Lightness runs from 0 to 255; the pale edges of smoothed lines stay out of the
            // count.
            nPocet += obraz.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        }
    }
    return nPocet;
}

} // namespace

class CTestNahledTisku : public QObject {
    Q_OBJECT

    QTemporaryDir m_adresar;
    // Made anew for each test, since orientace turns its page layout.
    std::unique_ptr<QPrinter> m_pTiskarna;

    QString Soubor() const { return QDir(m_adresar.path()).filePath(QStringLiteral("nahled.pdf")); }

private Q_SLOTS:
    void init() {
        m_pTiskarna = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_pTiskarna->setOutputFormat(QPrinter::PdfFormat);
        m_pTiskarna->setOutputFileName(Soubor());
        // A fixed resolution makes the page count predictable: A4 is 297 mm high, about 7016 units
        // at 600 dpi before margins, well above the 5100 that the first test needs for more than
        // 50 pages.
        m_pTiskarna->setResolution(600);
        m_pTiskarna->setPageSize(QPageSize(QPageSize::A4));
    }
    void cleanup() { m_pTiskarna.reset(); }

    // Of a long document only the page in view is drawn, and the one after it; going to the
    // last page draws that one, never those between. Nothing reaches the printer.
    void kresliJenStrankyNaOcich() {
        CPocitanyDokument dokument;
        {
            // The inner block destroys the window before the document, so the end of the run can
            // be checked after it.
            CNahledTisku nahled(*m_pTiskarna, dokument, dokument.Priprava());
            QVERIFY(nahled.Zacni());
            const int nPocet = dokument.m_nPocet;
            QVERIFY(nPocet > 50);
            nahled.show();
            QVERIFY(QTest::qWaitForWindowExposed(&nahled));
            // Lets the waiting events run, paints among them, before the notes are read.
            QTest::qWait(0);
            QCOMPARE(PocetStran(nahled), QStringLiteral("/ %1").arg(nPocet));
            QCOMPARE(CisloStrany(nahled), QStringLiteral("1"));
            // Compared as a set: which pages were drawn matters here, not their order.
            QCOMPARE(QSet<int>(dokument.m_kreslene.cbegin(), dokument.m_kreslene.cend()),
                     (QSet<int>{1, 2}));
            // The notes only say that the document was asked to draw; this shows that the drawing
            // reached the screen.
            QVERIFY(Nakreslenych(*nahled.Plocha()) > 100);
            QVERIFY(!Akce(nahled, QStringLiteral("Předchozí strana"))->isEnabled());
            QVERIFY(!Akce(nahled, QStringLiteral("První strana"))->isEnabled());

            Akce(nahled, QStringLiteral("Poslední strana"))->trigger();
            QTest::qWait(0);
            QCoreApplication::processEvents();
            QCOMPARE(CisloStrany(nahled), QString::number(nPocet));
            QVERIFY(dokument.m_kreslene.contains(nPocet));
            // With 68 pages only 1, 2, 67 and 68 may have been drawn. A page between them would
            // mean that the jump passed through the document.
            for (const int nStrana : std::as_const(dokument.m_kreslene)) {
                QVERIFY2(nStrana <= 2 || nStrana >= nPocet - 1,
                         qPrintable(QString::number(nStrana)));
            }
            QVERIFY(!Akce(nahled, QStringLiteral("Další strana"))->isEnabled());
            QVERIFY(!Akce(nahled, QStringLiteral("Poslední strana"))->isEnabled());

            Akce(nahled, QStringLiteral("Předchozí strana"))->trigger();
            QCOMPARE(CisloStrany(nahled), QString::number(nPocet - 1));
            auto* pCislo = nahled.findChild<QLineEdit*>(QStringLiteral("cisloStrany"));
            pCislo->setText(QStringLiteral("17"));
            // setText does not emit this signal by itself; here it stands for the user's Enter or
            // leaving the field.
            Q_EMIT pCislo->editingFinished();
            QTest::qWait(0);
            QCOMPARE(nahled.Plocha()->AktualniStrana(), 17);
            QVERIFY(dokument.m_kreslene.contains(17));
            // What went out of view was dropped: the first page is drawn again.
            Akce(nahled, QStringLiteral("První strana"))->trigger();
            QTest::qWait(0);
            QCoreApplication::processEvents();
            // Once at opening and once now; a page still kept would have left the count at 1.
            QCOMPARE(dokument.m_kreslene.count(1), 2);
            // Dropping pages out of view must not end the run.
            QCOMPARE(dokument.m_nKoncu, 0);
        }
        // The window ends the run it began, once.
        QCOMPARE(dokument.m_nZacatku, 1);
        QCOMPARE(dokument.m_nKoncu, 1);
        QVERIFY(!QFile::exists(Soubor()));
    }

    // Fitting the width fills the view with one page; a zoom step or a zoom typed ends the
    // fitting and shows the factor in the list.
    void priblizeni() {
        CPocitanyDokument dokument;
        CNahledTisku nahled(*m_pTiskarna, dokument, dokument.Priprava());
        QVERIFY(nahled.Zacni());
        nahled.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nahled));
        CPlochaNahledu& plocha = *nahled.Plocha();
        auto* pPriblizeni = nahled.findChild<QComboBox*>();
        // The factor at opening is that of the whole page; the last step of the test must come
        // back to it.
        const double dStrana = plocha.Priblizeni();

        Akce(nahled, QStringLiteral("Přizpůsobit šířku"))->trigger();
        QCOMPARE(plocha.Prizpusobeni(), CPlochaNahledu::EPrizpusobeni::Sirka);
        // The upright page is limited by the height of the view, so fitting its width enlarges it.
        QVERIFY(plocha.Priblizeni() > dStrana);
        const double dSirka = plocha.Priblizeni();
        // The factor is shown as a percentage with one decimal, 1.234 as "123.4%".
        QCOMPARE(pPriblizeni->currentText(), QString::asprintf("%.1f%%", dSirka * 100));

        Akce(nahled, QStringLiteral("Zvětšit"))->trigger();
        QCOMPARE(plocha.Prizpusobeni(), CPlochaNahledu::EPrizpusobeni::Zadne);
        // One step multiplies the factor by 1.1, from 1.20 to 1.32 for example. The tolerance is
        // for floating-point rounding only.
        QVERIFY(qAbs(plocha.Priblizeni() - dSirka * 1.1) < 1e-9);
        QVERIFY(!Akce(nahled, QStringLiteral("Přizpůsobit šířku"))->isChecked());
        QVERIFY(!Akce(nahled, QStringLiteral("Přizpůsobit stranu"))->isChecked());

        pPriblizeni->setEditText(QStringLiteral("200%"));
        // Return is what applies the typed text. 200% becomes the factor 2.0 and is written back
        // in the list's own form.
        QTest::keyClick(pPriblizeni->lineEdit(), Qt::Key_Return);
        QVERIFY(qAbs(plocha.Priblizeni() - 2.0) < 1e-9);
        QCOMPARE(pPriblizeni->currentText(), QStringLiteral("200.0%"));

        Akce(nahled, QStringLiteral("Přizpůsobit stranu"))->trigger();
        QVERIFY(qAbs(plocha.Priblizeni() - dStrana) < 1e-9);
        QCOMPARE(plocha.AktualniStrana(), 1);
    }

    // The other orientation lays the document out again on the turned paper: its run ends, it
    // is prepared again and begun anew, with the page count of the new paper.
    void orientace() {
        CPocitanyDokument dokument;
        CNahledTisku nahled(*m_pTiskarna, dokument, dokument.Priprava());
        QVERIFY(nahled.Zacni());
        const int nNaVysku = dokument.m_nPocet;
        // The window is never shown in this test: the new layout must not wait for a paint.
        Akce(nahled, QStringLiteral("Formát na šířku"))->trigger();
        QCOMPARE(m_pTiskarna->pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(dokument.m_nKoncu, 1);
        // One preparation after two beginnings: the first run starts without calling the function,
        // only the turn calls it.
        QCOMPARE(dokument.m_nPriprav, 1);
        QCOMPARE(dokument.m_nZacatku, 2);
        // The turned A4 is 210 mm high, about 4961 units, so at most 49 pages instead of at most
        // 70.
        QVERIFY(dokument.m_nPocet < nNaVysku);
        QCOMPARE(PocetStran(nahled), QStringLiteral("/ %1").arg(dokument.m_nPocet));
        // The label and the view must both take the new count, or paging would use the old end.
        QCOMPARE(nahled.Plocha()->PocetStran(), dokument.m_nPocet);
    }
};

// The report view's preview command: the report's pages by number, the page in view drawn,
// paging, and the print button that closes the window for the program's print dialog.
class CTestNahledSestavy : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniDatabaze> m_pDatabaze;

private Q_SLOTS:
    void initTestCase() {
        m_pDatabaze =
            std::make_unique<CPracovniDatabaze>(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        // Enough books for at least two pages, which the step to the next page needs. Codes are
        // padded to three digits, K007, so they sort as text in the order of their numbers.
        for (int i = 1; i <= 160; ++i) {
            PridejKnihu(m_pDatabaze->Db(),
                        {.strKod = QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0')),
                         .strNazev = QStringLiteral("Kniha číslo %1").arg(i)});
        }
    }
    void cleanupTestCase() { m_pDatabaze.reset(); }

    void nahledSestavy() {
        CMainFrame ram(nullptr);
        ram.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ram));
        PozadavekPohledu pozadavek = PozadavekSestavy(SESTAVA_VSECHNY);
        ram.PrepniPohled(pozadavek);
        auto* pSestava = dynamic_cast<CSestavaView*>(ram.Pohled(PozadavekPohledu::SESTAVA));
        QVERIFY(pSestava != nullptr);
        const QString strSoubor = QDir(m_pDatabaze->Cesta()).filePath(QStringLiteral("s.pdf"));
        // Set on the application's own printer before the preview opens, since the preview command
        // is given no printer here.
        Aplikace()->Tisk().Tiskarna().setOutputFormat(QPrinter::PdfFormat);
        Aplikace()->Tisk().Tiskarna().setOutputFileName(strSoubor);

        // The two counts start unequal and impossible, so a handler that never ran cannot pass the
        // checks.
        int nStran = -1;
        int nStranDokumentu = -2;
        QString strPocet;
        int nNakresleno = 0;
        QString strPoDalsi;
        QString strTiskovyDialog;
        // The command blocks while its window is open, so the handler is set up beforehand. It
        // copies what it sees into the locals, because the window is gone when the checks run.
        PriModalnimDialogu([&](QWidget* pDialog) {
            auto* pNahled = qobject_cast<CNahledTisku*>(pDialog);
            // A failure here leaves only the handler, not the test.
            QVERIFY(pNahled != nullptr);
            QTest::qWait(0);
            nStran = pNahled->Plocha()->PocetStran();
            // Must be read while the preview is open; after it the report's count is 0.
            nStranDokumentu = pSestava->Tisk().PocetStran();
            strPocet = PocetStran(*pNahled);
            nNakresleno = Nakreslenych(*pNahled->Plocha());
            Akce(*pNahled, QStringLiteral("Další strana"))->trigger();
            strPoDalsi = CisloStrany(*pNahled);
            // The print dialog is modal too, so its handler has to be ready before the action is
            // triggered. It closes the dialog unconfirmed, and no file may appear.
            PriModalnimDialogu([&](QWidget* pDalsi) {
                strTiskovyDialog = QString::fromLatin1(pDalsi->metaObject()->className());
                pDalsi->close();
            });
            Akce(*pNahled, QStringLiteral("Tisk"))->trigger();
        });
        pSestava->ProvedPrikaz(ID_NAHLED_SESTAVA);
        QVERIFY(nStran >= 2);
        QCOMPARE(nStran, nStranDokumentu);
        QCOMPARE(strPocet, QStringLiteral("/ %1").arg(nStran));
        QVERIFY2(nNakresleno > 1000, qPrintable(QString::number(nNakresleno)));
        QCOMPARE(strPoDalsi, QStringLiteral("2"));
        QCOMPARE(strTiskovyDialog, QStringLiteral("QPrintDialog"));
        // Closed, the preview has ended the report's run.
        QCOMPARE(pSestava->Tisk().PocetStran(), 0);
        QVERIFY(!QFile::exists(strSoubor));
    }
};

TESMAR_TEST(CTestNahledTisku)
TESMAR_TEST(CTestNahledSestavy)

#include "tst_NahledTisku.moc"
