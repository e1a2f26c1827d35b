#include "backup/PrikazyZalohy.h"

#include "backup/DlgExportDat.h"
#include "backup/DlgImportDat.h"
#include "common/Zpravy.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "sluzby/Prikazy.h"
#include "sluzby/Sluzby.h"
#include "sluzby/TabulkaPrikazu.h"

namespace {

// True when the dialog ended with OK and the program goes on.
template <class TDialog>
bool Proved(CSluzby& sluzby, QWidget* pRodic) {
    TDialog dialog(sluzby, pRodic);
    return dialog.exec() == QDialog::Accepted && !dialog.AplikaceKonci();
}

// Both copy the working folder's database file, which a library on a server does not have:
// what they would copy is not the library.
bool JeKnihovnaNaServeru(CSluzby& sluzby) {
    try {
        const CDatabaze& db = sluzby.Databaze();
        return db.IsOpen() && !db.JeSoubor();
    } catch (const CDatabazovaChyba&) {
        return false;
    }
}

} // namespace

void PridejPrikazyZalohy(CTabulkaPrikazu& prikazy, CSluzby& sluzby, QWidget* pPohled,
                         const std::function<bool()>& fnSmi,
                         const std::function<void(int nId)>& fnPo) {
    prikazy.Pridej({ID_EXPORT_DAT, ID_IMPORT_DAT}, [&sluzby, pPohled, fnSmi, fnPo](int nId) {
        if (fnSmi && !fnSmi()) {
            return;
        }
        if (JeKnihovnaNaServeru(sluzby)) {
            CZprava(nId == ID_EXPORT_DAT ? 265 : 266).Zobraz();
            return;
        }
        const bool bPotvrzeno = nId == ID_EXPORT_DAT ? Proved<CDlgExportDat>(sluzby, pPohled)
                                                     : Proved<CDlgImportDat>(sluzby, pPohled);
        if (bPotvrzeno && fnPo) {
            fnPo(nId);
        }
    });
}
