#pragma once

#include "common/HistoriePoli.h"
#include "settings/Nastaveni.h"
#include "sluzby/Oznameni.h"
#include "sluzby/Sluzby.h"

#include <QApplication>
#include <QPointer>
#include <memory>

class CDatabaze;
class CMainFrame;
class CTesmar2Doc;
class CTiskovaSluzba;

// The application object: what lives for the whole run. It implements the services the
// screens are handed; the view switch is the main frame's, while there is one.
class CTesmar2App : public QApplication, public CSluzby {
    Q_OBJECT
public:
    CTesmar2App(int& argc, char** argv);
    ~CTesmar2App() override;

    // Start-up: settings, password, the document and the main frame. False ends the program.
    bool InitInstance();

    CDatabaze* m_pDB = nullptr;
    CNastaveni m_Nastaveni;
    CHistoriePoli m_HistoriePoli;

    CTesmar2Doc* Dokument() const { return m_pDokument.get(); }

    CDatabaze& Databaze() override;
    CNastaveni& Nastaveni() override { return m_Nastaveni; }
    CHistoriePoli& HistoriePoli() override { return m_HistoriePoli; }
    CSluzbaTisku& Tisk() override;
    // The frame made last and still open; without one, a switch that does nothing.
    CPrepinacPohledu& Pohledy() override;
    COznameni& Oznameni() override { return m_oznameni; }

private:
    // Reads the settings or makes them with the first-run dialog, and asks the start-up
    // password. False: the start ends, the reason on stderr.
    bool PripravNastaveni();
    // A later start in the same folder asked for this copy's window: the dialog that runs, or
    // else the main window, comes out of the taskbar to the front.
    void PrivedOknoDoPopredi();

    COznameni m_oznameni;
    std::unique_ptr<CTiskovaSluzba> m_pTisk;
    std::unique_ptr<CTesmar2Doc> m_pDokument;
    QPointer<CMainFrame> m_pRamec;
};

// The running application object.
CTesmar2App* Aplikace();
