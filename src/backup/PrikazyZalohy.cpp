#include "backup/PrikazyZalohy.h"

#include "app/MainFrame.h"
#include "backup/DlgExportDat.h"
#include "backup/DlgImportDat.h"
#include "desk/Sheet.h"
#include "desk/ViewZadavani.h"
#include "sluzby/PozadavekPohledu.h"
#include "sluzby/Prikazy.h"

bool JePrikazZalohy(int nId) {
    return nId == ID_EXPORT_DAT || nId == ID_IMPORT_DAT;
}

bool ProvedPrikazZalohy(int nId, QWidget* pRodic) {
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
