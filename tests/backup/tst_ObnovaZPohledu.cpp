/*
 * Starts a restore through the main frame while another view is in front and checks what that
 * view, the entry sheet and the working database hold afterwards. The tests go through the same
 * path: the data and the backup are prepared first, then the CMainFrame is built and shown, and
 * Obnov runs the import command and answers its dialog. CMechanika is created just before Obnov,
 * so the messages it is asked about are those of the restore. Two tests expect the restored rows
 * in the view, the third expects a refusal that leaves the database file byte for byte the same.
 */
#include "Mechanika.h"
#include "PracovniZaloha.h"
#include "app/MainFrame.h"
#include "backup/ZapisZalohy.h"
#include "data/Schema.h"
#include "desk/Sheet.h"
#include "desk/ViewZadavani.h"
#include "reports/ModelSestavy.h"
#include "reports/SestavaView.h"
#include "sluzby/Prikazy.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QTest>

namespace {

// The working library has one book and the category "Stará"; the backup holds a library of
// three books in the categories "Nová" and "Další".
void PripravKnihovny(CPracovniZaloha& slozka) {
    // The category is inserted while the book's argument is being built, so its id exists before
    // the book row refers to it.
    PridejKnihu(slozka.Db(), {.strKod = QStringLiteral("S1"),
                              .nKategorie = PridejKategorii(slozka.Db(), QStringLiteral("Stará"))});
    const QString strJina = slozka.Cesta("jina.mdb");
    VytvorPrazdnouDatabazi(strJina);
    {
        // The block ends the life of this second database object before Zalohuj is handed its
        // file.
        CDatabaze jina;
        jina.Open(strJina);
        const qint32 nNova = PridejKategorii(jina, QStringLiteral("Nová"));
        // No book goes into this category, so the search view's list can match only if it offers
        // categories without books too.
        PridejKategorii(jina, QStringLiteral("Další"));
        for (const char* szKod : {"N1", "N2", "N3"}) {
            PridejKnihu(jina, {.strKod = QLatin1String(szKod), .nKategorie = nNova});
        }
    }
    Zalohuj(strJina);
}

void Obnov(CMainFrame& ram) {
    // The click is arranged before the command, because a modal dialog holds its caller until it
    // is closed.
    PriModalnimDialogu([](QWidget* pDialog) { Klikni(*pDialog, "btnStart"); });
    ram.Proved(ID_IMPORT_DAT);
}

QStringList Kategorie(const CMainFrame& ram) {
    auto* pKategorie = ram.Pohled(PozadavekPohledu::VYHLEDAVANI)
                           ->Okno()
                           ->findChild<QComboBox*>(QStringLiteral("comboKategorie"));
    QStringList nazvy;
    for (int i = 0; pKategorie != nullptr && i < pKategorie->count(); ++i) {
        nazvy.append(pKategorie->itemText(i));
    }
    // Blank entries are dropped, so the comparison sees the named categories alone, in the order
    // the combo box offers them. A missing combo box gives an empty list.
    nazvy.removeAll(QString());
    return nazvy;
}

CSheet* Sheet(const CMainFrame& ram) {
    return dynamic_cast<CViewZadavani*>(ram.Pohled(PozadavekPohledu::ZADAVANI))->Sheet();
}

} // namespace

// A restore started from the report or the search view shows the restored data there at once,
// and the entry view's sheet on its first page.
class TestObnovaZPohledu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sestavaSeNacteZnovu() {
        CPracovniZaloha slozka;
        PripravKnihovny(slozka);
        CMainFrame ram;
        ram.show();
        // The sheet is moved off its first page beforehand; otherwise index 0 at the end would not
        // show that the restore had put it back.
        QVERIFY(Sheet(ram)->NastavAktivniStranku(1));
        ram.Proved(ID_SESTAVA_V_KNIHOVNE);
        auto* pSestava = dynamic_cast<CSestavaView*>(ram.AktivniPohled());
        QVERIFY(pSestava != nullptr);
        QCOMPARE(pSestava->Model().rowCount(), 1);

        CMechanika mechanika;
        Obnov(ram);
        QVERIFY(mechanika.Ukazano(ETextZpravy::ObnovaDokoncena));
        QVERIFY(mechanika.Ukazano(ETextZpravy::ObnovaPoImportu));
        // Compared before the model is read again: if the frame had replaced the view, pSestava
        // would no longer be the one on display.
        QCOMPARE(ram.AktivniPohled(), pSestava);
        QCOMPARE(pSestava->Model().rowCount(), 3);
        QCOMPARE(Sheet(ram)->AktivniIndex(), 0);
    }

    void vyhledavaniNabidneObnoveneKategorie() {
        CPracovniZaloha slozka;
        PripravKnihovny(slozka);
        CMainFrame ram;
        ram.show();
        ram.Proved(ID_POHLED_VYHLEDAVANI);
        QCOMPARE(ram.AktivniPohled(), ram.Pohled(PozadavekPohledu::VYHLEDAVANI));
        QCOMPARE(Kategorie(ram), QStringList{QStringLiteral("Stará")});

        CMechanika mechanika;
        Obnov(ram);
        QVERIFY(mechanika.Ukazano(ETextZpravy::ObnovaPoImportu));
        QCOMPARE(ram.AktivniPohled(), ram.Pohled(PozadavekPohledu::VYHLEDAVANI));
        // "Další" was stored second but comes first here, so the list is expected in alphabetical
        // order, and "Stará" must be gone.
        QCOMPARE(Kategorie(ram), (QStringList{QStringLiteral("Další"), QStringLiteral("Nová")}));
        QCOMPARE(Sheet(ram)->AktivniIndex(), 0);
    }

    // A backup of the earlier platform's Jet database that is not a library of this program
    // is refused like any foreign file, and the working database stays as it was.
    void ciziJetJeOdmitnut() {
        // The macro has to expand to a string literal, since it is joined to the file name at
        // compile time.
        const QString strVzorek = QStringLiteral(TESMAR_JET_VZORKY "/nwind.mdb");
        if (!QFile::exists(strVzorek)) {
            QSKIP("the Jet samples are not beside the repository");
        }
        CPracovniZaloha slozka;
        Zalohuj(strVzorek);
        const QByteArray databaze = Obsah(ZivaDatabaze());
        CMainFrame ram;
        ram.show();
        CMechanika mechanika;
        Obnov(ram);
        // Counted, not just looked up, so that a refusal reported twice fails as well.
        QCOMPARE(mechanika.Cisla().count(102), 1);
        QVERIFY(!mechanika.Ukazano(ETextZpravy::ObnovaDokoncena));
        // Comparing inside the macro makes a failure report true or false instead of the contents
        // of two database files.
        QCOMPARE(Obsah(ZivaDatabaze()) == databaze, true);
        QVERIFY(slozka.DatabazeOtevrena());
        QVERIFY(!QFile::exists(QDir(SlozkaTemp()).filePath(QStringLiteral("Tmp_jet.dat"))));
    }
};

TESMAR_TEST(TestObnovaZPohledu)
#include "tst_ObnovaZPohledu.moc"
