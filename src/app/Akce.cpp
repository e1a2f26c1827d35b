/*
 * Looks the action up through the main frame afresh on each call.
 */
#include "app/Akce.h"

#include "app/MainFrame.h"

QAction* AkcePrikazu(int nId) {
    const CMainFrame* pRam = CMainFrame::Hlavni();
    return pRam ? pRam->Akce(nId) : nullptr;
}
