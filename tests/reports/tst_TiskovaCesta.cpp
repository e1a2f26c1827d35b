#include "PracovniDatabaze.h"
#include "reports/PrikazyProtokolu.h"
#include "reports/TiskProtokoluVraceni.h"
#include "reports/TiskProtokoluVypujcky.h"
#include "reports/TiskUpominek.h"
#include "reports/TiskovaCesta.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/StrojSqlite.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <memory>
#include <unistd.h>

namespace {

constexpr int nKnih = 70; // more than one A4 page holds

QString Spust(const QString& strProgram, const QStringList& argumenty) {
    QProcess proces;
    proces.start(strProgram, argumenty);
    if (!proces.waitForFinished(30000)) {
        return {};
    }
    return QString::fromUtf8(proces.readAllStandardOutput());
}

int PocetStranPdf(const QString& strSoubor) {
    const QRegularExpressionMatch shoda = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(Spust(QStringLiteral("pdfinfo"), {strSoubor}));
    return shoda.hasMatch() ? shoda.captured(1).toInt() : -1;
}

QString TextPdf(const QString& strSoubor) {
    return Spust(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), strSoubor, QStringLiteral("-")});
}

QLineEdit* PoleSouboru(QWidget* pDialog) {
    auto* pSoubor = pDialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (pSoubor == nullptr) {
        qFatal("the print dialog has no file field");
    }
    return pSoubor;
}

// The operator prints to the file named, typed over the dialog's proposal.
void PotvrdDoSouboru(QWidget* pDialog, const QString& strSoubor) {
    PoleSouboru(pDialog)->setText(strSoubor);
    qobject_cast<QDialog*>(pDialog)->accept();
}

QString VExportu(const QString& strJmeno) {
    return QDir::current().absoluteFilePath(QStringLiteral("Export/") + strJmeno);
}

} // namespace

class CTestTiskovaCesta : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniDatabaze> m_pDatabaze;
    qint32 m_nVypujcka = -1;
    qint32 m_nVraceni = 7;
    QStringList m_kody;
    int m_nSoubor = 0;

    QString NovySoubor() {
        return m_pDatabaze->Cesta() + QStringLiteral("/tisk%1.pdf").arg(++m_nSoubor);
    }

    // The program's printer writes a PDF file, so that the dialogs' runs can be read back.
    QString TiskarnaDoSouboru() {
        const QString strSoubor = NovySoubor();
        Aplikace()->Tiskarna().setOutputFormat(QPrinter::PdfFormat);
        Aplikace()->Tiskarna().setOutputFileName(strSoubor);
        return strSoubor;
    }

    void PripravVypujcku(qint32 nCislo) {
        Aplikace()->m_nRezimTisku = 1;
        Aplikace()->TiskProtokoluVypujcky().Reset();
        Aplikace()->TiskProtokoluVypujcky().NastavCislo(nCislo);
    }

private Q_SLOTS:
    void initTestCase() {
        m_pDatabaze =
            std::make_unique<CPracovniDatabaze>(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        CDatabaze& db = m_pDatabaze->Db();
        const qint32 nKlient = PridejKlienta(db, QStringLiteral("K001"), QStringLiteral("Jiří"),
                                             QStringLiteral("Šťastný"));
        QList<qint32> knihy;
        QSqlQuery dotaz(StrojSqlite(db).Spojeni());
        dotaz.prepare(QStringLiteral(
            "INSERT INTO VRACENI (ID_VRACENI_VRACENI, ID_KNIHY_VRACENI, ID_LIDE_VRACENI, "
            "DATUM_VRACENI, DATUM_VRACENI_MAX, DATUM_PUJCKY, OMEZOVAT) "
            "VALUES (?, ?, ?, 20240305, 20240301, 20240201, 1)"));
        for (int i = 0; i < nKnih; ++i) {
            const QString strKod = QStringLiteral("KN%1").arg(100 + i);
            const qint32 nKniha = PridejKnihu(
                db,
                {.strKod = strKod,
                 .strNazev = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy %1").arg(i + 1),
                 .strAutor = QStringLiteral("Čapek Karel")});
            knihy.append(nKniha);
            m_kody.append(strKod);
            dotaz.addBindValue(m_nVraceni);
            dotaz.addBindValue(nKniha);
            dotaz.addBindValue(nKlient);
            QVERIFY(dotaz.exec());
        }
        m_nVypujcka = Pujc(db, nKlient, knihy, 20240310, 20240410);
    }

    void cleanupTestCase() { m_pDatabaze.reset(); }

    void pdf_data() {
        QTest::addColumn<int>("nRezim");
        QTest::addColumn<QString>("strTitul");
        QTest::newRow("výpůjčka") << 1 << "Protokol o výpůjčce";
        QTest::newRow("vrácení") << 2 << "Protokol o vrácení knih";
    }

    void pdf() {
        QFETCH(int, nRezim);
        QFETCH(QString, strTitul);
        Aplikace()->m_nRezimTisku = nRezim;
        if (nRezim == 1) {
            PripravVypujcku(m_nVypujcka);
        } else {
            Aplikace()->TiskProtokoluVraceni().Reset();
            Aplikace()->TiskProtokoluVraceni().NastavCislo(m_nVraceni);
        }
        const QString strSoubor = NovySoubor();
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(strSoubor);
        QVERIFY(CTiskovaCesta(nullptr).TiskniNa(tiskarna));

        const int nStran = PocetStranPdf(strSoubor);
        QVERIFY2(nStran >= 2, qPrintable(QString::number(nStran)));
        const QString strText = TextPdf(strSoubor);
        QCOMPARE(strText.count(strTitul), nStran);
        for (int i = 1; i <= nStran; ++i) {
            QVERIFY(strText.contains(QStringLiteral("strana %1 / %2").arg(i).arg(nStran)));
        }
        for (const QString& strKod : std::as_const(m_kody)) {
            QCOMPARE(strText.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(strKod))), 1);
        }
        QVERIFY(strText.contains(QStringLiteral("Zpracováno programem TESMAR 2.0 dne 15. 3.2024")));
    }

    void nenalezenaNetiskne() {
        CZaznamZprav zpravy;
        PripravVypujcku(m_nVypujcka + 100);
        const QString strSoubor = NovySoubor();
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(strSoubor);
        QVERIFY(!CTiskovaCesta(nullptr).TiskniNa(tiskarna));
        QVERIFY(!QFile::exists(strSoubor));
        QCOMPARE(zpravy.Cisla(), QList<int>{107});
    }

    // Each print to a file proposes its own document's name: in Export/, made for the dialog
    // in a working folder without it, until the operator chooses another folder, then there.
    // A file that is there already is never proposed, so no earlier protocol or notice is
    // offered for overwriting. (Before the other prints: the chosen folder is kept.)
    void navrhSouboru() {
        QVERIFY(QDir(QDir::current().filePath(QStringLiteral("Export"))).removeRecursively());
        Aplikace()->Tiskarna().setOutputFormat(QPrinter::PdfFormat);
        const QString strJinam = QDir::current().absoluteFilePath(QStringLiteral("jinam"));
        QVERIFY(QDir().mkpath(strJinam));
        const auto tiskni = [](const QString& strSoubor = {}) {
            QString strNavrh;
            bool bSlozka = false;
            PriModalnimDialogu([&](QWidget* pDialog) {
                strNavrh = PoleSouboru(pDialog)->text();
                bSlozka = QFileInfo(strNavrh).absoluteDir().exists();
                PotvrdDoSouboru(pDialog, strSoubor.isEmpty() ? strNavrh : strSoubor);
            });
            TiskniProtokol(nullptr, false);
            return bSlozka ? strNavrh : QStringLiteral("no folder: ") + strNavrh;
        };
        const auto upominky = [](qint32 nDen) {
            Aplikace()->m_nRezimTisku = 3;
            Aplikace()->TiskUpominek().Reset();
            Aplikace()->TiskUpominek().NastavDen(nDen);
        };

        PripravVypujcku(m_nVypujcka);
        const QString strVypujcka = VExportu(QStringLiteral("vypujcka-%1.pdf").arg(m_nVypujcka));
        QCOMPARE(tiskni(), strVypujcka);
        QVERIFY(PocetStranPdf(strVypujcka) >= 2);
        PripravVypujcku(m_nVypujcka);
        QCOMPARE(tiskni(), VExportu(QStringLiteral("vypujcka-%1-2.pdf").arg(m_nVypujcka)));
        Aplikace()->m_nRezimTisku = 2;
        Aplikace()->TiskProtokoluVraceni().Reset();
        Aplikace()->TiskProtokoluVraceni().NastavCislo(m_nVraceni);
        QCOMPARE(tiskni(strJinam + QStringLiteral("/vlastni.pdf")),
                 VExportu(QStringLiteral("vraceni-%1.pdf").arg(m_nVraceni)));

        upominky(20240415);
        QCOMPARE(tiskni(), strJinam + QStringLiteral("/upominky-2024-04-15.pdf"));
        upominky(20240416);
        QCOMPARE(tiskni(), strJinam + QStringLiteral("/upominky-2024-04-16.pdf"));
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
        if (!QFile::exists(strChraneny)) {
            QFile soubor(strChraneny);
            QVERIFY(soubor.open(QIODevice::WriteOnly));
            soubor.write(QByteArray(164, 'n'));
        }
        QString strZadany = strChraneny;
        if (!strOdkaz.isEmpty()) {
            strZadany = QDir::current().absoluteFilePath(QStringLiteral("odkaz.pdf"));
            QFile::remove(strZadany);
            if (strOdkaz == QLatin1String("symbol")) {
                QVERIFY(QFile::link(strChraneny, strZadany));
            } else {
                QVERIFY(::link(QFile::encodeName(strChraneny).constData(),
                               QFile::encodeName(strZadany).constData()) == 0);
            }
        }
        const QByteArray puvodni = [&] {
            QFile soubor(strChraneny);
            return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
        }();
        PripravVypujcku(m_nVypujcka);
        Aplikace()->Tiskarna().setOutputFormat(QPrinter::PdfFormat);
        CZaznamZprav zpravy;
        bool bZustalOtevren = false;
        PriModalnimDialogu([&](QWidget* pDialog) {
            PotvrdDoSouboru(pDialog, strZadany);
            bZustalOtevren = pDialog->isVisible() && PoleSouboru(pDialog)->text() == strZadany;
            pDialog->close();
        });
        TiskniProtokol(nullptr, false);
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

    void tiskovyDialog() {
        QFETCH(bool, bPotvrdit);
        PripravVypujcku(m_nVypujcka);
        const QString strSoubor = TiskarnaDoSouboru();
        QStringList nabizeneRozsahy{QStringLiteral("no dialog")};
        PriModalnimDialogu([&](QWidget* pDialog) {
            auto* pTisk = qobject_cast<QPrintDialog*>(pDialog);
            // What the operator sees once the dialog's options are opened out.
            if (pTisk != nullptr) {
                nabizeneRozsahy.clear();
                for (QPushButton* pTlacitko : pTisk->findChildren<QPushButton*>()) {
                    if (pTlacitko->text().contains(QLatin1String(">>"))) {
                        pTlacitko->click();
                    }
                }
                for (QWidget* pPrvek : pTisk->findChildren<QWidget*>()) {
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
        TiskniProtokol(nullptr, false);
        QCOMPARE(nabizeneRozsahy, QStringList());
        QCOMPARE(QFile::exists(strSoubor), bPotvrdit);
        if (bPotvrdit) {
            QVERIFY(PocetStranPdf(strSoubor) >= 2);
        }
    }

    // The preview draws the same pages, as often as it repaints; its print button closes it
    // and goes through the program's own print dialog.
    void nahled() {
        PripravVypujcku(m_nVypujcka);
        const QString strSoubor = TiskarnaDoSouboru();
        int nStranNahledu = -1;
        bool bTiskovyDialog = false;
        PriModalnimDialogu([&](QWidget* pDialog) {
            auto* pNahled = qobject_cast<QPrintPreviewDialog*>(pDialog);
            QVERIFY(pNahled != nullptr);
            auto* pPlocha = pNahled->findChild<QPrintPreviewWidget*>();
            pPlocha->updatePreview();
            nStranNahledu = pPlocha->pageCount();
            PriModalnimDialogu([&](QWidget* pDalsi) {
                auto* pTisk = qobject_cast<QPrintDialog*>(pDalsi);
                bTiskovyDialog =
                    pTisk != nullptr && !pTisk->testOption(QAbstractPrintDialog::PrintPageRange);
                pDalsi->close();
            });
            const QString strTisk = QCoreApplication::translate("QPrintPreviewDialog", "Print");
            for (QAction* pAkce : pNahled->findChildren<QAction*>()) {
                if (pAkce->text() == strTisk) {
                    pAkce->trigger();
                }
            }
        });
        CZaznamZprav zpravy;
        TiskniProtokol(nullptr, true);
        QVERIFY(zpravy.m_zpravy.isEmpty());
        QVERIFY(nStranNahledu >= 2);
        QVERIFY(bTiskovyDialog);
        QVERIFY(!QFile::exists(strSoubor));
    }

    // The menu commands: the choice dialog, then the print mode, the number and the print
    // dialog or the preview; a cancelled choice changes nothing.
    void prikazy_data() {
        QTest::addColumn<int>("nPrikaz");
        QTest::addColumn<bool>("bPotvrdit");
        QTest::addColumn<int>("nRezim");
        QTest::addColumn<QString>("strDalsiOkno");
        QTest::newRow("tisk výpůjčky") << 32775 << true << 1 << "QPrintDialog";
        QTest::newRow("náhled výpůjčky") << 32779 << true << 1 << "QPrintPreviewDialog";
        QTest::newRow("tisk vrácení") << 32776 << true << 2 << "QPrintDialog";
        QTest::newRow("náhled vrácení") << 32780 << true << 2 << "QPrintPreviewDialog";
        QTest::newRow("volba zrušena") << 32775 << false << 0 << "";
    }

    void prikazy() {
        QFETCH(int, nPrikaz);
        QFETCH(bool, bPotvrdit);
        QFETCH(int, nRezim);
        QFETCH(QString, strDalsiOkno);
        QVERIFY(JePrikazProtokolu(nPrikaz));
        Aplikace()->m_nRezimTisku = 0;
        const qint32 nCislo = nRezim == 2 ? m_nVraceni : m_nVypujcka;
        QString strOkno;
        PriModalnimDialogu([&](QWidget* pVolba) {
            if (!bPotvrdit) {
                pVolba->close();
                return;
            }
            auto* pCislo = pVolba->findChild<QLineEdit*>(QStringLiteral("m_pCislo"));
            pCislo->setText(QString::number(nCislo));
            pVolba->findChild<QAbstractButton*>(QStringLiteral("m_pNacist"))->click();
            PriModalnimDialogu([&](QWidget* pDalsi) {
                strOkno = QString::fromLatin1(pDalsi->metaObject()->className());
                pDalsi->close();
            });
            pVolba->findChild<QAbstractButton*>(QStringLiteral("m_pOk"))->click();
        });
        ProvedPrikazProtokolu(nPrikaz, nullptr);
        QCOMPARE(Aplikace()->m_nRezimTisku, nRezim);
        QCOMPARE(strOkno, strDalsiOkno);
        if (strOkno == QLatin1String("QPrintDialog")) {
            const qint32 nPripraveno = nRezim == 1 ? Aplikace()->TiskProtokoluVypujcky().Cislo()
                                                   : Aplikace()->TiskProtokoluVraceni().Cislo();
            QCOMPARE(nPripraveno, nCislo);
        }
    }

    // The standard print command prints the document last prepared, though the end of the
    // run that prepared it has reset the printer, and whatever mode was set since.
    void posledniDokument() {
        PripravVypujcku(m_nVypujcka);
        QPrinter nahradni(QPrinter::HighResolution);
        nahradni.setOutputFormat(QPrinter::PdfFormat);
        nahradni.setOutputFileName(NovySoubor());
        QVERIFY(CTiskovaCesta(nullptr).TiskniNa(nahradni));
        QCOMPARE(Aplikace()->TiskProtokoluVypujcky().Cislo(), -1);
        Aplikace()->m_nRezimTisku = 2;

        const QString strSoubor = TiskarnaDoSouboru();
        PriModalnimDialogu([&strSoubor](QWidget* pDialog) { PotvrdDoSouboru(pDialog, strSoubor); });
        CTiskovaCesta::TiskniPosledni(nullptr);
        QVERIFY(TextPdf(strSoubor).contains(QStringLiteral("Protokol o výpůjčce")));
        QCOMPARE(Aplikace()->m_nRezimTisku, 1);
    }
};

TESMAR_TEST(CTestTiskovaCesta)

#include "tst_TiskovaCesta.moc"
