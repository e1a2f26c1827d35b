/*
 * Checks PrevedZalohuJet, which converts a restored file, or a source of tables, into a target
 * path and reports the outcome as an EPrevodZalohy value with a description. The tests go through
 * a file that is not Jet, a Jet file that is foreign or damaged, a complete library and a target
 * that already exists. Where the input file is turned down, no target may appear, and an existing
 * target has to stay as it was.
 */
#include "support/VzorkyJet.h"

#include "data/Databaze.h"
#include "data/Schema.h"
#include "jet/PrevodZalohy.h"
#include "support/TestMain.h"
#include "support/ZdrojKnihovny.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The restore's conversion of a restored file that holds a Jet database.
class TestPrevodZalohy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void jetBezSestiTabulekJeCizi();
    void souborProgramuNeniJet();
    void poskozenyJetJeCizi();
    void sestTabulekSePrevede();
    void existujiciCilNeprepise();
};

namespace {

// A fingerprint of the whole content, taken before and after a call to show that the file was left
// alone.
QByteArray Otisk(const QString& strSoubor) {
    QFile soubor(strSoubor);
    if (!soubor.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QCryptographicHash::hash(soubor.readAll(), QCryptographicHash::Sha256);
}

} // namespace

void TestPrevodZalohy::jetBezSestiTabulekJeCizi() {
    VZOREK_JET(strVzorek, "nwind.mdb");
    QTemporaryDir adresar;
    const QString strObnoveny = adresar.filePath(QStringLiteral("Tmp_new.dat"));
    // The test works on a copy, so the shared sample is not at risk.
    QVERIFY(QFile::copy(strVzorek, strObnoveny));
    const QByteArray otisk = Otisk(strObnoveny);
    const QString strCil = adresar.filePath(QStringLiteral("Tmp_jet.dat"));
    const SPrevodZalohy vysledek = PrevedZalohuJet(strObnoveny, strCil);
    QCOMPARE(vysledek.vysledek, EPrevodZalohy::CiziJet);
    // The file opens well as Jet and only lacks the right tables; the description passes on the
    // importer's message about the structure.
    QVERIFY2(vysledek.strPopis.contains(QStringLiteral("Chybí tabulka KNIHY.")),
             qPrintable(vysledek.strPopis));
    QVERIFY(!QFile::exists(strCil));
    QCOMPARE(Otisk(strObnoveny), otisk);
}

void TestPrevodZalohy::souborProgramuNeniJet() {
    QTemporaryDir adresar;
    const QString strObnoveny = adresar.filePath(QStringLiteral("Tmp_new.dat"));
    VytvorPrazdnouDatabazi(strObnoveny);
    const QString strCil = adresar.filePath(QStringLiteral("Tmp_jet.dat"));
    QCOMPARE(PrevedZalohuJet(strObnoveny, strCil).vysledek, EPrevodZalohy::NeniJet);
    // A file that does not exist gets the same answer as one in the program's own format, so
    // NeniJet does not tell the caller that there is a file.
    QCOMPARE(PrevedZalohuJet(adresar.filePath(QStringLiteral("zadny.dat")), strCil).vysledek,
             EPrevodZalohy::NeniJet);
    QVERIFY(!QFile::exists(strCil));
}

void TestPrevodZalohy::poskozenyJetJeCizi() {
    QTemporaryDir adresar;
    const QString strObnoveny = adresar.filePath(QStringLiteral("Tmp_new.dat"));
    QFile soubor(strObnoveny);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    // The signature of 4 + 15 = 19 bytes is enough to be taken for Jet, but the zeros behind it
    // cannot be read as a database. The outcome is CiziJet, not NeniJet.
    soubor.write(QByteArray("\x00\x01\x00\x00Standard Jet DB", 19) + QByteArray(4096, '\0'));
    soubor.close();
    const QString strCil = adresar.filePath(QStringLiteral("Tmp_jet.dat"));
    QCOMPARE(PrevedZalohuJet(strObnoveny, strCil).vysledek, EPrevodZalohy::CiziJet);
    QVERIFY(!QFile::exists(strCil));
}

void TestPrevodZalohy::sestTabulekSePrevede() {
    const CPametovyZdroj zdroj = Zdroj(TabulkyKnihovny());
    QTemporaryDir adresar;
    const QString strCil = adresar.filePath(QStringLiteral("Tmp_jet.dat"));
    qint64 nKnih = 0;
    const SPrevodZalohy vysledek =
        PrevedZalohuJet(zdroj, strCil, [&nKnih](const QString& strTabulka, qint64 nHotovo, qint64) {
            if (strTabulka == QLatin1String("KNIHY")) {
                nKnih = nHotovo;
            }
        });
    QCOMPARE(vysledek.vysledek, EPrevodZalohy::Prevedeno);
    QCOMPARE(nKnih, 4);
    QCOMPARE(vysledek.strPopis, QString());
    QCOMPARE(vysledek.poruseni, QStringList());
    CDatabaze db;
    db.Open(strCil);
    QCOMPARE(db.Hodnota(QStringLiteral("SELECT COUNT(*) FROM KNIHY")), QVariant(qint64(4)));
    // The counter 8 comes from the source, so the conversion did not leave the starting value of a
    // new database in place.
    QCOMPARE(db.Hodnota(QStringLiteral("SELECT ID_VYPUJCKY_FIRSTFREE FROM IDS")),
             QVariant(qint64(8)));
}

void TestPrevodZalohy::existujiciCilNeprepise() {
    const CPametovyZdroj zdroj = Zdroj(TabulkyKnihovny());
    QTemporaryDir adresar;
    const QString strCil = adresar.filePath(QStringLiteral("Tesmar.mdb"));
    VytvorPrazdnouDatabazi(strCil);
    const QByteArray otisk = Otisk(strCil);
    const SPrevodZalohy vysledek = PrevedZalohuJet(zdroj, strCil);
    // The source is complete, so the fault lies with the target, and the result keeps this apart
    // from CiziJet.
    QCOMPARE(vysledek.vysledek, EPrevodZalohy::ChybaZapisu);
    QVERIFY(vysledek.strPopis.contains(QStringLiteral("již existuje")));
    QCOMPARE(Otisk(strCil), otisk);
}

TESMAR_TEST(TestPrevodZalohy)
#include "tst_PrevodZalohy.moc"
