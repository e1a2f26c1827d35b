/*
 * Runs pairs of words through the comparison with case, the comparison without case and the sort
 * keys, and checks that all three put them in the expected Czech order.
 */
#include "common/CeskeRazeni.h"
#include "support/TestMain.h"

#include <QTest>

// The one Czech order: the comparison, the case-blind comparison and the sort keys agree.
class CTestCeskeRazeniProgramu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void poradi_data() {
        QTest::addColumn<QString>("strPrvni");
        QTest::addColumn<QString>("strDruhy");
        // -1 the first comes before the second, 0 equal.
        QTest::addColumn<int>("nSVelikosti");
        QTest::addColumn<int>("nBezVelikosti");
        // "ch" counts as one letter between h and i, though by its first character it would stand
        // before h.
        QTest::newRow("ch po h") << "hrad"
                                 << "chata" << -1 << -1;
        QTest::newRow("ch před i") << "chata"
                                   << "ihned" << -1 << -1;
        QTest::newRow("Č po C") << "Cukr"
                                << "Čáp" << -1 << -1;
        // The first letter decides: č comes after c even though the z that follows would sort
        // after á.
        QTest::newRow("č po c i v dalším písmenu") << "cz"
                                                   << "čá" << -1 << -1;
        QTest::newRow("Ř po R") << "Rak"
                                << "Řeka" << -1 << -1;
        // Case matters only between otherwise equal words, lower case first, and disappears in the
        // case-blind comparison. Accents, as in "Cap" and "čáp", still count there.
        QTest::newRow("malé před velkým") << "chata"
                                          << "Chata" << -1 << 0;
        QTest::newRow("velikost s diakritikou") << "čáp"
                                                << "ČÁP" << -1 << 0;
        QTest::newRow("diakritika i bez velikosti") << "Cap"
                                                    << "čáp" << -1 << -1;
        QTest::newRow("číslice před písmeny") << "100 %"
                                              << "abc" << -1 << -1;
        QTest::newRow("stejné") << "Žába"
                                << "Žába" << 0 << 0;
    }
    void poradi() {
        QFETCH(QString, strPrvni);
        QFETCH(QString, strDruhy);
        QFETCH(int, nSVelikosti);
        QFETCH(int, nBezVelikosti);
        // Reduces a result to its sign, because a comparison promises only negative, zero or
        // positive and not exactly -1 or 1.
        const auto Znamenko = [](int n) { return n < 0 ? -1 : n > 0 ? 1 : 0; };
        QCOMPARE(Znamenko(PorovnejCesky(strPrvni, strDruhy)), nSVelikosti);
        // Swapping the words must turn the sign round; a sort relies on that.
        QCOMPARE(Znamenko(PorovnejCesky(strDruhy, strPrvni)), -nSVelikosti);
        QCOMPARE(Znamenko(PorovnejCesky(strPrvni, strDruhy, Qt::CaseInsensitive)), nBezVelikosti);
        QCOMPARE(Znamenko(KlicRazeni(strPrvni).compare(KlicRazeni(strDruhy))), nSVelikosti);
    }
};

TESMAR_TEST(CTestCeskeRazeniProgramu)
#include "tst_CeskeRazeni.moc"
