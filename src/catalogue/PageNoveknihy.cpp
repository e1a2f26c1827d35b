#include "catalogue/PageNoveknihy.h"

#include "ui_PageNoveknihy.h"

#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/ZREdit.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Identifikatory.h"
#include "data/SetKnihy.h"
#include "desk/DatabazeAplikace.h"

#include <limits>

namespace {

constexpr int nSlotKodu = 9;
constexpr int nSlotSlov = 37;

} // namespace

CPageNoveknihy::CPageNoveknihy(QWidget* pParent)
    : CPage(pParent)
    , m_pUi(std::make_unique<Ui::CPageNoveknihy>()) {
    m_pUi->setupUi(this);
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
    formular.Vymaz(false, false);
    if (!formular.NaplnKategorie()) {
        CZprava(4).Zobraz();
    }
    NavrhniPrirustek();
    formular.Kod()->setFocus();
}

void CPageNoveknihy::NavrhniPrirustek() {
    try {
        m_pUi->formular->NastavPrirustek(::NavrhniPrirustek(DatabazeAplikace()));
    } catch (const CDatabazovaChyba&) {
        CZprava(31).Zobraz();
    }
}

void CPageNoveknihy::Uloz() {
    CFormularKnihy& formular = *m_pUi->formular;
    SHodnotyKnihy h;
    if (!formular.Zkontroluj({}, h)) {
        return;
    }
    try {
        CCekaciKurzor kurzor;
        CDatabaze& db = DatabazeAplikace();
        CTransakce transakce(db);
        CSetKnihy knihy(&db);
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE 0"));
        knihy.AddNew();
        knihy.m_ID_KNIHY_KNIHY = VezmiCislo(db, ECitac::Knihy);
        ZapisDoSetu(h, knihy);
        knihy.m_ID_LIDE_KNIHY = -1;
        knihy.m_ID_VYPUJCKY_KNIHY = -1;
        knihy.m_VYRAZENO = false;
        knihy.m_VYPUJCENO = false;
        knihy.m_DATUM_VYRAZENI = -1;
        knihy.Update();
        ZvysPrirustekMax(db, h.nPrirustek);
        transakce.Potvrd();
    } catch (const CDatabazovaChyba&) {
        CZprava(34).Zobraz();
        return;
    }
    formular.UlozHistorii(h);
    formular.Vymaz(false, false);
    if (h.nPrirustek < std::numeric_limits<qint32>::max()) {
        formular.NastavPrirustek(h.nPrirustek + 1);
    }
    formular.Kod()->setFocus();
}

bool CPageNoveknihy::KategoriePridana(int nIdKategorie, const QString& strNazev) {
    if (!m_pUi->formular->PridejKategorii(nIdKategorie, strNazev, true)) {
        return false;
    }
    m_pUi->formular->Vydavatel()->setFocus();
    return true;
}

bool CPageNoveknihy::KategoriePrejmenovana(int /*nIdKategorie*/, const QString& strStary,
                                           const QString& strNovy) {
    return m_pUi->formular->PrejmenujKategorii(strStary, strNovy);
}

bool CPageNoveknihy::KategorieOdebrana(int /*nIdKategorie*/, const QString& strNazev) {
    return m_pUi->formular->OdeberKategorii(strNazev);
}

int CPageNoveknihy::CisloHistorie(const QWidget* pPole) const {
    return m_pUi->formular->CisloHistorie(pPole);
}

void CPageNoveknihy::VlozHistorii(QWidget* pPole, const QString& strHodnota) {
    m_pUi->formular->VlozHistorii(pPole, strHodnota);
}
