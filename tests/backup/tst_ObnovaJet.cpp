#include "app/Tesmar2App.h"
#include "support/VzorkyJet.h"

#include "Mechanika.h"
#include "PracovniZaloha.h"
#include "backup/DlgImportDat.h"
#include "backup/DlgPoruseni.h"
#include "jet/ZdrojVProcesu.h"
#include "support/ModalniDialog.h"
#include "support/SrovnaniDatabazi.h"
#include "support/TestMain.h"
#include "support/ZkouskyCtenare.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

QStringList SouboryTemp() {
    return QDir(SlozkaTemp()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

// A one-volume backup of the bytes of a Jet file at Export/zaloha.tzl.
void ZalohujJet(CPracovniZaloha& slozka, const QByteArray& data) {
    const QString strJet = slozka.Cesta("stara.mdb");
    QVERIFY(Uloz(strJet, data));
    Zalohuj(strJet);
}

// The sample with breaches of the program's rules: IDS's PRIRUSTEK_MAX (2 000 000 000, the
// one place of these bytes in the file) and ID_KNIHY_FIRSTFREE before it below the stored
// numbers.
QByteArray SPorusenim(const QString& strVzorek) {
    QByteArray data = Obsah(strVzorek);
    const QByteArray maximum = QByteArray::fromHex("00943577");
    const qsizetype nPoloha = data.indexOf(maximum);
    if (nPoloha < 20 || data.indexOf(maximum, nPoloha + 1) >= 0) {
        qFatal("The sample's IDS row is no longer where the test expects it");
    }
    qToLittleEndian(qint32(1), data.data() + nPoloha);
    qToLittleEndian(qint32(1), data.data() + nPoloha - 20);
    return data;
}

struct SObnova {
    int nVysledek = -1;
    QList<int> cisla;
    QStringList texty;
    int nPokrokPriUspechu = -1;
    QString strPokrokPriUspechu;
};

// The restore from the dialog as the operator runs it; fnPoruseni answers the breaches'
// question when it comes.
SObnova Obnov(const std::function<void(QWidget*)>& fnPoruseni = {}) {
    CMechanika mechanika;
    CDlgImportDat dlg(*Aplikace());
    SObnova obnova;
    mechanika.fnPriZprave = [&](const SZpravaBox& zprava) {
        if (zprava.strText == TextZpravy(ETextZpravy::ObnovaDokoncena)) {
            obnova.nPokrokPriUspechu = Prvek<QProgressBar>(dlg, "pokrok")->value();
            obnova.strPokrokPriUspechu = Prvek<QLabel>(dlg, "lblPokrok")->text();
        }
    };
    dlg.show();
    if (fnPoruseni) {
        PriModalnimDialogu(fnPoruseni);
    }
    Klikni(dlg, "btnStart");
    obnova.nVysledek = dlg.result();
    obnova.cisla = mechanika.Cisla();
    for (const SZpravaBox& zprava : mechanika.m_zpravy) {
        obnova.texty.append(zprava.strText);
    }
    return obnova;
}

} // namespace

// The restore of a backup that holds a Jet database of the earlier platform.
class TestObnovaJet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void vzorkyJet4_data() {
        QTest::addColumn<QString>("strVzorek");
        QTest::addColumn<QString>("strOcekavany");
        QTest::newRow("šest tabulek") << "knihovna-jet4.mdb"
                                      << "knihovna-jet4.ocekavano.sqlite";
        QTest::newRow("tabulka a sloupce navíc") << "knihovna-jet4-navic.mdb"
                                                 << "knihovna-jet4-navic.ocekavano.sqlite";
        QTest::newRow("bez sloupce CENA") << "knihovna-jet4-bez-sloupce.mdb"
                                          << "";
    }
    // The first two replace the database with exactly the rows the files were written from;
    // a file without the column CENA is refused and the database stays as it was.
    void vzorkyJet4() {
        QFETCH(QString, strVzorek);
        QFETCH(QString, strOcekavany);
        VZOREK_JET(strJet, qPrintable(strVzorek));
        CPracovniZaloha slozka;
        ZalohujJet(slozka, Obsah(strJet));
        const QByteArray databaze = Obsah(ZivaDatabaze());
        const SObnova obnova = Obnov();
        QVERIFY(slozka.DatabazeOtevrena());
        QCOMPARE(SouboryTemp(), QStringList());
        if (strOcekavany.isEmpty()) {
            QCOMPARE(obnova.cisla, (QList<int>{0, 102}));
            QCOMPARE(obnova.nVysledek, int(QDialog::Rejected));
            QCOMPARE(Obsah(ZivaDatabaze()) == databaze, true);
            return;
        }
        QCOMPARE(obnova.texty, (QStringList{TextZpravy(ETextZpravy::OtazkaObnovy),
                                            TextZpravy(ETextZpravy::ZalohaPrevedenaZJet),
                                            TextZpravy(ETextZpravy::ObnovaDokoncena)}));
        QCOMPARE(obnova.nVysledek, int(QDialog::Accepted));
        // The bar is full before the success comes, on the last of its steps.
        QCOMPARE(obnova.nPokrokPriUspechu, 100);
        QCOMPARE(obnova.strPokrokPriUspechu, QStringLiteral("Kontrola dat: 100% hotovo"));
        VZOREK_JET(strOcekavana, qPrintable(strOcekavany));
        slozka.Db().Close();
        QCOMPARE(RozdilyRadku(ZivaDatabaze(), strOcekavana), QStringList());
    }

    void poskozenyJetDa102_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("bNaZkousku");
        for (const SPoskozenyJet& soubor : PoskozeneJet(QStringLiteral(TESMAR_JET_VZORKY))) {
            QTest::newRow(qPrintable(soubor.strNazev)) << soubor.data << false;
        }
        for (const char* szZpusob : {"pad", "pamet", "nesmysl"}) {
            QTest::newRow(qPrintable(QStringLiteral("čtení: %1").arg(QLatin1String(szZpusob))))
                << SouborSelhaniCtenare(szZpusob) << true;
        }
    }
    // A file that crashes the reader, exhausts its memory or misleads it gives 102 like any
    // damaged backup: the database untouched and open, Temp/ empty, the program going on.
    void poskozenyJetDa102() {
        QFETCH(QByteArray, data);
        QFETCH(bool, bNaZkousku);
        std::unique_ptr<CCtenarNaZkousku> pCtenar;
        if (bNaZkousku) {
            pCtenar = std::make_unique<CCtenarNaZkousku>();
        }
        CPracovniZaloha slozka;
        ZalohujJet(slozka, data);
        const QByteArray databaze = Obsah(ZivaDatabaze());
        const SObnova obnova = Obnov();
        QCOMPARE(obnova.cisla, (QList<int>{0, 102}));
        QCOMPARE(obnova.nVysledek, int(QDialog::Rejected));
        QCOMPARE(Obsah(ZivaDatabaze()) == databaze, true);
        QVERIFY(slozka.DatabazeOtevrena());
        QCOMPARE(SouboryTemp(), QStringList());
    }

    // An installation without the reader cannot convert: it says so, and keeps the data.
    void chybiCtenarDa205() {
        VZOREK_JET(strJet, "knihovna-jet4.mdb");
        CPracovniZaloha slozka;
        ZalohujJet(slozka, Obsah(strJet));
        const QByteArray databaze = Obsah(ZivaDatabaze());
        const QByteArray predchozi = qgetenv(szPromennaCtenareJet);
        qputenv(szPromennaCtenareJet, QFile::encodeName(slozka.Cesta("tesmar-jet")));
        const SObnova obnova = Obnov();
        qputenv(szPromennaCtenareJet, predchozi);
        QCOMPARE(obnova.cisla, (QList<int>{0, 205}));
        QCOMPARE(Obsah(ZivaDatabaze()) == databaze, true);
        QCOMPARE(SouboryTemp(), QStringList());
    }

    void poruseniSeUkazouPredNahradou_data() {
        QTest::addColumn<bool>("bPokracovat");
        QTest::newRow("Ne") << false;
        QTest::newRow("Ano") << true;
    }
    // Converted data with breaches: their count and the breaches themselves, then the
    // question; "Ne" leaves the database as it was, "Ano" puts the data in its place.
    void poruseniSeUkazouPredNahradou() {
        QFETCH(bool, bPokracovat);
        VZOREK_JET(strJet, "knihovna-jet4.mdb");
        CPracovniZaloha slozka;
        ZalohujJet(slozka, SPorusenim(strJet));
        const QByteArray databaze = Obsah(ZivaDatabaze());
        QString strOtazka;
        QString strSeznam;
        const SObnova obnova = Obnov([&](QWidget* pDialog) {
            QVERIFY(qobject_cast<CDlgPoruseni*>(pDialog) != nullptr);
            strOtazka = Prvek<QLabel>(*pDialog, "lblOtazka")->text();
            strSeznam = Prvek<QPlainTextEdit>(*pDialog, "textPoruseni")->toPlainText();
            Klikni(*pDialog, bPokracovat ? "btnAno" : "btnNe");
        });
        QCOMPARE(strOtazka, TextZpravy(206).arg(2));
        QCOMPARE(strSeznam,
                 QStringLiteral("IDS: ID_KNIHY_FIRSTFREE 1 není větší než uložený identifikátor "
                                "knihy 2000.\nIDS: PRIRUSTEK_MAX 1 je menší než uložené "
                                "přírůstkové číslo 2000."));
        QCOMPARE(SouboryTemp(), QStringList());
        QVERIFY(slozka.DatabazeOtevrena());
        if (!bPokracovat) {
            QCOMPARE(obnova.nVysledek, int(QDialog::Rejected));
            QCOMPARE(obnova.cisla, QList<int>{0});
            QCOMPARE(Obsah(ZivaDatabaze()) == databaze, true);
            return;
        }
        QCOMPARE(obnova.nVysledek, int(QDialog::Accepted));
        QVERIFY(obnova.texty.contains(TextZpravy(ETextZpravy::ObnovaDokoncena)));
        QCOMPARE(slozka.Db().Hodnota(QStringLiteral("SELECT PRIRUSTEK_MAX FROM IDS")),
                 QVariant(qint64(1)));
    }

    // A long list shows its beginning and says how much more there is; "Ne" is the default.
    void dlouhySeznamPoruseni() {
        QStringList poruseni;
        for (int i = 1; i <= 250; ++i) {
            poruseni.append(
                QStringLiteral("KNIHY: kniha %1 patří do neexistující kategorie.").arg(i));
        }
        CDlgPoruseni dlg(poruseni);
        dlg.show();
        QCOMPARE(Prvek<QLabel>(dlg, "lblOtazka")->text(), TextZpravy(206).arg(250));
        const QStringList radky =
            Prvek<QPlainTextEdit>(dlg, "textPoruseni")->toPlainText().split('\n');
        QCOMPARE(radky.size(), CDlgPoruseni::nNejviceVSeznamu + 1);
        QCOMPARE(radky.at(199), poruseni.at(199));
        QCOMPARE(radky.last(), TextZpravy(207).arg(50));
        QVERIFY(Prvek<QPlainTextEdit>(dlg, "textPoruseni")->isReadOnly());
        QVERIFY(Prvek<QPushButton>(dlg, "btnNe")->isDefault());
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
};

TESMAR_TEST(TestObnovaJet)
#include "tst_ObnovaJet.moc"
