#include "app/OknoNapovedy.h"
#include "sluzby/Napoveda.h"
#include "support/ModalniDialog.h"
#include "support/TestMain.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

QString Stranka(const QString& strSoubor) {
    QFile soubor(QStringLiteral(":/napoveda/") + strSoubor);
    return soubor.open(QIODevice::ReadOnly) ? QString::fromUtf8(soubor.readAll()) : QString();
}

QStringList Odkazy(const QString& strHtml) {
    static const QRegularExpression reOdkaz(QStringLiteral("href=\"([^\"]*)\""));
    QStringList odkazy;
    for (const QRegularExpressionMatch& shoda : reOdkaz.globalMatch(strHtml)) {
        odkazy.append(shoda.captured(1));
    }
    return odkazy;
}

} // namespace

class TestNapoveda : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { CNapovedaOkno::Okno(); }
    void cleanup() { CNapovedaOkno::Okno()->close(); }

    void kontext_data() {
        QTest::addColumn<int>("nKontext");
        QTest::addColumn<QString>("strSoubor");
        QTest::addColumn<QString>("strTitulek");
        QTest::newRow("program") << 1 << "1.html"
                                 << "Program TESMAR 2.0 a jeho spuštění";
        QTest::newRow("desk sheet") << 3 << "3.html"
                                    << "Pracovní listy pultu";
        QTest::newRow("settings") << 4 << "4.html"
                                  << "Nastavení programu";
        QTest::newRow("menu") << 7 << "7.html"
                              << "Nabídka programu";
        QTest::newRow("contents") << 0 << "obsah.html"
                                  << "Seznam témat pro TESMAR 2.0";
        QTest::newRow("registers") << 12 << "12.html"
                                   << "Číselníky klientů a kategorií";
        QTest::newRow("no page: contents") << 99 << "obsah.html"
                                           << "Seznam témat pro TESMAR 2.0";
    }
    void kontext() {
        QFETCH(int, nKontext);
        QFETCH(QString, strSoubor);
        QFETCH(QString, strTitulek);
        OtevriNapovedu(nKontext);
        CNapovedaOkno* pOkno = CNapovedaOkno::Okno();
        QVERIFY(pOkno->isVisible());
        QCOMPARE(pOkno->Stranka().fileName(), strSoubor);
        QCOMPARE(pOkno->Prohlizec()->documentTitle(), strTitulek);
    }

    void jednoOkno() {
        OtevriNapovedu(1);
        const QPointer<CNapovedaOkno> pPrvni = CNapovedaOkno::Okno();
        OtevriNapovedu(7);
        QCOMPARE(CNapovedaOkno::Okno(), pPrvni.data());
        int nOken = 0;
        for (QWidget* pOkno : QApplication::topLevelWidgets()) {
            nOken += qobject_cast<CNapovedaOkno*>(pOkno) && pOkno->isVisible() ? 1 : 0;
        }
        QCOMPARE(nOken, 1);
    }

    // Every help context a form of the program asks for has its own page.
    void kazdyKontextMaStranku() {
        for (const int nKontext : {1, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16}) {
            QCOMPARE(CNapovedaOkno::AdresaKontextu(nKontext).fileName(),
                     QString::number(nKontext) + QStringLiteral(".html"));
        }
    }

    // Every link of every page leads to a page (and to a place on it when it names one), and
    // the contents lead to every topic.
    void odkazy() {
        const QStringList stranky = QDir(QStringLiteral(":/napoveda")).entryList();
        QVERIFY(stranky.contains(QStringLiteral("obsah.html")));
        for (const QString& strStranka : stranky) {
            for (const QString& strOdkaz : Odkazy(Stranka(strStranka))) {
                const QString strCil = strOdkaz.section(u'#', 0, 0);
                const QString strMisto = strOdkaz.section(u'#', 1);
                const QString strPopis = strStranka + QStringLiteral(" -> ") + strOdkaz;
                QVERIFY2(stranky.contains(strCil.isEmpty() ? strStranka : strCil),
                         qPrintable(strPopis));
                if (!strMisto.isEmpty()) {
                    const QString strCilova = Stranka(strCil.isEmpty() ? strStranka : strCil);
                    QVERIFY2(strCilova.contains(QStringLiteral("name=\"%1\"").arg(strMisto)) ||
                                 strCilova.contains(QStringLiteral("id=\"%1\"").arg(strMisto)),
                             qPrintable(strPopis));
                }
            }
        }

        OtevriNapovedu(0);
        const QString strObsah = CNapovedaOkno::Okno()->Prohlizec()->toHtml();
        for (const QString& strStranka : stranky) {
            if (strStranka != QStringLiteral("obsah.html")) {
                QVERIFY2(strObsah.contains(QStringLiteral("href=\"%1\"").arg(strStranka)),
                         qPrintable(strStranka));
            }
        }
    }

    void odkazOtevreStranku() {
        OtevriNapovedu(1);
        QTextBrowser* pProhlizec = CNapovedaOkno::Okno()->Prohlizec();
        pProhlizec->setSource(QUrl(QStringLiteral("4.html")));
        QCOMPARE(pProhlizec->documentTitle(), QStringLiteral("Nastavení programu"));
        pProhlizec->backward();
        QCOMPARE(CNapovedaOkno::Okno()->Stranka().fileName(), QStringLiteral("1.html"));
    }

    // Each opening for another window goes beside that window, hiding none of it.
    void vedleOknaKteremuSlouzi() {
        QWidget levy;
        levy.setGeometry(0, 0, 150, 150);
        levy.show();
        QWidget pravy;
        pravy.setGeometry(650, 0, 150, 150);
        pravy.show();
        // In the middle of the screen there is no room for the whole width on either side.
        QWidget stredni;
        stredni.setGeometry(150, 0, 300, 150);
        stredni.show();
        for (QWidget* pOkno : {&levy, &pravy, &stredni}) {
            OtevriNapovedu(1, pOkno);
            const QRect napoveda = CNapovedaOkno::Okno()->frameGeometry();
            QVERIFY2(!napoveda.intersects(pOkno->frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2").arg(napoveda.x()).arg(napoveda.y())));
        }
        CNapovedaOkno::Okno()->hide();
    }

    // The help opens at the section of the form that asked, also on the page already shown;
    // without a section of its name the page opens at its top.
    void oddil_data() {
        QTest::addColumn<int>("nKontext");
        QTest::addColumn<QString>("strOddil");
        QTest::addColumn<QString>("strNadpis"); // the text at the window's top, "": the page's top
        QTest::newRow("browsing page") << 3 << "CPageProhlizeni"
                                       << "Prohlížení";
        QTest::newRow("loans page, same page") << 3 << "CPageVypujcky"
                                               << "Výpůjčka krok za krokem";
        QTest::newRow("no such section, same page") << 3 << "CNeznamy"
                                                    << "";
        QTest::newRow("moving dialog") << 12 << "CDlgPresunKategorie"
                                       << "Přesun mezi kategoriemi";
        QTest::newRow("lookup dialog") << 1 << "CDlgVyberKnihy"
                                       << "Výběr knihy nebo klienta ze seznamu";
    }
    void oddil() {
        QFETCH(int, nKontext);
        QFETCH(QString, strOddil);
        QFETCH(QString, strNadpis);
        QWidget okno;
        okno.setGeometry(0, 0, 100, 100);
        okno.show();
        OtevriNapovedu(nKontext, &okno, strOddil);
        QTextBrowser* pProhlizec = CNapovedaOkno::Okno()->Prohlizec();
        QVERIFY(QTest::qWaitForWindowExposed(CNapovedaOkno::Okno()));
        const int nPosun = pProhlizec->verticalScrollBar()->value();
        if (strNadpis.isEmpty()) {
            QCOMPARE(nPosun, 0);
            return;
        }
        // The section's heading at the window's top, or as near it as the end of the page lets it
        // go.
        QTextBlock blok = pProhlizec->document()->begin();
        while (blok.isValid() &&
               (blok.text() != strNadpis || blok.blockFormat().headingLevel() == 0)) {
            blok = blok.next();
        }
        QVERIFY(blok.isValid());
        const QRect misto = pProhlizec->cursorRect(QTextCursor(blok));
        QVERIFY(nPosun > 0);
        QVERIFY2(misto.top() >= 0 && misto.bottom() <= pProhlizec->viewport()->height(),
                 qPrintable(QString::number(misto.top())));
        QVERIFY(misto.top() < misto.height() ||
                nPosun == pProhlizec->verticalScrollBar()->maximum());
    }

    // Esc and Ctrl+W close the help window, as they close a dialog or a document window.
    void zavreniKlavesou_data() {
        QTest::addColumn<QKeyCombination>("klavesa");
        QTest::newRow("Esc") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeyCombination(Qt::ControlModifier, Qt::Key_W);
    }
    void zavreniKlavesou() {
        QFETCH(QKeyCombination, klavesa);
        OtevriNapovedu(4);
        CNapovedaOkno* pOkno = CNapovedaOkno::Okno();
        QApplication::setActiveWindow(pOkno);
        QVERIFY(QTest::qWaitForWindowActive(pOkno));
        QTest::keyClick(pOkno->Prohlizec(), klavesa.key(), klavesa.keyboardModifiers());
        QVERIFY(!pOkno->isVisible());
    }

    // Where the help goes beside a frame: a side with room for the whole window, else the
    // roomier side with the window narrowed to it, and only below 320 px over the frame, as
    // little as the narrowest window needs.
    void polohaVedle_data() {
        QTest::addColumn<QRect>("okno");
        QTest::addColumn<QRect>("poloha");
        const int nSirka = 640;
        const int nVyska = 560;
        QTest::newRow("room on the right")
            << QRect(0, 100, 600, 400) << QRect(600, 100, nSirka, nVyska);
        QTest::newRow("room on the left only")
            << QRect(680, 100, 600, 400) << QRect(40, 100, nSirka, nVyska);
        QTest::newRow("neither side: the roomier right, narrowed")
            << QRect(380, 100, 500, 400) << QRect(880, 100, 400, nVyska);
        QTest::newRow("neither side: the roomier left, narrowed")
            << QRect(420, 100, 500, 400) << QRect(0, 100, 420, nVyska);
        QTest::newRow("1280 screen, centred frame: 320 px at the edge")
            << QRect(285, 217, 710, 590) << QRect(960, 217, 320, nVyska);
        QTest::newRow("both sides under 320, the left roomier")
            << QRect(300, 0, 700, 1024) << QRect(0, 0, 320, nVyska);
        QTest::newRow("low on the screen: moved up to show whole")
            << QRect(0, 700, 600, 300) << QRect(600, 464, nSirka, nVyska);
    }
    void polohaVedle() {
        QFETCH(QRect, okno);
        QFETCH(QRect, poloha);
        const QRect obrazovka(0, 0, 1280, 1024);
        QCOMPARE(CNapovedaOkno::PolohaVedle(okno, obrazovka, QSize(640, 560), QMargins()), poloha);
    }

    // Once the dialog it was opened from closes, the help key in the main window puts it
    // beside the main window again, wherever it was moved to.
    void poDialoguZnovuVedleRamu() {
        QWidget ram;
        ram.setGeometry(0, 0, 150, 150);
        ram.show();
        PriModalnimDialogu([](QWidget* pDialog) {
            OtevriNapovedu(4, pDialog);
            CNapovedaOkno::Okno()->move(100, 100);
            static_cast<QDialog*>(pDialog)->reject();
        });
        QDialog dialog(&ram);
        dialog.setGeometry(200, 0, 200, 100);
        dialog.exec();
        QVERIFY(CNapovedaOkno::Okno()->isVisible());
        OtevriNapovedu(1, &ram);
        const QRect napoveda = CNapovedaOkno::Okno()->frameGeometry();
        QVERIFY2(!napoveda.intersects(ram.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2").arg(napoveda.x()).arg(napoveda.y())));
    }

    // Help asked from a modal dialog is usable beside it and stays when the dialog goes.
    void zModalnihoDialogu() {
        QPointer<QWidget> pRodicBehem;
        PriModalnimDialogu([&pRodicBehem](QWidget* pDialog) {
            OtevriNapovedu(4, pDialog);
            pRodicBehem = CNapovedaOkno::Okno()->parentWidget();
            static_cast<QDialog*>(pDialog)->reject();
        });
        {
            QDialog dialog;
            dialog.exec();
            QVERIFY(pRodicBehem == &dialog);
        }
        QPointer<CNapovedaOkno> pOkno = CNapovedaOkno::Okno();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pOkno);
        QVERIFY(pOkno->isVisible());
        QCOMPARE(pOkno->parentWidget(), nullptr);
        QCOMPARE(pOkno->Stranka().fileName(), QStringLiteral("4.html"));
    }
};

TESMAR_TEST(TestNapoveda)
#include "tst_Napoveda.moc"
