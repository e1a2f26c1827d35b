#include "app/Tesmar2App.h"

#include "reports/TiskProtokoluVraceni.h"
#include "reports/TiskProtokoluVypujcky.h"

CTesmar2App::CTesmar2App(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_pTiskProtokoluVypujcky(std::make_unique<CTiskProtokoluVypujcky>())
    , m_pTiskProtokoluVraceni(std::make_unique<CTiskProtokoluVraceni>()) {}

CTesmar2App::~CTesmar2App() = default;

CTiskProtokoluVypujcky& CTesmar2App::TiskProtokoluVypujcky() {
    return *m_pTiskProtokoluVypujcky;
}

CTiskProtokoluVraceni& CTesmar2App::TiskProtokoluVraceni() {
    return *m_pTiskProtokoluVraceni;
}

CTesmar2App* Aplikace() {
    return qobject_cast<CTesmar2App*>(QCoreApplication::instance());
}
