/*
 * Lets the user choose a category to remove, has the database check whether it may go, and asks
 * for confirmation. The list is filled in exec before the dialog opens, and Odstran runs the
 * check, the warning and the acceptance in that order. The caller reads the chosen category from
 * the members and does the removal.
 */
#include "registers/DlgOdstraneniKategorie.h"

#include "common/MessageBox.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "operace/ZmenyKategorii.h"
#include "registers/NaplneniKategorii.h"
#include "registers/VzhledRegistru.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgOdstraneniKategorie.h"

CDlgOdstraneniKategorie::CDlgOdstraneniKategorie(CSluzby& sluzby, QWidget* pParent)
    : QDialog(pParent)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgOdstraneniKategorie>()) {
    m_pUi->setupUi(this);
    UpravTlacitko(m_pUi->btnOdstranit, IKONA_VYMAZAT);
    UpravTlacitko(m_pUi->storno, IKONA_STORNO);
    PripojNapovedu(this, nNapovedaRegistru);
    connect(m_pUi->btnOdstranit, &QPushButton::clicked, this, &CDlgOdstraneniKategorie::Odstran);
    connect(m_pUi->storno, &QPushButton::clicked, this, &QDialog::reject);
}

CDlgOdstraneniKategorie::~CDlgOdstraneniKategorie() = default;

int CDlgOdstraneniKategorie::exec() {
    return OtevriSKategoriemi(m_sluzby.Databaze(), *this, m_pUi->comboKategorie);
}

void CDlgOdstraneniKategorie::Odstran() {
    QComboBox* pSeznam = m_pUi->comboKategorie;
    if (pSeznam->currentIndex() < 0) {
        CZprava(8).Zobraz();
        pSeznam->setFocus();
        return;
    }
    // Stored before the check and the confirmation, so a refused category stays in the members
    // too; they count only after an accepted end.
    m_nIdKategorie = pSeznam->currentData().toInt();
    m_strNazev = pSeznam->currentText();
    int nZprava = 0;
    {
        // The block destroys the cursor object when the check ends, before a message can open.
        CCekaciKurzor kurzor;
        nZprava = OverOdstraneniKategorie(m_sluzby.Databaze(), m_nIdKategorie);
    }
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        pSeznam->setFocus();
        return;
    }
    if (ZRMessageBox(QString(), TextZpravy(ETextZpravy::VarovaniOdstraneniKategorie),
                     ZPRAVA_VAROVANI, TLACITKA_POKRACOVAT) == IDANO) {
        accept();
    }
}
