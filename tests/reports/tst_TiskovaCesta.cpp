/*
 * Prints loan and return protocols and overdue notices to PDF files, then reads the files back
 * with pdfinfo and pdftotext to check page counts, titles and codes. Some tests hand a document
 * straight to CTiskovaCesta with a printer of their own; the others go through the application's
 * print service, whose dialogs are modal. A dialog's handler is therefore registered with
 * PriModalnimDialogu before the call that opens the dialog, and its findings are checked after
 * that call returns. The tests read one database, filled once by initTestCase, and share the
 * service's printer, its last document and its chosen folder, so state passes from one test to the
 * next.
 */
#include "PracovniDatabaze.h"
#include "reports/NahledTisku.h"
#include "reports/PlochaNahledu.h"
#include "reports/PrikazyProtokolu.h"
#include "reports/TiskProtokoluVraceni.h"
#include "reports/TiskProtokoluVypujcky.h"
#include "reports/TiskUpominek.h"
#include "reports/TiskovaCesta.h"
#include "reports/TiskovaSluzba.h"
#include "sluzby/TabulkaPrikazu.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/Proces.h"
#include "support/StrazDialogu.h"
#include "support/StrojSqlite.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <memory>
#include <unistd.h>

namespace {

// The loan and the return each hold all of these books, which is what forces their protocols onto
// a second page.
constexpr int nKnih = 70; // more than one A4 page holds

// Reads the number after "Pages:" in pdfinfo's output, so a line "Pages:   3" gives 3. Without
// such a line the result is -1, which fails the callers' "at least 2" checks.
int PocetStranPdf(const QString& strSoubor) {
    const QRegularExpressionMatch shoda = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(Spust(QStringLiteral("pdfinfo"), {strSoubor}));
    return shoda.hasMatch() ? shoda.captured(1).toInt() : -1;
}

// The "-" sends the text to standard output, where Spust picks it up; -layout keeps the columns of
// a row side by side.
QString TextPdf(const QString& strSoubor) {
    return Spust(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), strSoubor, QStringLiteral("-")});
}

// Finds the field by the object name Qt's own print dialog gives it. A missing field aborts the
// whole run, so callers can use the result without a null check.
QLineEdit* PoleSouboru(QWidget* pDialog) {
    auto* pSoubor = pDialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (pSoubor == nullptr) {
        qFatal("the print dialog has no file field");
    }
    return pSoubor;
}

// The operator prints to the file named, typed over the dialog's proposal.
void PotvrdDoSouboru(QWidget* pDialog, const QString& strSoubor) {
    // The name has to be in the field before accept(), which works from the field's text.
    // Accepting does not always close the dialog: a refused file name leaves it open.
    PoleSouboru(pDialog)->setText(strSoubor);
    qobject_cast<QDialog*>(pDialog)->accept();
}

// Makes the path absolute from the current working folder, because the dialog's proposals are
// compared as absolute paths.
QString VExportu(const QString& strJmeno) {
    return QDir::current().absoluteFilePath(QStringLiteral("Export/") + strJmeno);
}

} // namespace

// Keeps the fixture's database together with the loan number, return number and book codes that
// the tests look for in the printed text.
class CTestTiskovaCesta : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniDatabaze> m_pDatabaze;
    // Stays -1 until initTestCase stores the number that Pujc returns.
    qint32 m_nVypujcka = -1;
    // Every VRACENI row is inserted with this same number, which makes the rows one return with
    // many books.
    qint32 m_nVraceni = 7;
    // Book codes KN100 to KN169 in the order of insertion; pdf() expects each exactly once in a
    // protocol.
    QStringList m_kody;
    // Counts up before use, so the first file is tisk1.pdf and no two calls share a name. A test
    // can then tell from the file's existence whether its own print wrote it.
    int m_nSoubor = 0;

    QString NovySoubor() {
        return m_pDatabaze->Cesta() + QStringLiteral("/tisk%1.pdf").arg(++m_nSoubor);
    }

    // The program's print service, the one the commands hand their documents to.
    static CTiskovaSluzba& Sluzba() { return dynamic_cast<CTiskovaSluzba&>(Aplikace()->Tisk()); }

    // The program's printer writes a PDF file, so that the dialogs' runs can be read back.
    QString TiskarnaDoSouboru() {
        // Only the name is prepared here; no file is created until something prints. The format
        // and name stay set on the shared printer after the test.
        const QString strSoubor = NovySoubor();
        Sluzba().Tiskarna().setOutputFormat(QPrinter::PdfFormat);
        Sluzba().Tiskarna().setOutputFileName(strSoubor);
        return strSoubor;
    }

    // Each call makes a new document. It is shared because the print service holds on to the last
    // one printed, and tests compare that pointer with their own.
    std::shared_ptr<CTiskProtokoluVypujcky> Vypujcka(qint32 nCislo) const {
        return std::make_shared<CTiskProtokoluVypujcky>(m_pDatabaze->Db(), nCislo);
    }
    std::shared_ptr<CTiskovyDokument> Vraceni() const {
        return std::make_shared<CTiskProtokoluVraceni>(m_pDatabaze->Db(), m_nVraceni);
    }

private Q_SLOTS:
    void initTestCase() {
        m_pDatabaze =
            std::make_unique<CPracovniDatabaze>(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        CDatabaze& db = m_pDatabaze->Db();
        const qint32 nKlient = PridejKlienta(db, QStringLiteral("K001"), QStringLiteral("Jiří"),
                                             QStringLiteral("Šťastný"));
        QList<qint32> knihy;
        // Runs on the connection of the fixture's database, so the rows land where the protocols
        // read them.
        QSqlQuery dotaz(StrojSqlite(db).Spojeni());
        dotaz.prepare(QStringLiteral(
            "INSERT INTO VRACENI (ID_VRACENI_VRACENI, ID_KNIHY_VRACENI, ID_LIDE_VRACENI, "
            "DATUM_VRACENI, DATUM_VRACENI_MAX, DATUM_PUJCKY, OMEZOVAT) "
            "VALUES (?, ?, ?, 20240305, 20240301, 20240201, 1)"));
        for (int i = 0; i < nKnih; ++i) {
            // Starting at 100 keeps every code the same length, so none is the beginning of
            // another.
            const QString strKod = QStringLiteral("KN%1").arg(100 + i);
            const qint32 nKniha = PridejKnihu(
                db,
                {.strKod = strKod,
                 .strNazev = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy %1").arg(i + 1),
                 .strAutor = QStringLiteral("Čapek Karel")});
            knihy.append(nKniha);
            m_kody.append(strKod);
            // The values are bound by position and must follow the order of the placeholders:
            // return, book, client. After exec() the next round binds from the first placeholder
            // again.
            dotaz.addBindValue(m_nVraceni);
            dotaz.addBindValue(nKniha);
            dotaz.addBindValue(nKlient);
            QVERIFY(dotaz.exec());
        }
        // The loan is made after the loop because it takes all the books at once. Dates are whole
        // numbers, year first: 20240410 is 10 April 2024.
        m_nVypujcka = Pujc(db, nKlient, knihy, 20240310, 20240410);
    }

    void cleanupTestCase() { m_pDatabaze.reset(); }

    void pdf_data() {
        QTest::addColumn<bool>("bVraceni");
        QTest::addColumn<QString>("strTitul");
        QTest::newRow("výpůjčka") << false << "Protokol o výpůjčce";
        QTest::newRow("vrácení") << true << "Protokol o vrácení knih";
    }

    // Prints without the service or a dialog, and checks that page breaks neither lose nor repeat
    // a book.
    void pdf() {
        QFETCH(bool, bVraceni);
        QFETCH(QString, strTitul);
        const std::shared_ptr<CTiskovyDokument> pProtokol =
            bVraceni ? Vraceni() : Vypujcka(m_nVypujcka);
        const QString strSoubor = NovySoubor();
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(strSoubor);
        QVERIFY(CTiskovaCesta::TiskniNa(*pProtokol, tiskarna));

        const int nStran = PocetStranPdf(strSoubor);
        // The exact page count depends on the fonts, so only the minimum is fixed here; the checks
        // below use the count read from the file.
        QVERIFY2(nStran >= 2, qPrintable(QString::number(nStran)));
        const QString strText = TextPdf(strSoubor);
        // The title is printed once on each page, so three pages must give three titles.
        QCOMPARE(strText.count(strTitul), nStran);
        for (int i = 1; i <= nStran; ++i) {
            QVERIFY(strText.contains(QStringLiteral("strana %1 / %2").arg(i).arg(nStran)));
        }
        for (const QString& strKod : std::as_const(m_kody)) {
            // The word boundaries keep a code from matching inside a longer word. A count of 0
            // would mean a lost row, 2 a row repeated on the next page.
            QCOMPARE(strText.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(strKod))), 1);
        }
        // The date comes from the clock given to the fixture's database, not from the day the test
        // runs; a one-digit month is padded with a space.
        QVERIFY(strText.contains(QStringLiteral("Zpracováno programem TESMAR 2.0 dne 15. 3.2024")));
    }

    // No loan has a number 100 above the only one made, so loading fails. The route must return
    // false before the printer creates its file, and report message 107 once.
    void nenalezenaNetiskne() {
        CZaznamZprav zpravy;
        const QString strSoubor = NovySoubor();
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(strSoubor);
        QVERIFY(!CTiskovaCesta::TiskniNa(*Vypujcka(m_nVypujcka + 100), tiskarna));
        QVERIFY(!QFile::exists(strSoubor));
        QCOMPARE(zpravy.Cisla(), QList<int>{107});
    }

    // Each print to a file proposes its own document's name: in Export/, made for the dialog
    // in a working folder without it, until the operator chooses another folder, then there.
    // A file that is there already is never proposed, so no earlier protocol or notice is
    // offered for overwriting. (Before the other prints: the chosen folder is kept.)
    void navrhSouboru() {
        // Removing the folder first means that the dialog's proposal can point to an existing
        // folder only if the service makes it. The call also succeeds when the folder is not
        // there.
        QVERIFY(QDir(QDir::current().filePath(QStringLiteral("Export"))).removeRecursively());
        Sluzba().Tiskarna().setOutputFormat(QPrinter::PdfFormat);
        const QString strJinam = QDir::current().absoluteFilePath(QStringLiteral("jinam"));
        QVERIFY(QDir().mkpath(strJinam));
        // Prints one document and returns the name the dialog proposed. With no file given the
        // proposal itself is accepted; otherwise the given path is typed over it.
        const auto tiskni = [](std::shared_ptr<CTiskovyDokument> pDokument,
                               const QString& strSoubor = {}) {
            QString strNavrh;
            bool bSlozka = false;
            PriModalnimDialogu([&](QWidget* pDialog) {
                strNavrh = PoleSouboru(pDialog)->text();
                // Looked up while the dialog is still open, since the print that follows could
                // hide a folder made too late.
                bSlozka = QFileInfo(strNavrh).absoluteDir().exists();
                PotvrdDoSouboru(pDialog, strSoubor.isEmpty() ? strNavrh : strSoubor);
            });
            Sluzba().Tiskni(std::move(pDokument), false, nullptr);
            // The prefix makes the caller's comparison fail with the cause visible when the
            // proposed folder did not exist.
            return bSlozka ? strNavrh : QStringLiteral("no folder: ") + strNavrh;
        };
        // The day is set before printing because it becomes part of the proposed name: 20240415
        // gives upominky-2024-04-15.pdf.
        const auto upominky = [this](qint32 nDen) {
            auto pUpominky = std::make_shared<CTiskUpominek>(m_pDatabaze->Db());
            pUpominky->NastavDen(nDen);
            return pUpominky;
        };

        const QString strVypujcka = VExportu(QStringLiteral("vypujcka-%1.pdf").arg(m_nVypujcka));
        QCOMPARE(tiskni(Vypujcka(m_nVypujcka)), strVypujcka);
        QVERIFY(PocetStranPdf(strVypujcka) >= 2);
        // The first print has just created vypujcka-N.pdf, so the same loan must now be offered
        // with "-2" added.
        QCOMPARE(tiskni(Vypujcka(m_nVypujcka)),
                 VExportu(QStringLiteral("vypujcka-%1-2.pdf").arg(m_nVypujcka)));
        // The proposal is still in Export/, but the file is saved in jinam; from here on the
        // service proposes that folder, as the next two prints show.
        QCOMPARE(tiskni(Vraceni(), strJinam + QStringLiteral("/vlastni.pdf")),
                 VExportu(QStringLiteral("vraceni-%1.pdf").arg(m_nVraceni)));

        QCOMPARE(tiskni(upominky(20240415)), strJinam + QStringLiteral("/upominky-2024-04-15.pdf"));
        QCOMPARE(tiskni(upominky(20240416)), strJinam + QStringLiteral("/upominky-2024-04-16.pdf"));
        QVERIFY(TextPdf(strJinam + QStringLiteral("/upominky-2024-04-16.pdf"))
                    .contains(QStringLiteral("Upomínka")));
    }

    // The database and the settings file, also through a link, are refused while the dialog
    // is open (before Qt asks about overwriting), with the PDF export's message; the dialog
    // stays for another name and the file is untouched.
    void chraneneSoubory_data() {
        QTest::addColumn<QString>("strCil");
        QTest::addColumn<QString>("strOdkaz"); // "", "symbol" or "pevny": how the target is reached
        QTest::newRow("databáze") << "Tesmar.mdb"
                                  << "";
        QTest::newRow("nastavení") << "tstts.dat"
                                   << "";
        QTest::newRow("databáze symbolickým odkazem") << "Tesmar.mdb"
                                                      << "symbol";
        QTest::newRow("nastavení pevným odkazem") << "tstts.dat"
                                                  << "pevny";
    }
    void chraneneSoubory() {
        QFETCH(QString, strCil);
        QFETCH(QString, strOdkaz);
        const QString strChraneny = QDir::current().absoluteFilePath(strCil);
        // The file has to exist, or the links would lead nowhere and there would be no content to
        // compare at the end.
        if (!QFile::exists(strChraneny)) {
            QFile soubor(strChraneny);
            QVERIFY(soubor.open(QIODevice::WriteOnly));
            soubor.write(QByteArray(164, 'n'));
        }
        QString strZadany = strChraneny;
        if (!strOdkaz.isEmpty()) {
            strZadany = QDir::current().absoluteFilePath(QStringLiteral("odkaz.pdf"));
            // A link left by the previous data row would make the creation of the new one fail.
            QFile::remove(strZadany);
            if (strOdkaz == QLatin1String("symbol")) {
                QVERIFY(QFile::link(strChraneny, strZadany));
            } else {
                // QFile::link makes a symbolic link here, so the hard link needs the system call.
                // A hard link has no target path to follow, so the protected file cannot be
                // recognised by resolving the name.
                QVERIFY(::link(QFile::encodeName(strChraneny).constData(),
                               QFile::encodeName(strZadany).constData()) == 0);
            }
        }
        // Reads the content before the print attempt, for the byte-by-byte comparison after it.
        const QByteArray puvodni = [&] {
            QFile soubor(strChraneny);
            return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
        }();
        Sluzba().Tiskarna().setOutputFormat(QPrinter::PdfFormat);
        CZaznamZprav zpravy;
        bool bZustalOtevren = false;
        // After the refused accept() the dialog must still be visible with the typed name in its
        // field. The handler then closes it, which lets the call to Tiskni return.
        PriModalnimDialogu([&](QWidget* pDialog) {
            PotvrdDoSouboru(pDialog, strZadany);
            bZustalOtevren = pDialog->isVisible() && PoleSouboru(pDialog)->text() == strZadany;
            pDialog->close();
        });
        Sluzba().Tiskni(Vypujcka(m_nVypujcka), false, nullptr);
        // Exactly one message is expected; a second number in the list would fail the test as
        // well.
        QCOMPARE(zpravy.Cisla(), QList<int>{226});
        QVERIFY(bZustalOtevren);
        QFile soubor(strChraneny);
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        QCOMPARE(soubor.readAll(), puvodni);
    }

    // The page print of the loans and returns pages: the print dialog, then the pages;
    // cancelling prints nothing.
    void tiskovyDialog_data() {
        QTest::addColumn<bool>("bPotvrdit");
        QTest::newRow("zrušeno") << false;
        QTest::newRow("potvrzeno") << true;
    }

    // Also checks that the dialog offers no choice of pages, by collecting the names of usable
    // range controls and expecting none.
    void tiskovyDialog() {
        QFETCH(bool, bPotvrdit);
        const QString strSoubor = TiskarnaDoSouboru();
        // The starting entry is removed only when a QPrintDialog really opens, so a missing or
        // different dialog fails the comparison with an empty list.
        QStringList nabizeneRozsahy{QStringLiteral("no dialog")};
        PriModalnimDialogu([&](QWidget* pDialog) {
            auto* pTisk = qobject_cast<QPrintDialog*>(pDialog);
            // What the operator sees once the dialog's options are opened out.
            if (pTisk != nullptr) {
                nabizeneRozsahy.clear();
                // The options start folded away, and hidden controls would be skipped by the
                // visibility test below; the button marked ">>" unfolds them.
                for (QPushButton* pTlacitko : pTisk->findChildren<QPushButton*>()) {
                    if (pTlacitko->text().contains(QLatin1String(">>"))) {
                        pTlacitko->click();
                    }
                }
                for (QWidget* pPrvek : pTisk->findChildren<QWidget*>()) {
                    // Only controls an operator can press or type into count. They are recognised
                    // by the object names in Qt's dialog; "printers" begins with "print" too and
                    // is excluded by name.
                    const bool bRozsah = qobject_cast<QAbstractButton*>(pPrvek) != nullptr ||
                                         qobject_cast<QAbstractSpinBox*>(pPrvek) != nullptr ||
                                         qobject_cast<QLineEdit*>(pPrvek) != nullptr;
                    const QString strJmeno = pPrvek->objectName();
                    if (bRozsah && pPrvek->isVisible() && pPrvek->isEnabled() &&
                        (strJmeno.startsWith(QLatin1String("print")) ||
                         strJmeno.startsWith(QLatin1String("pages")) ||
                         strJmeno == QLatin1String("from") || strJmeno == QLatin1String("to")) &&
                        strJmeno != QLatin1String("printers")) {
                        nabizeneRozsahy.append(strJmeno);
                    }
                }
            }
            if (pTisk != nullptr && bPotvrdit) {
                PotvrdDoSouboru(pTisk, strSoubor);
            } else {
                pDialog->close();
            }
        });
        Sluzba().Tiskni(Vypujcka(m_nVypujcka), false, nullptr);
        QCOMPARE(nabizeneRozsahy, QStringList());
        // A confirmed dialog must leave the file and a closed one must not, so the flag is itself
        // the expected result.
        QCOMPARE(QFile::exists(strSoubor), bPotvrdit);
        if (bPotvrdit) {
            QVERIFY(PocetStranPdf(strSoubor) >= 2);
        }
    }

    // The preview shows the protocol's pages by number; its print button closes it and goes
    // through the program's own print dialog.
    void nahled() {
        const QString strSoubor = TiskarnaDoSouboru();
        // The starting values -1 and false fail the checks below if the preview or the print
        // dialog never appears.
        int nStranNahledu = -1;
        QString strPocet;
        bool bTiskovyDialog = false;
        PriModalnimDialogu([&](QWidget* pDialog) {
            auto* pNahled = qobject_cast<CNahledTisku*>(pDialog);
            QVERIFY(pNahled != nullptr);
            nStranNahledu = pNahled->Plocha()->PocetStran();
            strPocet = pNahled->findChild<QLabel*>(QStringLiteral("pocetStran"))->text();
            // Registered inside the preview's handler and before the print action is triggered,
            // because that action opens the next modal dialog.
            PriModalnimDialogu([&](QWidget* pDalsi) {
                auto* pTisk = qobject_cast<QPrintDialog*>(pDalsi);
                bTiskovyDialog =
                    pTisk != nullptr && !pTisk->testOption(QAbstractPrintDialog::PrintPageRange);
                pDalsi->close();
            });
            pNahled->findChild<QAction*>(QStringLiteral("tisk"))->trigger();
        });
        CZaznamZprav zpravy;
        Sluzba().Tiskni(Vypujcka(m_nVypujcka), true, nullptr);
        QVERIFY(zpravy.m_zpravy.isEmpty());
        QVERIFY(nStranNahledu >= 2);
        // With three pages the label must read "/ 3", the same count as the preview area reports.
        QCOMPARE(strPocet, QStringLiteral("/ %1").arg(nStranNahledu));
        QVERIFY(bTiskovyDialog);
        // The second dialog was closed without confirming, so neither the preview nor its print
        // button may have written the file.
        QVERIFY(!QFile::exists(strSoubor));
    }

    // A protocol that cannot be loaded opens no preview: its message is all.
    void nahledNenalezene() {
        CZaznamZprav zpravy;
        // Rejects a dialog that should not appear, so that the test fails on the check of m_tridy
        // instead of waiting for an operator.
        const CStrazDialogu straz([](QDialog* pDialog) { pDialog->reject(); });
        Sluzba().Tiskni(Vypujcka(m_nVypujcka + 100), true, nullptr);
        QCOMPARE(zpravy.Cisla(), QList<int>{107});
        QCOMPARE(straz.m_tridy, QStringList());
    }

    // The menu commands: the choice dialog, then the chosen protocol with its number to the
    // print service, which shows the print dialog or the preview; a cancelled choice prints
    // nothing.
    void prikazy_data() {
        // Each row pairs a command number with the window expected after the choice dialog; the
        // last row closes the choice, so no window may follow.
        QTest::addColumn<int>("nPrikaz");
        QTest::addColumn<bool>("bPotvrdit");
        QTest::addColumn<bool>("bVraceni");
        QTest::addColumn<QString>("strDalsiOkno");
        QTest::newRow("tisk výpůjčky") << 32775 << true << false << "QPrintDialog";
        QTest::newRow("náhled výpůjčky") << 32779 << true << false << "CNahledTisku";
        QTest::newRow("tisk vrácení") << 32776 << true << true << "QPrintDialog";
        QTest::newRow("náhled vrácení") << 32780 << true << true << "CNahledTisku";
        QTest::newRow("volba zrušena") << 32775 << false << false << "";
    }

    // Drives a command through two modal dialogs in turn and then asks the service which document
    // it received.
    void prikazy() {
        QFETCH(int, nPrikaz);
        QFETCH(bool, bPotvrdit);
        QFETCH(bool, bVraceni);
        QFETCH(QString, strDalsiOkno);
        CTabulkaPrikazu prikazy;
        PridejPrikazyProtokolu(prikazy, *Aplikace(), nullptr);
        QVERIFY(prikazy.Obsluhuje(nPrikaz) && prikazy.Povolen(nPrikaz));
        // Taken before the command runs; earlier tests may have left a last document, so a
        // cancelled choice is checked for no change, not for null.
        const CTiskovyDokument* pPredtim = Sluzba().Posledni();
        const qint32 nCislo = bVraceni ? m_nVraceni : m_nVypujcka;
        QString strOkno;
        PriModalnimDialogu([&](QWidget* pVolba) {
            if (!bPotvrdit) {
                pVolba->close();
                return;
            }
            auto* pCislo = pVolba->findChild<QLineEdit*>(QStringLiteral("m_pCislo"));
            // The number is typed and loaded with m_pNacist before m_pOk is clicked, as an
            // operator would do it.
            pCislo->setText(QString::number(nCislo));
            pVolba->findChild<QAbstractButton*>(QStringLiteral("m_pNacist"))->click();
            // The handler for the next window must be in place before m_pOk is clicked, since that
            // click leads to it.
            PriModalnimDialogu([&](QWidget* pDalsi) {
                strOkno = QString::fromLatin1(pDalsi->metaObject()->className());
                pDalsi->close();
            });
            pVolba->findChild<QAbstractButton*>(QStringLiteral("m_pOk"))->click();
        });
        prikazy.Proved(nPrikaz);
        QCOMPARE(strOkno, strDalsiOkno);
        const CTiskovyDokument* pPosledni = Sluzba().Posledni();
        if (!bPotvrdit) {
            QCOMPARE(pPosledni, pPredtim);
            return;
        }
        // The casts yield null when the last document is of the other kind, so the check below
        // also proves that the right protocol was chosen. The static cast only gives both branches
        // the same type.
        const auto* pProtokol = bVraceni
                                    ? static_cast<const CTiskProtokolu*>(
                                          dynamic_cast<const CTiskProtokoluVraceni*>(pPosledni))
                                    : dynamic_cast<const CTiskProtokoluVypujcky*>(pPosledni);
        QVERIFY(pProtokol != nullptr);
        // Only a run resets the printer, and the cancelled print dialog ran none.
        if (strOkno == QLatin1String("QPrintDialog")) {
            QCOMPARE(pProtokol->Cislo(), nCislo);
        }
    }

    // The standard print command prints the document last printed, though the end of the run
    // that printed it has reset it.
    void posledniDokument() {
        // Held by the test so that its number can be read after the run and its address compared
        // at the end.
        const std::shared_ptr<CTiskProtokoluVypujcky> pVypujcka = Vypujcka(m_nVypujcka);
        QPrinter nahradni(QPrinter::HighResolution);
        nahradni.setOutputFormat(QPrinter::PdfFormat);
        nahradni.setOutputFileName(NovySoubor());
        // The service's TiskniNa prints without a dialog and remembers the document as the last
        // one.
        QVERIFY(Sluzba().TiskniNa(pVypujcka, nahradni));
        // The run has cleared the loan number to -1, so the second print works only if the service
        // restores it first.
        QCOMPARE(pVypujcka->Cislo(), -1);

        const QString strSoubor = TiskarnaDoSouboru();
        PriModalnimDialogu([&strSoubor](QWidget* pDialog) { PotvrdDoSouboru(pDialog, strSoubor); });
        Sluzba().TiskniPosledni(nullptr);
        QVERIFY(TextPdf(strSoubor).contains(QStringLiteral("Protokol o výpůjčce")));
        // Printing again must use the same object, not a copy of it.
        QCOMPARE(Sluzba().Posledni(), pVypujcka.get());
    }

    // A document whose owner has gone is not printed again.
    void zapomenutyDokument() {
        const std::shared_ptr<CTiskovyDokument> pVraceni = Vraceni();
        QPrinter nahradni(QPrinter::HighResolution);
        nahradni.setOutputFormat(QPrinter::PdfFormat);
        nahradni.setOutputFileName(NovySoubor());
        QVERIFY(Sluzba().TiskniNa(pVraceni, nahradni));
        // Forgetting some other document must leave the last one in place; the temporary loan
        // protocol lives until the end of this statement.
        Sluzba().Zapomen(Vypujcka(m_nVypujcka).get());
        QCOMPARE(Sluzba().Posledni(), pVraceni.get());
        Sluzba().Zapomen(pVraceni.get());
        // With its last document forgotten the service reports null and keeps no pointer to an
        // object whose owner is gone.
        QCOMPARE(Sluzba().Posledni(), nullptr);
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated code has to be included
// after it, as below.
TESMAR_TEST(CTestTiskovaCesta)

#include "tst_TiskovaCesta.moc"
