#include "DialogyProgramu.h"

#include "app/MainFrame.h"
#include "app/OknoNapovedy.h"
#include "app/Tesmar2App.h"
#include "app/TovarnaPohledu.h"
#include "desk/Page.h"
#include "desk/Sheet.h"
#include "desk/ViewZadavani.h"
#include "sluzby/PozadavekPohledu.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/PracovniSlozka.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// The help key where the operator would press it: on the field that has the focus.
void StiskniF1(QWidget* pOkno) {
    // Shortcuts answer only in the active window, and a busy machine activates it later.
    QWidget* pHlavni = pOkno->window();
    pHlavni->activateWindow();
    QApplication::setActiveWindow(pHlavni);
    QVERIFY(QTest::qWaitForWindowActive(pHlavni));
    QWidget* pFokus = pOkno->focusWidget();
    QTest::keyClick(pFokus != nullptr ? pFokus : pOkno, Qt::Key_F1);
}

// The page the help window shows and its section, or "" when the help key left it closed.
QString UkazanaStranka() {
    CNapovedaOkno* pNapoveda = CNapovedaOkno::Okno();
    const QUrl stranka = pNapoveda->Stranka();
    return pNapoveda->isVisible() ? stranka.fileName() + u'#' + stranka.fragment() : QString();
}

// Every form has its own section on the page of its context.
QString Stranka(int nKontext, const QObject* pFormular) {
    return QString::number(nKontext) + QStringLiteral(".html#") +
           QString::fromLatin1(pFormular->metaObject()->className());
}

} // namespace

// Every form of the program answers the help key with the page of its own help context, at
// the form's own section.
class TestKontextyNapovedy : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    std::unique_ptr<CMainFrame> m_pRam;
    qint32 m_nKniha = 0;
    qint32 m_nKlient = 0;

private Q_SLOTS:
    void initTestCase() {
        m_pSlozka = std::make_unique<CPracovniSlozka>();
        CDatabaze& db = m_pSlozka->Db();
        Aplikace()->m_pDB = &db;
        // A client with a loan and a book on the shelf, so that every list has a row to show.
        const qint32 nKlient = m_nKlient = PridejKlienta(
            db, QStringLiteral("K1"), QStringLiteral("Jana"), QStringLiteral("Nováková"));
        m_nKniha = PridejKnihu(db, {QStringLiteral("B1")});
        const qint32 nPujcena = PridejKnihu(db, {QStringLiteral("B2")});
        Pujc(db, nKlient, {nPujcena}, 20240102, -1);
        m_pRam = std::make_unique<CMainFrame>(nullptr, CTovarnaPohledu::Program());
        m_pRam->show();
    }
    void cleanupTestCase() {
        CNapovedaOkno::Okno()->close();
        m_pRam.reset();
        Aplikace()->m_pDB = nullptr;
        m_pSlozka.reset();
    }
    void init() {
        CNapovedaOkno* pNapoveda = CNapovedaOkno::Okno();
        pNapoveda->hide();
        pNapoveda->Prohlizec()->setSource(CNapovedaOkno::AdresaKontextu(0));
    }

    void dialog_data() {
        QTest::addColumn<FnDialog>("fnDialog");
        QTest::addColumn<int>("nKontext");
        for (const SDialogProgramu& dialog : DialogyProgramu(m_nKniha, m_nKlient)) {
            QTest::newRow(dialog.szJmeno) << dialog.fnDialog << dialog.nKontext;
        }
    }
    void dialog() {
        QFETCH(FnDialog, fnDialog);
        QFETCH(int, nKontext);
        CZaznamZprav zpravy;
        std::unique_ptr<QDialog> pDialog = fnDialog(m_pRam.get());
        bool bOtevren = false;
        QString strStranka;
        PriModalnimDialogu([&](QWidget* pOtevreny) {
            bOtevren = pOtevreny == pDialog.get();
            StiskniF1(pOtevreny);
            strStranka = UkazanaStranka();
            pDialog->done(QDialog::Rejected);
        });
        pDialog->exec();
        QVERIFY2(bOtevren, qPrintable(QStringLiteral("zprávy %1").arg(zpravy.m_zpravy.size())));
        QCOMPARE(strStranka, Stranka(nKontext, pDialog.get()));
        QCOMPARE(zpravy.Cisla(), QList<int>());
    }

    // The pages of the desk sheet and the other views, each in the frame as the operator
    // sees it, with the help key pressed in its own field.
    void pohledy() {
        PozadavekPohledu zadavani;
        zadavani.nPohled = PozadavekPohledu::ZADAVANI;
        m_pRam->PrepniPohled(zadavani);
        m_pRam->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_pRam.get()));
        auto* pZadavani = dynamic_cast<CViewZadavani*>(m_pRam->AktivniPohled());
        QVERIFY(pZadavani);
        CSheet* pSheet = pZadavani->Sheet();
        QVERIFY(pSheet->count() > 0);
        // A new page of the sheet must be given its row here, with the help it opens.
        const QHash<QString, int> kontextyStranek = {
            {QStringLiteral("CPageVypujcky"), 3},   {QStringLiteral("CPageVraceni"), 3},
            {QStringLiteral("CPageNoveknihy"), 3},  {QStringLiteral("CPageOpravy"), 3},
            {QStringLiteral("CPageProhlizeni"), 3}, {QStringLiteral("CPageVyrazeni"), 3},
        };
        for (int nIndex = 0; nIndex < pSheet->count(); ++nIndex) {
            CZaznamZprav zpravy;
            QVERIFY(pSheet->NastavAktivniStranku(nIndex));
            const QString strTrida =
                QString::fromLatin1(pSheet->AktivniStranka()->metaObject()->className());
            QVERIFY2(kontextyStranek.contains(strTrida), qPrintable(strTrida));
            init();
            StiskniF1(m_pRam.get());
            QCOMPARE(UkazanaStranka(),
                     Stranka(kontextyStranek.value(strTrida), pSheet->AktivniStranka()));
        }

        const std::pair<int, int> pohledy[] = {{PozadavekPohledu::SESTAVA, 5},
                                               {PozadavekPohledu::VYHLEDAVANI, 6}};
        for (const auto& [nPohled, nKontext] : pohledy) {
            CZaznamZprav zpravy;
            PozadavekPohledu pozadavek;
            pozadavek.nPohled = nPohled;
            m_pRam->PrepniPohled(pozadavek);
            QCOMPARE(m_pRam->AktivniPohled(), m_pRam->Pohled(nPohled));
            init();
            m_pRam->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_pRam.get()));
            StiskniF1(m_pRam.get());
            QCOMPARE(UkazanaStranka(), Stranka(nKontext, m_pRam->AktivniPohled()->Okno()));
        }
    }
};

TESMAR_TEST(TestKontextyNapovedy)
#include "tst_KontextyNapovedy.moc"
