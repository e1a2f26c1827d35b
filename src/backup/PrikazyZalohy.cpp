#include "backup/PrikazyZalohy.h"

#include "app/MainFrame.h"
#include "app/PozadavekPohledu.h"
#include "app/Prikazy.h"
#include "app/Tesmar2App.h"
#include "backup/DlgExportDat.h"
#include "backup/DlgImportDat.h"
#include "common/Zpravy.h"
#include "data/Databaze.h"
#include "desk/Sheet.h"
#include "desk/ViewZadavani.h"

bool JePrikazZalohy(int nId) {
    return nId == ID_EXPORT_DAT || nId == ID_IMPORT_DAT;
}

bool ProvedPrikazZalohy(int nId, QWidget* pRodic) {
    // Both copy the working folder's database file, which a library on a server does not have:
    // what they would copy is not the library.
    const CTesmar2App* pAplikace = Aplikace();
    if (JePrikazZalohy(nId) && pAplikace != nullptr && pAplikace->m_pDB != nullptr &&
        pAplikace->m_pDB->IsOpen() && !pAplikace->m_pDB->JeSoubor()) {
        CZprava(nId == ID_EXPORT_DAT ? 265 : 266).Zobraz();
        return false;
    }
    if (nId == ID_EXPORT_DAT) {
        CDlgExportDat dialog(pRodic);
        return dialog.exec() == QDialog::Accepted && !dialog.AplikaceKonci();
    }
    if (nId == ID_IMPORT_DAT) {
        CDlgImportDat dialog(pRodic);
        return dialog.exec() == QDialog::Accepted && !dialog.AplikaceKonci();
    }
    return false;
}

void ZadavaniNaPrvniStranku() {
    CMainFrame* pRam = CMainFrame::Hlavni();
    auto* pZadavani =
        pRam ? qobject_cast<CViewZadavani*>(pRam->Pohled(PozadavekPohledu::ZADAVANI)) : nullptr;
    if (pZadavani != nullptr) {
        pZadavani->Sheet()->NastavAktivniStranku(CViewZadavani::STRANKA_VYPUJCKY);
    }
}
