/*
 * Drives the export dialog through its own widgets and checks what it leaves behind: the bytes of
 * the backup, the boxes shown, the dialog's state and the reopened database. CPracovniZaloha must
 * be built before the dialog, since it hands its database to the application object. CMechanika
 * answers the message boxes and CNahradaSouborovehoDialogu the file and folder requests, so
 * nothing waits for a person. TESMAR_DISKETA belongs to the whole process, so a test that sets it
 * also removes it before its first check.
 */
#include "Mechanika.h"
#include "PracovniZaloha.h"
#include "app/Tesmar2App.h"
#include "backup/DlgExportDat.h"
#include "backup/HlavickaSvazku.h"
#include "backup/SlozkaSvazku.h"
#include "controls/SouborovyDialog.h"
#include "support/Fixtura.h"
#include "support/OmezeniZapisu.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <unistd.h>

namespace {

// The data part of a file backup.
QByteArray DataZalohy(const QByteArray& zaloha) {
    // Cuts off the header in front and the two marks behind. This fits a backup in one file only;
    // in a series each volume has a header of its own.
    return zaloha.mid(nDelkaHlavicky, zaloha.size() - nDelkaHlavicky - 2 * nDelkaZnacky);
}

// Fills the database past a few diskettes.
void ZvetsiDatabazi(CDatabaze& db, int nKnih) {
    CTransakce transakce(db);
    for (int i = 0; i < nKnih; ++i) {
        SKniha kniha;
        kniha.strKod = QStringLiteral("K%1").arg(i, 6, 10, QLatin1Char('0'));
        // The repeat covers the number as well: for book 12 the text of 22 characters becomes 132,
        // so fewer books are needed to reach a given size.
        kniha.strNazev = QStringLiteral("Název knihy číslo %1, ").arg(i).repeated(6);
        PridejKnihu(db, kniha);
    }
    transakce.Potvrd();
}

// Counts the paints of a widget.
class CPocetVykresleni : public QObject {
public:
    explicit CPocetVykresleni(QWidget* pPrvek) { pPrvek->installEventFilter(this); }
    // Passes the event on to the base class, which does not consume it, so the watched widget
    // still paints itself. Paint events are counted as delivered; several update() calls may have
    // merged into one of them.
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override {
        if (pUdalost->type() == QEvent::Paint) {
            ++m_nPocet;
        }
        return QObject::eventFilter(pObjekt, pUdalost);
    }
    int m_nPocet = 0;
};

} // namespace

class TestDlgExportDat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The dialog is built but not shown, so these values come from its construction alone.
    void vychoziStav() {
        CPracovniZaloha slozka;
        CDlgExportDat dlg(*Aplikace());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Proveďte export všech dat"));
        QCOMPARE(Prvek<QLabel>(dlg, "lblNadpis")->text(),
                 QStringLiteral("Export všech dat - kompletní záloha"));
        QCOMPARE(Prvek<QLineEdit>(dlg, "editSoubor")->text(), slozka.Cesta("Export/zaloha.tzl"));
        QVERIFY(Prvek<QLineEdit>(dlg, "editSoubor")->isReadOnly());
        QCOMPARE(Prvek<QLabel>(dlg, "lblPokrok")->text(), QStringLiteral("0 % hotovo"));
        QVERIFY(Prvek<QCheckBox>(dlg, "chkPevnyDisk")->isChecked());
    }

    // Each box switches the other: one of them is always checked.
    void rezimy() {
        CPracovniZaloha slozka;
        CDlgExportDat dlg(*Aplikace());
        dlg.show();
        auto* pDisk = Prvek<QCheckBox>(dlg, "chkPevnyDisk");
        auto* pDiskety = Prvek<QCheckBox>(dlg, "chkDiskety");
        auto* pSoubor = Prvek<QLineEdit>(dlg, "editSoubor");
        auto* pZmenit = Prvek<QPushButton>(dlg, "btnZmenit");
        // The four clicks cover both boxes in both states: a checked box hands the check to the
        // other one, an unchecked box takes it. Diskette mode also empties the file name and
        // disables the button that changes it.
        Klikni(dlg, "chkPevnyDisk");
        QVERIFY(!pDisk->isChecked() && pDiskety->isChecked());
        QCOMPARE(pSoubor->text(), QString());
        QVERIFY(!pZmenit->isEnabled());
        Klikni(dlg, "chkDiskety");
        QVERIFY(pDisk->isChecked() && !pDiskety->isChecked());
        QCOMPARE(pSoubor->text(), slozka.Cesta("Export/zaloha.tzl"));
        QVERIFY(pZmenit->isEnabled());
        Klikni(dlg, "chkDiskety");
        QVERIFY(!pDisk->isChecked() && pDiskety->isChecked());
        Klikni(dlg, "chkPevnyDisk");
        QVERIFY(pDisk->isChecked() && !pDiskety->isChecked());
    }

    void zmenit() {
        CPracovniZaloha slozka;
        CDlgExportDat dlg(*Aplikace());
        dlg.show();
        // The script holds a single answer, so the second click further down meets an empty script
        // and counts as cancelled.
        CNahradaSouborovehoDialogu nahrada({slozka.Cesta("Export/jina.tzl")});
        Klikni(dlg, "btnZmenit");
        QVERIFY(QFileInfo(slozka.Cesta("Export")).isDir());
        QCOMPARE(nahrada.m_dotazy.size(), 1);
        // A reference into the list of requests: read it before the next click, which can add to
        // the list and move its items.
        const SDotazNaSoubor& dotaz = nahrada.m_dotazy.first();
        QVERIFY(dotaz.bUlozit);
        // The file dialog does not ask about overwriting, because the export asks that itself, as
        // prepsani() shows.
        QVERIFY(!dotaz.bPotvrditPrepsani);
        QCOMPARE(dotaz.strTitulek, QStringLiteral("Zadejte jméno záložního souboru"));
        QCOMPARE(dotaz.strFiltr, QStringLiteral("Záložní soubory (*.tzl)"));
        QCOMPARE(dotaz.strPripona, QStringLiteral("tzl"));
        QCOMPARE(dotaz.strVychozi, slozka.Cesta("Export/*.tzl"));
        QCOMPARE(Prvek<QLineEdit>(dlg, "editSoubor")->text(), slozka.Cesta("Export/jina.tzl"));
        // Cancelled: the name stays.
        Klikni(dlg, "btnZmenit");
        QCOMPARE(Prvek<QLineEdit>(dlg, "editSoubor")->text(), slozka.Cesta("Export/jina.tzl"));
    }

    void exportDoSouboru() {
        CPracovniZaloha slozka;
        PridejKlienta(slozka.Db(), QStringLiteral("1"), QStringLiteral("Jan"),
                      QStringLiteral("Novák"));
        // Read before the export and used as the expected content, so nothing between here and the
        // copy may change the database file.
        const QByteArray databaze = Obsah(ZivaDatabaze());
        CMechanika mechanika;
        CDlgExportDat dlg(*Aplikace());
        dlg.show();
        Klikni(dlg, "btnStart");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!dlg.isVisible());
        // One box only: no earlier backup is there, so the question about overwriting does not
        // come.
        QCOMPARE(mechanika.m_zpravy.size(), 1);
        QCOMPARE(mechanika.m_zpravy.first().strText, TextZpravy(ETextZpravy::ExportDokoncen));
        QCOMPARE(mechanika.m_zpravy.first().nDruh, int(ZPRAVA_INFORMACE));
        const QByteArray zaloha = Obsah(slozka.Cesta("Export/zaloha.tzl"));
        // The 32 extra bytes are the header of 24 and two marks of 4.
        QCOMPARE(zaloha.size(), databaze.size() + 32);
        // Compared as a bool, so a mismatch reports true and false and not the bytes of two whole
        // files.
        QCOMPARE(DataZalohy(zaloha) == databaze, true);
        // After a successful export the bar stands at 0 while the label still says 100 %.
        QCOMPARE(Prvek<QProgressBar>(dlg, "pokrok")->value(), 0);
        QCOMPARE(Prvek<QLabel>(dlg, "lblPokrok")->text(), QStringLiteral("100 % hotovo"));
        QVERIFY(slozka.DatabazeOtevrena());
    }

    // The bar of a copy of some fifty blocks is painted some thirty times a second, not after
    // every block, and shows the end.
    void pokrokBezPrekresleniPoKazdemBloku() {
        CPracovniZaloha slozka;
        // The recursion yields the numbers 1 to 48000. Each row gets 500 random bytes written as
        // 1000 hex digits, so the notes alone come to about 48 MB.
        slozka.Db().Proved(QStringLiteral(
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 48000) "
            "INSERT INTO KNIHY (ID_KNIHY_KNIHY, KOD, PRIRUSTEK, ANOTACE) "
            "SELECT I, 'K' || I, I, hex(randomblob(500)) FROM N"));
        QVERIFY(Obsah(ZivaDatabaze()).size() > 40 * nVelikostBloku);
        CMechanika mechanika;
        CDlgExportDat dlg(*Aplikace());
        dlg.show();
        // A window that is not yet exposed gets no paint events, and a count of zero would meet
        // the limit below without proving anything.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* pPokrok = Prvek<QProgressBar>(dlg, "pokrok");
        CPocetVykresleni vykresleni(pPokrok);
        QElapsedTimer cas;
        cas.start();
        Klikni(dlg, "btnStart");
        QCOMPARE(mechanika.m_zpravy.first().strText, TextZpravy(ETextZpravy::ExportDokoncen));
        QCOMPARE(Prvek<QLabel>(dlg, "lblPokrok")->text(), QStringLiteral("100 % hotovo"));
        // The limit grows with the measured time: a copy of 330 ms may paint 330 / 33 + 3 = 13
        // times, far fewer than its blocks. The 3 leaves room for paints outside the steady
        // rhythm, such as the last one.
        QVERIFY2(
            vykresleni.m_nPocet <= cas.elapsed() / 33 + 3,
            qPrintable(QStringLiteral("%1 za %2 ms").arg(vykresleni.m_nPocet).arg(cas.elapsed())));
    }

    void prazdneJmeno() {
        CPracovniZaloha slozka;
        CMechanika mechanika;
        CDlgExportDat dlg(*Aplikace());
        dlg.show();
        // The field is read-only for the operator, but setText() still works. A name of spaces
        // alone must count as empty.
        Prvek<QLineEdit>(dlg, "editSoubor")->setText(QStringLiteral("   "));
        Klikni(dlg, "btnStart");
        QCOMPARE(mechanika.Cisla(), QList<int>{98});
        QVERIFY(dlg.isVisible());
        QVERIFY(slozka.DatabazeOtevrena());
    }

    void prepsani_data() {
        QTest::addColumn<int>("nOdpoved");
        QTest::newRow("ano") << int(IDANO);
        QTest::newRow("ne") << int(IDNE);
    }
    void prepsani() {
        QFETCH(int, nOdpoved);
        CPracovniZaloha slozka;
        QDir().mkpath(slozka.Cesta("Export"));
        const QByteArray predchozi = Vzorek(100);
        Uloz(slozka.Cesta("Export/zaloha.tzl"), predchozi);
        CMechanika mechanika;
        mechanika.m_otazky = {nOdpoved};
        CDlgExportDat dlg(*Aplikace());
        dlg.show();
        Klikni(dlg, "btnStart");
        // Only the first box is examined, because after IDANO the export runs on and shows more.
        QCOMPARE(mechanika.m_zpravy.first().strText, TextZpravy(ETextZpravy::OtazkaPrepsatZalohu));
        QCOMPARE(mechanika.m_zpravy.first().nTlacitka, int(TLACITKA_ANO_NE));
        // Both checks turn on the answer: IDNE leaves the dialog open and the old 100 bytes in
        // place, IDANO closes the dialog and replaces them.
        QCOMPARE(dlg.isVisible(), nOdpoved == IDNE);
        QCOMPARE(Obsah(slozka.Cesta("Export/zaloha.tzl")) == predchozi, nOdpoved == IDNE);
    }

    // The live database, another name of it and the settings file are never written over.
    void chraneneCile_data() {
        // The rows name one file in different ways. A hard link cannot be recognised by resolving
        // its path, the symbolic link can, and the last row needs its ".." resolved. The settings
        // file does not exist here, so its rows must be caught by path alone.
        QTest::addColumn<QString>("strCil");
        QTest::newRow("databáze") << QStringLiteral("Tesmar.mdb");
        QTest::newRow("pevný odkaz") << QStringLiteral("odkaz.tzl");
        QTest::newRow("symbolický odkaz") << QStringLiteral("Export/symbol.tzl");
        QTest::newRow("nastavení") << QStringLiteral("tstts.dat");
        QTest::newRow("nastavení přes cestu") << QStringLiteral("Export/../tstts.dat");
    }
    void chraneneCile() {
        QFETCH(QString, strCil);
        CPracovniZaloha slozka;
        QDir().mkpath(slozka.Cesta("Export"));
        // The system call is used because QFile::link() makes symbolic links on Unix. Both links
        // are made for every row, whichever target it tests.
        QVERIFY(::link(QFile::encodeName(ZivaDatabaze()).constData(),
                       QFile::encodeName(slozka.Cesta("odkaz.tzl")).constData()) == 0);
        QVERIFY(QFile::link(ZivaDatabaze(), slozka.Cesta("Export/symbol.tzl")));
        const QByteArray databaze = Obsah(ZivaDatabaze());
        CMechanika mechanika;
        CDlgExportDat dlg(*Aplikace());
        dlg.show();
        Prvek<QLineEdit>(dlg, "editSoubor")->setText(slozka.Cesta(strCil));
        Klikni(dlg, "btnStart");
        // Box 99 comes alone: the refusal precedes any question about overwriting, even where the
        // target exists.
        QCOMPARE(mechanika.Cisla(), QList<int>{99});
        QVERIFY(dlg.isVisible());
        QCOMPARE(Obsah(ZivaDatabaze()) == databaze, true);
        QVERIFY(!QFile::exists(slozka.Cesta("tstts.dat")));
        QVERIFY(slozka.DatabazeOtevrena());
    }

    // A write that fails (a full disk) keeps the previous backup; the database is open again
    // and the dialog ends as after an export.
    void selhanyExport() {
        CPracovniZaloha slozka;
        ZvetsiDatabazi(slozka.Db(), 300);
        QDir().mkpath(slozka.Cesta("Export"));
        const QByteArray predchozi = Vzorek(100);
        Uloz(slozka.Cesta("Export/zaloha.tzl"), predchozi);
        CMechanika mechanika;
        CDlgExportDat dlg(*Aplikace());
        dlg.show();
        {
            // Half the size of the database lets the copy begin and then fail part of the way. The
            // inner block ends the limit right after the click, before the checks.
            COmezeniZapisu omezeni(Obsah(ZivaDatabaze()).size() / 2);
            Klikni(dlg, "btnStart");
        }
        // The first 0 is the question about overwriting, which CMechanika answers with IDANO, then
        // comes message 101, and the last 0 is the warning that the export was not completed.
        QCOMPARE(mechanika.Cisla(), QList<int>({0, 101, 0}));
        QCOMPARE(mechanika.m_zpravy.last().strText, TextZpravy(ETextZpravy::ExportNedokoncen));
        QCOMPARE(mechanika.m_zpravy.last().nDruh, int(ZPRAVA_VAROVANI));
        QCOMPARE(Obsah(slozka.Cesta("Export/zaloha.tzl")), predchozi);
        // Hidden files are listed too, so a partial copy left under a hidden name would also be
        // found.
        QCOMPARE(QDir(slozka.Cesta("Export")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("zaloha.tzl")});
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(slozka.DatabazeOtevrena());
    }

    // The series in the drive folder: each finished volume is taken out at the prompt for the
    // next one. While the copy runs, Esc and the close box leave the dialog open.
    void exportNaDiskety() {
        CPracovniZaloha slozka;
        ZvetsiDatabazi(slozka.Db(), 4000);
        const QByteArray databaze = Obsah(ZivaDatabaze());
        const int nPocet = int(PocetSvazku(databaze.size()));
        // With a single volume no prompt would come, and the checks inside fnVymena would not run.
        QVERIFY(nPocet >= 2);
        QDir().mkpath(slozka.Cesta("a"));
        QDir().mkpath(slozka.Cesta("vyjmute"));
        qputenv("TESMAR_DISKETA", slozka.Cesta("a").toLocal8Bit());
        CDlgExportDat dlg(*Aplikace());
        dlg.show();
        CMechanika mechanika;
        QStringList vyjmute;
        // Runs at each prompt, which comes once a volume is finished, so the drive must hold
        // exactly one file. A failed check in here leaves only the lambda and not the test.
        mechanika.fnVymena = [&](int nVyzva) {
            const QStringList v = QDir(slozka.Cesta("a")).entryList(QDir::Files);
            QCOMPARE(v.size(), 1);
            vyjmute.append(v.first());
            // Volumes are put aside under the number of the prompt, 1, 2 and so on. No prompt
            // follows the last volume, so that one stays in the drive folder.
            QFile::rename(slozka.Cesta("a/") + v.first(), slozka.Cesta("vyjmute/%1").arg(nVyzva));
            QTest::keyClick(&dlg, Qt::Key_Escape);
            dlg.close();
            QVERIFY(dlg.isVisible());
            for (const char* szTlacitko : {"btnStart", "btnStorno", "btnZmenit"}) {
                QVERIFY(!Prvek<QAbstractButton>(dlg, szTlacitko)->isEnabled());
            }
            // A mode box clicked now changes nothing.
            Klikni(dlg, "chkPevnyDisk");
            QVERIFY(!Prvek<QAbstractButton>(dlg, "btnZmenit")->isEnabled());
            QVERIFY(Prvek<QCheckBox>(dlg, "chkDiskety")->isChecked());
        };
        Klikni(dlg, "chkDiskety");
        Klikni(dlg, "btnStart");
        // Removed before the checks that follow, since a failed one returns from the test and
        // would leave the variable set for later tests.
        qunsetenv("TESMAR_DISKETA");

        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(Prvek<QAbstractButton>(dlg, "btnStart")->isEnabled());
        // The button stays disabled because the dialog is still in diskette mode, where no file
        // name is chosen.
        QVERIFY(!Prvek<QAbstractButton>(dlg, "btnZmenit")->isEnabled());
        const QStringList zbyle = QDir(slozka.Cesta("a")).entryList(QDir::Files);
        vyjmute += zbyle;
        QStringList jmena{QStringLiteral("zaloha.tzl")};
        // The first volume is zaloha.tzl and the numbering starts at the second: three volumes are
        // zaloha.tzl, zaloha.000 and zaloha.001. The comparison also holds them to that order.
        for (int i = 0; i + 1 < nPocet; ++i) {
            jmena.append(QStringLiteral("zaloha.%1").arg(i, 3, 10, QLatin1Char('0')));
        }
        QCOMPARE(vyjmute, jmena);
        QByteArray data;
        for (int k = 1; k <= nPocet; ++k) {
            const QByteArray svazek = k < nPocet ? Obsah(slozka.Cesta("vyjmute/%1").arg(k))
                                                 : Obsah(slozka.Cesta("a/") + zbyle.first());
            // Every volume but the last carries 1408000 bytes of data. A database of 3000000 bytes
            // makes three volumes, the last with 3000000 - 2 * 1408000 = 184000.
            const qint64 nDat = k < nPocet ? 1408000 : databaze.size() - (nPocet - 1) * 1408000;
            // A volume inside the series has the header of 24 bytes and one mark of 4, the last
            // one a second mark. In the example above the files have 1408028, 1408028 and 184032
            // bytes.
            QCOMPARE(svazek.size(), nDat + (k < nPocet ? 28 : 32));
            // Only the data between header and marks is joined, so the volumes in order must give
            // back the database byte for byte.
            data += svazek.mid(24, nDat);
        }
        QCOMPARE(data == databaze, true);
        QVERIFY(mechanika.Ukazano(ETextZpravy::ExportDokoncen));
        QVERIFY(slozka.DatabazeOtevrena());
    }

    // Without the drive's folder the operator chooses the medium's folder, once: the next
    // export goes there without asking; a medium that takes no file is asked for again.
    void disketyNaZvolenemMediu() {
        CPracovniZaloha slozka;
        // The variable outranks the remembered folder, so it must be gone for the remembered one
        // to be used. That folder, "odpojeny", is not created, which makes the dialog ask.
        qunsetenv("TESMAR_DISKETA");
        QVERIFY(ZapamatujSlozkuDiskety(slozka.Cesta("odpojeny")));
        QDir().mkpath(slozka.Cesta("usb"));
        const QByteArray databaze = Obsah(ZivaDatabaze());
        CMechanika mechanika;
        // Runs one export in a new dialog and returns copies of the requests and of its
        // visibility, which outlive both local objects. The boxes gather in the shared mechanika
        // from call to call.
        const auto Exportuj = [](const QList<QString>& odpovedi) {
            CNahradaSouborovehoDialogu nahrada(odpovedi);
            CDlgExportDat dlg(*Aplikace());
            dlg.show();
            Klikni(dlg, "chkDiskety");
            Klikni(dlg, "btnStart");
            return std::pair(nahrada.m_dotazy, dlg.isVisible());
        };

        const auto [dotazy, bOtevreny] = Exportuj({slozka.Cesta("usb")});
        QCOMPARE(dotazy.size(), 1);
        QVERIFY(dotazy.first().bSlozka);
        QCOMPARE(dotazy.first().strTitulek,
                 QStringLiteral("Zvolte složku výměnného média (flash disku) pro zálohu"));
        QVERIFY(!bOtevreny);
        QCOMPARE(mechanika.Cisla(), QList<int>({0, 0}));
        QVERIFY(mechanika.Ukazano(ETextZpravy::ExportDokoncen));
        QCOMPARE(Obsah(slozka.Cesta("usb/zaloha.tzl")).size(), databaze.size() + 32);
        QCOMPARE(SlozkaDiskety(), slozka.Cesta("usb"));

        // The backup is removed so that its presence afterwards proves a second write, and so that
        // no question about overwriting comes.
        QVERIFY(QFile::remove(slozka.Cesta("usb/zaloha.tzl")));
        QVERIFY(Exportuj({}).first.isEmpty());
        QVERIFY(QFile::exists(slozka.Cesta("usb/zaloha.tzl")));

        // The medium's folder holds a folder of the volume's name: message 99, and forgotten.
        QVERIFY(QFile::remove(slozka.Cesta("usb/zaloha.tzl")));
        QVERIFY(QDir().mkpath(slozka.Cesta("usb/zaloha.tzl")));
        // Drops the boxes of the first two exports, so that the number below belongs to the third
        // one alone.
        mechanika.m_zpravy.clear();
        QVERIFY(Exportuj({}).second);
        QCOMPARE(mechanika.Cisla(), QList<int>{99});
        QVERIFY(SlozkaDiskety() != slozka.Cesta("usb"));
        QVERIFY(slozka.DatabazeOtevrena());
    }

    // Cancelling the choice changes nothing: no box, the dialog stays, the database is open.
    void volbaMediaZrusena() {
        CPracovniZaloha slozka;
        qunsetenv("TESMAR_DISKETA");
        QVERIFY(ZapamatujSlozkuDiskety(slozka.Cesta("odpojeny")));
        CMechanika mechanika;
        // Without scripted answers the request for a folder is cancelled.
        CNahradaSouborovehoDialogu nahrada;
        CDlgExportDat dlg(*Aplikace());
        dlg.show();
        Klikni(dlg, "chkDiskety");
        Klikni(dlg, "btnStart");
        QCOMPARE(nahrada.m_dotazy.size(), 1);
        QCOMPARE(mechanika.Cisla(), QList<int>());
        QVERIFY(dlg.isVisible());
        QVERIFY(Prvek<QAbstractButton>(dlg, "btnStart")->isEnabled());
        // The remembered folder stays as it was, although it does not exist.
        QCOMPARE(SlozkaDiskety(), slozka.Cesta("odpojeny"));
        QVERIFY(slozka.DatabazeOtevrena());
    }

    // A choice that cannot be kept is said so; the export still runs.
    void zapamatovaniSelze() {
        CPracovniZaloha slozka;
        qunsetenv("TESMAR_DISKETA");
        // A folder occupies the name of the file that keeps the choice, so the write must fail;
        // the next line makes sure that it does.
        QVERIFY(QDir().mkpath(slozka.Cesta("disketa.cfg")));
        QVERIFY(!ZapamatujSlozkuDiskety(slozka.Cesta("odpojeny")));
        // With nothing remembered, SlozkaDiskety() falls back to the default drive folder. Where
        // that exists the dialog would not ask, and the test has nothing to check.
        if (QFileInfo(SlozkaDiskety()).isDir()) {
            QSKIP("this machine has the default drive folder");
        }
        QDir().mkpath(slozka.Cesta("usb"));
        CMechanika mechanika;
        CNahradaSouborovehoDialogu nahrada({slozka.Cesta("usb")});
        CDlgExportDat dlg(*Aplikace());
        dlg.show();
        Klikni(dlg, "chkDiskety");
        Klikni(dlg, "btnStart");
        QCOMPARE(nahrada.m_dotazy.size(), 1);
        // Message 236 about the choice comes first, followed by the same two boxes without a
        // number as in a successful export to a chosen medium.
        QCOMPARE(mechanika.Cisla(), QList<int>({236, 0, 0}));
        QVERIFY(mechanika.Ukazano(ETextZpravy::ExportDokoncen));
        QVERIFY(QFile::exists(slozka.Cesta("usb/zaloha.tzl")));
    }

    // TESMAR_DISKETA names the folder as it stands: nothing asked, the choice kept.
    void disketaZProstredi() {
        CPracovniZaloha slozka;
        QDir().mkpath(slozka.Cesta("a"));
        QDir().mkpath(slozka.Cesta("usb"));
        // The remembered folder exists and could be used, so the test shows that the variable wins
        // over a valid choice and not merely over a missing one.
        QVERIFY(ZapamatujSlozkuDiskety(slozka.Cesta("usb")));
        qputenv("TESMAR_DISKETA", slozka.Cesta("a").toLocal8Bit());
        CMechanika mechanika;
        CNahradaSouborovehoDialogu nahrada;
        CDlgExportDat dlg(*Aplikace());
        dlg.show();
        Klikni(dlg, "chkDiskety");
        Klikni(dlg, "btnStart");
        qunsetenv("TESMAR_DISKETA");
        QCOMPARE(nahrada.m_dotazy.size(), 0);
        QVERIFY(QFile::exists(slozka.Cesta("a/zaloha.tzl")));
        QVERIFY(!QFile::exists(slozka.Cesta("usb/zaloha.tzl")));
        // Read after the variable is gone: the export did not write its folder over the remembered
        // one.
        QCOMPARE(SlozkaDiskety(), slozka.Cesta("usb"));
    }

    // The roots are plain text handed to the functions, so the result does not depend on what this
    // machine has mounted. The last two rows guard the edges: something must follow "/media/", and
    // the slash itself is required.
    void vymenitelnaMedia_data() {
        QTest::addColumn<QString>("strKoren");
        QTest::addColumn<bool>("bMedium");
        QTest::newRow("root") << "/" << false;
        QTest::newRow("home") << "/home" << false;
        QTest::newRow("the desktop's mount") << "/media/jana/KINGSTON" << true;
        QTest::newRow("udisks elsewhere") << "/run/media/jana/USB DISK" << true;
        QTest::newRow("administrator's mount") << "/mnt/zaloha" << true;
        QTest::newRow("the folder itself") << "/media/" << false;
        QTest::newRow("a name that only begins so") << "/mediateka" << false;
    }

    void vymenitelnaMedia() {
        QFETCH(QString, strKoren);
        QFETCH(bool, bMedium);
        QCOMPARE(VymenitelnaMedia({strKoren}), bMedium ? QStringList{strKoren} : QStringList());
        // The second root qualifies in every row, so the first one wins only when it is a medium
        // itself: "/mnt/zaloha" is returned as it stands, while "/home" gives "/media/jiny".
        QCOMPARE(PocatekVolbyMedia(VymenitelnaMedia({strKoren, QStringLiteral("/media/jiny")})),
                 bMedium ? strKoren : QStringLiteral("/media/jiny"));
    }

    // The database will not open after the copy: message 2, cancel, and the application ends.
    void databazeSeNeotevre() {
        CPracovniZaloha slozka;
        const QByteArray databaze = Obsah(ZivaDatabaze());
        CMechanika mechanika;
        CDlgExportDat dlg(*Aplikace());
        dlg.show();
        // At the result box the file is spoilt, as a failing disk would.
        struct CKazic : CZobrazovacZprav {
            CMechanika* pMechanika;
            int Zobraz(const SZpravaBox& zprava) override {
                // At the success box the copy is finished but the database is not yet open again,
                // so spoiling the file here strikes exactly the reopening. The box is then passed
                // on to mechanika, which notes and answers it.
                if (zprava.strText == TextZpravy(ETextZpravy::ExportDokoncen)) {
                    Uloz(ZivaDatabaze(), Vzorek(4096));
                }
                return pMechanika->Zobraz(zprava);
            }
        } kazic;
        kazic.pMechanika = &mechanika;
        // Unlike CMechanika, CKazic does not register itself, so it is put in place by hand for
        // the one click. Mechanika is put back before the checks, because kazic is destroyed first
        // when the test ends.
        NastavZobrazovacZprav(&kazic);
        Klikni(dlg, "btnStart");
        NastavZobrazovacZprav(&mechanika);
        QCOMPARE(mechanika.Cisla(), QList<int>({0, 2}));
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(dlg.AplikaceKonci());
        QVERIFY(!slozka.Db().IsOpen());
        // The saved bytes go back and the database is opened again, so that the working folder is
        // torn down with a usable database.
        Uloz(ZivaDatabaze(), databaze);
        slozka.Db().Open(ZivaDatabaze());
    }
};

TESMAR_TEST(TestDlgExportDat)
#include "tst_DlgExportDat.moc"
