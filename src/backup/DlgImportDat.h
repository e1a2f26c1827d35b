#pragma once

#include "backup/DlgPrenosDat.h"

#include <memory>

class CSoubor;

class CSluzby;

namespace Ui {
class CDlgImportDat;
}

// The restore: the whole database replaced by a backup from one file or a diskette series.
// exec() gives Accepted when the database was replaced and opened again; the application has
// then signalled DataObnovena (the entry view forgets what its pages held and shows its first
// page), and the report and search views refresh what they show. Rejected: "Storno", a
// refused or interrupted backup (the database untouched, Temp/ emptied), converted data whose
// breaches the operator did not accept, a replacement that failed, or a database that could
// not be reopened (AplikaceKonci()). The bar shows the copy, then the conversion of a Jet
// database, then the content check, each from 0 to 100 %.
class CDlgImportDat : public CDlgPrenosDat {
    Q_OBJECT
public:
    explicit CDlgImportDat(CSluzby& sluzby, QWidget* pRodic = nullptr);
    ~CDlgImportDat() override;

protected:
    void Start() override;

private:
    // Reads the backup into vystup (Temp/Tmp_new.dat) and checks that it is a database of this
    // program; true when it may replace the live one.
    bool PripravNovouDatabazi(const QString& strZdroj, CSoubor& vystup);
    // Converts a restored Jet database in place of Temp/Tmp_new.dat; false after its message
    // (102 a Jet file without the six tables or one that cannot be read, 205 the reader is
    // missing, 101 the converted file cannot be written).
    bool PrevedZJet();
    // Converted data with breaches replace the database only when the operator says so.
    bool PrijmiPoruseni();

    std::unique_ptr<Ui::CDlgImportDat> m_pUi;
    bool m_bPrevedenoZJet = false;
    QStringList m_poruseni;
};
