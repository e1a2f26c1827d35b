#pragma once

#include "backup/DlgPrenosDat.h"

#include <memory>

class CSluzby;

namespace Ui {
class CDlgExportDat;
}

// The export: a complete backup of the database to one file or to a diskette series.
// exec() gives Accepted when an export was run, whether it succeeded or not, and the
// database is open again; the report and search views then turn the entry view's sheet to
// its first page. Rejected: "Storno", or the database could not be reopened
// (AplikaceKonci()).
class CDlgExportDat : public CDlgPrenosDat {
    Q_OBJECT
public:
    explicit CDlgExportDat(CSluzby& sluzby, QWidget* pRodic = nullptr);
    ~CDlgExportDat() override;

protected:
    void Start() override;

private:
    // The two mode boxes switch each other: one is always checked.
    void NastavRezim(bool bPevnyDisk);
    // The folder of a series: the drive's, or the medium's chosen last. When it is not there
    // (no diskette drive, the flash drive not plugged in) the operator chooses the medium's
    // folder (bZvolena); empty when the choice was cancelled.
    QString SlozkaSvazku(bool& bZvolena);

    std::unique_ptr<Ui::CDlgExportDat> m_pUi;
};
