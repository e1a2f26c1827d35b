#include "backup/PrikazyZalohy.h"

#include "backup/DlgExportDat.h"
#include "backup/DlgImportDat.h"
#include "sluzby/Prikazy.h"
#include "sluzby/TabulkaPrikazu.h"

namespace {

// True when the dialog ended with OK and the program goes on.
template <class TDialog>
bool Proved(CSluzby& sluzby, QWidget* pRodic) {
    TDialog dialog(sluzby, pRodic);
    return dialog.exec() == QDialog::Accepted && !dialog.AplikaceKonci();
}

} // namespace

void PridejPrikazyZalohy(CTabulkaPrikazu& prikazy, CSluzby& sluzby, QWidget* pPohled,
                         const std::function<bool()>& fnSmi,
                         const std::function<void(int nId)>& fnPo) {
    prikazy.Pridej({ID_EXPORT_DAT, ID_IMPORT_DAT}, [&sluzby, pPohled, fnSmi, fnPo](int nId) {
        if (fnSmi && !fnSmi()) {
            return;
        }
        const bool bPotvrzeno = nId == ID_EXPORT_DAT ? Proved<CDlgExportDat>(sluzby, pPohled)
                                                     : Proved<CDlgImportDat>(sluzby, pPohled);
        if (bPotvrzeno && fnPo) {
            fnPo(nId);
        }
    });
}
