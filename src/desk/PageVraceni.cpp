#include "desk/PageVraceni.h"

#include "ui_PageVraceni.h"

#include "common/Datum.h"
#include "common/Hodiny.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/KontrolaZnaku.h"
#include "desk/DlgVyberKnihy.h"
#include "desk/ProtokolOperace.h"
#include "desk/SeznamPripravenychKnih.h"
#include "operace/HledaniKlienta.h"
#include "reports/TiskProtokoluVraceni.h"
#include "settings/Nastaveni.h"
#include "sluzby/SluzbaTisku.h"
#include "sluzby/Sluzby.h"

#include <QStandardItem>
#include <new>

namespace {

enum ESloupec { SLOUPEC_KOD, SLOUPEC_NAZEV, SLOUPEC_AUTOR, SLOUPEC_PRODLENI };

QString TextProdleni(qint32 nProdleni) {
    return nProdleni > 0 ? QString::number(nProdleni) : QString();
}

} // namespace

CPageVraceni::CPageVraceni(CSluzby& sluzby, QWidget* pParent)
    : CPage(sluzby, pParent)
    , m_pUi(std::make_unique<Ui::CPageVraceni>()) {
    m_pUi->setupUi(this);
    m_pUi->seznam->NastavSluzby(sluzby);
    Ui::CPageVraceni& ui = *m_pUi;

    ui.editVratitDne->SetResType(ZRE_DATE);

    ui.btnPridat->SetIcon(138, CxShadeButton::BS_LEFT);
    ui.btnPridat->SetShade(1, 8, 10, 0, 0);
    ui.btnOdebrat->SetIcon(139, CxShadeButton::BS_RIGHT);
    ui.btnOdebrat->SetShade(1, 8, 10, 0, 0);
    ui.btnVratit->SetIcon(142, CxShadeButton::BS_LEFT);
    ui.btnVratit->SetShade(0, 0, 10, 0, 0);
    ui.btnStorno->SetIcon(143, CxShadeButton::BS_LEFT);
    ui.btnStorno->SetShade(0, 0, 10, 0, 0);
    ui.btnOkKnihy->SetShade(0, 0, 10, 0, 0);
    ui.btnNalistovatKnihu->SetShade(0, 0, 10, 0, 0);

    ui.seznam->NastavZahlavi({QStringLiteral("Kód"), QStringLiteral("Název"),
                              QStringLiteral("Autor"), QStringLiteral("Prodlení")});
    ui.seznam->ZarovnejSloupec(SLOUPEC_PRODLENI, Qt::AlignRight);
    ui.seznam->NastavSirkySloupcu(
        {{60, CRazenySeznam::EObsah::Kod}, 254, 96, {70, CRazenySeznam::EObsah::Cislo}});

    connect(ui.btnOkKnihy, &QPushButton::clicked, this, &CPageVraceni::HledejKnihu);
    connect(ui.btnNalistovatKnihu, &QPushButton::clicked, this, &CPageVraceni::NalistujKnihu);
    connect(ui.btnPridat, &QPushButton::clicked, this, &CPageVraceni::Pridej);
    connect(ui.btnOdebrat, &QPushButton::clicked, this, &CPageVraceni::Odeber);
    connect(ui.btnVratit, &QPushButton::clicked, this, &CPageVraceni::Vrat);
    connect(ui.btnStorno, &QPushButton::clicked, this, [this] {
        Vymaz(true);
        m_pUi->editKodKnihy->setFocus();
    });

    Vymaz(true);
}

CPageVraceni::~CPageVraceni() = default;

bool CPageVraceni::priAktivaci() {
    Vymaz(true);
    m_pUi->editKodKnihy->setFocus();
    return true;
}

bool CPageVraceni::priDeaktivaci() {
    Vymaz(true);
    return true;
}

bool CPageVraceni::PoleEnter(CZREdit* pPole) {
    if (pPole == m_pUi->editKodKnihy) {
        HledejKnihu();
        return true;
    }
    return false;
}

void CPageVraceni::ObnovKlienta(qint32 nIdKlienta, const QString& strKod,
                                const QString& strPrijmeni, const QString& strJmeno) {
    if (nIdKlienta == -1 || nIdKlienta != m_nIdKlienta) {
        return;
    }
    m_strKlient = TextKlienta(strKod, strPrijmeni, strJmeno);
    m_pUi->editKlient->setText(m_strKlient);
}

void CPageVraceni::VezmiPole() {
    m_strKodKnihy = m_pUi->editKodKnihy->text();
    m_strVratitDne = m_pUi->editVratitDne->text();
}

void CPageVraceni::ZobrazPole() {
    Ui::CPageVraceni& ui = *m_pUi;
    ui.editKodKnihy->setText(m_strKodKnihy);
    ui.editNazev->setText(m_strNazev);
    ui.editAutor->setText(m_strAutor);
    ui.editKategorie->setText(m_strKategorie);
    ui.editKlient->setText(m_strKlient);
    ui.editPujcka->setText(m_strPujcka);
    ui.editProdleni->setText(m_strProdleni);
    ui.editVratitDne->setText(m_strVratitDne);
    ui.editVratitDne->setEnabled(m_nDatumVraceni == nZadneDatum);
}

// Partial: the book part, after each book operation. Full: also the batch.
void CPageVraceni::Vymaz(bool bUplne) {
    m_strKodKnihy.clear();
    ZapomenKnihu();
    if (bUplne) {
        m_pUi->seznam->Vyprazdni();
        m_nDatumVraceni = nZadneDatum;
        m_strVratitDne = DatumNaText(CHodiny::Dnes());
    }
    ZobrazPole();
}

void CPageVraceni::ZapomenKnihu() {
    m_strHledanyKod.clear();
    m_strNazev.clear();
    m_strAutor.clear();
    m_strKategorie.clear();
    m_strKlient.clear();
    m_strPujcka.clear();
    m_strProdleni.clear();
    m_nIdKnihy = -1;
    m_nIdKlienta = -1;
    m_nIdKategorie = -1;
    m_nIdVypujcky = -1;
    m_nDatumMax = -1;
    m_nDatumPujcky = -1;
    m_bOmezovat = false;
    m_nProdleni = -1;
}

void CPageVraceni::HledejKnihu() {
    VezmiPole();
    Ui::CPageVraceni& ui = *m_pUi;
    m_strKodKnihy = Vycisti(m_strKodKnihy);
    if (m_strKodKnihy.isEmpty()) {
        CZprava(69).Zobraz();
        Vymaz(false);
        ui.editKodKnihy->setFocus();
        return;
    }
    // A refused code must not leave the previous book looked up behind it.
    ZapomenKnihu();
    ZobrazPole();
    if (!KontrolaZnaku(m_strKodKnihy, ui.editKodKnihy)) {
        return;
    }
    // The batch's return date, once fixed, is the one of every further lookup.
    QDate datumVraceni; // stays invalid when the field holds no valid date
    if (m_nDatumVraceni == nZadneDatum) {
        ui.editVratitDne->GetAsOleDate(datumVraceni);
    } else {
        datumVraceni = CisloNaDatum(m_nDatumVraceni);
    }
    SKnihaKVraceni nalez;
    const int nZprava = NaDatabazi(m_sluzby, 72, [&](CDatabaze& db) {
        CCekaciKurzor kurzor;
        return HledejKnihuKVraceni(db, m_strKodKnihy, datumVraceni, nalez);
    });
    if (m_nDatumVraceni == nZadneDatum && nalez.nDatumVraceni != nZadneDatum) {
        m_nDatumVraceni = nalez.nDatumVraceni;
        m_strVratitDne = DatumNaText(datumVraceni);
    }
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        Vymaz(false);
        (nZprava == 73 ? ui.editVratitDne : ui.editKodKnihy)->setFocus();
        return;
    }
    const SNalezenaKniha& kniha = nalez.kniha;
    m_strNazev = kniha.strNazev;
    m_strAutor = kniha.strAutor;
    m_strKategorie = kniha.strKategorie;
    m_nIdKnihy = kniha.nIdKnihy;
    m_nIdKategorie = kniha.nIdKategorie;
    m_nIdKlienta = kniha.nIdKlienta;
    m_nIdVypujcky = kniha.nIdVypujcky;
    m_strKlient = nalez.strKlient;
    m_nDatumPujcky = nalez.nDatumPujcky;
    m_nDatumMax = nalez.nDatumMax;
    m_bOmezovat = nalez.bOmezovat;
    m_strPujcka = nalez.nDatumPujcky == nZadneDatum ? QString() : CisloNaText(nalez.nDatumPujcky);
    m_nProdleni = nalez.nProdleni;
    m_strProdleni = TextProdleni(m_nProdleni);
    m_strHledanyKod = m_strKodKnihy;
    ZobrazPole();
    // A scanner sends the next code right after the Enter: it must land in the code field.
    if (m_sluzby.Nastaveni().bCteckaKodu != 0) {
        Pridej();
        return;
    }
    ui.btnPridat->setFocus();
}

void CPageVraceni::NalistujKnihu() {
    VezmiPole();
    CDlgVyberKnihy dialog(m_sluzby, this);
    dialog.m_strVyzva = QStringLiteral("Vyberte knihu ze seznamu knih, které je možné vrátit.");
    dialog.m_strSQL = QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND "
                                     "KNIHY.VYPUJCENO ORDER BY KNIHY.KOD DESC");
    if (dialog.exec() != QDialog::Accepted || dialog.m_strKod.isEmpty()) {
        return;
    }
    m_pUi->editKodKnihy->setText(dialog.m_strKod);
    HledejKnihu();
}

void CPageVraceni::VlozRadek(const QString& strKod, const QString& strNazev,
                             const QString& strAutor, const SRadek& radek) {
    std::vector<std::unique_ptr<QStandardItem>> bunky(4);
    bunky[SLOUPEC_KOD].reset(CRazenySeznam::Bunka(strKod));
    bunky[SLOUPEC_NAZEV].reset(CRazenySeznam::Bunka(strNazev));
    bunky[SLOUPEC_AUTOR].reset(CRazenySeznam::Bunka(strAutor));
    bunky[SLOUPEC_PRODLENI].reset(
        CRazenySeznam::Bunka(TextProdleni(radek.nProdleni), radek.nProdleni));
    m_pUi->seznam->VlozRadek(radek.kniha.nIdKnihy, QVariant::fromValue(radek), std::move(bunky));
}

void CPageVraceni::Pridej() {
    VezmiPole();
    int nZprava = 0;
    if (m_nIdKnihy == -1) {
        nZprava = 74;
    } else if (m_nIdKlienta == -1) {
        nZprava = 75;
    } else if (m_nDatumVraceni < m_nDatumPujcky) {
        nZprava = 84;
    } else if (m_pUi->seznam->ObsahujeKnihu(m_nIdKnihy)) {
        nZprava = 77;
    } else {
        try {
            VlozRadek(m_strHledanyKod, m_strNazev, m_strAutor,
                      {{m_nIdKnihy, m_nIdKlienta, m_nIdVypujcky, m_nDatumVraceni, m_nDatumMax,
                        m_nDatumPujcky, m_bOmezovat},
                       m_nProdleni});
        } catch (const std::bad_alloc&) {
            nZprava = 49;
        }
    }
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
    }
    Vymaz(false);
    m_pUi->editKodKnihy->setFocus();
}

void CPageVraceni::Odeber() {
    if (!m_pUi->seznam->OdeberVybrane()) {
        CZprava(76).Zobraz();
    }
}

void CPageVraceni::KategorieZmeneny() {
    if (m_nIdKnihy != -1 && NaDatabazi(m_sluzby, false, [this](CDatabaze& db) {
            return ObnovKategoriiKnihy(db, m_nIdKnihy, m_nIdKategorie, m_strKategorie);
        })) {
        m_pUi->editKategorie->setText(m_strKategorie);
    }
}

bool CPageVraceni::KategoriePrejmenovana(int nIdKategorie, const QString&, const QString& strNovy) {
    if (m_nIdKnihy != -1 && m_nIdKategorie == nIdKategorie) {
        m_strKategorie = strNovy;
        m_pUi->editKategorie->setText(m_strKategorie);
    }
    return true;
}

void CPageVraceni::KlientOpraven(int nIdKlienta) {
    SKlientPultu klient;
    if (m_nIdKlienta != -1 && nIdKlienta == m_nIdKlienta &&
        NaDatabazi(m_sluzby, false,
                   [&](CDatabaze& db) { return NactiKlienta(db, nIdKlienta, klient); })) {
        ObnovKlienta(nIdKlienta, klient.strKod, klient.strPrijmeni, klient.strJmeno);
    }
}

void CPageVraceni::Vrat() {
    VezmiPole();
    Ui::CPageVraceni& ui = *m_pUi;
    QList<SVracenaKniha> knihy;
    for (const SRadek& radek : ui.seznam->RadkyVPoradiPridani<SRadek>()) {
        knihy.append(radek.kniha);
    }
    qint32 nCisloVraceni = -1;
    const int nZprava = NaDatabazi(m_sluzby, 72, [&](CDatabaze& db) {
        CCekaciKurzor kurzor;
        return VratKnihy(db, knihy, nCisloVraceni);
    });
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        Vymaz(false);
        ui.editKodKnihy->setFocus();
        return;
    }
    Vymaz(true);
    ui.editKodKnihy->setFocus();
    NabidniProtokol(nCisloVraceni);
}

void CPageVraceni::NabidniProtokol(qint32 nCisloVraceni) {
    if (!TisknoutProtokol(m_sluzby.Nastaveni().nTiskVraceni,
                          TextZpravy(ETextZpravy::OtazkaTiskVraceni))) {
        return;
    }
    NaDatabazi(m_sluzby, false, [this, nCisloVraceni](CDatabaze& db) {
        TiskniProtokol(std::make_shared<CTiskProtokoluVraceni>(db, nCisloVraceni));
        return true;
    });
}

void CPageVraceni::TiskniProtokol(std::shared_ptr<CTiskovyDokument> pProtokol) {
    m_sluzby.Tisk().Tiskni(std::move(pProtokol), false, this);
}
