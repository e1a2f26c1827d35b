#pragma once

#include "common/HistoriePoli.h"
#include "settings/Nastaveni.h"

#include <QApplication>
#include <QPointer>
#include <memory>

class CDatabaze;
class CMainFrame;
class CTesmar2Doc;
class CTiskProtokoluVypujcky;
class CTiskProtokoluVraceni;
class CTiskUpominek;
class QPrinter;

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
    int m_nRezimTisku = 0; // 0 report, 1 loan protocol, 2 return protocol, 3 notices

    CTesmar2Doc* Dokument() const { return m_pDokument.get(); }
    CTiskProtokoluVypujcky& TiskProtokoluVypujcky();
    CTiskProtokoluVraceni& TiskProtokoluVraceni();
    CTiskUpominek& TiskUpominek();

    // The one printer of the run: print setup changes it, every printout prints on it, so
    // the printer and paper chosen once stay chosen.
    QPrinter& Tiskarna();

Q_SIGNALS:
    // The settings dialog saved new settings.
    void NastaveniZmeneno();
    // A backup has replaced the database: what the views hold names rows that are gone.
    void DataObnovena();

private:
    // Reads the settings or makes them with the first-run dialog, and asks the start-up
    // password. False: the start ends, the reason on stderr.
    bool PripravNastaveni();
    // A later start in the same folder asked for this copy's window: the dialog that runs, or
    // else the main window, comes out of the taskbar to the front.
    void PrivedOknoDoPopredi();

    std::unique_ptr<CTiskProtokoluVypujcky> m_pTiskProtokoluVypujcky;
    std::unique_ptr<CTiskProtokoluVraceni> m_pTiskProtokoluVraceni;
    std::unique_ptr<CTiskUpominek> m_pTiskUpominek;
    std::unique_ptr<QPrinter> m_pTiskarna;
    std::unique_ptr<CTesmar2Doc> m_pDokument;
    QPointer<CMainFrame> m_pRamec;
};

// The running application object.
CTesmar2App* Aplikace();
