/*
 * Runs the HTML export of the report on screen and compares the written file byte for byte with a
 * page that Ocekavana builds on its own. One database serves all the tests, with a client and
 * three lent books whose texts need escaping or leave windows-1250. Each test gets a new frame
 * already showing that client's loans. Where the export runs as a command, the file dialog is
 * replaced by prepared answers, and most such tests also record the messages, so both the file and
 * what the user was told can be checked.
 */
#include "PracovniDatabaze.h"
#include "RamSestavy.h"
#include "app/MainFrame.h"
#include "controls/SouborovyDialog.h"
#include "reports/ExportSestavy.h"
#include "reports/ModelSestavy.h"
#include "reports/PozadavekSestavy.h"
#include "reports/SestavaView.h"
#include "sluzby/Prikazy.h"
#include "support/Fixtura.h"
#include "support/OmezeniZapisu.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextCodec>
#include <memory>

namespace {

// A file that cannot be opened reads as "chybí", so a missing page fails the comparison with a
// readable word instead of passing for an empty file.
QByteArray Obsah(const QString& strSoubor) {
    QFile soubor(strSoubor);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("chybí");
}

// A failed QVERIFY leaves only this function: the test is marked as failed but its caller runs on.
// The file is closed on return, so its bytes are on disk before an export starts.
void Zapis(const QString& strSoubor, const QByteArray& obsah) {
    QFile soubor(strSoubor);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write(obsah);
}

// The page as it must read, in the code page's own conversion with CR LF line ends.
QByteArray Ocekavana(const QString& strNadpis, const QList<QStringList>& radky,
                     const QString& strSouhrn) {
    // The texts go in as they are given. Callers must pass them already escaped, so the exporter's
    // escaping is checked against literals and not against a second escaping routine.
    QString strText = QStringLiteral(
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">\n");
    strText += QStringLiteral("<H2 ALIGN=\"CENTER\"><U>%1</U></H2>\n<BR>\n").arg(strNadpis);
    strText += QStringLiteral("<CENTER><TABLE BORDER=\"1\" WIDTH=\"90%\">\n<TR>\n");
    for (const char* szNadpis : {"Kód", "Název", "Autor", "Kategorie", "Cena"}) {
        strText += QStringLiteral("<TD BGCOLOR=\"BLUE\" ALIGN=\"LEFT\"> <FONT FACE=\"Arial\" "
                                  "COLOR=\"YELLOW\"><B> %1 </B></FONT> </TD>\n")
                       .arg(QString::fromUtf8(szNadpis));
    }
    strText += QStringLiteral("</TR>\n");
    for (const QStringList& radek : radky) {
        strText += QStringLiteral("<TR>\n");
        for (const QString& strBunka : radek) {
            strText += QStringLiteral("<TD ALIGN=\"LEFT\">  %1  </TD>\n").arg(strBunka);
        }
        strText += QStringLiteral("</TR>\n");
    }
    strText +=
        QStringLiteral("</TABLE></CENTER>\n<BR>\n<CENTER>%1</CENTER>\n<BR>\n").arg(strSouhrn);
    // Done once over the finished text; a piece appended after this would keep its bare LF.
    strText.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The conversion comes last because it can only substitute a character the code page lacks.
    // Such characters must therefore stand in the text as references already, like &#937; for the
    // omega.
    return QTextCodec::codecForName("Windows-1250")->fromUnicode(strText);
}

} // namespace

// The database, the frame, Sestava() and Cesta() come from CRamSestavy. QObject has to stay the
// first base for moc.
class CTestHtmlSestavy : public QObject, CRamSestavy {
    Q_OBJECT

    SKlientSestavy m_klient{-1, QStringLiteral("K1"), QStringLiteral("Eva"),
                            QStringLiteral("Malá & syn")};

private Q_SLOTS:
    void initTestCase() {
        m_pDatabaze =
            std::make_unique<CPracovniDatabaze>(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        CDatabaze& db = m_pDatabaze->Db();
        const qint32 nProza = PridejKategorii(db, QStringLiteral("Próza \"nová\""));
        // The client starts with the id -1 and gets the real one here. Each init passes m_klient
        // to the report, so this must be done before the first of them.
        m_klient.nId = PridejKlienta(db, m_klient.strKod, m_klient.strJmeno, m_klient.strPrijmeni);
        // The title needs three escapes. In the author only the omega is outside windows-1250; Ď
        // is in it and stays a plain letter.
        const qint32 n1 = PridejKnihu(db, {.strKod = QStringLiteral("H1"),
                                           .strNazev = QStringLiteral("Když a < b & c > d"),
                                           .strAutor = QStringLiteral("Ωmega Ďurko"),
                                           .nKategorie = nProza,
                                           .fCena = 12.5f});
        // No author is given here or for H3; the page is expected to show "Autor" for both.
        const qint32 n2 = PridejKnihu(db, {.strKod = QStringLiteral("H2"),
                                           .strNazev = QStringLiteral("Žluťoučký kůň"),
                                           .nKategorie = nProza,
                                           .fCena = 100.0f});
        // The emoji takes two UTF-16 units but must become one reference, 0x1F600 or &#128512;.
        // The euro sign is in the code page and stays.
        const qint32 n3 = PridejKnihu(db, {.strKod = QStringLiteral("H3"),
                                           .strNazev = QStringLiteral("Emoji 😀 €"),
                                           .nKategorie = nProza,
                                           .fCena = 0.25f});
        Pujc(db, m_klient.nId, {n3, n1, n2}, 20240301, 20240401);
    }
    void init() {
        m_pRam = std::make_unique<CMainFrame>(nullptr);
        SParametrySestavy parametry;
        parametry.klient = m_klient;
        PozadavekPohledu pozadavek = PozadavekSestavy(SESTAVA_VYPUJCKY_KLIENTA, parametry);
        m_pRam->PrepniPohled(pozadavek);
    }
    // The frame goes after each test and the database only after the last, so no frame outlives
    // its data.
    void cleanup() { m_pRam.reset(); }
    void cleanupTestCase() { m_pDatabaze.reset(); }

    void stranka() {
        // Sorted by price on screen, exported so.
        Sestava()->Model().sort(CModelSestavy::CENA);
        const QString strSoubor = Cesta(QStringLiteral("Export/sestava.html"));
        QDir(m_pDatabaze->Cesta()).mkdir(QStringLiteral("Export"));
        // The target exists beforehand: the export must replace its content, as anything kept from
        // it would break the comparison below.
        Zapis(strSoubor, "stará stránka, delší než nová bude? ne");
        // The paths are handed out in turn, one for each question, and every question is noted in
        // m_dotazy.
        CNahradaSouborovehoDialogu dialog({strSoubor});
        CZaznamZprav zaznam;
        m_pRam->Proved(ID_TISK_SESTAVA_HTML);

        QCOMPARE(zaznam.Cisla(), QList<int>{});
        QCOMPARE(dialog.m_dotazy.size(), 1);
        QCOMPARE(dialog.m_dotazy.at(0).strTitulek,
                 QStringLiteral("Zadejte jméno výstupního souboru"));
        QCOMPARE(dialog.m_dotazy.at(0).strFiltr, QStringLiteral("WWW stránky v HTML (*.html)"));
        // The name offered lies under the current directory. Both sides are cleaned so that
        // redundant separators or dots do not count as a difference.
        QCOMPARE(QDir::cleanPath(dialog.m_dotazy.at(0).strVychozi),
                 QDir::cleanPath(QDir::current().filePath(QStringLiteral("Export/sestava.html"))));
        // Ascending by price as a number; as text 100.00 would come before 12.50. The total is
        // 0.25 + 12.50 + 100.00 = 112.75.
        QCOMPARE(Obsah(strSoubor),
                 Ocekavana(QStringLiteral("Aktuální výpůjčky klienta: K1  (Malá &amp; syn Eva)"),
                           {{"H3", "Emoji &#128512; €", "Autor", "Próza &quot;nová&quot;", "0.25"},
                            {"H1", "Když a &lt; b &amp; c &gt; d", "&#937;mega Ďurko",
                             "Próza &quot;nová&quot;", "12.50"},
                            {"H2", "Žluťoučký kůň", "Autor", "Próza &quot;nová&quot;", "100.00"}},
                           QStringLiteral("Nalezeno 3 knih v celkové hodnotě 112.75 Kč")));
    }

    void prazdna() {
        SParametrySestavy parametry;
        // No book has this category, so the page keeps its header row, has no book rows and ends
        // with the sentence for an empty result.
        parametry.nIdKategorie = 777;
        parametry.strKategorie = QStringLiteral("<b>");
        PozadavekPohledu pozadavek = PozadavekSestavy(SESTAVA_KATEGORIE, parametry);
        m_pRam->PrepniPohled(pozadavek);
        const QString strSoubor = Cesta(QStringLiteral("prazdna.html"));
        QVERIFY(ZapisSestavuHtml(strSoubor, Sestava()->Nadpis(), Sestava()->Model(),
                                 Sestava()->Souhrn()));
        QCOMPARE(Obsah(strSoubor), Ocekavana(QStringLiteral("Knihy v kategorii: &lt;b&gt;"), {},
                                             QStringLiteral("Nebyla nalezena žádná odpovídající "
                                                            "kniha")));
    }

    // Without a suffix the page gets one; cancelling writes nothing.
    void pripona() {
        // The empty second answer stands for a cancelled dialog.
        CNahradaSouborovehoDialogu dialog({Cesta(QStringLiteral("bez")), QString()});
        m_pRam->Proved(ID_TISK_SESTAVA_HTML);
        QVERIFY(QFile::exists(Cesta(QStringLiteral("bez.html"))));
        m_pRam->Proved(ID_TISK_SESTAVA_HTML);
        QCOMPARE(dialog.m_dotazy.size(), 2);
    }

    // A page that cannot be written whole leaves the old file as it was and says so.
    void selhani() {
        const QString strSoubor = Cesta(QStringLiteral("stara.html"));
        const QByteArray stara(5000, 'x');
        Zapis(strSoubor, stara);
        CNahradaSouborovehoDialogu dialog({strSoubor});
        CZaznamZprav zaznam;
        {
            // The five header cells alone are longer than 300 bytes, so the write breaks off part
            // way. The block lifts the limit before the results are read.
            const COmezeniZapisu plnyDisk(300);
            m_pRam->Proved(ID_TISK_SESTAVA_HTML);
        }
        QCOMPARE(zaznam.Cisla(), QList<int>{120});
        QCOMPARE(Obsah(strSoubor), stara);
        // The pattern would also catch a partly written file left beside the target.
        QCOMPARE(QDir(m_pDatabaze->Cesta()).entryList({QStringLiteral("stara*")}, QDir::Files),
                 QStringList{QStringLiteral("stara.html")});
    }

    // The program's own database is never the page, also not through a link.
    void databaze_data() {
        QTest::addColumn<bool>("bOdkaz");
        QTest::newRow("přímo") << false;
        QTest::newRow("odkazem") << true;
    }
    void databaze() {
        QFETCH(bool, bOdkaz);
        const QString strDatabaze = m_pDatabaze->Db().Cesta();
        QString strCil = strDatabaze;
        if (bOdkaz) {
            strCil = Cesta(QStringLiteral("odkaz.html"));
            // A link left by an earlier run would make QFile::link fail.
            QFile::remove(strCil);
            QVERIFY(QFile::link(strDatabaze, strCil));
        }
        const QByteArray puvodni = Obsah(strDatabaze);
        CNahradaSouborovehoDialogu dialog({strCil});
        CZaznamZprav zaznam;
        m_pRam->Proved(ID_TISK_SESTAVA_HTML);
        QCOMPARE(zaznam.Cisla(), QList<int>{120});
        QCOMPARE(Obsah(strDatabaze), puvodni);
        // The refused export leaves the report on screen as it was, with its three books.
        QCOMPARE(Sestava()->Model().rowCount(), 3);
    }
};

TESMAR_TEST(CTestHtmlSestavy)
#include "tst_HtmlSestavy.moc"
