/*
 * Drives the loan renewal dialog through its fields and buttons against a small library made anew
 * for every test row, and checks what is left behind: the numbers of the messages shown, the rows
 * in the database, the texts and the focus. init() sets the clock, the database and the
 * application's pointer to it before it opens the dialog, and cleanup() takes them down in the
 * opposite order. Najdi() looks a book up; Prodluz() goes on to the date and uses the focus to
 * tell whether the look-up was accepted. Refusals are judged by a snapshot of the database taken
 * before and after.
 */
#include "app/Tesmar2App.h"
#include "common/Hodiny.h"
#include "controls/ZREdit.h"
#include "desk/DlgProdlouzeniVypujcky.h"
#include "support/Fixtura.h"
#include "support/OvladaniStranky.h"
#include "support/PracovniSlozka.h"
#include "support/Psani.h"
#include "support/StavDatabaze.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

// K1 has B1 and B2 from loan 1 (1.2.2005, return by 1.3.2005), K2 has B3 from loan 2
// (10.2.2005, no limit); B4 is in the library, B5 is discarded. B1 was lent once before, to
// K2, and returned. Today is 10.3.2005; loans are for 30 days.
class CTestProdlouzeni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void prodlouzi_prave_jednu_vypujcku();
    // Qt Test runs a slot ending in _data first and then the slot of the same name once per row,
    // with init() and cleanup() around each run.
    void odmitnuti_nic_nezmeni_data();
    void odmitnuti_nic_nezmeni();
    void chyba_databaze_nic_nezmeni();
    void zobrazi_vypujcku_a_navrhne_datum();
    void prodlouzit_lze_jen_nalezenou();
    void vysledek_zmizi_s_dalsim_hledanim_data();
    void vysledek_zmizi_s_dalsim_hledanim();

private:
    template <class T>
    T* Pole(const char* szJmeno) const {
        // Fields are found by object name, so the names in these tests have to match those the
        // dialog gives its widgets.
        return Prvek<T>(*m_pDialog, szJmeno);
    }
    CZREdit* Kod() const { return Pole<CZREdit>("m_pKod"); }
    CZREdit* NoveDatum() const { return Pole<CZREdit>("m_pNoveDatum"); }
    QString Text(const char* szPole) const { return Pole<QLineEdit>(szPole)->text(); }
    // The new date, its label and "  Prodloužit" are enabled together or not at all.
    bool ProdlouzeniPovoleno() const;
    // Types the code and Enter, then the date (unless empty) and Enter, as the keyboard does.
    void Prodluz(const QString& strKod, const QString& strDatum = {});
    // Types the code and Enter only.
    void Najdi(const QString& strKod);
    CDatabaze& Db() const { return m_pSlozka->Db(); }

    // Members are destroyed from the last to the first, so the dialog goes before the folder that
    // holds its database even without cleanup().
    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    std::unique_ptr<CZaznamZprav> m_pZpravy;
    std::unique_ptr<CDlgProdlouzeniVypujcky> m_pDialog;
    // The loan number that B1 and B2 share; -1 until init() has lent them.
    qint32 m_nPujcka1 = -1;
    // Book ids by their codes, for queries that need the id and not the code.
    QMap<QString, qint32> m_knihy;
};

void CTestProdlouzeni::init() {
    // Fixed before the dialog is made, because the date it proposes is counted from today.
    CHodiny::Nastav(QDateTime(QDate(2005, 3, 10), QTime(9, 30)));
    m_pSlozka = std::make_unique<CPracovniSlozka>();
    CDatabaze& db = Db();
    // The dialog gets the application object, so the database has to be reachable through it
    // before the dialog is built.
    Aplikace()->m_pDB = &db;
    Aplikace()->m_Nastaveni.nDnuVypujcky = 30;

    const qint32 nKategorie = PridejKategorii(db, QStringLiteral("Naučná"));
    const qint32 nK1 =
        PridejKlienta(db, QStringLiteral("K1"), QStringLiteral("Jan"), QStringLiteral("Novák"));
    const qint32 nK2 =
        PridejKlienta(db, QStringLiteral("K2"), QStringLiteral("Eva"), QStringLiteral("Dvořáková"));
    m_knihy.clear();
    for (const char* szKod : {"B1", "B2", "B3", "B4", "B5"}) {
        const QString strKod = QLatin1String(szKod);
        m_knihy[strKod] = PridejKnihu(
            db, {.strKod = strKod, .strNazev = "Titul " + strKod, .nKategorie = nKategorie});
    }
    // Dates are whole numbers in the form year, month, day: 20050101 is 1.1.2005. This loan
    // becomes B1's history.
    Pujc(db, nK2, {m_knihy["B1"]}, 20050101, 20050110);
    // There is no WHERE, which is right only while this loan is the sole one in the table; the
    // loans below must come after it.
    db.Proved(QStringLiteral("UPDATE VYPUJCKY SET VRACENO = 1, DATUM_VRACENI = 20050108"));
    // Puts B1 back on the shelf so that it can be lent again; -1 stands for no client and no loan.
    db.Proved(QStringLiteral("UPDATE KNIHY SET VYPUJCENO = 0, ID_LIDE_KNIHY = -1, "
                             "ID_VYPUJCKY_KNIHY = -1"));
    // Two books under one loan number, so that number alone does not pick out B1's row.
    m_nPujcka1 = Pujc(db, nK1, {m_knihy["B1"], m_knihy["B2"]}, 20050201, 20050301);
    // A limit of -1 means no limit; the dialog shows it as "neomezeno".
    Pujc(db, nK2, {m_knihy["B3"]}, 20050210, -1);
    db.Proved(QStringLiteral("UPDATE KNIHY SET VYRAZENO = 1, DATUM_VYRAZENI = 20050301 "
                             "WHERE KOD = 'B5'"));

    m_pZpravy = std::make_unique<CZaznamZprav>();
    m_pDialog = std::make_unique<CDlgProdlouzeniVypujcky>(*Aplikace());
    m_pDialog->show();
    m_pDialog->activateWindow();
    // Widgets get the focus only in an active window, and both the typing helpers and the checks
    // rely on the focus. A failure here keeps the test itself from running.
    QVERIFY(QTest::qWaitForWindowActive(m_pDialog.get()));
}

void CTestProdlouzeni::cleanup() {
    // The dialog goes first, while the database it works with is still open; the application's
    // pointer is emptied before the folder that owns the database is released.
    m_pDialog.reset();
    m_pZpravy.reset();
    Aplikace()->m_pDB = nullptr;
    m_pSlozka.reset();
    CHodiny::Obnov();
}

// Clears whatever an earlier look-up left in the field. Enter is sent for an empty code too, which
// is how the "no code" row gets its message 121.
void CTestProdlouzeni::Najdi(const QString& strKod) {
    Kod()->setFocus();
    Kod()->clear();
    Napis(Kod(), strKod);
    QTest::keyClick(Kod(), Qt::Key_Return);
}

// An accepted look-up moves the focus to the new date, so each further step asks for that focus
// first. With "X9" the focus stays on the code and nothing more is typed, which leaves message 70
// alone in the record. With an accepted code and no date, the second Enter confirms the date
// proposed.
void CTestProdlouzeni::Prodluz(const QString& strKod, const QString& strDatum) {
    Najdi(strKod);
    if (!strDatum.isEmpty() && NoveDatum()->hasFocus()) {
        NoveDatum()->clear();
        Napis(NoveDatum(), strDatum);
    }
    if (NoveDatum()->hasFocus()) {
        QTest::keyClick(NoveDatum(), Qt::Key_Return);
    }
}

// The keyboard's way through the dialog renews the loan of the code typed.
void CTestProdlouzeni::prodlouzi_prave_jednu_vypujcku() {
    Prodluz(QStringLiteral("B1"), QStringLiteral("20.3.2005"));
    QCOMPARE(m_pZpravy->Cisla(), QList<int>());
    // B1 has two rows in VYPUJCKY; NOT VRACENO leaves out the returned one, so the result must be
    // the single open row of loan 1 with the new limit.
    QCOMPARE(Dotaz(Db(), QStringLiteral("SELECT ID_VYPUJCKY_VYPUJCKY, DATUM_MAX FROM VYPUJCKY "
                                        "WHERE ID_KNIHY_VYPUJCKY = %1 AND NOT VRACENO")
                             .arg(m_knihy["B1"])),
             (QList<QVariantList>{{m_nPujcka1, 20050320}}));

    // Ready for the next book: the code field empty and focused, the outcome told.
    QVERIFY(Kod()->hasFocus());
    QCOMPARE(Kod()->text(), QString());
    QVERIFY(Pole<QLabel>("m_pVysledek")->text().contains(QStringLiteral("20. 3.2005")));
}

void CTestProdlouzeni::odmitnuti_nic_nezmeni_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<QString>("strDatum");
    // The number of the one message expected, followed by the field that must hold the focus: the
    // code when the look-up is refused, the date when the date is.
    QTest::addColumn<int>("nZprava");
    QTest::addColumn<QString>("strFokus");
    QTest::newRow("no code") << ""
                             << "" << 121 << "m_pKod";
    QTest::newRow("forbidden character") << "B'1"
                                         << "" << 119 << "m_pKod";
    QTest::newRow("unknown book") << "X9"
                                  << "" << 70 << "m_pKod";
    QTest::newRow("book in the library") << "B4"
                                         << "" << 201 << "m_pKod";
    QTest::newRow("invalid date") << "B1"
                                  << "31.2.2005" << 202 << "m_pNoveDatum";
    QTest::newRow("not a date") << "B1"
                                << "zitra" << 202 << "m_pNoveDatum";
    // B1 was lent on 1.2.2005, so this is the nearest date that is too early.
    QTest::newRow("before the loan date") << "B1"
                                          << "31.1.2005" << 203 << "m_pNoveDatum";
}

void CTestProdlouzeni::odmitnuti_nic_nezmeni() {
    QFETCH(QString, strKod);
    QFETCH(QString, strDatum);
    QFETCH(int, nZprava);
    QFETCH(QString, strFokus);
    // Taken after init() has filled the database, so a difference later can come only from the
    // dialog.
    const QStringList pred = Snimek(Db());
    Prodluz(strKod, strDatum);
    QCOMPARE(m_pZpravy->Cisla(), QList<int>{nZprava});
    QCOMPARE(Snimek(Db()), pred);
    QCOMPARE(QApplication::focusWidget()->objectName(), strFokus);
}

void CTestProdlouzeni::chyba_databaze_nic_nezmeni() {
    const QStringList pred = Snimek(Db());
    // From here an UPDATE of VYPUJCKY fails, while the look-up, which only reads, still succeeds.
    ZakazZapis(Db(), QStringLiteral("VYPUJCKY"), QStringLiteral("UPDATE"));
    Prodluz(QStringLiteral("B2"), QStringLiteral("20.3.2005"));
    QCOMPARE(m_pZpravy->Cisla(), QList<int>{204});
    QCOMPARE(Snimek(Db()), pred);
    // The failed renewal has to close its transaction, or the next attempt would start inside it.
    QVERIFY(!Db().JeTransakce());

    // The same request goes through once the fault is gone.
    PovolZapis(Db(), QStringLiteral("VYPUJCKY"), QStringLiteral("UPDATE"));
    // Empties the record of message 204, so that the empty list expected below speaks for the
    // second attempt alone.
    m_pZpravy->Vymaz();
    // Nothing is typed again: the click works only if the dialog kept the book found and the date
    // entered through the failure.
    QTest::mouseClick(Pole<QPushButton>("m_pProdlouzit"), Qt::LeftButton);
    QCOMPARE(m_pZpravy->Cisla(), QList<int>());
    QCOMPARE(Cislo(Db(), QStringLiteral("SELECT DATUM_MAX FROM VYPUJCKY WHERE "
                                        "ID_KNIHY_VYPUJCKY = %1")
                             .arg(m_knihy["B2"])),
             20050320);
}

void CTestProdlouzeni::zobrazi_vypujcku_a_navrhne_datum() {
    // The proposal is there before any look-up: 10.3.2005 plus 30 days is 9.4.2005, with a space
    // in place of a leading zero.
    QCOMPARE(NoveDatum()->text(), QStringLiteral(" 9. 4.2005"));
    Kod()->setFocus();
    // Spaces around the code are dropped, and the field is rewritten without them.
    Napis(Kod(), QStringLiteral("  B3 "));
    QTest::keyClick(Kod(), Qt::Key_Return);
    QCOMPARE(Kod()->text(), QStringLiteral("B3"));
    QCOMPARE(Text("m_pNazev"), QStringLiteral("Titul B3"));
    QCOMPARE(Text("m_pKlient"), QStringLiteral("K2  (Dvořáková Eva)"));
    QCOMPARE(Text("m_pPujceno"), QStringLiteral("10. 2.2005"));
    QCOMPARE(Text("m_pVratitDo"), QStringLiteral("neomezeno"));
    // Counted from today, not from the loan date; 10.2.2005 plus 30 days would give 12.3.2005.
    QCOMPARE(NoveDatum()->text(), QStringLiteral(" 9. 4.2005"));
    QVERIFY(NoveDatum()->hasFocus());
}

bool CTestProdlouzeni::ProdlouzeniPovoleno() const {
    const bool bPovoleno = NoveDatum()->isEnabled();
    if (Pole<QPushButton>("m_pProdlouzit")->isEnabled() != bPovoleno ||
        Pole<QLabel>("m_pPopisNoveDatum")->isEnabled() != bPovoleno) {
        // QVERIFY cannot be used in a function that returns a value, so a disagreement ends the
        // whole test program.
        qFatal("the new date and its button disagree");
    }
    return bPovoleno;
}

// Nothing can be renewed before a lent book is found, nor after a look-up that found none or
// a renewal done: the next book has to be looked up first.
void CTestProdlouzeni::prodlouzit_lze_jen_nalezenou() {
    QVERIFY(!ProdlouzeniPovoleno());
    Najdi(QStringLiteral("B1"));
    QVERIFY(ProdlouzeniPovoleno());
    QVERIFY(NoveDatum()->hasFocus());

    // The refused look-up also has to take back what finding B1 allowed.
    Najdi(QStringLiteral("B4"));
    QCOMPARE(m_pZpravy->Cisla(), QList<int>{201});
    QVERIFY(!ProdlouzeniPovoleno());

    Prodluz(QStringLiteral("B2"), QStringLiteral("20.3.2005"));
    // Still the message from B4, as the record was not cleared; the renewal of B2 added none.
    QCOMPARE(m_pZpravy->Cisla(), QList<int>{201});
    QVERIFY(!Pole<QLabel>("m_pVysledek")->text().isEmpty());
    QVERIFY(!ProdlouzeniPovoleno());
    QVERIFY(Kod()->hasFocus());
}

void CTestProdlouzeni::vysledek_zmizi_s_dalsim_hledanim_data() {
    QTest::addColumn<QString>("strKod");
    QTest::addColumn<QString>("strDatum");
    QTest::addColumn<QList<int>>("zpravy");
    QTest::newRow("unknown book") << "X9"
                                  << "" << QList<int>{70};
    QTest::newRow("book in the library") << "B4"
                                         << "" << QList<int>{201};
    QTest::newRow("another lent book") << "B3"
                                       << "" << QList<int>{};
    // B3 was lent on 10.2.2005, so its look-up succeeds and the date is then refused with 203.
    QTest::newRow("a date refused") << "B3"
                                    << "31.1.2005" << QList<int>{203};
}

// The line that told the last renewal goes as soon as the next book is looked up.
void CTestProdlouzeni::vysledek_zmizi_s_dalsim_hledanim() {
    QFETCH(QString, strKod);
    QFETCH(QString, strDatum);
    QFETCH(QList<int>, zpravy);
    Prodluz(QStringLiteral("B1"), QStringLiteral("20.3.2005"));
    QVERIFY(!Pole<QLabel>("m_pVysledek")->text().isEmpty());

    // Najdi() and not Prodluz(), which would confirm the proposed date for B3 and so write a new
    // result line.
    Najdi(strKod);
    if (!strDatum.isEmpty()) {
        NoveDatum()->clear();
        Napis(NoveDatum(), strDatum);
        QTest::keyClick(NoveDatum(), Qt::Key_Return);
    }
    QCOMPARE(m_pZpravy->Cisla(), zpravy);
    QCOMPARE(Pole<QLabel>("m_pVysledek")->text(), QString());
}

TESMAR_TEST(CTestProdlouzeni)
#include "tst_prodlouzeni.moc"
