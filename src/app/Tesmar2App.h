#pragma once

#include "common/HistoriePoli.h"
#include "settings/Nastaveni.h"

#include <QApplication>
#include <memory>

class CDatabaze;
class CTiskProtokoluVypujcky;
class CTiskProtokoluVraceni;

// The application object: what lives for the whole run.
class CTesmar2App : public QApplication {
    Q_OBJECT
public:
    CTesmar2App(int& argc, char** argv);
    ~CTesmar2App() override;

    // Start-up: settings, password, the document and the main frame. False ends the program.
    bool InitInstance();

    CDatabaze* m_pDB = nullptr;
    CNastaveni m_Nastaveni;
    CHistoriePoli m_HistoriePoli;
    int m_nRezimTisku = 0; // 0 report, 1 loan protocol, 2 return protocol

    CTiskProtokoluVypujcky& TiskProtokoluVypujcky();
    CTiskProtokoluVraceni& TiskProtokoluVraceni();

Q_SIGNALS:
    // The settings dialog saved new settings.
    void NastaveniZmeneno();

private:
    std::unique_ptr<CTiskProtokoluVypujcky> m_pTiskProtokoluVypujcky;
    std::unique_ptr<CTiskProtokoluVraceni> m_pTiskProtokoluVraceni;
};

// The running application object.
CTesmar2App* Aplikace();
