/*
 * Tests the dialog that restores the whole database from a backup, from its first look to the live
 * file it leaves behind. A test builds a working folder, backs up a database that differs from the
 * live one, and clicks the dialog's start button while a CMechanika object supplies the operator's
 * answers and records the messages. It then checks the message numbers, the dialog's result and
 * the bytes of the live file: equal to the backed-up database after success, unchanged after
 * refusal, failure or interruption. CMechanika has to exist, with its answers set, before the
 * click.
 */
#include "Mechanika.h"
#include "PracovniZaloha.h"
#include "app/Tesmar2App.h"
#include "app/TovarnaPohledu.h"
#include "backup/DlgImportDat.h"
#include "backup/ZapisZalohy.h"
#include "controls/SouborovyDialog.h"
#include "desk/PageVypujcky.h"
#include "desk/Sheet.h"
#include "desk/ViewZadavani.h"
#include "sluzby/Oznameni.h"
#include "sluzby/Prikazy.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/TestMain.h"

#include "desk/RazenySeznam.h"
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <sqlite3.h>

namespace {

// A database of the program with one client more than the working one, backed up.
QByteArray ZalohaJineDatabaze(CPracovniZaloha& slozka) {
    const QString strJina = slozka.Cesta("jina.mdb");
    QFile::copy(ZivaDatabaze(), strJina);
    {
        // The inner scope destroys the connection before Zalohuj and Obsah read the file, so both
        // see the same finished content.
        CDatabaze jina;
        jina.Open(strJina);
        PridejKlienta(jina, QStringLiteral("77"), QStringLiteral("Eva"), QStringLiteral("Jiná"));
    }
    Zalohuj(strJina);
    // These are the bytes of the copied database, not of the archive; the live file must equal
    // them after a restore.
    return Obsah(strJina);
}

// Goes to the file through plain SQLite, outside CDatabaze, and closes it before returning, so the
// caller can back up the changed file at once.
void ProvedNaSouboru(const QString& strSoubor, const char* szSQL) {
    sqlite3* pDb = nullptr;
    sqlite3_open(QFile::encodeName(strSoubor).constData(), &pDb);
    sqlite3_exec(pDb, szSQL, nullptr, nullptr, nullptr);
    sqlite3_close(pDb);
}

// Lists folders as well as files, so a leftover working folder in Temp counts too.
QStringList SouboryTemp() {
    return QDir(SlozkaTemp()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

// Qt Test runs the private slots one by one; a slot ending in _data only supplies rows to the slot
// named before that suffix. Each test creates its CPracovniZaloha before any dialog or view, so
// the folder also outlives them.
class TestDlgImportDat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void vychoziStav() {
        CPracovniZaloha slozka;
        CDlgImportDat dlg(*Aplikace());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Proveďte import všech dat"));
        QCOMPARE(Prvek<QLabel>(dlg, "lblNadpis")->text(),
                 QStringLiteral("Import dat - kompletni obnovení dat ze zálohy"));
        QCOMPARE(Prvek<QLineEdit>(dlg, "editSoubor")->text(), slozka.Cesta("Export/zaloha.tzl"));
        QCOMPARE(Prvek<QLabel>(dlg, "lblPokrok")->text(), QStringLiteral("0 % hotovo"));
    }

    void zmenitOteviraSoubor() {
        CPracovniZaloha slozka;
        CDlgImportDat dlg(*Aplikace());
        dlg.show();
        // Must stand before the click: it answers in place of the file dialog with jina.tzl and
        // keeps the query, so the test can check that a file was asked for opening, not saving.
        CNahradaSouborovehoDialogu nahrada({slozka.Cesta("Export/jina.tzl")});
        Klikni(dlg, "btnZmenit");
        QCOMPARE(nahrada.m_dotazy.size(), 1);
        QVERIFY(!nahrada.m_dotazy.first().bUlozit);
        QCOMPARE(nahrada.m_dotazy.first().strFiltr, QStringLiteral("Záložní soubory (*.tzl)"));
        QCOMPARE(Prvek<QLineEdit>(dlg, "editSoubor")->text(), slozka.Cesta("Export/jina.tzl"));
    }

    // The restored database is byte for byte the one backed up, open, and Temp is empty.
    void obnovaZeSouboru() {
        CPracovniZaloha slozka;
        const QByteArray zalohovana = ZalohaJineDatabaze(slozka);
        CMechanika mechanika;
        QSignalSpy obnoveno(&Aplikace()->Oznameni(), &COznameni::DataObnovena);
        CDlgImportDat dlg(*Aplikace());
        dlg.show();
        Klikni(dlg, "btnStart");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(mechanika.m_zpravy.size(), 2);
        QCOMPARE(mechanika.m_zpravy[0].strText, TextZpravy(ETextZpravy::OtazkaObnovy));
        QCOMPARE(mechanika.m_zpravy[1].strText, TextZpravy(ETextZpravy::ObnovaDokoncena));
        // Compared as a bool, so a mismatch does not print database bytes into the test log.
        QCOMPARE(Obsah(ZivaDatabaze()) == zalohovana, true);
        QCOMPARE(SouboryTemp(), QStringList());
        QVERIFY(slozka.DatabazeOtevrena());
        QCOMPARE(slozka.Db().Hodnota(QStringLiteral("SELECT PRIJMENI FROM LIDE")).toString(),
                 QStringLiteral("Jiná"));
        QCOMPARE(obnoveno.size(), 1);
        QCOMPARE(Prvek<QLabel>(dlg, "lblPokrok")->text(),
                 QStringLiteral("Kontrola dat: 100% hotovo"));
    }

    void bezJmenaNeboBezSouhlasu() {
        CPracovniZaloha slozka;
        ZalohaJineDatabaze(slozka);
        const QByteArray databaze = Obsah(ZivaDatabaze());
        CMechanika mechanika;
        // Only the first click reaches the question, and IDNE ends it there. The second click
        // finds a name of two spaces, which counts as no name, and stops before asking: hence 0
        // followed by 98, with no second 0.
        mechanika.m_otazky = {IDNE};
        CDlgImportDat dlg(*Aplikace());
        dlg.show();
        Klikni(dlg, "btnStart");
        Prvek<QLineEdit>(dlg, "editSoubor")->setText(QStringLiteral("  "));
        Klikni(dlg, "btnStart");
        QCOMPARE(mechanika.Cisla(), QList<int>({0, 98}));
        QVERIFY(dlg.isVisible());
        QCOMPARE(Obsah(ZivaDatabaze()) == databaze, true);
        // Neither refusal may get as far as creating the new database file.
        QVERIFY(!QFile::exists(NovaDatabaze()));
    }

    // What is not a backup of a database of this program never replaces the database.
    void odmitnutaZaloha_data() {
        // The first three keys alter the finished archive, the last three the database before it
        // is packed. The latter give a properly written archive whose content must still be
        // refused.
        QTest::addColumn<QString>("strPriprava");
        QTest::newRow("jiná značka") << QStringLiteral("magie");
        QTest::newRow("kratší než hlavička") << QStringLiteral("kratky");
        QTest::newRow("pozdější svazek") << QStringLiteral("svazek");
        QTest::newRow("prázdná databáze") << QStringLiteral("nula");
        QTest::newRow("SQLite bez LIDE") << QStringLiteral("bez-lide");
        QTest::newRow("poškozená stránka") << QStringLiteral("poskozena");
    }
    void odmitnutaZaloha() {
        QFETCH(QString, strPriprava);
        CPracovniZaloha slozka;
        for (int i = 0; i < 200; ++i) {
            PridejKlienta(slozka.Db(), QString::number(i), QStringLiteral("Jan"),
                          QStringLiteral("Novák %1").arg(i));
        }
        const QString strCizi = slozka.Cesta("cizi.mdb");
        QFile::copy(ZivaDatabaze(), strCizi);
        if (strPriprava == QLatin1String("bez-lide")) {
            ProvedNaSouboru(strCizi, "DROP TABLE LIDE");
        } else if (strPriprava == QLatin1String("nula")) {
            // SQLite opens an empty file as a database without tables, so a successful open alone
            // would not reveal this case.
            Uloz(strCizi, {});
        } else if (strPriprava == QLatin1String("poskozena")) {
            QByteArray data = Obsah(strCizi);
            // The overwritten bytes start 4096 before the end: in a file of 40960 bytes at offset
            // 36864. With SQLite's default page size that is the beginning of the last page.
            data.replace(data.size() - 4096, 16, Vzorek(16, 5));
            Uloz(strCizi, data);
        }
        Zalohuj(strCizi);
        QByteArray zaloha = Obsah(VychoziZaloha());
        if (strPriprava == QLatin1String("magie")) {
            zaloha[16] = 0x12;
        } else if (strPriprava == QLatin1String("kratky")) {
            // Keeps offsets 0 to 22, which is less than a whole header.
            zaloha.truncate(23);
        } else if (strPriprava == QLatin1String("svazek")) {
            zaloha[8] = 1;
        }
        Uloz(VychoziZaloha(), zaloha);

        // Taken after the 200 clients were added, so the comparison below covers them too.
        const QByteArray databaze = Obsah(ZivaDatabaze());
        CMechanika mechanika;
        CDlgImportDat dlg(*Aplikace());
        dlg.show();
        Klikni(dlg, "btnStart");
        // Every row must end alike: the question, then 102, and the dialog closes as rejected.
        QCOMPARE(mechanika.Cisla(), QList<int>({0, 102}));
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(!dlg.isVisible());
        QCOMPARE(Obsah(ZivaDatabaze()) == databaze, true);
        QVERIFY(slozka.DatabazeOtevrena());
    }

    void novySouborNelzeVytvorit() {
        CPracovniZaloha slozka;
        ZalohaJineDatabaze(slozka);
        // A folder with something in it occupies the path of the new file, so the path can neither
        // be opened for writing nor cleared by a plain delete.
        QDir().mkpath(NovaDatabaze() + QStringLiteral("/obsah"));
        CMechanika mechanika;
        CDlgImportDat dlg(*Aplikace());
        dlg.show();
        Klikni(dlg, "btnStart");
        QCOMPARE(mechanika.Cisla(), QList<int>({0, 101}));
        // Unlike after 102 or 104, the dialog stays open here.
        QVERIFY(dlg.isVisible());
    }

    // The old database cannot be put aside: 104, and the old one is open again.
    void nahradaSelze() {
        CPracovniZaloha slozka;
        ZalohaJineDatabaze(slozka);
        // The same obstacle, now at the path where the live database is put aside. The restore
        // therefore passes the points that report 101 and 102 and fails only at the exchange.
        QDir().mkpath(StaraDatabaze() + QStringLiteral("/obsah"));
        const QByteArray databaze = Obsah(ZivaDatabaze());
        CMechanika mechanika;
        CDlgImportDat dlg(*Aplikace());
        dlg.show();
        Klikni(dlg, "btnStart");
        QCOMPARE(mechanika.Cisla(), QList<int>({0, 104}));
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(!dlg.AplikaceKonci());
        QCOMPARE(Obsah(ZivaDatabaze()) == databaze, true);
        QVERIFY(slozka.DatabazeOtevrena());
    }

    // A series from the drive folder: the operator inserts each volume at its prompt; Cancel
    // and Yes give the restore up and leave the database as it was.
    void obnovaZDisket_data() {
        QTest::addColumn<bool>("bPrerusit");
        QTest::newRow("celá") << false;
        QTest::newRow("přerušená") << true;
    }
    void obnovaZDisket() {
        QFETCH(bool, bPrerusit);
        CPracovniZaloha slozka;
        const QString strJina = slozka.Cesta("jina.mdb");
        QFile::copy(ZivaDatabaze(), strJina);
        {
            CDatabaze jina;
            jina.Open(strJina);
            // One transaction covers all 6000 inserts; otherwise SQLite would commit each
            // separately. Declared after the connection, it is also destroyed before it.
            CTransakce transakce(jina);
            for (int i = 0; i < 6000; ++i) {
                SKniha kniha;
                kniha.strKod = QString::number(i);
                // Bulk to fill several volumes: the title of book 5999 has 24 characters times 8,
                // that is 192, and all titles together exceed 1.1 million.
                kniha.strNazev = QStringLiteral("Dlouhý název knihy %1 ").arg(i).repeated(8);
                PridejKnihu(jina, kniha);
            }
            transakce.Potvrd();
        }
        const QByteArray zalohovana = Obsah(strJina);
        QDir().mkpath(slozka.Cesta("a"));
        // Volume 0 is zaloha.tzl, volume 1 zaloha.000 and volume 2 zaloha.001, so the extension
        // runs one behind the volume number.
        auto jmenoSvazku = [&](int nPoradi) {
            return slozka.Cesta(
                nPoradi == 0
                    ? QStringLiteral("a/zaloha.tzl")
                    : QStringLiteral("a/zaloha.%1").arg(nPoradi - 1, 3, 10, QLatin1Char('0')));
        };
        // The volumes taken out of the drive, in order.
        QStringList svazky;
        auto vyjmi = [&](int nPoradi) {
            svazky.append(slozka.Cesta("svazek%1").arg(nPoradi));
            QFile::rename(jmenoSvazku(nPoradi), svazky.last());
        };
        {
            CMechanika zaloha;
            // The prompt carries the number of the volume wanted next, so the one to take out is
            // one lower: prompt 1 removes volume 0.
            zaloha.fnVymena = [&](int nVyzva) { vyjmi(nVyzva - 1); };
            CZapisZalohy zapis;
            QVERIFY(zapis.PripravDiskety(jmenoSvazku(0)));
            QVERIFY(zapis.Zapis(strJina));
            // No prompt follows the last volume, so it is taken out here. The count of removed
            // volumes is its number: after two removals, volume 2.
            vyjmi(int(svazky.size()));
        }
        // Three volumes mean two prompts, which the interrupted row needs: one to accept and one
        // to refuse.
        QVERIFY(svazky.size() >= 3);
        // The first volume is in the drive before the start; the others arrive only at their
        // prompts.
        QFile::rename(svazky.first(), jmenoSvazku(0));
        const QByteArray databaze = Obsah(ZivaDatabaze());

        CMechanika mechanika;
        if (bPrerusit) {
            // The second prompt is refused after the first was accepted, so the break comes in the
            // middle of the series.
            mechanika.m_vyzvy = {IDOK, IDNE};
            mechanika.m_otazky = {IDANO};
        }
        mechanika.fnVymena = [&](int nVyzva) {
            // Prompt 1 puts svazek1 back as zaloha.000. For a number beyond the series, value()
            // gives an empty name instead of failing an index check.
            QFile::rename(svazky.value(nVyzva), jmenoSvazku(nVyzva));
        };
        CDlgImportDat dlg(*Aplikace());
        dlg.show();
        Prvek<QLineEdit>(dlg, "editSoubor")->setText(slozka.Cesta("a/zaloha.tzl"));
        Klikni(dlg, "btnStart");
        if (bPrerusit) {
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
            QVERIFY(mechanika.Ukazano(ETextZpravy::ObnovaPrerusena));
            QCOMPARE(Obsah(ZivaDatabaze()) == databaze, true);
        } else {
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QCOMPARE(mechanika.Vyzvy().size(), svazky.size() - 1);
            QCOMPARE(Obsah(ZivaDatabaze()) == zalohovana, true);
        }
        QVERIFY(slozka.DatabazeOtevrena());
    }

    // Started from the entry view, after the restore the loans page holds no client and no
    // books of the old database, and the sheet shows it.
    void vypujckyPoObnoveJsouPrazdne() {
        CPracovniZaloha slozka;
        ZalohaJineDatabaze(slozka);
        // Added after the backup was made, so the restored database does not contain this client.
        const qint32 nKlient = PridejKlienta(slozka.Db(), QStringLiteral("5"),
                                             QStringLiteral("Petr"), QStringLiteral("Starý"));
        CViewZadavani view{*Aplikace(), StrankyZadavani()};
        view.show();
        auto* pVypujcky = qobject_cast<CPageVypujcky*>(view.Sheet()->widget(0));
        QVERIFY(pVypujcky != nullptr);
        pVypujcky->NastavKlienta(nKlient, QStringLiteral("5"), QStringLiteral("Starý"),
                                 QStringLiteral("Petr"));
        auto* pSeznam = pVypujcky->findChild<CRazenySeznam*>(QStringLiteral("seznam"));
        QVERIFY(pSeznam != nullptr);
        pSeznam->PridejRadek({CRazenySeznam::Bunka(QStringLiteral("K1"))});
        QVERIFY(view.Sheet()->NastavAktivniStranku(1));
        QVERIFY(view.Sheet()->NastavAktivniStranku(0));
        // The client and the row are set again after the page changes, so the page is surely
        // filled when the restore begins.
        pVypujcky->NastavKlienta(nKlient, QStringLiteral("5"), QStringLiteral("Starý"),
                                 QStringLiteral("Petr"));
        pSeznam->PridejRadek({CRazenySeznam::Bunka(QStringLiteral("K1"))});

        CMechanika mechanika;
        // Prepared before the command, because the modal dialog holds ProvedPrikaz until it
        // closes; the click has to come from inside that wait.
        PriModalnimDialogu([](QWidget* pDialog) { Klikni(*pDialog, "btnStart"); });
        view.ProvedPrikaz(ID_IMPORT_DAT);
        QVERIFY(mechanika.Ukazano(ETextZpravy::ObnovaDokoncena));
        // Here -1 means that no client is set.
        QCOMPARE(pVypujcky->IdKlienta(), -1);
        QCOMPARE(pSeznam->PocetRadku(), 0);
        QCOMPARE(view.Sheet()->AktivniIndex(), 0);
    }
};

TESMAR_TEST(TestDlgImportDat)
#include "tst_DlgImportDat.moc"
