/*
 * Checks the backup format from both ends: data is written as one file or as a series of diskette
 * volumes, compared with the expected headers, marks and bytes, then restored and compared with
 * the start. A volume is a 24-byte header, the data and a 4-byte end mark, which the last volume
 * repeats, so the framing takes 28 bytes, or 32 on the last one. CMechanika plays the operator: it
 * records the messages, gives prepared answers and calls fnVymena at a prompt so that a test can
 * swap volumes. The clock is set before each test, because the date and the stamp in the header
 * come from it.
 */
#include "Mechanika.h"
#include "backup/CestyZalohy.h"
#include "backup/CteniZalohy.h"
#include "backup/HlavickaSvazku.h"
#include "backup/PrubehKopie.h"
#include "backup/ZapisZalohy.h"
#include "common/Hodiny.h"
#include "support/OmezeniZapisu.h"
#include "support/TestMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Keeps the reported percentages in the order they come, so that a test can judge the whole run
// afterwards.
class CZaznamPrubehu : public CPrubehKopie {
public:
    void Pokrok(int nProcent) override { m_procenta.append(nProcent); }
    // Every value within 0..100, none smaller than the one before, 100 at the end.
    bool Spravny() const {
        // A repeated value is allowed: 0, 40, 40, 100 passes, while 0, 40, 39, 100 fails at the
        // third value.
        for (qsizetype i = 0; i < m_procenta.size(); ++i) {
            if (m_procenta[i] < 0 || m_procenta[i] > 100 ||
                (i > 0 && m_procenta[i] < m_procenta[i - 1])) {
                return false;
            }
        }
        // A run that reports nothing is not correct either, and the test for an empty list also
        // keeps last() from being called without an element.
        return !m_procenta.isEmpty() && m_procenta.last() == 100;
    }
    QList<int> m_procenta;
};

// The volume must hold at least nDelkaHlavicky bytes, as copy_n does not check the length. Callers
// make sure first that the backup succeeded or has the expected size.
SHlavickaSvazku Hlavicka(const QByteArray& svazek) {
    std::array<char, nDelkaHlavicky> data{};
    std::copy_n(svazek.constData(), nDelkaHlavicky, data.begin());
    return DekodujHlavicku(data);
}

QByteArray Hlavicka(const SHlavickaSvazku& hlavicka) {
    const auto data = ZakodujHlavicku(hlavicka);
    return QByteArray(data.data(), qsizetype(data.size()));
}

QByteArray Znacka() {
    const auto data = ZakodujZnacku(nKoncovaZnacka);
    return QByteArray(data.data(), qsizetype(data.size()));
}

// A volume as the writer makes it.
QByteArray Svazek(const SHlavickaSvazku& hlavicka, const QByteArray& data, bool bPosledni) {
    // With 100 bytes of data, the last volume has 24 + 100 + 4 + 4 = 132 bytes and an earlier one
    // 128. The second mark is what tells the end of the series from the end of a volume.
    return Hlavicka(hlavicka) + data + Znacka() + (bPosledni ? Znacka() : QByteArray());
}

// A test's own folders: the "database", the drive and where the operator puts the diskettes
// taken out of it.
struct SSlozky {
    // Removes the folder with its contents when the test function ends, also after a failed check,
    // which returns from it early.
    QTemporaryDir adresar;
    QString Cesta(const QString& strJmeno) const { return QDir(adresar.path()).filePath(strJmeno); }
    QString Databaze() const { return Cesta(QStringLiteral("Tesmar.mdb")); }
    QString Mechanika() const { return Cesta(QStringLiteral("a")); }
    QString Vyjmute() const { return Cesta(QStringLiteral("vyjmute")); }
    QString Vystup() const { return Cesta(QStringLiteral("Tmp_new.dat")); }
    // The drive and the folder for removed diskettes have to exist before a backup starts. The
    // database and the output are mere paths until a test creates them.
    SSlozky() {
        QDir(adresar.path()).mkpath(QStringLiteral("a"));
        QDir(adresar.path()).mkpath(QStringLiteral("vyjmute"));
    }
};

// Backs data up as a diskette series; each finished volume is taken out of the drive at the
// prompt for the next one. The volumes in the order written.
QList<QByteArray> ZalohujNaDiskety(SSlozky& slozky, const QByteArray& data, CMechanika& mechanika,
                                   qint64 nBlok = nVelikostBloku) {
    Uloz(slozky.Databaze(), data);
    const QString strPrvni = QDir(slozky.Mechanika()).filePath(QStringLiteral("zaloha.tzl"));
    // The volume names in the order they should appear; the last one is the volume now in the
    // drive. After the backup there is one name more than there were prompts.
    QStringList jmena{strPrvni};
    // Prompt 1 comes when the first volume is finished: its file is moved out under the name 1,
    // and JmenoSvazku(strPrvni, 0), the name of the second volume, becomes the current one. A
    // volume not moved out would fail the check of the drive below.
    mechanika.fnVymena = [&](int nVyzva) {
        const QString strVlozena = jmena.last();
        QFile::rename(strVlozena,
                      QDir(slozky.Vyjmute()).filePath(QStringLiteral("%1").arg(nVyzva)));
        jmena.append(JmenoSvazku(strPrvni, nVyzva - 1));
    };
    CZapisZalohy zapis(nullptr, nBlok);
    // The preparation comes first, as it says where the volumes go. A failure gives an empty list,
    // which the callers notice when they compare the number of volumes.
    if (!zapis.PripravDiskety(strPrvni) || !zapis.Zapis(slozky.Databaze())) {
        return {};
    }
    QList<QByteArray> svazky;
    // For a series of three, files 1 and 2 are read here and the third comes from the drive.
    for (int i = 1; i < jmena.size(); ++i) {
        svazky.append(Obsah(QDir(slozky.Vyjmute()).filePath(QString::number(i))));
    }
    // The last volume stays in the drive, under the name of its place in the series.
    if (QDir(slozky.Mechanika()).entryList(QDir::Files) !=
        QStringList{QFileInfo(jmena.last()).fileName()}) {
        return {};
    }
    svazky.append(Obsah(jmena.last()));
    return svazky;
}

// Puts the volumes of a series in one folder under their names, as the restore finds them.
QString PolozSvazky(const QString& strSlozka, const QList<QByteArray>& svazky) {
    const QString strPrvni = QDir(strSlozka).filePath(QStringLiteral("zaloha.tzl"));
    for (int i = 0; i < svazky.size(); ++i) {
        // The first volume keeps the chosen name and the later names are counted from 0, so the
        // volume with index 1 gets JmenoSvazku(strPrvni, 0).
        Uloz(i == 0 ? strPrvni : JmenoSvazku(strPrvni, i - 1), svazky[i]);
    }
    return strPrvni;
}

// Gives the reader's result, but also false when the output cannot be created. A test that expects
// a refusal therefore has to check the message numbers as well.
bool Obnov(const QString& strZdroj, const QString& strVystup, CPrubehKopie* pPrubeh = nullptr) {
    CSoubor vystup;
    if (!vystup.Vytvor(strVystup)) {
        return false;
    }
    CCteniZalohy cteni(pPrubeh);
    return cteni.Cti(strZdroj, vystup);
}

// Uses the program's own text, so a change of wording needs no change here. Diskettes are numbered
// from 1 for the operator, while the index in the header starts at 0.
QString VyzvaObnovy(int nDisketa) {
    return TextZpravy(ETextZpravy::VlozteDalsiDisketu)
        .replace(QLatin1String("%d"), QString::number(nDisketa));
}

} // namespace

class TestFormatZalohy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // This moment gives the date 20240315 and the stamp 15 * 10 * 20 * 30 = 90000, which the
    // header checks expect. Another time here means other numbers there.
    void init() { CHodiny::Nastav(QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30))); }
    // The set time is shared by the whole process, so it is taken back after each test, whether it
    // passed or not.
    void cleanup() { CHodiny::Obnov(); }

    void souborovaZaloha_data() {
        QTest::addColumn<qint64>("nDelka");
        // The lengths 64000 and 64001 lie on both sides of a block size that the diskette test
        // uses too. The last one, 4224005 bytes, would need four diskettes but has to give a
        // single volume in a file.
        for (qint64 nDelka : {0, 1, 99, 64000, 64001, 3 * 1408000 + 5}) {
            QTest::addRow("%lld bajtů", nDelka) << nDelka;
        }
    }
    void souborovaZaloha() {
        QFETCH(qint64, nDelka);
        SSlozky slozky;
        const QByteArray data = Vzorek(nDelka);
        Uloz(slozky.Databaze(), data);
        const QString strCil = slozky.Cesta(QStringLiteral("zaloha.tzl"));
        CMechanika mechanika;
        CZaznamPrubehu prubeh;
        {
            // The writer goes out of scope before the backup is read, so the comparison sees the
            // file as the writer finally leaves it.
            CZapisZalohy zapis(&prubeh);
            QVERIFY(zapis.PripravSoubor(strCil));
            QVERIFY(zapis.Zapis(slozky.Databaze()));
        }
        QVERIFY(mechanika.m_zpravy.isEmpty());
        // An empty database has nothing to take a percentage of, so correct progress is not
        // demanded for length 0.
        QCOMPARE(prubeh.Spravny() || nDelka == 0, true);

        const QByteArray zaloha = Obsah(strCil);
        // The header takes 24 bytes and the two end marks 8, so 99 bytes of data give a file of
        // 131.
        QCOMPARE(zaloha.size(), nDelka + 32);
        SHlavickaSvazku ocekavana;
        ocekavana.nCelkovaDelka = quint32(nDelka);
        ocekavana.nDatum = 20240315;
        ocekavana.nRazitko = 15 * 10 * 20 * 30;
        QCOMPARE(Hlavicka(zaloha), ocekavana);
        QCOMPARE(zaloha, Svazek(ocekavana, data, true));
        // Nothing of the new file is left beside the backup.
        QCOMPARE(QDir(slozky.adresar.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral("Tesmar.mdb"), QStringLiteral("zaloha.tzl")}));

        QVERIFY(Obnov(strCil, slozky.Vystup()));
        QCOMPARE(Obsah(slozky.Vystup()), data);
        QVERIFY(mechanika.m_zpravy.isEmpty());
    }

    void disketovaZaloha_data() {
        QTest::addColumn<qint64>("nDelka");
        QTest::addColumn<QList<qint64>>("delkySvazku");
        QTest::addColumn<qint64>("nBlok");
        // The data one diskette holds, without header and marks. Exactly this much stays on one
        // volume, and one byte more opens a second volume of 1 + 32 = 33 bytes. Twice as much
        // gives two volumes and no empty third.
        const qint64 nPlny = 1408000;
        QTest::newRow("jedna plná") << nPlny << QList<qint64>{nPlny + 32} << nVelikostBloku;
        QTest::newRow("o bajt víc")
            << nPlny + 1 << QList<qint64>{nPlny + 28, 1 + 32} << nVelikostBloku;
        // The capacity is 22 blocks of 64000 bytes, so here the first volume ends exactly at the
        // end of a block.
        QTest::newRow("o bajt víc, blok diskety")
            << nPlny + 1 << QList<qint64>{nPlny + 28, 1 + 32} << qint64(64000);
        QTest::newRow("dvě plné") << 2 * nPlny << QList<qint64>{nPlny + 28, nPlny + 32}
                                  << nVelikostBloku;
        // A block of 1048576 bytes does not divide the capacity: after the first block 359424
        // bytes are left on the volume, so the second one has to be split between two diskettes.
        QTest::newRow("čtyři, velký blok")
            << 3 * nPlny + 7 << QList<qint64>{nPlny + 28, nPlny + 28, nPlny + 28, 7 + 32}
            << qint64(1 << 20);
        QTest::newRow("prázdná") << qint64(0) << QList<qint64>{32} << nVelikostBloku;
    }
    void disketovaZaloha() {
        QFETCH(qint64, nDelka);
        QFETCH(QList<qint64>, delkySvazku);
        QFETCH(qint64, nBlok);
        SSlozky slozky;
        const QByteArray data = Vzorek(nDelka);
        CMechanika mechanika;
        const QList<QByteArray> svazky = ZalohujNaDiskety(slozky, data, mechanika, nBlok);
        QCOMPARE(svazky.size(), delkySvazku.size());

        const int nPocet = int(svazky.size());
        // The count has to be known before anything is written, since the header of the first
        // volume already carries it.
        QCOMPARE(mechanika.m_zpravy.first().strText,
                 QStringLiteral("Počet disket, potřebných pro zálohu: %1\n\nDiskety musí být "
                                "prázdné!")
                     .arg(nPocet));
        QStringList vyzvy;
        // The first diskette is in the drive from the start, so the prompts begin with number 2
        // and a single volume needs none.
        for (int k = 2; k <= nPocet; ++k) {
            vyzvy.append(QStringLiteral("Vložte prosím další prázdnou disketu (s pořadovým "
                                        "číslem %1).")
                             .arg(k));
        }
        QCOMPARE(mechanika.Vyzvy(), vyzvy);
        for (const SZpravaBox& zprava : mechanika.m_zpravy) {
            QCOMPARE(zprava.nDruh, int(ZPRAVA_INFORMACE));
            QCOMPARE(zprava.nTlacitka, int(TLACITKA_OK));
            // The announcement of the count has neither title nor icon; a message with a title
            // must carry the icon of a prompt.
            QCOMPARE(zprava.nIkona, zprava.strTitulek.isEmpty() ? 0 : nIkonaVyzvy);
        }

        QByteArray spojena;
        for (int i = 0; i < nPocet; ++i) {
            QCOMPARE(svazky[i].size(), delkySvazku[i]);
            // Length, count, date and stamp are the same in the whole series; the index is what
            // tells its volumes apart.
            SHlavickaSvazku ocekavana;
            ocekavana.nCelkovaDelka = quint32(nDelka);
            ocekavana.nPocetSvazku = quint32(nPocet);
            ocekavana.nIndexSvazku = quint32(i);
            ocekavana.nDatum = 20240315;
            ocekavana.nRazitko = 90000;
            QCOMPARE(Hlavicka(svazky[i]), ocekavana);
            const bool bPosledni = i == nPocet - 1;
            const qint64 nDat = delkySvazku[i] - (bPosledni ? 32 : 28);
            QCOMPARE(svazky[i].right(bPosledni ? 8 : 4),
                     bPosledni ? Znacka() + Znacka() : Znacka());
            // The data is cut out by its length and not by looking for the mark, whose bytes may
            // also occur in the data.
            spojena += svazky[i].mid(24, nDat);
        }
        QCOMPARE(spojena, data);

        // A second recorder keeps the prompts of the restore apart from those of the backup.
        CMechanika obnova;
        QVERIFY(Obnov(PolozSvazky(slozky.Vyjmute(), svazky), slozky.Vystup()));
        QCOMPARE(Obsah(slozky.Vystup()), data);
        QStringList vyzvyObnovy;
        for (int k = 2; k <= nPocet; ++k) {
            vyzvyObnovy.append(VyzvaObnovy(k));
        }
        QCOMPARE(obnova.Vyzvy(), vyzvyObnovy);
        for (const SZpravaBox& zprava : obnova.m_zpravy) {
            QCOMPARE(zprava.nTlacitka, int(TLACITKA_OK_VYZVA));
            QCOMPARE(zprava.nIkona, nIkonaVyzvy);
        }
    }

    void razitkoSady_data() {
        QTest::addColumn<QTime>("cas");
        QTest::addColumn<int>("nDen");
        QTest::addColumn<quint32>("nRazitko");
        // The stamp is day * hour * minute * second, so a zero in one of the last three makes it 0
        // whatever the others are. The highest, 31 * 23 * 59 * 59 = 2481953, fits easily in 32
        // bits.
        QTest::newRow("sekunda 0") << QTime(10, 20, 0) << 15 << quint32(0);
        QTest::newRow("minuta 0") << QTime(10, 0, 30) << 15 << quint32(0);
        QTest::newRow("hodina po půlnoci") << QTime(0, 20, 30) << 15 << quint32(0);
        QTest::newRow("nejvyšší") << QTime(23, 59, 59) << 31 << quint32(31 * 23 * 59 * 59);
    }
    void razitkoSady() {
        QFETCH(QTime, cas);
        QFETCH(int, nDen);
        QFETCH(quint32, nRazitko);
        // Replaces the time set by init() and has to come before the backup is written.
        CHodiny::Nastav(QDateTime(QDate(2024, 1, nDen), cas));
        SSlozky slozky;
        Uloz(slozky.Databaze(), Vzorek(10));
        const QString strCil = slozky.Cesta(QStringLiteral("z.tzl"));
        CZapisZalohy zapis;
        QVERIFY(zapis.PripravSoubor(strCil) && zapis.Zapis(slozky.Databaze()));
        QCOMPARE(Hlavicka(Obsah(strCil)).nRazitko, nRazitko);
    }

    // The percentages of a database above 43 MB, where the total times 100 leaves 32 bits.
    void pokrokVelkeDatabaze() {
        SSlozky slozky;
        // 44000000 * 100 = 4400000000 is more than 4294967295, the most that 32 bits hold. A
        // product cut to 32 bits would start again from 0 near the end, and Spravny() would see
        // the percentage fall.
        const QByteArray data = Vzorek(44 * 1000 * 1000);
        Uloz(slozky.Databaze(), data);
        const QString strCil = slozky.Cesta(QStringLiteral("z.tzl"));
        CZaznamPrubehu zalohovani;
        CZapisZalohy zapis(&zalohovani);
        QVERIFY(zapis.PripravSoubor(strCil) && zapis.Zapis(slozky.Databaze()));
        QVERIFY(zalohovani.Spravny());
        CZaznamPrubehu obnova;
        QVERIFY(Obnov(strCil, slozky.Vystup(), &obnova));
        QVERIFY(obnova.Spravny());
        // Spravny() would accept a single jump to 100, so a value from the middle is asked for as
        // well.
        QVERIFY(obnova.m_procenta.contains(50));
        QCOMPARE(Obsah(slozky.Vystup()) == data, true);
    }

    // A write that fails halfway (a full disk) leaves the previous backup as it was.
    void selhanyZapisNechaPredchoziZalohu() {
        SSlozky slozky;
        Uloz(slozky.Databaze(), Vzorek(400000));
        const QString strCil = slozky.Cesta(QStringLiteral("zaloha.tzl"));
        // Another length and seed than the database, so what is found afterwards can be told from
        // the new data.
        const QByteArray predchozi = Vzorek(1000, 7);
        Uloz(strCil, predchozi);
        CMechanika mechanika;
        {
            CZapisZalohy zapis;
            QVERIFY(zapis.PripravSoubor(strCil));
            // The limit starts after the database, the old backup and the preparation are done, so
            // the failure falls into Zapis(), which needs 400032 bytes. It ends with the block,
            // before the folder is checked.
            COmezeniZapisu omezeni(100000);
            QVERIFY(!zapis.Zapis(slozky.Databaze()));
        }
        QCOMPARE(mechanika.Cisla(), QList<int>{101});
        QCOMPARE(Obsah(strCil), predchozi);
        QCOMPARE(QDir(slozky.adresar.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral("Tesmar.mdb"), QStringLiteral("zaloha.tzl")}));
    }

    void chybejiciDatabazeJeZprava2() {
        SSlozky slozky;
        const QString strCil = slozky.Cesta(QStringLiteral("zaloha.tzl"));
        CMechanika mechanika;
        CZapisZalohy zapis;
        QVERIFY(zapis.PripravSoubor(strCil));
        // The preparation does not need the database, so its absence shows up here. By then the
        // target has been accepted, yet no file may be left under its name.
        QVERIFY(!zapis.Zapis(slozky.Databaze()));
        QCOMPARE(mechanika.Cisla(), QList<int>{2});
        QVERIFY(!QFile::exists(strCil));
    }

    void cilNelzeVytvorit() {
        SSlozky slozky;
        CMechanika mechanika;
        CZapisZalohy zapis;
        // A folder cannot be opened as a file, and a missing parent folder is not created. Each
        // attempt adds one message 99, and the same writer can be asked again after a failure.
        QVERIFY(!zapis.PripravSoubor(slozky.Mechanika()));
        QVERIFY(!zapis.PripravSoubor(slozky.Cesta(QStringLiteral("neni/zaloha.tzl"))));
        QVERIFY(!zapis.PripravDiskety(slozky.Cesta(QStringLiteral("neni/zaloha.tzl"))));
        QCOMPARE(mechanika.Cisla(), QList<int>({99, 99, 99}));
    }

    // The operator at the prompts of a three-volume restore: what goes in the drive at each
    // prompt, the answers, and the prompts that should come.
    void dalsiSvazky_data() {
        QTest::addColumn<QList<int>>("vlozit"); // volume index per prompt, -1 the truncated one
        QTest::addColumn<QList<int>>("vyzvy");
        QTest::addColumn<QList<int>>("otazky");
        QTest::addColumn<bool>("bObnoveno");
        QTest::addColumn<QList<int>>("disketyVyzev");
        // Message numbers in the order shown; prompts, questions and the notice of an interrupted
        // restore count as 0.
        QTest::addColumn<QList<int>>("zpravy");
        QTest::newRow("v pořadí") << QList<int>{1, 2} << QList<int>{} << QList<int>{} << true
                                  << QList<int>{2, 3} << QList<int>{0, 0};
        // The bytes of the third volume come under the name of the second, so the header has to
        // give them away. After 102 the prompt for diskette 2 is repeated.
        QTest::newRow("třetí místo druhé")
            << QList<int>{2, 1, 2} << QList<int>{} << QList<int>{} << true << QList<int>{2, 2, 3}
            << QList<int>{0, 102, 0, 0};
        QTest::newRow("useknutá, pak celá")
            << QList<int>{-1, 1, 2} << QList<int>{} << QList<int>{} << true << QList<int>{2, 2, 3}
            << QList<int>{0, 102, 0, 0};
        // Cancelling a prompt brings a question. The answer no repeats the prompt, so the messages
        // are prompt 2, question, prompt 2, prompt 3; the answer yes ends with prompt, question
        // and notice.
        QTest::newRow("storno, pak ne")
            << QList<int>{1, 1, 2} << QList<int>{IDNE} << QList<int>{IDNE} << true
            << QList<int>{2, 2, 3} << QList<int>{0, 0, 0, 0};
        QTest::newRow("storno, pak ano") << QList<int>{1} << QList<int>{IDNE} << QList<int>{IDANO}
                                         << false << QList<int>{2} << QList<int>{0, 0, 0};
        // With -2 nothing is put in the drive, so there is no file to open and the message is 99
        // instead of 102.
        QTest::newRow("prázdná mechanika")
            << QList<int>{-2, 1, 2} << QList<int>{} << QList<int>{} << true << QList<int>{2, 2, 3}
            << QList<int>{0, 99, 0, 0};
    }
    void dalsiSvazky() {
        QFETCH(QList<int>, vlozit);
        QFETCH(QList<int>, vyzvy);
        QFETCH(QList<int>, otazky);
        QFETCH(bool, bObnoveno);
        QFETCH(QList<int>, disketyVyzev);
        QFETCH(QList<int>, zpravy);
        SSlozky slozky;
        const QByteArray data = Vzorek(2 * 1408000 + 10);
        QList<QByteArray> svazky;
        {
            CMechanika zaloha;
            svazky = ZalohujNaDiskety(slozky, data, zaloha);
        }
        QCOMPARE(svazky.size(), 3);
        const QString strPrvni = QDir(slozky.Mechanika()).filePath(QStringLiteral("zaloha.tzl"));
        QFile::remove(strPrvni);
        // The third volume is still in the drive under its own name. The swap below removes the
        // later names at each prompt, so it cannot be read by chance.
        Uloz(strPrvni, svazky[0]);

        CMechanika mechanika;
        mechanika.m_vyzvy = vyzvy;
        mechanika.m_otazky = otazky;
        mechanika.fnVymena = [&](int nVyzva) {
            // A prompt beyond the prepared list finds an empty drive.
            const int nVolume = vlozit.value(nVyzva - 1, -2);
            // The drive shows the name the restore asks for; the bytes are the volume inserted.
            for (int i = 0; i < 2; ++i) {
                QFile::remove(JmenoSvazku(strPrvni, i));
            }
            const QString strJmeno = JmenoSvazku(strPrvni, disketyVyzev.value(nVyzva - 1) - 2);
            if (nVolume == -1) {
                // The header is whole and correct, but only 700000 of the 1408000 bytes follow, so
                // the loss shows while the data is being read. Those bytes must not stay in the
                // output, which is compared as a whole after the full volume was read.
                Uloz(strJmeno, svazky[1].left(24 + 700000));
            } else if (nVolume >= 0) {
                Uloz(strJmeno, svazky[nVolume]);
            }
        };
        CSoubor vystup;
        QVERIFY(vystup.Vytvor(slozky.Vystup()));
        CCteniZalohy cteni;
        QCOMPARE(cteni.Cti(strPrvni, vystup), bObnoveno);
        // The reader closes the output after a success and after a failure alike, so the caller
        // can go on to use or remove the file.
        QVERIFY(!vystup.JeOtevren());
        QStringList ocekavane;
        for (int nDisketa : disketyVyzev) {
            ocekavane.append(VyzvaObnovy(nDisketa));
        }
        QCOMPARE(mechanika.Vyzvy(), ocekavane);
        QCOMPARE(mechanika.Cisla(), zpravy);
        if (bObnoveno) {
            QCOMPARE(Obsah(slozky.Vystup()) == data, true);
        } else {
            QVERIFY(mechanika.Ukazano(ETextZpravy::ObnovaPrerusena));
        }
    }

    // Crafted first volumes: each is refused with 102 at once, without a prompt.
    void podvrzenaPrvniHlavicka_data() {
        QTest::addColumn<QByteArray>("zaloha");
        SHlavickaSvazku dobra;
        dobra.nCelkovaDelka = 100;
        const QByteArray data = Vzorek(100);
        const QByteArray cela = Svazek(dobra, data, true);

        // The header is changed before it is encoded, while data and marks stay right, so the
        // refusal has to come from the changed field.
        auto upravena = [&](auto fnUprava) {
            SHlavickaSvazku hlavicka = dobra;
            fnUprava(hlavicka);
            return Svazek(hlavicka, data, true);
        };
        QTest::newRow("počet 0") << upravena([](SHlavickaSvazku& h) { h.nPocetSvazku = 0; });
        QTest::newRow("délka 0, počet 2") << upravena([](SHlavickaSvazku& h) {
            h.nCelkovaDelka = 0;
            h.nPocetSvazku = 2;
        });
        QTest::newRow("počet 2, délka 100")
            << upravena([](SHlavickaSvazku& h) { h.nPocetSvazku = 2; });
        {
            // Enough data for a full first volume: only the count's check keeps the reader
            // from asking for a second one.
            SHlavickaSvazku hlavicka = dobra;
            hlavicka.nPocetSvazku = 2;
            QTest::newRow("počet 2, délka 100, plný svazek")
                << Hlavicka(hlavicka) + Vzorek(1408000) + Znacka();
        }
        // 1408001 bytes fill one diskette and one byte of another, so a count of 3 contradicts the
        // length.
        QTest::newRow("počet 3 místo 2") << upravena([](SHlavickaSvazku& h) {
            h.nCelkovaDelka = 1408001;
            h.nPocetSvazku = 3;
        });
        // Even the greatest length needs just 3051 diskettes, so this count must be refused by the
        // same comparison.
        QTest::newRow("počet 4 miliardy") << upravena([](SHlavickaSvazku& h) {
            h.nCelkovaDelka = 0xFFFFFFFF;
            h.nPocetSvazku = 0xFFFFFFFF;
        });
        QTest::newRow("pozdější svazek")
            << upravena([](SHlavickaSvazku& h) { h.nIndexSvazku = 1; });
        QTest::newRow("jiná značka")
            << upravena([](SHlavickaSvazku& h) { h.nZnacka = 0x00110012; });
        // The header promises 101 bytes but the end mark begins after 100, so it is not where the
        // length puts it. The next row misses it by a byte the other way.
        QTest::newRow("délka větší než data")
            << upravena([](SHlavickaSvazku& h) { h.nCelkovaDelka = 101; });
        QTest::newRow("délka menší než data")
            << upravena([](SHlavickaSvazku& h) { h.nCelkovaDelka = 99; });
        QByteArray spatnaZnacka = cela;
        // Byte 124 is the first of the end mark, after 24 bytes of header and 100 of data.
        spatnaZnacka[24 + 100] = 0x12;
        QTest::newRow("jiná koncová značka") << spatnaZnacka;
        for (int nDelka = 0; nDelka < 24; ++nDelka) {
            QTest::addRow("uříznutá hlavička, %d bajtů", nDelka) << cela.left(nDelka);
        }
        QTest::newRow("uříznutá data") << cela.left(24 + 50);
        // Leaves 0 to 3 bytes of the first end mark, files of 124 to 127 bytes.
        for (int nDelka = 0; nDelka < 4; ++nDelka) {
            QTest::addRow("uříznutá koncová značka, %d bajtů", nDelka)
                << cela.left(24 + 100 + nDelka);
        }
    }
    void podvrzenaPrvniHlavicka() {
        QFETCH(QByteArray, zaloha);
        SSlozky slozky;
        const QString strZdroj = slozky.Cesta(QStringLiteral("zaloha.tzl"));
        Uloz(strZdroj, zaloha);
        CMechanika mechanika;
        QVERIFY(!Obnov(strZdroj, slozky.Vystup()));
        // The list has to match exactly: a prompt would add a 0 to it.
        QCOMPARE(mechanika.Cisla(), QList<int>{102});
    }

    // Crafted later volumes: each gives 102 and the prompt for the same diskette again.
    void podvrzenyDalsiSvazek_data() {
        QTest::addColumn<int>("nPole"); // the header field changed, by its offset / 4
        QTest::addColumn<quint32>("nHodnota");
        QTest::newRow("jiné razítko") << 5 << quint32(1);
        QTest::newRow("jiná značka") << 4 << quint32(0x11001100);
        // This length still needs two diskettes, so it agrees with the count; the comparison with
        // the first volume's header has to find it.
        QTest::newRow("jiná délka") << 0 << quint32(1408001 + 1);
        QTest::newRow("jiný počet") << 1 << quint32(3);
        QTest::newRow("první místo druhého") << 2 << quint32(0);
    }
    void podvrzenyDalsiSvazek() {
        QFETCH(int, nPole);
        QFETCH(quint32, nHodnota);
        SSlozky slozky;
        QList<QByteArray> svazky;
        {
            CMechanika zaloha;
            svazky = ZalohujNaDiskety(slozky, Vzorek(1408001), zaloha);
        }
        QCOMPARE(svazky.size(), 2);
        // The fields are 32-bit little-endian numbers in a row, so field 5 starts at byte 20. The
        // data and the marks of the second volume stay as written.
        qToLittleEndian(nHodnota, svazky[1].data() + 4 * nPole);
        const QString strPrvni = PolozSvazky(slozky.Vyjmute(), svazky);

        CMechanika mechanika;
        // The bad volume stays in place, so the test has to cancel to end the restore: OK, refusal
        // with 102, the same prompt cancelled, the question answered yes, then the notice. That
        // gives 0, 102, 0, 0, 0.
        mechanika.m_vyzvy = {IDOK, IDNE};
        mechanika.m_otazky = {IDANO};
        QVERIFY(!Obnov(strPrvni, slozky.Vystup()));
        QCOMPARE(mechanika.Vyzvy(), QStringList({VyzvaObnovy(2), VyzvaObnovy(2)}));
        QCOMPARE(mechanika.Cisla(), QList<int>({0, 102, 0, 0, 0}));
    }
};

TESMAR_TEST(TestFormatZalohy)
#include "tst_FormatZalohy.moc"
