#include "app/JedinaKopie.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The socket of one copy per working folder.
class TestJedinaKopie : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A copy that ended without closing left its socket file: the next one takes the name.
    void zbytekPoSkonceneKopii() {
        QTemporaryDir slozka;
        const QString strZbytek =
            QDir(QDir::tempPath()).filePath(CJedinaKopie::JmenoServeru(slozka.path()));
        QFile zbytek(strZbytek);
        QVERIFY(zbytek.open(QIODevice::WriteOnly));
        zbytek.close();

        CJedinaKopie prvni(slozka.path());
        QVERIFY(!prvni.NajdiBeziciKopii());
        QVERIFY(prvni.Naslouchej());
        QSignalSpy probuzeni(&prvni, &CJedinaKopie::Probuzeni);
        CJedinaKopie druha(slozka.path());
        QVERIFY(druha.NajdiBeziciKopii());
        druha.ProbudBeziciKopii();
        QTRY_COMPARE(probuzeni.count(), 1);
    }

    // A running copy keeps its name; other folders and a start that asks nothing leave it be.
    void bezicKopieZustane() {
        QTemporaryDir slozka;
        QTemporaryDir jina;
        CJedinaKopie prvni(slozka.path());
        QVERIFY(prvni.Naslouchej());
        QSignalSpy probuzeni(&prvni, &CJedinaKopie::Probuzeni);
        QVERIFY(!CJedinaKopie(slozka.path()).Naslouchej());
        QVERIFY(!CJedinaKopie(jina.path()).NajdiBeziciKopii());
        // The same folder by another spelling of its path.
        QVERIFY(CJedinaKopie(slozka.path() + QStringLiteral("/./")).NajdiBeziciKopii());
        CJedinaKopie pozdejsi(slozka.path());
        QVERIFY(pozdejsi.NajdiBeziciKopii());
        pozdejsi.ProbudBeziciKopii();
        QTRY_COMPARE(probuzeni.count(), 1);
        QTest::qWait(50);
        QCOMPARE(probuzeni.count(), 1);
    }
};

TESMAR_TEST(TestJedinaKopie)
#include "tst_JedinaKopie.moc"
