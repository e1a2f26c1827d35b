#include "support/TestMain.h"

#include <QCoreApplication>

// The test programs of the core run without a display and without the application object.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return SpustRegistrovaneTesty(app);
}
