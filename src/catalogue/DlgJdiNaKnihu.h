#pragma once

#include "controls/RodicPole.h"

#include <QDialog>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgJdiNaKnihu;
}

// "Zadejte kód knihy, kterou chcete zobrazit": finds a book in stock by its code for the
// browsing page.
class CDlgJdiNaKnihu : public QDialog, public CRodicPole {
    Q_OBJECT
public:
    explicit CDlgJdiNaKnihu(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgJdiNaKnihu() override;

    bool PoleEnter(CZREdit* pPole) override;

    // After OK: the book found.
    qint32 m_nIdKnihy = -1;

private:
    void NaOK();

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgJdiNaKnihu> m_pUi;
};
