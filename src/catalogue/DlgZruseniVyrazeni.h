#pragma once

#include "controls/RodicPole.h"

#include <QDialog>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgZruseniVyrazeni;
}

// "Zrušení vyřazení knihy": takes discarded books back into stock, one after another, each
// into a category chosen now.
class CDlgZruseniVyrazeni : public QDialog, public CRodicPole {
    Q_OBJECT
public:
    explicit CDlgZruseniVyrazeni(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgZruseniVyrazeni() override;

    // Fills the category list first; ends with Rejected at once, without showing the dialog,
    // when it cannot be filled (its message shown).
    int exec() override;
    bool PoleEnter(CZREdit* pPole) override;

    // Set once a discard has been undone while the dialog was open: the caller refreshes
    // what it shows of the stock.
    bool m_bZruseno = false;

private:
    // 0 when filled, otherwise the message to show.
    int NaplnKategorie();
    // Waiting for a code: nothing looked up, the category list disabled.
    void Reset();
    void Hledej();
    void Nalistuj();
    void NaOK();
    // A database failure ends the dialog; what was committed stays.
    void Selhani();

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgZruseniVyrazeni> m_pUi;
    qint32 m_nIdKnihy = -1;
};
