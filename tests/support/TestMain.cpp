#include "support/TestMain.h"

#include "app/Tesmar2App.h"

int SpustTesty(int argc, char** argv) {
    CTesmar2App app(argc, argv);
    return SpustRegistrovaneTesty(app);
}
