#include "support/TestMain.h"

#include "settings/KodWin1250.h"
#include "settings/Nastaveni.h"
#include "support/OmezeniZapisu.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

namespace {

QByteArray Obsah(const QString& strSoubor) {
    QFile soubor(strSoubor);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

void Uloz(const QString& strSoubor, const QByteArray& obsah) {
    QFile soubor(strSoubor);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    QCOMPARE(soubor.write(obsah), obsah.size());
}

// A valid record with a different value in every field, so a field at a wrong offset shows.
CNastaveni ZnamyZaznam() {
    CNastaveni n;
    n.nMagie1 = CNastaveni::nHodnotaMagie1;
    n.nTiskPujcky = 2;
    n.nTiskVraceni = 1;
    n.bHesloPriStartu = 1;
    n.bZamykani = 0;
    n.bNeomezovat = 1;
    n.aRezerva1 = {0x12, 0x34};
    n.nDnuVypujcky = 0x01020304;
    n.nZobrazeniSestavy = 1;
    n.nDelkaHesla = 5;
    n.aHeslo[0] = -2;
    n.aHeslo[15] = 0x11223344;
    n.aRezerva2[0] = char(0xAB);
    n.aRezerva2[67] = char(0xCD);
    n.nMagie2 = CNastaveni::nHodnotaMagie2;
    return n;
}

QByteArray HexZnamehoZaznamu() {
    return QByteArray::fromHex("ffff0000"
                               "0200"
                               "0100"
                               "01000000"
                               "00000000"
                               "0100"
                               "1234"
                               "04030201"
                               "0100"
                               "0500"
                               "feffffff" +
                               QByteArray(14 * 8, '0') + "44332211" + "ab" +
                               QByteArray(66 * 2, '0') + "cd" + "0ff00000");
}

// 164 bytes of arbitrary content with both magic values in place.
QByteArray LibovolnyZaznam() {
    QByteArray zaznam(CNastaveni::nVelikostZaznamu, '\0');
    for (int i = 0; i < zaznam.size(); ++i) {
        zaznam[i] = char(i * 37 + 11);
    }
    zaznam.replace(0, 4, QByteArray::fromHex("ffff0000"));
    zaznam.replace(160, 4, QByteArray::fromHex("0ff00000"));
    return zaznam;
}

} // namespace

class CTestNastaveni : public QObject {
    Q_OBJECT

    QTemporaryDir m_adresar;
    QString Soubor() const { return m_adresar.filePath(QStringLiteral("tstts.dat")); }

private Q_SLOTS:
    void init() { QFile::remove(Soubor()); }

    void zaznamLeziNaSvychMistech() {
        const CNastaveni znamy = ZnamyZaznam();
        QCOMPARE(znamy.Zaznam().toHex(), HexZnamehoZaznamu().toHex());

        CNastaveni nacteny;
        QVERIFY(nacteny.NastavZaznam(HexZnamehoZaznamu()));
        QCOMPARE(nacteny.nDnuVypujcky, 0x01020304);
        QCOMPARE(nacteny.aHeslo[0], -2);
        QCOMPARE(nacteny.Zaznam().toHex(), HexZnamehoZaznamu().toHex());
    }

    void zapisANacteniSouboru() {
        Uloz(Soubor(), QByteArray(500, 'x'));
        CNastaveni znamy = ZnamyZaznam();
        znamy.m_strSoubor = Soubor();
        QVERIFY(znamy.Zapis());
        QCOMPARE(Obsah(Soubor()).toHex(), HexZnamehoZaznamu().toHex());

        CNastaveni nacteny;
        nacteny.m_strSoubor = Soubor();
        QVERIFY(nacteny.Nacti());
        QCOMPARE(nacteny.Zaznam(), znamy.Zaznam());
    }

    void nacteni_data() {
        QTest::addColumn<bool>("bSoubor");
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<bool>("bPlatny");

        const QByteArray zaznam = LibovolnyZaznam();
        QByteArray spatnaMagie1 = zaznam;
        spatnaMagie1[2] = 1;
        QByteArray spatnaMagie2 = zaznam;
        spatnaMagie2[163] = 1;

        QTest::newRow("chybi") << false << QByteArray() << false;
        QTest::newRow("prazdny") << true << QByteArray() << false;
        QTest::newRow("163 bajtu") << true << zaznam.left(163) << false;
        QTest::newRow("spatna prvni magie") << true << spatnaMagie1 << false;
        QTest::newRow("spatna druha magie") << true << spatnaMagie2 << false;
        QTest::newRow("presne 164 libovolnych") << true << zaznam << true;
        QTest::newRow("delsi") << true << zaznam + QByteArray(40, '\x5A') << true;
    }

    void nacteni() {
        QFETCH(bool, bSoubor);
        QFETCH(QByteArray, obsah);
        QFETCH(bool, bPlatny);
        if (bSoubor) {
            Uloz(Soubor(), obsah);
        }
        CNastaveni nastaveni = ZnamyZaznam();
        nastaveni.m_strSoubor = Soubor();

        QCOMPARE(nastaveni.Nacti(), bPlatny);
        QCOMPARE(nastaveni.Zaznam(), bPlatny ? obsah.left(164) : ZnamyZaznam().Zaznam());
        QCOMPARE(nastaveni.m_strSoubor, Soubor());
    }

    void nepovedenyZapisNechaSouborByt() {
        const QByteArray puvodni = LibovolnyZaznam();
        Uloz(Soubor(), puvodni);
        CNastaveni znamy = ZnamyZaznam();
        znamy.m_strSoubor = Soubor();
        {
            COmezeniZapisu omezeni(100);
            QVERIFY(!znamy.Zapis());
        }
        QCOMPARE(Obsah(Soubor()), puvodni);

        znamy.m_strSoubor = m_adresar.filePath(QStringLiteral("chybi/tstts.dat"));
        QVERIFY(!znamy.Zapis());
    }

    void vytvoreni_data() {
        QTest::addColumn<bool>("bHesloPriStartu");
        QTest::addColumn<bool>("bZamykani");
        QTest::addColumn<bool>("bNeomezovat");
        QTest::addColumn<qint32>("nDny");
        QTest::addColumn<QString>("strHeslo");
        QTest::addColumn<QString>("strUlozeneHeslo");
        QTest::addColumn<qint32>("nUlozeneDny");

        QTest::newRow("bez zabezpeceni: vypln")
            << false << false << false << 0 << QString() << QStringLiteral("hsld") << 0;
        QTest::newRow("neomezovat uklada 30")
            << false << false << true << 0 << QString() << QStringLiteral("hsld") << 30;
        QTest::newRow("heslo pri startu") << true << false << false << 45 << QStringLiteral("tajne")
                                          << QStringLiteral("tajne") << 45;
        QTest::newRow("zamykani") << false << true << true << 0 << QStringLiteral("Kůň")
                                  << QStringLiteral("Kůň") << 30;
    }

    void vytvoreni() {
        QFETCH(bool, bHesloPriStartu);
        QFETCH(bool, bZamykani);
        QFETCH(bool, bNeomezovat);
        QFETCH(qint32, nDny);
        QFETCH(QString, strHeslo);
        QFETCH(QString, strUlozeneHeslo);
        QFETCH(qint32, nUlozeneDny);

        CNastaveni nastaveni;
        nastaveni.m_strSoubor = Soubor();
        QVERIFY(nastaveni.Vytvor([&](CNastaveni::SZakladniVolby& volby) {
            volby.nTiskPujcky = 0;
            volby.nTiskVraceni = 2;
            volby.bHesloPriStartu = bHesloPriStartu;
            volby.bZamykani = bZamykani;
            volby.bNeomezovat = bNeomezovat;
            volby.nDnuVypujcky = nDny;
            volby.nZobrazeniSestavy = 1;
            volby.strHeslo = strHeslo;
            return true;
        }));

        CNastaveni nacteny;
        nacteny.m_strSoubor = Soubor();
        QVERIFY(nacteny.Nacti());
        QCOMPARE(nacteny.Zaznam(), nastaveni.Zaznam());
        QCOMPARE(nacteny.nTiskPujcky, quint16(0));
        QCOMPARE(nacteny.nTiskVraceni, quint16(2));
        QCOMPARE(nacteny.bHesloPriStartu, qint32(bHesloPriStartu));
        QCOMPARE(nacteny.bZamykani, qint32(bZamykani));
        QCOMPARE(nacteny.bNeomezovat, quint16(bNeomezovat));
        QCOMPARE(nacteny.nDnuVypujcky, nUlozeneDny);
        QCOMPARE(nacteny.nZobrazeniSestavy, quint16(1));
        QVERIFY(nacteny.OverHeslo(strUlozeneHeslo));
        QCOMPARE(int(nacteny.nDelkaHesla), strUlozeneHeslo.size());
        const QByteArray zaznam = nacteny.Zaznam();
        QCOMPARE(zaznam.mid(18, 2), QByteArray(2, '\0'));
        QCOMPARE(zaznam.mid(28 + 4 * strUlozeneHeslo.size(), 64 - 4 * strUlozeneHeslo.size()),
                 QByteArray(64 - 4 * strUlozeneHeslo.size(), '\0'));
        QCOMPARE(zaznam.mid(92, 68), QByteArray(68, '\0'));
    }

    void nepovedeneVytvoreniNicNezapise() {
        const QByteArray puvodni = QByteArray("poskozeny");
        Uloz(Soubor(), puvodni);
        CNastaveni nastaveni;
        nastaveni.m_strSoubor = Soubor();
        QVERIFY(!nastaveni.Vytvor([](CNastaveni::SZakladniVolby&) { return false; }));
        QCOMPARE(Obsah(Soubor()), puvodni);
        QCOMPARE(nastaveni.nMagie1, 0u);

        {
            COmezeniZapisu omezeni(100);
            QVERIFY(!nastaveni.Vytvor([](CNastaveni::SZakladniVolby&) { return true; }));
        }
        QCOMPARE(Obsah(Soubor()), puvodni);
        QCOMPARE(nastaveni.nMagie1, 0u);

        bool bDialogBezel = false;
        nastaveni.m_strSoubor = m_adresar.filePath(QStringLiteral("chybi/tstts.dat"));
        QVERIFY(!nastaveni.Vytvor([&](CNastaveni::SZakladniVolby&) {
            bDialogBezel = true;
            return true;
        }));
        QVERIFY(!bDialogBezel);
    }

    // The stored codes are the format: these values must read the same in every version.
    void kodyHeslaJsouStale() {
        CNastaveni nastaveni;
        nastaveni.ZakodujHeslo(QStringLiteral("Žďár"));
        QCOMPARE(nastaveni.nDelkaHesla, quint16(4));
        QCOMPARE(nastaveni.aHeslo[0], -114 * 1117);
        QCOMPARE(nastaveni.aHeslo[1], -17 * 2003);
        QCOMPARE(nastaveni.aHeslo[2], -31 * 1433);
        QCOMPARE(nastaveni.aHeslo[3], 114 * 2851);

        nastaveni.ZakodujHeslo(QStringLiteral("abcdefghijklmnop"));
        const std::array<qint32, 16> aNasobitele = {1117, 2003, 1433, 2851, 3257, 577,  4703, 863,
                                                    3779, 1741, 5281, 2459, 6007, 7919, 8191, 9973};
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(nastaveni.aHeslo[i], ('a' + i) * aNasobitele[i]);
        }
    }

    void kazdaPoziceHeslaSeOveruje_data() {
        QTest::addColumn<int>("nPozice");
        for (int i = 0; i < 16; ++i) {
            QTest::addRow("pozice %d", i) << i;
        }
    }

    void kazdaPoziceHeslaSeOveruje() {
        QFETCH(int, nPozice);
        const QString strHeslo = QStringLiteral("Abcdefghijklmnop");
        CNastaveni nastaveni;
        nastaveni.ZakodujHeslo(strHeslo);
        QVERIFY(nastaveni.OverHeslo(strHeslo));
        QString strJine = strHeslo;
        strJine[nPozice] = QLatin1Char('#');
        QVERIFY(!nastaveni.OverHeslo(strJine));
    }

    void overeniHesla_data() {
        QTest::addColumn<QString>("strUlozene");
        QTest::addColumn<QString>("strZadane");
        QTest::addColumn<bool>("bPlatne");

        QTest::newRow("stejne") << QStringLiteral("heslo") << QStringLiteral("heslo") << true;
        QTest::newRow("velikost pismen")
            << QStringLiteral("heslo") << QStringLiteral("Heslo") << false;
        QTest::newRow("mezera na konci")
            << QStringLiteral("heslo") << QStringLiteral("heslo ") << false;
        QTest::newRow("kratsi") << QStringLiteral("heslo") << QStringLiteral("hesl") << false;
        QTest::newRow("prazdne") << QStringLiteral("heslo") << QString() << false;
        QTest::newRow("ceska pismena")
            << QStringLiteral("Žluťoučký kůň") << QStringLiteral("Žluťoučký kůň") << true;
        QTest::newRow("ceska pismena bez hacku")
            << QStringLiteral("Žluťoučký kůň") << QStringLiteral("Zlutoucky kun") << false;
        QTest::newRow("ceska velka a mala")
            << QStringLiteral("ščř") << QStringLiteral("ŠČŘ") << false;
        QTest::newRow("tri znaky") << QStringLiteral("abc") << QStringLiteral("abc") << true;
        QTest::newRow("dva znaky se neulozi")
            << QStringLiteral("ab") << QStringLiteral("ab") << false;
        QTest::newRow("sedmnact znaku se neulozi")
            << QStringLiteral("abcdefghijklmnopq") << QStringLiteral("abcdefghijklmnopq") << false;
        QTest::newRow("kratke: vypln") << QStringLiteral("ab") << QStringLiteral("hsld") << true;
        QTest::newRow("dlouhe: vypln")
            << QStringLiteral("abcdefghijklmnopq") << QStringLiteral("hsld") << true;
    }

    void overeniHesla() {
        QFETCH(QString, strUlozene);
        QFETCH(QString, strZadane);
        QFETCH(bool, bPlatne);
        CNastaveni nastaveni;
        nastaveni.ZakodujHeslo(strUlozene);
        QCOMPARE(nastaveni.OverHeslo(strZadane), bPlatne);
    }

    void nepouzitePoziceZustavaji() {
        CNastaveni nastaveni;
        nastaveni.aHeslo.fill(7);
        nastaveni.ZakodujHeslo(QStringLiteral("abc"));
        for (int i = 3; i < 16; ++i) {
            QCOMPARE(nastaveni.aHeslo[i], 7);
        }
    }

    void neplatnaDelkaNeprijmeNic() {
        CNastaveni nastaveni;
        QVERIFY(!nastaveni.OverHeslo(QString()));
        nastaveni.ZakodujHeslo(QStringLiteral("abc"));
        nastaveni.nDelkaHesla = 2;
        QVERIFY(!nastaveni.OverHeslo(QStringLiteral("ab")));
        // A damaged file: a length past the sixteen stored codes.
        nastaveni.nDelkaHesla = 40;
        QVERIFY(!nastaveni.OverHeslo(QString(40, QLatin1Char('a'))));
    }

    void kodyWin1250() {
        QTextCodec* pKodek = QTextCodec::codecForName("Windows-1250");
        QVERIFY(pKodek);
        for (int nBajt = 0; nBajt < 256; ++nBajt) {
            const QString strZnak = pKodek->toUnicode(QByteArray(1, char(nBajt)));
            QCOMPARE(strZnak.size(), 1);
            if (strZnak.at(0) == QChar::ReplacementCharacter ||
                (nBajt >= 0x80 && strZnak.at(0).unicode() == nBajt)) {
                continue; // undefined in the code page
            }
            QCOMPARE(int(KodWin1250(strZnak.at(0))), nBajt);
        }
        QCOMPARE(int(KodWin1250(QChar(0x0416))), int('?'));
    }
};

TESMAR_TEST(CTestNastaveni)
#include "tst_Nastaveni.moc"
