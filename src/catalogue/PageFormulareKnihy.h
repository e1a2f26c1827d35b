#pragma once

#include "desk/Page.h"

class CFormularKnihy;

// The new-books and corrections pages: both show the catalogue form, which takes the
// registers' category changes and the field history for them.
class CPageFormulareKnihy : public CPage {
    Q_OBJECT
public:
    using CPage::CPage;

    bool KategoriePridana(int nIdKategorie, const QString& strNazev) override;
    bool KategoriePrejmenovana(int nIdKategorie, const QString& strStary,
                               const QString& strNovy) override;
    bool KategorieOdebrana(int nIdKategorie, const QString& strNazev) override;
    int CisloHistorie(const QWidget* pPole) const override;
    void VlozHistorii(QWidget* pPole, const QString& strHodnota) override;

protected:
    // Right after the page's form is set up.
    void NastavFormular(CFormularKnihy* pFormular) { m_pFormular = pFormular; }

private:
    CFormularKnihy* m_pFormular = nullptr;
};
