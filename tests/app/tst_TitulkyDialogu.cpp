#include "DialogyProgramu.h"

#include "app/Tesmar2App.h"
#include "support/Fixtura.h"
#include "support/PracovniSlozka.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

// Every dialog is wide enough for its whole title, with the title bar's icon and buttons
// beside it: a narrower one shows its title cut off.
class TestTitulkyDialogu : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    qint32 m_nKniha = 0;
    qint32 m_nKlient = 0;

private Q_SLOTS:
    void initTestCase() {
        m_pSlozka = std::make_unique<CPracovniSlozka>();
        Aplikace()->m_pDB = &m_pSlozka->Db();
        m_nKniha = PridejKnihu(m_pSlozka->Db(), {QStringLiteral("B1")});
        m_nKlient = PridejKlienta(m_pSlozka->Db(), QStringLiteral("K1"), QStringLiteral("Jana"),
                                  QStringLiteral("Nováková"));
    }
    void cleanupTestCase() {
        Aplikace()->m_pDB = nullptr;
        m_pSlozka.reset();
    }

    void sirka_data() {
        QTest::addColumn<FnDialog>("fnDialog");
        for (const SDialogProgramu& dialog : DialogyProgramu(m_nKniha, m_nKlient)) {
            QTest::newRow(dialog.szJmeno) << dialog.fnDialog;
        }
    }
    void sirka() {
        QFETCH(FnDialog, fnDialog);
        CZaznamZprav zpravy;
        const std::unique_ptr<QDialog> pDialog = fnDialog(nullptr);
        pDialog->show();
        QFont pismo = pDialog->font();
        pismo.setBold(true);
        // Three buttons and the icon, some 24 px each, and the bar's margins.
        const int nPotreba = QFontMetrics(pismo).horizontalAdvance(pDialog->windowTitle()) + 110;
        QVERIFY2(pDialog->width() >= nPotreba, qPrintable(QStringLiteral("%1: %2 < %3")
                                                              .arg(pDialog->windowTitle())
                                                              .arg(pDialog->width())
                                                              .arg(nPotreba)));
    }

    // The overdue notices ask their day in their own words, not in those of the report.
    void denUpominek() {
        CDlgDenUpominek upominky;
        CDlgDatumProdleni sestava;
        QVERIFY(!upominky.windowTitle().isEmpty());
        QVERIFY(upominky.windowTitle() != sestava.windowTitle());
        const auto* pPopis = upominky.findChild<QLabel*>(QStringLiteral("m_pPopisDatum"));
        QVERIFY(pPopis);
        QVERIFY(pPopis->text().contains(QStringLiteral("upomínky")));
        QCOMPARE(pPopis->buddy(), upominky.findChild<QWidget*>(QStringLiteral("m_pDatum")));
    }
};

TESMAR_TEST(TestTitulkyDialogu)
#include "tst_TitulkyDialogu.moc"
