#include "catalogue/PageFormulareKnihy.h"

#include "catalogue/FormularKnihy.h"
#include "controls/ZREdit.h"

#include <QComboBox>

// A new category is chosen for the book only while the form takes input (the corrections page
// without a book does not); the operator then goes on with the publisher.
bool CPageFormulareKnihy::KategoriePridana(int nIdKategorie, const QString& strNazev) {
    const bool bOdemceno = m_pFormular->Kategorie()->isEnabled();
    if (!m_pFormular->PridejKategorii(nIdKategorie, strNazev, bOdemceno)) {
        return false;
    }
    if (bOdemceno) {
        m_pFormular->Vydavatel()->setFocus();
    }
    return true;
}

bool CPageFormulareKnihy::KategoriePrejmenovana(int /*nIdKategorie*/, const QString& strStary,
                                                const QString& strNovy) {
    return m_pFormular->PrejmenujKategorii(strStary, strNovy);
}

bool CPageFormulareKnihy::KategorieOdebrana(int /*nIdKategorie*/, const QString& strNazev) {
    return m_pFormular->OdeberKategorii(strNazev);
}

int CPageFormulareKnihy::CisloHistorie(const QWidget* pPole) const {
    return m_pFormular->CisloHistorie(pPole);
}

void CPageFormulareKnihy::VlozHistorii(QWidget* pPole, const QString& strHodnota) {
    m_pFormular->VlozHistorii(pPole, strHodnota);
}
