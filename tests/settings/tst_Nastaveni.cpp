/*
 * Pins down the 164-byte settings record: where its fields lie, when a file is accepted, how it is
 * saved and how the password is kept. The helpers at the top build reference records by hand, and
 * hash passwords with OpenSSL directly, so the expected values do not come from the code under
 * test. Most tests write through one CNastaveni and read through a fresh one or from the raw
 * bytes. The tests share a temporary folder, from which init deletes tstts.dat before each run.
 */
#include "support/TestMain.h"

#include "settings/Nastaveni.h"
#include "support/OmezeniZapisu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <openssl/evp.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives an empty array, so the result does not tell a missing file
// from an empty one.
QByteArray Obsah(const QString& strSoubor) {
    QFile soubor(strSoubor);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

// Opening for writing alone truncates, so nothing of an earlier, longer content is left behind the
// new bytes.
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
    // Only the first and last byte of the array are set, which is enough to show a block that is
    // shifted or has the wrong length. aRezerva2 below is marked the same way.
    n.aHeslo[0] = 0xFE;
    n.aHeslo[63] = 0x44;
    n.bCteckaKodu = 0x0201;
    n.aRezerva2[0] = char(0xAB);
    n.aRezerva2[65] = char(0xCD);
    n.nMagie2 = CNastaveni::nHodnotaMagie2;
    return n;
}

QByteArray HexZnamehoZaznamu() {
    // The bytes in file order, with numbers little-endian: the days 0x01020304 appear as 04030201.
    // The fields take 4, 2, 2, 4, 4, 2, 2, 4, 2, 2, 64, 2, 66 and 4 bytes, 164 together. Zero runs
    // are written as two hex digits a byte, hence 62 * 2 between fe and 44.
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
                               "fe" +
                               QByteArray(62 * 2, '0') + "44" + "0102" + "ab" +
                               QByteArray(64 * 2, '0') + "cd" + "0ff00000");
}

// The hash of a password as any PBKDF2-HMAC-SHA256 gives it, for the salt and count stored.
QByteArray OcekavanyOtisk(const QString& strHeslo, const QByteArray& sul, quint32 nIteraci) {
    // The hash is taken over the UTF-8 bytes, so an accented letter adds more than one byte to the
    // input.
    const QByteArray heslo = strHeslo.toUtf8();
    QByteArray otisk(32, '\0');
    PKCS5_PBKDF2_HMAC(heslo.constData(), int(heslo.size()),
                      reinterpret_cast<const unsigned char*>(sul.constData()), int(sul.size()),
                      int(nIteraci), EVP_sha256(), 32,
                      reinterpret_cast<unsigned char*>(otisk.data()));
    return otisk;
}

// The 64 stored bytes of the password.
QByteArray UlozeneHeslo(const CNastaveni& n) {
    // The fields before the password take 28 bytes, so it covers offsets 28 to 91.
    return n.Zaznam().mid(28, 64);
}

// 164 bytes of arbitrary content with both magic values in place.
QByteArray LibovolnyZaznam() {
    QByteArray zaznam(CNastaveni::nVelikostZaznamu, '\0');
    for (int i = 0; i < zaznam.size(); ++i) {
        // The factor 37 is odd, so the low byte would repeat only after 256 steps and no two of
        // the 164 bytes are alike before the magic values go in. A byte that is moved or lost
        // therefore shows.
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

    // Checks both directions against the hand-written bytes. A round trip alone would also pass if
    // writing and reading shared the same wrong offset.
    void zaznamLeziNaSvychMistech() {
        const CNastaveni znamy = ZnamyZaznam();
        QCOMPARE(znamy.Zaznam().toHex(), HexZnamehoZaznamu().toHex());

        CNastaveni nacteny;
        QVERIFY(nacteny.NastavZaznam(HexZnamehoZaznamu()));
        QCOMPARE(nacteny.nDnuVypujcky, 0x01020304);
        QCOMPARE(nacteny.aHeslo[0], quint8(0xFE));
        QCOMPARE(nacteny.bCteckaKodu, quint16(0x0201));
        QCOMPARE(nacteny.Zaznam().toHex(), HexZnamehoZaznamu().toHex());
    }

    void zapisANacteniSouboru() {
        // Longer than a record on purpose: if the save left the old tail in place, the comparison
        // of the whole file would show it.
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

    // Validity rests on the length and the two magic values alone, so a record with arbitrary
    // fields between them counts as valid.
    void nacteni_data() {
        QTest::addColumn<bool>("bSoubor");
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<bool>("bPlatny");

        const QByteArray zaznam = LibovolnyZaznam();
        QByteArray spatnaMagie1 = zaznam;
        // Byte 2 is 0 in the correct value, so this spoils exactly one byte of it. Index 163 below
        // does the same in the last byte of the record.
        spatnaMagie1[2] = 1;
        QByteArray spatnaMagie2 = zaznam;
        spatnaMagie2[163] = 1;

        QTest::newRow("chybi") << false << QByteArray() << false;
        QTest::newRow("prazdny") << true << QByteArray() << false;
        QTest::newRow("163 bajtu") << true << zaznam.left(163) << false;
        QTest::newRow("spatna prvni magie") << true << spatnaMagie1 << false;
        QTest::newRow("spatna druha magie") << true << spatnaMagie2 << false;
        QTest::newRow("presne 164 libovolnych") << true << zaznam << true;
        // 204 bytes: the record is taken from the first 164 and the 40 that follow are ignored.
        QTest::newRow("delsi") << true << zaznam + QByteArray(40, '\x5A') << true;
    }

    void nacteni() {
        QFETCH(bool, bSoubor);
        QFETCH(QByteArray, obsah);
        QFETCH(bool, bPlatny);
        if (bSoubor) {
            Uloz(Soubor(), obsah);
        }
        // Starts from a filled object instead of an empty one, so that a failed load which had
        // already overwritten some fields would be noticed.
        CNastaveni nastaveni = ZnamyZaznam();
        nastaveni.m_strSoubor = Soubor();

        QCOMPARE(nastaveni.Nacti(), bPlatny);
        // On success the object holds the first 164 bytes unchanged, reserved ones included; on
        // failure it still holds everything it had before.
        QCOMPARE(nastaveni.Zaznam(), bPlatny ? obsah.left(164) : ZnamyZaznam().Zaznam());
        QCOMPARE(nastaveni.m_strSoubor, Soubor());
    }

    void nepovedenyZapisNechaSouborByt() {
        const QByteArray puvodni = LibovolnyZaznam();
        Uloz(Soubor(), puvodni);
        CNastaveni znamy = ZnamyZaznam();
        znamy.m_strSoubor = Soubor();
        {
            // The limit holds only inside these braces, so it is gone before the file is read back
            // for the comparison.
            COmezeniZapisu omezeni(100);
            QVERIFY(!znamy.Zapis());
        }
        QCOMPARE(Obsah(Soubor()), puvodni);

        // The folder chybi is not created, so there is nowhere for the save to put a file.
        znamy.m_strSoubor = m_adresar.filePath(QStringLiteral("chybi/tstts.dat"));
        QVERIFY(!znamy.Zapis());
    }

    // Where the folder takes no new file but tstts.dat itself may be written, the save must
    // not fall back to writing in place. Root passes over folder rights, so the write runs as
    // nobody then.
    void zapisDoSlozkyBezPrava() {
        const QString strSlozka = m_adresar.filePath(QStringLiteral("jen-cteni"));
        QVERIFY(QDir().mkpath(strSlozka));
        const QString strSoubor = strSlozka + QStringLiteral("/tstts.dat");
        const QByteArray puvodni = LibovolnyZaznam();
        Uloz(strSoubor, puvodni);
        // The file is writable by others too, so writing in place would succeed for any user. Only
        // the folder's rights can make the save fail.
        QVERIFY(QFile::setPermissions(strSoubor, QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ReadOther | QFile::WriteOther));
        const auto prava = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        // The outer folder has to let other users pass through. Otherwise the save as another user
        // would fail on the path already, and the test would succeed for the wrong reason.
        QVERIFY(QFile::setPermissions(m_adresar.path(), prava | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(strSlozka, prava));

        CNastaveni znamy = ZnamyZaznam();
        znamy.m_strSoubor = strSoubor;
        const uid_t nPuvodni = geteuid();
        if (nPuvodni == 0) {
            // Changes only the effective user; the real one stays root, which is what lets
            // seteuid(0) switch back afterwards.
            QCOMPARE(seteuid(65534), 0);
        }
        const bool bZapsano = znamy.Zapis();
        // The result of the save is just stored above, because a failing check returns at once and
        // would leave the remaining tests running as nobody.
        if (nPuvodni == 0) {
            QCOMPARE(seteuid(0), 0);
        }
        // Given back before the checks as well: without the write right on the folder, the
        // temporary directory could not delete the file in it.
        QVERIFY(QFile::setPermissions(strSlozka, prava | QFile::WriteOwner));
        QVERIFY(!bZapsano);
        QCOMPARE(Obsah(strSoubor), puvodni);
    }

    void vytvoreni_data() {
        QTest::addColumn<bool>("bHesloPriStartu");
        QTest::addColumn<bool>("bZamykani");
        QTest::addColumn<bool>("bNeomezovat");
        QTest::addColumn<qint32>("nDny");
        QTest::addColumn<QString>("strHeslo");
        QTest::addColumn<QString>("strUlozeneHeslo");
        QTest::addColumn<qint32>("nUlozeneDny");

        // An empty stored password stands for the random filler.
        QTest::newRow("bez zabezpeceni: vypln")
            << false << false << false << 0 << QString() << QString() << 0;
        // 0 days go in and 30 come out, because lending is unlimited. In the row above the limit
        // applies, so its 0 is stored as it is.
        QTest::newRow("neomezovat uklada 30")
            << false << false << true << 0 << QString() << QString() << 30;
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
        // The callback stands in for the dialog: it fills in the choices and returns true to
        // accept them, after which Vytvor completes the record and writes it.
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
        if (strUlozeneHeslo.isEmpty()) {
            // With no switch on, the filler is stored as a password of four characters. The four
            // letters tried next agree with that length, so a check by length alone would let them
            // in.
            QCOMPARE(nacteny.nDelkaHesla, quint16(4));
            QVERIFY(!nacteny.OverHeslo(QStringLiteral("hsld")));
        } else {
            QVERIFY(nacteny.OverHeslo(strUlozeneHeslo));
            // The length counts characters, not bytes: "Kůň" is stored as 3 although its UTF-8
            // form has 5 bytes.
            QCOMPARE(int(nacteny.nDelkaHesla), strUlozeneHeslo.size());
        }
        const QByteArray zaznam = nacteny.Zaznam();
        // The two bytes of aRezerva1, zero in a newly created record.
        QCOMPARE(zaznam.mid(18, 2), QByteArray(2, '\0'));
        QCOMPARE(zaznam.mid(28, 4), QByteArray("PBK1"));
        // 2 bytes of bCteckaKodu and 66 of aRezerva2, from offset 92 up to the second magic value
        // at 160.
        QCOMPARE(zaznam.mid(92, 68), QByteArray(68, '\0'));
    }

    // Three ways to fail: the callback refuses, the write fails after it accepts, and the target
    // folder does not exist. The old file, though damaged, must outlive the first two.
    void nepovedeneVytvoreniNicNezapise() {
        const QByteArray puvodni = QByteArray("poskozeny");
        Uloz(Soubor(), puvodni);
        CNastaveni nastaveni;
        nastaveni.m_strSoubor = Soubor();
        QVERIFY(!nastaveni.Vytvor([](CNastaveni::SZakladniVolby&) { return false; }));
        QCOMPARE(Obsah(Soubor()), puvodni);
        // The magic value still being 0 shows that the object did not turn into a valid record in
        // memory while nothing was on disk.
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
        // When the file cannot be created at all, this has to come out before the user is asked to
        // fill anything in.
        QVERIFY(!bDialogBezel);
    }

    // Nothing of the password can be read back: the 64 bytes are the tag, the count, a
    // fresh salt and the hash any PBKDF2 gives for them, then zeros, whatever was there.
    void ulozeniHesla() {
        // 16 characters, the longest password that is stored, and 18 bytes in UTF-8.
        const QString strDlouhe = QStringLiteral("Tajné-Heslo 7č12");
        CNastaveni prvni;
        prvni.aHeslo.fill(0x5A);
        prvni.ZakodujHeslo(strDlouhe);
        CNastaveni druhy;
        druhy.ZakodujHeslo(strDlouhe);
        QCOMPARE(prvni.nDelkaHesla, quint16(16));
        // The password is the same in both, so the difference comes from the salt drawn for each
        // call.
        QVERIFY(UlozeneHeslo(prvni) != UlozeneHeslo(druhy));

        const QString strKratke = QStringLiteral("abc");
        // A shorter password over the longer one, in an object first filled with 0x5A, so
        // leftovers of either would show in the checks that follow.
        prvni.ZakodujHeslo(strKratke);
        const QByteArray ulozene = UlozeneHeslo(prvni);
        QCOMPARE(ulozene.left(4), QByteArray("PBK1"));
        const quint32 nIteraci = qFromLittleEndian<quint32>(ulozene.constData() + 4);
        QCOMPARE(nIteraci, CNastaveni::nIteraceHesla);
        // Within the 64 bytes the tag takes 0 to 3, the count 4 to 7, the salt 8 to 23 and the
        // hash 24 to 55, which leaves 8 zero bytes from 56 on.
        QCOMPARE(ulozene.mid(24, 32), OcekavanyOtisk(strKratke, ulozene.mid(8, 16), nIteraci));
        QCOMPARE(ulozene.mid(56), QByteArray(8, '\0'));
        QVERIFY(!ulozene.contains(strKratke.toUtf8()));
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
        // Entered and stored text are equal, yet the check must fail: two characters are below the
        // minimum of three, so ZakodujHeslo does not store them. The next row does the same above
        // the maximum of 16.
        QTest::newRow("dva znaky se neulozi")
            << QStringLiteral("ab") << QStringLiteral("ab") << false;
        QTest::newRow("sedmnact znaku se neulozi")
            << QStringLiteral("abcdefghijklmnopq") << QStringLiteral("abcdefghijklmnopq") << false;
        QTest::newRow("sestnact znaku")
            << QStringLiteral("Abcdefghijklmnop") << QStringLiteral("Abcdefghijklmnop") << true;
        // Differs only in the 16th character, which shows that the whole permitted length counts.
        QTest::newRow("sestnact znaku, posledni jiny")
            << QStringLiteral("Abcdefghijklmnop") << QStringLiteral("Abcdefghijklmno#") << false;
    }

    void overeniHesla() {
        QFETCH(QString, strUlozene);
        QFETCH(QString, strZadane);
        QFETCH(bool, bPlatne);
        CNastaveni nastaveni;
        // Called without regard to whether the password is accepted; a refused one leaves an
        // object that OverHeslo must turn down, as in a new one.
        nastaveni.ZakodujHeslo(strUlozene);
        QCOMPARE(nastaveni.OverHeslo(strZadane), bPlatne);
    }

    void neplatnaDelkaNeprijmeNic() {
        CNastaveni nastaveni;
        // A new object has no password, and an empty entry must not pass as a match for that.
        QVERIFY(!nastaveni.OverHeslo(QString()));
        nastaveni.ZakodujHeslo(QStringLiteral("abc"));
        // Only the length field is altered here; the tag, salt and hash of "abc" stay. A stored
        // length outside 3 to 16 must be refused even if the entry is just as long.
        nastaveni.nDelkaHesla = 2;
        QVERIFY(!nastaveni.OverHeslo(QStringLiteral("ab")));
        nastaveni.nDelkaHesla = 40;
        QVERIFY(!nastaveni.OverHeslo(QString(40, QLatin1Char('a'))));
        // With the right length back the password passes again, so the refusals above were not due
        // to damage elsewhere. It also leaves a good record for the two copies below.
        nastaveni.nDelkaHesla = 3;
        QVERIFY(nastaveni.OverHeslo(QStringLiteral("abc")));

        // A damaged or hand-made record: no tag, or a count no check could afford.
        CNastaveni bezZnacky = nastaveni;
        bezZnacky.aHeslo[0] = 'X';
        QVERIFY(!bezZnacky.OverHeslo(QStringLiteral("abc")));
        CNastaveni obrovskyPocet = nastaveni;
        // Overwrites the count, which follows the 4-byte tag. The record must be refused on the
        // number itself, since hashing that many rounds would hold the program up for a very long
        // time.
        qToLittleEndian(quint32(0xFFFFFFFF), obrovskyPocet.aHeslo.data() + 4);
        QVERIFY(!obrovskyPocet.OverHeslo(QStringLiteral("abc")));
    }
};

TESMAR_TEST(CTestNastaveni)
#include "tst_Nastaveni.moc"
