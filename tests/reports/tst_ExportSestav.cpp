/*
 * Exports the report of books in the library through the main frame's commands and then examines
 * the files left on disk. Before each test init opens a fresh frame on that report; a replacement
 * file dialog supplies the target path and a recorder collects the message numbers. Besides the
 * content, the tests check that a failed or refused export leaves the target as it was. The tests
 * share one database folder, and files from earlier rows stay there, so a test that makes a link
 * first removes the one left by the row before. The PDF checks run pdfinfo and pdftotext, which
 * must be installed.
 */
#include "PracovniDatabaze.h"
#include "RamSestavy.h"
#include "app/MainFrame.h"
#include "common/MessageBox.h"
#include "controls/Seznam.h"
#include "controls/SouborovyDialog.h"
#include "reports/CsvSestavy.h"
#include "reports/ModelSestavy.h"
#include "reports/PozadavekSestavy.h"
#include "reports/SestavaView.h"
#include "sluzby/Prikazy.h"
#include "support/Fixtura.h"
#include "support/OmezeniZapisu.h"
#include "support/Proces.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <tuple>
#include <unistd.h>

namespace {

// A file that cannot be opened gives "chybí", so it is told apart from an empty one.
QByteArray Obsah(const QString& strSoubor) {
    QFile soubor(strSoubor);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("chybí");
}

// Opening for writing cuts an existing file to zero first. The data is flushed when soubor goes
// out of scope, so it is on disk by the time the caller goes on.
void Zapis(const QString& strSoubor, const QByteArray& obsah) {
    QFile soubor(strSoubor);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write(obsah);
}

// A reader of RFC 4180 records, independent of the writer: quoted fields may hold the
// separator, doubled quotes and line breaks; records end with CR LF.
QList<QStringList> PrectiCsv(QString strText) {
    QList<QStringList> zaznamy;
    QStringList zaznam;
    QString strPole;
    bool bVUvozovkach = false;
    for (qsizetype i = 0; i < strText.size(); ++i) {
        const QChar znak = strText.at(i);
        if (bVUvozovkach) {
            // A doubled quote has to be tested before a closing one. The field "a""b" is read as
            // a"b; in the other order the first inner quote would end the quoting.
            if (znak == u'"' && i + 1 < strText.size() && strText.at(i + 1) == u'"') {
                strPole += u'"';
                ++i;
            } else if (znak == u'"') {
                bVUvozovkach = false;
            } else {
                // Separators and line breaks inside quotes land here as plain characters, which is
                // how a title with CR LF stays one field.
                strPole += znak;
            }
        } else if (znak == u'"') {
            bVUvozovkach = true;
        } else if (znak == u';') {
            zaznam.append(strPole);
            strPole.clear();
        } else if (znak == u'\r' && i + 1 < strText.size() && strText.at(i + 1) == u'\n') {
            zaznam.append(strPole);
            strPole.clear();
            zaznamy.append(zaznam);
            zaznam.clear();
            ++i;
        } else {
            // A lone CR or LF outside quotes also ends up here, so a file with the wrong line ends
            // gives wrong fields instead of passing.
            strPole += znak;
        }
    }
    // Whatever follows the last CR LF is dropped, so a final record without its line end is
    // missing from the result and the comparison fails.
    return zaznamy;
}

} // namespace

// QObject has to be the first base, as moc requires. CRamSestavy brings the database, the frame
// and the helpers Sestava() and Cesta() used below.
class CTestExportSestav : public QObject, CRamSestavy {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_pDatabaze =
            std::make_unique<CPracovniDatabaze>(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        CDatabaze& db = m_pDatabaze->Db();
        // The category name holds the separator and quotes, so every exported record needs
        // quoting.
        const qint32 nKategorie = PridejKategorii(db, QStringLiteral("Próza; \"nová\""));
        // The title combines the separator, quotes and a line break, and the price 12.5 must come
        // out with two decimals as 12,50.
        PridejKnihu(db, {.strKod = QStringLiteral("C1"),
                         .strNazev = QStringLiteral("Kniha; \"první\"\r\nsvazek"),
                         .strAutor = QStringLiteral("Čapek Karel"),
                         .nKategorie = nKategorie,
                         .fCena = 12.5f});
        PridejKnihu(db, {.strKod = QStringLiteral("C2"),
                         .strNazev = QStringLiteral("Žluťoučký kůň"),
                         .strAutor = QStringLiteral("Ďurko"),
                         .nKategorie = nKategorie,
                         .fCena = 100.0f});
        // No author is given here; the record expected in csv() has "Autor" in that column.
        PridejKnihu(db, {.strKod = QStringLiteral("C3"),
                         .strNazev = QStringLiteral("Obyčejná"),
                         .nKategorie = nKategorie,
                         .fCena = 0.25f});
    }
    // Qt Test calls this before every test and every data row, so the sorting and the moved column
    // from csv() do not reach the others.
    void init() {
        m_pRam = std::make_unique<CMainFrame>(nullptr);
        PozadavekPohledu pozadavek = PozadavekSestavy(SESTAVA_V_KNIHOVNE);
        m_pRam->PrepniPohled(pozadavek);
    }
    void cleanup() { m_pRam.reset(); }
    void cleanupTestCase() { m_pDatabaze.reset(); }

    // Sorted by price and with the title moved to the front on screen, exported so: byte for
    // byte as the file kept beside the test, and read back field for field.
    void csv() {
        // By price the order is C3, C1, C2 (0.25, 12.5, 100). It differs from the order of codes
        // and also from sorting the prices as text, where 100 would come before 12.5.
        Sestava()->Model().sort(CModelSestavy::CENA);
        Sestava()->Seznam()->horizontalHeader()->setSectionsMovable(true);
        // moveSection takes positions on screen, not column numbers. The two are the same only
        // while no column has been moved, as in a fresh frame.
        Sestava()->Seznam()->horizontalHeader()->moveSection(CModelSestavy::NAZEV, 0);
        const QString strSoubor = Cesta(QStringLiteral("Export/sestava.csv"));
        QDir(m_pDatabaze->Cesta()).mkdir(QStringLiteral("Export"));
        // The old file is far longer than the export, so any remainder of it would break the byte
        // comparison.
        Zapis(strSoubor, QByteArray(20000, 'x'));
        CNahradaSouborovehoDialogu dialog({strSoubor});
        CZaznamZprav zaznam;
        m_pRam->Proved(ID_TISK_SESTAVA_CSV);

        QCOMPARE(zaznam.Cisla(), QList<int>{});
        QCOMPARE(dialog.m_dotazy.size(), 1);
        // The proposed name is made of the report's name and the day set in initTestCase. Both
        // paths are cleaned first, so that only real differences count.
        QCOMPARE(QDir::cleanPath(dialog.m_dotazy.at(0).strVychozi),
                 QDir::cleanPath(QDir::current().filePath(
                     QStringLiteral("Export/sestava-v-knihovne-2024-03-15.csv"))));
        const QByteArray obsah = Obsah(strSoubor);
        QCOMPARE(obsah, Obsah(QStringLiteral(TESMAR_TESTY_SESTAV "/ocekavana_sestava.csv")));

        // The file starts with the UTF-8 byte order mark; its three bytes are skipped before
        // reading the records.
        QVERIFY(obsah.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> zaznamy = PrectiCsv(QString::fromUtf8(obsah.mid(3)));
        // The title comes first because the column was moved. Prices use a decimal comma here,
        // while the summary in the PDF has a point.
        const QList<QStringList> ocekavane = {
            {"Název", "Kód", "Autor", "Kategorie", "Cena"},
            {"Obyčejná", "C3", "Autor", "Próza; \"nová\"", "0,25"},
            {"Kniha; \"první\"\r\nsvazek", "C1", "Čapek Karel", "Próza; \"nová\"", "12,50"},
            {"Žluťoučký kůň", "C2", "Ďurko", "Próza; \"nová\"", "100,00"},
        };
        QCOMPARE(zaznamy, ocekavane);
    }

    // A file that cannot be written whole leaves the old one as it was and says so; the
    // program's own database is never the target, also not through a link.
    void selhani_data() {
        QTest::addColumn<int>("nPrikaz");
        QTest::addColumn<int>("nZprava"); // its own, not the HTML page's
        QTest::newRow("CSV") << int(ID_TISK_SESTAVA_CSV) << 225;
        QTest::newRow("PDF") << int(ID_TISK_SESTAVA_PDF) << 226;
    }
    void selhani() {
        QFETCH(int, nPrikaz);
        QFETCH(int, nZprava);
        const QString strSoubor = Cesta(QStringLiteral("stary.soubor"));
        const QByteArray stary(5000, 'x');
        Zapis(strSoubor, stary);
        CNahradaSouborovehoDialogu dialog({strSoubor});
        CZaznamZprav zaznam;
        {
            // Less than the shortest of the files.
            const COmezeniZapisu plnyDisk(100);
            // The export runs while the write limit holds. The block ends it before the files are
            // read back and the later exports start.
            m_pRam->Proved(nPrikaz);
        }
        QCOMPARE(zaznam.Cisla(), QList<int>{nZprava});
        QCOMPARE(Obsah(strSoubor), stary);
        // Hidden files are listed too, so a leftover temporary file with "stary" in its name would
        // be found.
        QCOMPARE(QDir(m_pDatabaze->Cesta()).entryList(QDir::Files | QDir::Hidden).filter("stary"),
                 QStringList{QStringLiteral("stary.soubor")});

        const QString strDatabaze = m_pDatabaze->Db().Cesta();
        const QString strOdkaz = Cesta(QStringLiteral("odkaz.soubor"));
        // The previous data row left its link behind, and QFile::link fails when the name is
        // already taken.
        QFile::remove(strOdkaz);
        QVERIFY(QFile::link(strDatabaze, strOdkaz));
        const QByteArray puvodni = Obsah(strDatabaze);
        // One answer for each of the two exports below: first the database itself, then the
        // symbolic link to it.
        dialog.Odpovidej({strDatabaze, strOdkaz});
        m_pRam->Proved(nPrikaz);
        m_pRam->Proved(nPrikaz);
        // One message from the failed write above and one from each refused target, three in all.
        QCOMPARE(zaznam.Cisla(), (QList<int>{nZprava, nZprava, nZprava}));
        QCOMPARE(Obsah(strDatabaze), puvodni);
        QCOMPARE(Sestava()->Model().rowCount(), 3);
    }

    // The settings file is as much the program's own as the database: no export replaces
    // it, also not through a hard link, nor the database through one; each export says so
    // with its own message.
    void chraneneSoubory_data() {
        QTest::addColumn<int>("nPrikaz");
        QTest::addColumn<int>("nZprava");
        QTest::addColumn<QString>("strChraneny");
        QTest::addColumn<bool>("bPevnyOdkaz");
        // Pairs each export command with its own message number; with three cases per export this
        // makes nine rows.
        const std::tuple<const char*, int, int> exporty[] = {
            {"HTML", ID_TISK_SESTAVA_HTML, 120},
            {"CSV", ID_TISK_SESTAVA_CSV, 225},
            {"PDF", ID_TISK_SESTAVA_PDF, 226},
        };
        for (const auto& [szExport, nPrikaz, nZprava] : exporty) {
            QTest::addRow("%s: nastavení", szExport)
                << nPrikaz << nZprava << QStringLiteral("tstts.dat") << false;
            QTest::addRow("%s: nastavení pevným odkazem", szExport)
                << nPrikaz << nZprava << QStringLiteral("tstts.dat") << true;
            QTest::addRow("%s: databáze pevným odkazem", szExport)
                << nPrikaz << nZprava << QStringLiteral("Tesmar.mdb") << true;
        }
    }
    void chraneneSoubory() {
        QFETCH(int, nPrikaz);
        QFETCH(int, nZprava);
        QFETCH(QString, strChraneny);
        QFETCH(bool, bPevnyOdkaz);
        const QString strSoubor = QDir::current().absoluteFilePath(strChraneny);
        // The file has to exist: a hard link needs something to point to, and without it Obsah
        // would give "chybí" both before and after, and the comparison would prove nothing.
        if (!QFile::exists(strSoubor)) {
            Zapis(strSoubor, QByteArray(164, 'n'));
        }
        QString strCil = strSoubor;
        if (bPevnyOdkaz) {
            strCil = Cesta(QStringLiteral("pevny.odkaz"));
            QFile::remove(strCil);
            // QFile::link makes a symbolic link on Unix, so the hard one needs the POSIX call. A
            // hard link is a second name of the same file with no path to follow, so comparing
            // resolved paths would not reveal it. Both names must lie on the same file system.
            QVERIFY(::link(QFile::encodeName(strSoubor).constData(),
                           QFile::encodeName(strCil).constData()) == 0);
        }
        const QByteArray puvodni = Obsah(strSoubor);
        CNahradaSouborovehoDialogu dialog({strCil});
        CZaznamZprav zaznam;
        m_pRam->Proved(nPrikaz);
        QCOMPARE(zaznam.Cisla(), QList<int>{nZprava});
        // Read under the original name; a write through the hard link would show here too, since
        // both names share the same content.
        QCOMPARE(Obsah(strSoubor), puvodni);
    }

    // The report's own pages in a PDF of the proposed name; the question to open it is
    // answered no.
    void pdf() {
        // The answer has no suffix; the export is expected to add it and write tisk.pdf.
        CNahradaSouborovehoDialogu dialog({Cesta(QStringLiteral("Export/tisk"))});
        CZaznamZprav zaznam;
        zaznam.Odpovidej({IDNE});
        m_pRam->Proved(ID_TISK_SESTAVA_PDF);
        // The single message, number 0, is the question with the Yes and No buttons.
        QCOMPARE(zaznam.Cisla(), QList<int>{0});
        QCOMPARE(zaznam.m_zpravy.at(0).nTlacitka, int(TLACITKA_ANO_NE));
        QCOMPARE(dialog.m_dotazy.size(), 1);
        QCOMPARE(QFileInfo(dialog.m_dotazy.at(0).strVychozi).fileName(),
                 QStringLiteral("sestava-v-knihovne-2024-03-15.pdf"));
        const QString strSoubor = Cesta(QStringLiteral("Export/tisk.pdf"));
        const QRegularExpressionMatch shoda =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                .match(Spust(QStringLiteral("pdfinfo"), {strSoubor}));
        QVERIFY(shoda.hasMatch());
        QCOMPARE(shoda.captured(1).toInt(), 1);
        // The argument "-" makes pdftotext write to standard output, from where Spust returns it.
        const QString strText =
            Spust(QStringLiteral("pdftotext"), {strSoubor, QStringLiteral("-")});
        // Covers the heading, two books and the summary, whose total is 12.50 + 100.00 + 0.25 =
        // 112.75.
        for (const char* szText : {"Knihy právě přítomné v knihovně", "Žluťoučký kůň",
                                   "Čapek Karel", "Nalezeno 3 knih v celkové hodnotě 112.75 Kč"}) {
            QVERIFY2(strText.contains(QString::fromUtf8(szText)), szText);
        }
        // Only the file with the suffix may remain: neither a plain "tisk" nor a temporary file
        // with that name in it.
        QCOMPARE(QDir(Cesta(QStringLiteral("Export")))
                     .entryList(QDir::Files | QDir::Hidden)
                     .filter("tisk"),
                 QStringList{QStringLiteral("tisk.pdf")});
    }
};

TESMAR_TEST(CTestExportSestav)
#include "tst_ExportSestav.moc"
