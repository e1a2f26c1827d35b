/*
 * Tests CZREdit, a line edit that reads its text as a whole number, a decimal number or a date,
 * and that hands Enter and Ctrl+Space to a parent implementing CRodicPole. The conversion tests
 * set the kind with SetResType, then the text, and look at both the returned flag and the output
 * variable. The key tests use CDialogRodic and CPanelRodic, which note the fields that called them
 * and answer as the test has set them up. SFormular builds the usual dialog around a field for
 * these.
 */
#include "controls/RodicPole.h"
#include "controls/ZREdit.h"
#include "support/Psani.h"
#include "support/TestMain.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A dialog that answers its fields as the test tells it and notes what it was asked.
class CDialogRodic : public QDialog, public CRodicPole {
public:
    explicit CDialogRodic(QWidget* pParent = nullptr)
        : QDialog(pParent) {}

    // The call is noted before the answer is given, so refused Enters are counted too.
    bool PoleEnter(CZREdit* pPole) override {
        m_enter.append(pPole);
        return m_bPrijmoutEnter;
    }
    bool PoleHistorie(CZREdit* pPole, QString& strText) override {
        m_historie.append(pPole);
        // A refusal leaves strText as it came; only the true branch writes to it. An empty
        // m_strHistorie with true is therefore a different answer from false.
        if (!m_bMaHistorii) {
            return false;
        }
        strText = m_strHistorie;
        return true;
    }

    bool m_bPrijmoutEnter = true;
    bool m_bMaHistorii = true;
    QString m_strHistorie;
    QList<CZREdit*> m_enter;
    QList<CZREdit*> m_historie;
};

// A second, nearer parent for the field. It overrides only PoleEnter and leaves history to the
// base class.
class CPanelRodic : public QWidget, public CRodicPole {
public:
    explicit CPanelRodic(QWidget* pParent)
        : QWidget(pParent) {}
    bool PoleEnter(CZREdit* pPole) override {
        m_enter.append(pPole);
        return true;
    }
    QList<CZREdit*> m_enter;
};

// A dialog with a default button and a field two levels below it.
struct SFormular {
    // Members are built in the order written, so the dialog must stay first and pVlozeny must come
    // before pPole, which takes it as parent. The dialog owns the widgets and deletes them as its
    // children; the raw pointers here must not be deleted separately.
    CDialogRodic dialog;
    QWidget* pVlozeny = new QWidget(&dialog);
    CZREdit* pPole = new CZREdit(pVlozeny);
    QPushButton* pOk = new QPushButton(QStringLiteral("OK"), &dialog);

    SFormular() {
        auto* pRozvrzeni = new QVBoxLayout(&dialog);
        (new QVBoxLayout(pVlozeny))->addWidget(pPole);
        pRozvrzeni->addWidget(pVlozeny);
        pRozvrzeni->addWidget(pOk);
        pOk->setDefault(true);
        // The field gets the focus only after the layouts are filled and the dialog is shown.
        dialog.show();
        pPole->setFocus();
    }
};

} // namespace

class TestZREdit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void celeCislo_data();
    void celeCislo();
    void celeCisloPriPsani_data();
    void celeCisloPriPsani();
    void desetinneCislo_data();
    void desetinneCislo();
    void datum_data();
    void datum();
    void datumVeTvaruProgramu();
    void enterJdeRodici_data();
    void enterJdeRodici();
    void enterJdeNejblizsimuRodici();
    void enterNeopustiOknoPole();
    void historie_data();
    void historie();
    void historieMaPrednostPredZkratkouMenu();
};

void TestZREdit::celeCislo_data() {
    QTest::addColumn<QString>("strText");
    QTest::addColumn<bool>("bPlatne");
    QTest::addColumn<int>("nHodnota");

    QTest::newRow("cislo") << "42" << true << 42;
    QTest::newRow("mezery kolem") << "  42 " << true << 42;
    QTest::newRow("zaporne") << "-7" << true << -7;
    QTest::newRow("se znamenkem") << "+7" << true << 7;
    QTest::newRow("nula vpredu") << "007" << true << 7;
    // The two ends of the 32-bit range must still be read; 2147483648 in the overflow row below is
    // one above the top and must be refused.
    QTest::newRow("nejvetsi") << "2147483647" << true << 2147483647;
    // 2147483648 does not fit an int, so the literal is written as a long long and then narrowed.
    QTest::newRow("nejmensi") << "-2147483648" << true << int(-2147483648LL);
    QTest::newRow("prazdne") << "" << false << 0;
    QTest::newRow("jen mezery") << "   " << false << 0;
    QTest::newRow("pismena") << "abc" << false << 0;
    QTest::newRow("cislo s textem") << "12a" << false << 0;
    QTest::newRow("desetinne") << "1.5" << false << 0;
    QTest::newRow("s mezerou uvnitr") << "1 000" << false << 0;
    QTest::newRow("preteceni") << "2147483648" << false << 0;
    QTest::newRow("sestnactkove") << "0x10" << false << 0;
    QTest::newRow("jen znamenko") << "-" << false << 0;
}

void TestZREdit::celeCislo() {
    QFETCH(QString, strText);
    QFETCH(bool, bPlatne);
    QFETCH(int, nHodnota);
    CZREdit pole;
    pole.SetResType(ZRE_INT);
    pole.setText(strText);
    // No row expects 999, so finding it afterwards proves that a failed read left the output
    // alone. For "12a" both getters return false and both variables stay 999; for " 42 " both
    // become 42.
    const qint32 nPuvodni = 999;
    qint32 nInt = nPuvodni;
    qint32 nLong = nPuvodni;
    QCOMPARE(pole.GetAsInt(nInt), bPlatne);
    QCOMPARE(pole.GetAsLong(nLong), bPlatne);
    QCOMPARE(nInt, bPlatne ? nHodnota : nPuvodni);
    // GetAsInt and GetAsLong have to agree, in value on success and in leaving the variable alone
    // on failure.
    QCOMPARE(nLong, nInt);
}

void TestZREdit::celeCisloPriPsani_data() {
    QTest::addColumn<int>("nDruh");
    QTest::addColumn<bool>("bVlozit");
    QTest::addColumn<QString>("strVstup");
    QTest::addColumn<QString>("strText");

    QTest::newRow("číslice") << int(ZRE_INT) << false << "501"
                             << "501";
    QTest::newRow("titul nepadne do čísla") << int(ZRE_INT) << false << "Babicka"
                                            << "";
    QTest::newRow("písmena mezi číslicemi") << int(ZRE_INT) << false << "12ab3"
                                            << "123";
    QTest::newRow("znaménko") << int(ZRE_INT) << false << "-5"
                              << "-5";
    // A sign counts only in front of the digits, so the minus typed after the 5 is dropped.
    QTest::newRow("znaménko za číslicí") << int(ZRE_INT) << false << "5-"
                                         << "5";
    QTest::newRow("mezery kolem") << int(ZRE_INT) << false << " 42 "
                                  << " 42 ";
    // Just the dot is refused and typing goes on, so "1.5" ends up as 15.
    QTest::newRow("desetinná tečka") << int(ZRE_INT) << false << "1.5"
                                     << "15";
    QTest::newRow("vložené číslo") << int(ZRE_INT) << true << " 42"
                                   << " 42";
    // Pasting is all or nothing: "12ab3" leaves the field empty, although the same text typed key
    // by key gives 123.
    QTest::newRow("vložený text") << int(ZRE_INT) << true << "12ab3"
                                  << "";
    QTest::newRow("text bere vše") << int(ZRE_TEXT) << false << "12ab3"
                                   << "12ab3";
    QTest::newRow("desetinné číslo píše volně") << int(ZRE_FLOAT) << false << "1.5x"
                                                << "1.5x";
    QTest::newRow("datum píše volně") << int(ZRE_DATE) << false << "dnes"
                                      << "dnes";
}

// Only whole-number fields filter what is typed; the others are judged when they are read.
void TestZREdit::celeCisloPriPsani() {
    QFETCH(int, nDruh);
    QFETCH(bool, bVlozit);
    QFETCH(QString, strVstup);
    QFETCH(QString, strText);
    CZREdit pole;
    // The rows carry the kind as a plain int, so it is cast back to the enum here.
    pole.SetResType(static_cast<ZRE_RESTYPE>(nDruh));
    pole.show();
    pole.setFocus();
    // paste() offers the text in one piece, while keyClicks sends one character after another and
    // the field decides on each separately.
    if (bVlozit) {
        QGuiApplication::clipboard()->setText(strVstup);
        pole.paste();
    } else {
        QTest::keyClicks(&pole, strVstup);
    }
    QCOMPARE(pole.text(), strText);
}

void TestZREdit::desetinneCislo_data() {
    QTest::addColumn<QString>("strText");
    QTest::addColumn<bool>("bPlatne");
    QTest::addColumn<float>("fHodnota");

    QTest::newRow("tecka") << "12.5" << true << 12.5f;
    QTest::newRow("carka") << "12,5" << true << 12.5f;
    QTest::newRow("cele") << " 3 " << true << 3.0f;
    QTest::newRow("zaporne") << "-0.25" << true << -0.25f;
    // A missing whole part or a missing fraction is accepted, but the separator alone, in the last
    // row, is not a number.
    QTest::newRow("bez cele casti") << ",5" << true << 0.5f;
    QTest::newRow("bez desetin") << "100." << true << 100.0f;
    // 249.90 has no exact binary form; QCOMPARE compares floats with a small relative tolerance.
    QTest::newRow("cena") << "249.90" << true << 249.9f;
    QTest::newRow("prazdne") << "" << false << 0.0f;
    QTest::newRow("dve carky") << "1,2,3" << false << 0.0f;
    // Only one separator may appear, either a dot or a comma, so there is no grouping of
    // thousands.
    QTest::newRow("tecka i carka") << "1.000,5" << false << 0.0f;
    QTest::newRow("pismena") << "abc" << false << 0.0f;
    QTest::newRow("s jednotkou") << "12.5 Kč" << false << 0.0f;
    // Words and notations that general number parsers often accept, such as inf, nan and 1e5, must
    // be refused here.
    QTest::newRow("nekonecno") << "inf" << false << 0.0f;
    QTest::newRow("nan") << "nan" << false << 0.0f;
    QTest::newRow("exponent") << "1e5" << false << 0.0f;
    // Fifty nines are about 1e50, far above the largest float of about 3.4e38.
    QTest::newRow("mimo rozsah") << QString(50, QLatin1Char('9')) << false << 0.0f;
    QTest::newRow("jen oddelovac") << "." << false << 0.0f;
}

void TestZREdit::desetinneCislo() {
    QFETCH(QString, strText);
    QFETCH(bool, bPlatne);
    QFETCH(float, fHodnota);
    CZREdit pole;
    pole.SetResType(ZRE_FLOAT);
    pole.setText(strText);
    // No row expects -1, so it shows whether a failed read touched the output.
    const float fPuvodni = -1.0f;
    float f = fPuvodni;
    QCOMPARE(pole.GetAsFloat(f), bPlatne);
    QCOMPARE(f, bPlatne ? fHodnota : fPuvodni);
}

void TestZREdit::datum_data() {
    QTest::addColumn<QString>("strText");
    // An invalid QDate marks a row whose text must be refused; there is no separate flag column.
    QTest::addColumn<QDate>("datum");

    QTest::newRow("jak ho pise program") << " 5. 3.2005" << QDate(2005, 3, 5);
    QTest::newRow("bez mezer") << "5.3.2005" << QDate(2005, 3, 5);
    QTest::newRow("s nulami") << "05.03.2005" << QDate(2005, 3, 5);
    QTest::newRow("mezery za teckami") << "5. 3. 2005" << QDate(2005, 3, 5);
    QTest::newRow("prestupny rok") << "29.2.2004" << QDate(2004, 2, 29);
    QTest::newRow("konec roku") << "31.12.1999" << QDate(1999, 12, 31);
    QTest::newRow("31. unora") << "31.2.2005" << QDate();
    QTest::newRow("29. unora neprestupneho") << "29.2.2005" << QDate();
    // 1900 divides by 100 but not by 400, so it is not a leap year.
    QTest::newRow("29. unora 1900") << "29.2.1900" << QDate();
    QTest::newRow("nulty den") << "0.1.2005" << QDate();
    QTest::newRow("13. mesic") << "1.13.2005" << QDate();
    QTest::newRow("dvoumistny rok") << "5.3.05" << QDate();
    QTest::newRow("lomitka") << "5/3/2005" << QDate();
    QTest::newRow("text za datem") << "5.3.2005x" << QDate();
    QTest::newRow("chybi rok") << "5.3." << QDate();
    QTest::newRow("text") << "dnes" << QDate();
    QTest::newRow("prazdne") << "" << QDate();
}

void TestZREdit::datum() {
    QFETCH(QString, strText);
    QFETCH(QDate, datum);
    CZREdit pole;
    pole.SetResType(ZRE_DATE);
    pole.setText(strText);
    const QDate puvodni(1990, 1, 1);
    QDate precteno = puvodni;
    QCOMPARE(pole.GetAsOleDate(precteno), datum.isValid());
    // When the text is refused, the variable must still hold 1 January 1990.
    QCOMPARE(precteno, datum.isValid() ? datum : puvodni);
}

// Every date the program writes into a field ("%2d.%2d.%4d") has to read back as itself.
void TestZREdit::datumVeTvaruProgramu() {
    CZREdit pole;
    pole.SetResType(ZRE_DATE);
    // 2004 is a leap year, so the loop covers 366 days including 29 February and stops on 1
    // January 2005.
    for (QDate den(2004, 1, 1); den.year() == 2004; den = den.addDays(1)) {
        // %2d pads with a space: 5 March becomes " 5. 3.2004", with spaces both at the start and
        // after the first dot.
        pole.setText(QString::asprintf("%2d.%2d.%4d", den.day(), den.month(), den.year()));
        // A new, invalid date for each day, so the value read for the day before cannot pass for
        // this one.
        QDate precteno;
        QVERIFY2(pole.GetAsOleDate(precteno), qPrintable(pole.text()));
        QCOMPARE(precteno, den);
    }
}

void TestZREdit::enterJdeRodici_data() {
    QTest::addColumn<bool>("bRodicPrijme");
    QTest::addColumn<int>("nKlavesa");

    QTest::newRow("rodic prijme") << true << int(Qt::Key_Return);
    QTest::newRow("rodic prijme, numericka klavesnice") << true << int(Qt::Key_Enter);
    QTest::newRow("rodic odmitne") << false << int(Qt::Key_Return);
}

void TestZREdit::enterJdeRodici() {
    QFETCH(bool, bRodicPrijme);
    QFETCH(int, nKlavesa);
    SFormular formular;
    formular.dialog.m_bPrijmoutEnter = bRodicPrijme;
    // The spy has to be connected before the key is sent, or the click would go uncounted.
    QSignalSpy ok(formular.pOk, &QPushButton::clicked);
    Napis(formular.pPole, QStringLiteral("Čtenář"));

    // Key_Enter is the key on the numeric keypad and arrives with the keypad modifier; Key_Return
    // is the main one.
    const Qt::KeyboardModifiers modifikatory =
        nKlavesa == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(formular.pPole, Qt::Key(nKlavesa), modifikatory);

    // Comparing the whole list checks that the parent was asked exactly once and about the right
    // field.
    QCOMPARE(formular.dialog.m_enter, QList<CZREdit*>{formular.pPole});
    QCOMPARE(formular.pPole->text(), QStringLiteral("Čtenář"));
    // An Enter the parent did not act on reaches the dialog's default button.
    QCOMPARE(ok.count(), bRodicPrijme ? 0 : 1);
}

void TestZREdit::enterJdeNejblizsimuRodici() {
    SFormular formular;
    // The panel lies inside the dialog, so the field in it has two CRodicPole ancestors and must
    // pick the nearer one.
    auto* pPanel = new CPanelRodic(formular.pVlozeny);
    auto* pPoleVPanelu = new CZREdit(pPanel);

    QTest::keyClick(pPoleVPanelu, Qt::Key_Return);
    QTest::keyClick(formular.pPole, Qt::Key_Return);

    QCOMPARE(pPanel->m_enter, QList<CZREdit*>{pPoleVPanelu});
    // The dialog holds only its own field: the Enter accepted by the panel did not travel on to
    // it.
    QCOMPARE(formular.dialog.m_enter, QList<CZREdit*>{formular.pPole});
}

// A dialog opened from a page is a window of its own: its fields do not talk to the page.
void TestZREdit::enterNeopustiOknoPole() {
    CDialogRodic stranka;
    // The dialog has the page as its QObject parent, so simply walking up the parents would reach
    // the page. The search has to stop at the window's edge.
    QDialog dialog(&stranka);
    auto* pPole = new CZREdit(&dialog);
    dialog.show();

    QTest::keyClick(pPole, Qt::Key_Return);
    QTest::keyClick(pPole, Qt::Key_Space, Qt::ControlModifier);

    QVERIFY(stranka.m_enter.isEmpty());
    QVERIFY(stranka.m_historie.isEmpty());
}

void TestZREdit::historie_data() {
    QTest::addColumn<bool>("bMaHistorii");
    QTest::addColumn<QString>("strHistorie");
    QTest::addColumn<QString>("strOcekavany");

    QTest::newRow("historie") << true << QStringLiteral("Žluťoučký kůň")
                              << QStringLiteral("Žluťoučký kůň");
    // An empty history that exists clears the field, unlike the last row, where there is none and
    // the text stays.
    QTest::newRow("prazdna historie") << true << QString() << QString();
    // Of the 1030 characters offered, the field must keep just the first nMaxDelkaHistorie.
    QTest::newRow("dlouha historie")
        << true << QString(1030, QLatin1Char('x')) << QString(CZREdit::nMaxDelkaHistorie, 'x');
    // The text "nic" is set but must not arrive, because PoleHistorie returns false before copying
    // it.
    QTest::newRow("pole bez historie")
        << false << QStringLiteral("nic") << QStringLiteral("původní");
}

void TestZREdit::historie() {
    QFETCH(bool, bMaHistorii);
    QFETCH(QString, strHistorie);
    QFETCH(QString, strOcekavany);
    SFormular formular;
    formular.dialog.m_bMaHistorii = bMaHistorii;
    formular.dialog.m_strHistorie = strHistorie;
    // A high length limit, so that the long row is cut by the history limit and not by the line
    // edit's own.
    formular.pPole->setMaxLength(32767);
    formular.pPole->setText(QStringLiteral("původní"));

    QTest::keyClick(formular.pPole, Qt::Key_Space, Qt::ControlModifier);

    QCOMPARE(formular.dialog.m_historie, QList<CZREdit*>{formular.pPole});
    QCOMPARE(formular.pPole->text(), strOcekavany);
}

// The frame's menu carries Ctrl+Space for the same command; the key still lands in the field.
void TestZREdit::historieMaPrednostPredZkratkouMenu() {
    SFormular formular;
    formular.dialog.m_strHistorie = QStringLiteral("z historie");
    // Declared after the form, the action is destroyed first and takes itself out of the dialog,
    // which therefore never tries to delete an object on the stack.
    QAction akce(QStringLiteral("Vložit &Historii"), &formular.dialog);
    akce.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Space));
    // A shortcut works only through a widget the action was added to; having the dialog as parent
    // is not enough.
    formular.dialog.addAction(&akce);
    QSignalSpy spusteni(&akce, &QAction::triggered);
    // Window shortcuts only fire in the active window.
    formular.dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&formular.dialog));

    QTest::keyClick(formular.pPole, Qt::Key_Space, Qt::ControlModifier);

    QCOMPARE(formular.pPole->text(), QStringLiteral("z historie"));
    // The field changed and the action did not fire, so the key press was handled once, by the
    // field.
    QCOMPARE(spusteni.count(), 0);
}

TESMAR_TEST(TestZREdit)
#include "tst_ZREdit.moc"
