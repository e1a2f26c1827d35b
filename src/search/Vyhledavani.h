#pragma once

#include "controls/OknoPohledu.h"
#include "operace/DotazVyhledavani.h"

#include <memory>

class CSluzby;

namespace Ui {
class CVyhledavani;
}

// The search view: a form of criteria for books that becomes one query, shown by the report
// view as "Výsledek pokročilého vyhledávání". It reads only the categories it offers and
// the client whose code it is given.
class CVyhledavani : public COknoPohledu {
    Q_OBJECT
public:
    static constexpr int nKontextNapovedy = 6;

    explicit CVyhledavani(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CVyhledavani() override;

    int CisloPohledu() const override { return 3; }
    // Clears the form and fills the category list anew (message 105 when it cannot).
    bool PripravZobrazeni() override;
    int KontextNapovedy() const override { return nKontextNapovedy; }

    // "  Vyhledat": validates the form and builds the query; false (its message shown, the
    // form as it was) when a field is refused. Then clears the form and hands the query to
    // the report view.
    bool Vyhledej();

protected:
    void resizeEvent(QResizeEvent* pUdalost) override;
    void showEvent(QShowEvent* pUdalost) override;
    void focusInEvent(QFocusEvent* pUdalost) override;

private:
    void PridejPrikazy();
    // bVyprazdnit also empties the category list, which "  Storno" keeps.
    void Vymaz(bool bVyprazdnit);
    void PoZalohovani(int nId);
    bool NaplnKategorie();
    void Umisti();
    void PrepniZohlednovatVyrazeni();
    void PrepniVyrazeno();
    void PrepniZohlednovatVypujceni();
    void PrepniVypujceno();
    void PridejSlovo();
    void OdeberSlova();
    void Nalistuj();
    // The validation; on success m_Dotaz holds the criteria.
    bool VezmiKriteria();
    void PredejDotaz();
    // The focused widget when it lies inside this view.
    QWidget* PoleSFokusem() const;

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CVyhledavani> m_pUi;
    QWidget* m_pPlocha;
    CDotazVyhledavani m_Dotaz;
};
