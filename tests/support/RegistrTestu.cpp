/*
 * Keeps a list of test classes and runs them one after another. RegistrujTest stores a factory for
 * each, and SpustRegistrovaneTesty creates an object just before its run and destroys it before
 * the next.
 */
#include "support/TestMain.h"

#include "common/MessageBox.h"
#include "support/NecekanaZprava.h"
#include "support/ServerPostgres.h"

#include <QCoreApplication>
#include <QTest>
#include <utility>
#include <vector>

namespace {

// Boxes shown while no test has installed its recorder.
class CNecekaneZpravy : public CZobrazovacZprav {
public:
    int Zobraz(const SZpravaBox& zprava) override { return NecekanaZprava(zprava); }
};

struct STest {
    const char* szJmeno;
    std::function<std::unique_ptr<QObject>()> fnVytvor;
    bool bJenSoubor;
};

// The static is built on the first call, so a registration made during another source file's
// static initialization finds the vector ready.
std::vector<STest>& Testy() {
    static std::vector<STest> testy;
    return testy;
}

} // namespace

bool RegistrujTest(const char* szJmeno, std::function<std::unique_ptr<QObject>()> fnVytvor,
                   bool bJenSoubor) {
    Testy().push_back({szJmeno, std::move(fnVytvor), bJenSoubor});
    return true;
}

int SpustRegistrovaneTesty(const QCoreApplication& app) {
    CNecekaneZpravy necekane;
    NastavZobrazovacZprav(&necekane);
    QStringList argumenty = app.arguments();
    QString strJenTrida;
    // A first argument without a dash names the one class to run; it is taken out because qExec
    // would read it as a test function.
    if (argumenty.size() > 1 && !argumenty.at(1).startsWith('-')) {
        strJenTrida = argumenty.takeAt(1);
    }
    int nSelhalo = 0;
    for (const STest& test : Testy()) {
        if ((!strJenTrida.isEmpty() && strJenTrida != QLatin1String(test.szJmeno)) ||
            (test.bJenSoubor && TestyNaServeru())) {
            continue;
        }
        std::unique_ptr<QObject> pTest = test.fnVytvor();
        nSelhalo += QTest::qExec(pTest.get(), argumenty);
    }
    // The recorder is a local object, so its pointer must be cleared before the function returns.
    NastavZobrazovacZprav(nullptr);
    return nSelhalo == 0 ? 0 : 1;
}
