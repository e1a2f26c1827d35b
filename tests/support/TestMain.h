#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QCoreApplication;

// One test program per source folder, made of several test classes. Each test file registers
// its class with TESMAR_TEST(Class); the program's main runs them all inside one application
// object (CTesmar2App, or a bare QCoreApplication for the core's folders), or only the class
// named by the first argument.
bool RegistrujTest(const char* szJmeno, std::function<std::unique_ptr<QObject>()> fnVytvor,
                   bool bJenSoubor = false);
int SpustRegistrovaneTesty(const QCoreApplication& app);
int SpustTesty(int argc, char** argv);

#define TESMAR_TEST(Trida)                                                                         \
    static const bool s_bRegistrovan##Trida =                                                      \
        RegistrujTest(#Trida, [] { return std::unique_ptr<QObject>(new Trida); });

// A class that tests what only a database file has (its schema, its collation and like(), its
// lock): it does not run when the tests run on the server (TestyNaServeru).
#define TESMAR_TEST_SOUBORU(Trida)                                                                 \
    static const bool s_bRegistrovan##Trida = RegistrujTest(                                       \
        #Trida, [] { return std::unique_ptr<QObject>(new Trida); }, true);
