#pragma once

#include "controls/RodicPole.h"
#include "operace/ProdlouzeniVypujcky.h"

#include <QDialog>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgProdlouzeniVypujcky;
}

// Renews the loan of one lent book after another: the code is typed (or picked from the lent
// books), the book's loan is shown, and "  Prodloužit" gives it the new latest return date.
// The dialog stays open for the next book until "  Zavřít".
class CDlgProdlouzeniVypujcky : public QDialog, public CRodicPole {
    Q_OBJECT
public:
    static constexpr int nKontextNapovedy = 14;

    explicit CDlgProdlouzeniVypujcky(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgProdlouzeniVypujcky() override;

    bool PoleEnter(CZREdit* pPole) override;

private:
    // Looks the typed code up and shows its loan; false, after its message, when there is
    // none to renew.
    bool Najdi();
    void Nalistuj();
    void Prodluz();
    void Vymaz();
    // The new date and "  Prodloužit" work only while a found loan is shown.
    void PovolProdlouzeni(bool bPovolit);
    void Zobraz();

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgProdlouzeniVypujcky> m_pUi;
    SVypujckaKnihy m_vypujcka;
};
