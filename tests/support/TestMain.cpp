#include "support/TestMain.h"

#include "app/Tesmar2App.h"
#include "jet/ZdrojVProcesu.h"

int SpustTesty(int argc, char** argv) {
    // A test program lives apart from tesmar: it reads Jet files through the build's reader,
    // unless the test run names another one.
    if (!qEnvironmentVariableIsSet(szPromennaCtenareJet)) {
        qputenv(szPromennaCtenareJet, TESMAR_CTENAR_JET_SESTAVENI);
    }
    CTesmar2App app(argc, argv);
    return SpustRegistrovaneTesty(app);
}
