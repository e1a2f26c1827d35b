/*
 * Takes in new books one at a time through the shared catalogue form. Activation and the Storno
 * button both run Zacni, which clears the form, reads the categories again and proposes an
 * accession number. Uloz checks the form into a value set, inserts it and readies the form for the
 * next book without reading the categories again. Database work goes through NaDatabazi, where
 * zero means success and another result is the number of the message to show.
 */
#include "catalogue/PageNoveknihy.h"

#include "ui_PageNoveknihy.h"

#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/ZREdit.h"
#include "operace/NovaKniha.h"
#include "sluzby/Sluzby.h"

#include <limits>

namespace {

constexpr int nSlotKodu = 9;
constexpr int nSlotSlov = 37;

} // namespace

CPageNoveknihy::CPageNoveknihy(CSluzby& sluzby, QWidget* pParent)
    : CPageFormulareKnihy(sluzby, pParent)
    , m_pUi(std::make_unique<Ui::CPageNoveknihy>()) {
    m_pUi->setupUi(this);
    m_pUi->formular->NastavSluzby(sluzby);
    // The inherited category and history handlers use this pointer without a null test, so it is
    // set here, before any of them can be called.
    NastavFormular(m_pUi->formular);
    m_pUi->formular->NastavHistorii(nSlotKodu, nSlotSlov);
    m_pUi->btnOK->SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
    m_pUi->btnOK->SetShade(0, 0, 10, 0, 0);
    m_pUi->btnStorno->SetIcon(IKONA_STORNO, CxShadeButton::BS_LEFT);
    m_pUi->btnStorno->SetShade(0, 0, 10, 0, 0);
    connect(m_pUi->btnOK, &QPushButton::clicked, this, &CPageNoveknihy::Uloz);
    connect(m_pUi->btnStorno, &QPushButton::clicked, this, &CPageNoveknihy::Zacni);
    m_pUi->formular->Vymaz(true, false);
}

CPageNoveknihy::~CPageNoveknihy() = default;

bool CPageNoveknihy::priAktivaci() {
    Zacni();
    return true;
}

bool CPageNoveknihy::priDeaktivaci() {
    m_pUi->formular->Vymaz(true, false);
    m_pUi->formular->VyprazdniKategorie();
    return true;
}

void CPageNoveknihy::Zacni() {
    CFormularKnihy& formular = *m_pUi->formular;
    // The accession number is kept, so it stays on the form if no new one can be proposed.
    formular.Vymaz(false, false);
    if (!formular.NaplnKategorie()) {
        CZprava(4).Zobraz();
    }
    NavrhniPrirustek();
    formular.Kod()->setFocus();
}

void CPageNoveknihy::NavrhniPrirustek() {
    qint32 nPrirustek = 0;
    const int nZprava = NaDatabazi(m_sluzby, 31, [&nPrirustek](CDatabaze& db) {
        return NavrhniPrirustekKnihy(db, nPrirustek);
    });
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        return;
    }
    m_pUi->formular->NastavPrirustek(nPrirustek);
}

void CPageNoveknihy::Uloz() {
    CFormularKnihy& formular = *m_pUi->formular;
    SHodnotyKnihy h;
    if (!formular.Zkontroluj({}, h)) {
        return;
    }
    int nZprava = 0;
    {
        CCekaciKurzor kurzor;
        qint32 nId = -1;
        nZprava = NaDatabazi(m_sluzby, 34, [&](CDatabaze& db) { return VlozKnihu(db, h, nId); });
    }
    // A failed insert leaves the form as filled in, so the operator can try again.
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        return;
    }
    formular.UlozHistorii(h);
    formular.Vymaz(false, false);
    // Adding one to the largest qint32 would overflow; at that value the saved number simply stays
    // on the form.
    if (h.nPrirustek < std::numeric_limits<qint32>::max()) {
        formular.NastavPrirustek(h.nPrirustek + 1);
    }
    formular.Kod()->setFocus();
}
