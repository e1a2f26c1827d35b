#include "app/Tesmar2App.h"

#include "app/MainFrame.h"
#include "app/OknoNapovedy.h"
#include "app/Tesmar2Doc.h"
#include "controls/VzhledJenProCteni.h"
#include "reports/TiskovaSluzba.h"
#include "sluzby/Napoveda.h"
#include "sluzby/PrepinacPohledu.h"

#include <csignal>

namespace {

// The view switch before the main frame is made and after it has gone: the start-up dialogs
// and the tests' own windows ask it, and nothing is there to switch.
class CBezRamu : public CPrepinacPohledu {
public:
    void PrepniPohled(PozadavekPohledu& /*pozadavek*/) override {}
    CPohled* AktivniPohled() const override { return nullptr; }
    bool ZnaPohled(int /*nPohled*/) const override { return false; }
    void AktualizujPrikazy() override {}
    void ZadavaniNaPrvniStranku() override {}
    QAction* AkcePrikazu(int /*nId*/) const override { return nullptr; }
};

} // namespace

CTesmar2App::CTesmar2App(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_pTisk(std::make_unique<CTiskovaSluzba>()) {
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

CDatabaze& CTesmar2App::Databaze() {
    if (m_pDB == nullptr) {
        throw CDatabazovaChyba(QStringLiteral("Databáze není otevřena"));
    }
    return *m_pDB;
}

CSluzbaTisku& CTesmar2App::Tisk() {
    return *m_pTisk;
}

CPrepinacPohledu& CTesmar2App::Pohledy() {
    static CBezRamu bezRamu;
    if (CMainFrame* pRam = CMainFrame::Hlavni()) {
        return *pRam;
    }
    return bezRamu;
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
