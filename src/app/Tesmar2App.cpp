#include "app/Tesmar2App.h"

#include "app/MainFrame.h"
#include "app/OknoNapovedy.h"
#include "app/Tesmar2Doc.h"
#include "controls/VzhledJenProCteni.h"
#include "reports/TiskProtokoluVraceni.h"
#include "reports/TiskProtokoluVypujcky.h"
#include "reports/TiskUpominek.h"
#include "sluzby/Napoveda.h"

#include <QPrinter>
#include <csignal>

CTesmar2App::CTesmar2App(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_pTiskProtokoluVypujcky(std::make_unique<CTiskProtokoluVypujcky>())
    , m_pTiskProtokoluVraceni(std::make_unique<CTiskProtokoluVraceni>())
    , m_pTiskUpominek(std::make_unique<CTiskUpominek>()) {
    // Under a file-size limit the kernel would end the program at the write past it, in the
    // middle of a loan; ignored, the write fails with EFBIG and the operation reports it with
    // its own message and rolls back.
    std::signal(SIGXFSZ, SIG_IGN);
    installEventFilter(new CVzhledJenProCteni(this));
    NastavNapovedu([](int nKontext, QWidget* pRodic, const QString& strOddil) {
        CNapovedaOkno::Okno()->Zobraz(nKontext, pRodic,
                                      strOddil.isEmpty() ? OddilNapovedy(pRodic) : strOddil);
    });
}

// The frame goes before the document: its views may still hold queries on the database.
CTesmar2App::~CTesmar2App() {
    delete m_pRamec.data();
    m_pDokument.reset();
    NastavNapovedu({});
}

CTiskProtokoluVypujcky& CTesmar2App::TiskProtokoluVypujcky() {
    return *m_pTiskProtokoluVypujcky;
}

CTiskProtokoluVraceni& CTesmar2App::TiskProtokoluVraceni() {
    return *m_pTiskProtokoluVraceni;
}

CTiskUpominek& CTesmar2App::TiskUpominek() {
    return *m_pTiskUpominek;
}

// Made on first use: looking up the printers takes a moment and many runs never print.
QPrinter& CTesmar2App::Tiskarna() {
    if (!m_pTiskarna) {
        m_pTiskarna = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *m_pTiskarna;
}

void CTesmar2App::PrivedOknoDoPopredi() {
    QWidget* pOkno = activeModalWidget();
    if (pOkno == nullptr) {
        pOkno = m_pRamec.data();
    }
    if (pOkno == nullptr) {
        return;
    }
    pOkno->setWindowState((pOkno->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    pOkno->show();
    pOkno->raise();
    pOkno->activateWindow();
}

CTesmar2App* Aplikace() {
    return qobject_cast<CTesmar2App*>(QCoreApplication::instance());
}
