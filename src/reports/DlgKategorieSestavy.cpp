/*
 * Lets the user pick a category from a list read from the database. exec() fills the list before
 * the dialog appears, and Potvrd() copies the chosen name and id into the public members for the
 * caller.
 */
#include "reports/DlgKategorieSestavy.h"

#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "operace/CteniKategorii.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgKategorieSestavy.h"

#include <utility>

CDlgKategorieSestavy::CDlgKategorieSestavy(CSluzby& sluzby, QWidget* pRodic)
    : CDlgParametruSestavy(pRodic)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgKategorieSestavy>()) {
    m_pUi->setupUi(this);
    Pripoj(m_pUi->m_pOk, m_pUi->m_pStorno, nullptr, {{m_pUi->m_pObrazek, IKONA_KATEGORIE}});
}

CDlgKategorieSestavy::~CDlgKategorieSestavy() = default;

int CDlgKategorieSestavy::exec() {
    if (const int nZprava = Napln(); nZprava != 0) {
        CZprava(nZprava).Zobraz();
        return Rejected;
    }
    return CDlgParametruSestavy::exec();
}

int CDlgKategorieSestavy::Napln() {
    // Forgets an earlier choice first, so that a failed load cannot leave it behind.
    m_nIdKategorie = -1;
    m_strNazev.clear();
    const CCekaciKurzor kurzor;
    QList<SKategorie> kategorie;
    if (const int nZprava = NactiKategorie(m_sluzby.Databaze(), kategorie)) {
        return nZprava;
    }
    for (const SKategorie& polozka : std::as_const(kategorie)) {
        m_pUi->m_pKategorie->addItem(polozka.strNazev, polozka.nId);
    }
    // A combo box selects the first item added to it. Clearing that makes the user choose, and
    // Potvrd() refuses the index -1.
    m_pUi->m_pKategorie->setCurrentIndex(-1);
    return 0;
}

void CDlgKategorieSestavy::Potvrd() {
    const int nIndex = m_pUi->m_pKategorie->currentIndex();
    if (nIndex < 0) {
        CZprava(8).Zobraz();
        m_pUi->m_pKategorie->setFocus();
        return;
    }
    m_strNazev = m_pUi->m_pKategorie->itemText(nIndex);
    m_nIdKategorie = m_pUi->m_pKategorie->itemData(nIndex).toInt();
    accept();
}
