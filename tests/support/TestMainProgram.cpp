/*
 * Entry point that hands the command line to SpustTesty and returns its result.
 */
#include "support/TestMain.h"

int main(int argc, char** argv) {
    return SpustTesty(argc, argv);
}
