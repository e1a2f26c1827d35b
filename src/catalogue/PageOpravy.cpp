#include "catalogue/PageOpravy.h"

#include "ui_PageOpravy.h"

#include "common/MessageBox.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/KontrolaZnaku.h"
#include "controls/ZREdit.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Identifikatory.h"
#include "data/SetKategorie.h"
#include "data/SetKnihy.h"
#include "desk/DatabazeAplikace.h"
#include "desk/DlgVyberKnihy.h"

#include <QComboBox>

namespace {

constexpr int nSlotKodu = 27;
constexpr int nSlotSlov = 38;

// The category of the book, or an empty text when its row is missing.
QString NazevKategorie(CDatabaze& db, qint32 nIdKategorie) {
    CSetKategorie kategorie(&db);
    kategorie.Open(
        QStringLiteral("SELECT * FROM KATEGORIE WHERE KATEGORIE.ID_KATEGORIE_KATEGORIE = ?"),
        {nIdKategorie});
    return kategorie.IsEmpty() ? QString() : kategorie.m_NAZEV;
}

} // namespace

CPageOpravy::CPageOpravy(QWidget* pParent)
    : CPage(pParent)
    , m_pUi(std::make_unique<Ui::CPageOpravy>()) {
    m_pUi->setupUi(this);
    Ui::CPageOpravy& ui = *m_pUi;
    ui.formular->NastavHistorii(nSlotKodu, nSlotSlov);
    ui.formular->ZobrazHledani();
    const std::pair<CxShadeButton*, int> tlacitka[] = {{ui.btnOpravit, IKONA_OPRAVIT},
                                                       {ui.btnPuvodni, IKONA_PUVODNI},
                                                       {ui.btnVymazat, IKONA_VYMAZAT},
                                                       {ui.btnStorno, IKONA_STORNO}};
    for (const auto& [pTlacitko, nIkona] : tlacitka) {
        pTlacitko->SetIcon(nIkona, CxShadeButton::BS_LEFT);
        pTlacitko->SetShade(0, 0, 10, 0, 0);
    }
    connect(ui.formular, &CFormularKnihy::KodPotvrzen, this, &CPageOpravy::Nacti);
    connect(ui.formular->TlacitkoOK(), &QPushButton::clicked, this, &CPageOpravy::Nacti);
    connect(ui.formular->TlacitkoNalistovat(), &QPushButton::clicked, this, &CPageOpravy::Nalistuj);
    connect(ui.btnOpravit, &QPushButton::clicked, this, &CPageOpravy::Oprav);
    connect(ui.btnPuvodni, &QPushButton::clicked, this, &CPageOpravy::Puvodni);
    connect(ui.btnVymazat, &QPushButton::clicked, this, &CPageOpravy::Vymaz);
    connect(ui.btnStorno, &QPushButton::clicked, this, &CPageOpravy::Storno);
    Zamkni();
}

CPageOpravy::~CPageOpravy() = default;

bool CPageOpravy::priAktivaci() {
    if (!m_pUi->formular->NaplnKategorie()) {
        CZprava(4).Zobraz();
    }
    Zamkni();
    return true;
}

bool CPageOpravy::priDeaktivaci() {
    Zamkni();
    m_pUi->formular->VyprazdniKategorie();
    return true;
}

void CPageOpravy::Zamkni() {
    Ui::CPageOpravy& ui = *m_pUi;
    m_nIdKnihy = -1;
    m_nIdVypujcky = -1;
    m_nacteno = SHodnotyKnihy();
    m_strKategorie.clear();
    ui.formular->Vymaz(true, true);
    ui.formular->Odemkni(false);
    for (QWidget* pTlacitko : {ui.btnOpravit, ui.btnPuvodni, ui.btnVymazat}) {
        pTlacitko->setEnabled(false);
    }
    ui.formular->Kod()->setFocus();
}

void CPageOpravy::Nacti() {
    CFormularKnihy& formular = *m_pUi->formular;
    const QString strKod = Vycisti(formular.Kod()->text());
    formular.Kod()->setText(strKod);
    if (strKod.isEmpty()) {
        CZprava(40).Zobraz();
        formular.Kod()->setFocus();
        return;
    }
    if (!KontrolaZnaku(strKod, formular.Kod())) {
        return;
    }
    int nZprava = 0;
    try {
        CCekaciKurzor kurzor;
        CDatabaze& db = DatabazeAplikace();
        CSetKnihy knihy(&db);
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.KOD = ? AND NOT KNIHY.VYRAZENO"),
                   {strKod});
        if (knihy.IsEmpty()) {
            CZprava(41).Zobraz();
            formular.Kod()->setFocus();
            return;
        }
        const SHodnotyKnihy h = HodnotyZeSetu(knihy);
        const QString strKategorie = NazevKategorie(db, h.nIdKategorie);
        if (strKategorie.isEmpty() || !formular.Zobraz(h, strKategorie)) {
            nZprava = 43;
        } else {
            m_nIdKnihy = knihy.m_ID_KNIHY_KNIHY;
            m_nIdVypujcky = knihy.m_ID_VYPUJCKY_KNIHY;
            m_strKategorie = strKategorie;
            // The keywords as the list orders them, so that a save without a change finds
            // no difference; the price stays as stored, so that a rounded one is saved.
            m_nacteno = h;
            m_nacteno.strSlova = formular.KodovanaSlova();
        }
    } catch (const CDatabazovaChyba&) {
        nZprava = 42;
    }
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        Zamkni();
        return;
    }
    formular.Odemkni(true);
    for (QWidget* pTlacitko : {m_pUi->btnOpravit, m_pUi->btnPuvodni, m_pUi->btnVymazat}) {
        pTlacitko->setEnabled(true);
    }
    formular.Nazev()->setFocus();
}

void CPageOpravy::Nalistuj() {
    CDlgVyberKnihy dialog(this);
    dialog.m_strVyzva = QStringLiteral("Vyberte knihu ze seznamu knih, které je možné opravovat.");
    dialog.m_strSQL =
        QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO ORDER BY KNIHY.KOD DESC");
    if (dialog.exec() != QDialog::Accepted || dialog.m_strKod.isEmpty()) {
        return;
    }
    m_pUi->formular->Kod()->setText(dialog.m_strKod);
    Nacti();
}

void CPageOpravy::Oprav() {
    CFormularKnihy& formular = *m_pUi->formular;
    SHodnotyKnihy h;
    if (!formular.Zkontroluj({m_nIdKnihy, m_nacteno.nPrirustek, m_nIdVypujcky}, h)) {
        return;
    }
    if (h == m_nacteno) {
        Zamkni();
        return;
    }
    try {
        CCekaciKurzor kurzor;
        CDatabaze& db = DatabazeAplikace();
        CSetKnihy knihy(&db);
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.ID_KNIHY_KNIHY = ?"),
                   {m_nIdKnihy});
        if (knihy.IsEmpty()) {
            throw CDatabazovaChyba(QStringLiteral("Opravovaná kniha už neexistuje."));
        }
        CTransakce transakce(db);
        knihy.Edit();
        ZapisDoSetu(h, knihy);
        knihy.Update();
        ZvysPrirustekMax(db, h.nPrirustek);
        transakce.Potvrd();
    } catch (const CDatabazovaChyba&) {
        CZprava(42).Zobraz();
        Zamkni();
        return;
    }
    formular.UlozHistorii(h);
    Zamkni();
}

void CPageOpravy::Puvodni() {
    CFormularKnihy& formular = *m_pUi->formular;
    formular.Zobraz(m_nacteno, m_strKategorie);
    formular.Kod()->setFocus();
}

void CPageOpravy::Vymaz() {
    if (ZRMessageBox(QString(), TextZpravy(ETextZpravy::OtazkaVymazatKnihu), ZPRAVA_OTAZKA,
                     TLACITKA_ANO_NE) != IDANO) {
        return;
    }
    try {
        CCekaciKurzor kurzor;
        CDatabaze& db = DatabazeAplikace();
        CTransakce transakce(db);
        CSetKnihy knihy(&db);
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.ID_KNIHY_KNIHY = ?"),
                   {m_nIdKnihy});
        if (knihy.IsEmpty()) {
            throw CDatabazovaChyba(QStringLiteral("Mazaná kniha už neexistuje."));
        }
        knihy.Delete();
        db.Proved(QStringLiteral("DELETE FROM VYPUJCKY WHERE VYPUJCKY.ID_KNIHY_VYPUJCKY = ?"),
                  {m_nIdKnihy});
        db.Proved(QStringLiteral("DELETE FROM VRACENI WHERE VRACENI.ID_KNIHY_VRACENI = ?"),
                  {m_nIdKnihy});
        transakce.Potvrd();
    } catch (const CDatabazovaChyba&) {
        CZprava(42).Zobraz();
    }
    Zamkni();
}

void CPageOpravy::Storno() {
    Zamkni();
    if (!m_pUi->formular->NaplnKategorie()) {
        CZprava(4).Zobraz();
    }
    m_pUi->formular->Kod()->setFocus();
}

// The books were moved between categories: the loaded book's category is read again and
// becomes the loaded one, so that an unchanged save keeps it.
void CPageOpravy::KategorieZmeneny() {
    if (m_nIdKnihy == -1) {
        return;
    }
    try {
        CDatabaze& db = DatabazeAplikace();
        CSetKnihy knihy(&db);
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.ID_KNIHY_KNIHY = ?"),
                   {m_nIdKnihy});
        if (knihy.IsEmpty()) {
            return;
        }
        const QString strKategorie = NazevKategorie(db, knihy.m_ID_KATEGORIE_KNIHY);
        if (!strKategorie.isEmpty() &&
            m_pUi->formular->VyberKategorii(knihy.m_ID_KATEGORIE_KNIHY, strKategorie)) {
            m_nacteno.nIdKategorie = knihy.m_ID_KATEGORIE_KNIHY;
            m_strKategorie = strKategorie;
        }
    } catch (const CDatabazovaChyba&) {
        // The list keeps what it shows; the next load reads the category again.
    }
}

bool CPageOpravy::KategoriePridana(int nIdKategorie, const QString& strNazev) {
    CFormularKnihy& formular = *m_pUi->formular;
    const bool bOdemceno = formular.Kategorie()->isEnabled();
    if (!formular.PridejKategorii(nIdKategorie, strNazev, bOdemceno)) {
        return false;
    }
    if (bOdemceno) {
        formular.Vydavatel()->setFocus();
    }
    return true;
}

bool CPageOpravy::KategoriePrejmenovana(int nIdKategorie, const QString& strStary,
                                        const QString& strNovy) {
    if (nIdKategorie == m_nacteno.nIdKategorie) {
        m_strKategorie = strNovy;
    }
    return m_pUi->formular->PrejmenujKategorii(strStary, strNovy);
}

bool CPageOpravy::KategorieOdebrana(int /*nIdKategorie*/, const QString& strNazev) {
    return m_pUi->formular->OdeberKategorii(strNazev);
}

int CPageOpravy::CisloHistorie(const QWidget* pPole) const {
    return m_pUi->formular->CisloHistorie(pPole);
}

void CPageOpravy::VlozHistorii(QWidget* pPole, const QString& strHodnota) {
    m_pUi->formular->VlozHistorii(pPole, strHodnota);
}
