#include "app/Napoveda.h"
#include "app/OknoNapovedy.h"
#include "support/ModalniDialog.h"
#include "support/TestMain.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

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
