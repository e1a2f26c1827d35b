#include "app/MainFrame.h"
#include "app/Tesmar2App.h"
#include "app/Tesmar2Doc.h"
#include "settings/DlgKontrolaHesla.h"
#include "settings/DlgZakladniNastaveni.h"

bool CTesmar2App::InitInstance() {
    const bool bNacteno = m_Nastaveni.Nacti();
    if (!bNacteno && !CDlgZakladniNastaveni::Vytvor(m_Nastaveni)) {
        return false;
    }
    // Right after the first-run dialog the operator has just chosen the password.
    if (bNacteno && m_Nastaveni.bHesloPriStartu) {
        CDlgKontrolaHesla dlgHeslo;
        if (dlgHeslo.exec() != QDialog::Accepted) {
            return false;
        }
    }

    auto pDokument = std::make_unique<CTesmar2Doc>();
    if (!pDokument->OnNewDocument()) {
        return false;
    }
    m_pDokument = std::move(pDokument);

    auto* pRamec = new CMainFrame(m_pDokument.get());
    pRamec->setAttribute(Qt::WA_DeleteOnClose);
    m_pRamec = pRamec;
    pRamec->showNormal();
    return true;
}
