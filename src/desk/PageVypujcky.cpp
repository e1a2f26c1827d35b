#include "desk/PageVypujcky.h"

#include "ui_PageVypujcky.h"

#include "app/Akce.h"
#include "app/Tesmar2App.h"
#include "common/Datum.h"
#include "common/Hodiny.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/KontrolaZnaku.h"
#include "desk/DatabazeAplikace.h"
#include "desk/DlgVyberKlienta.h"
#include "desk/DlgVyberKnihy.h"
#include "desk/ProtokolOperace.h"
#include "desk/SeznamPripravenychKnih.h"
#include "operace/HledaniKlienta.h"
#include "operace/HledaniKnihy.h"
#include "reports/TiskProtokoluVypujcky.h"

#include <QAction>
#include <QSignalBlocker>
#include <QStandardItem>
#include <new>

namespace {

enum ESloupec { SLOUPEC_KOD, SLOUPEC_NAZEV, SLOUPEC_AUTOR, SLOUPEC_VRATIT_DO };

constexpr int nPrikazNovyKlient = 32799;

const CNastaveni& Nastaveni() {
    return Aplikace()->m_Nastaveni;
}

} // namespace

CPageVypujcky::CPageVypujcky(QWidget* pParent)
    : CPage(pParent)
    , m_pUi(std::make_unique<Ui::CPageVypujcky>()) {
    m_pUi->setupUi(this);
    Ui::CPageVypujcky& ui = *m_pUi;

    ui.editVratitDo->SetResType(ZRE_DATE);
    ui.editPujcitDne->SetResType(ZRE_DATE);

    ui.btnPridat->SetIcon(138, CxShadeButton::BS_LEFT);
    ui.btnPridat->SetShade(1, 8, 10, 0, 0);
    ui.btnOdebrat->SetIcon(139, CxShadeButton::BS_RIGHT);
    ui.btnOdebrat->SetShade(1, 8, 10, 0, 0);
    ui.btnPujcit->SetIcon(142, CxShadeButton::BS_LEFT);
    ui.btnPujcit->SetShade(0, 0, 10, 0, 0);
    ui.btnStorno->SetIcon(143, CxShadeButton::BS_LEFT);
    ui.btnStorno->SetShade(0, 0, 10, 0, 0);
    for (CxShadeButton* pTlacitko : {ui.btnOkKnihy, ui.btnNalistovatKnihu, ui.btnOkKlienta,
                                     ui.btnNalistovatKlienta, ui.btnNovyKlient}) {
        pTlacitko->SetShade(0, 0, 10, 0, 0);
    }

    ui.seznam->NastavZahlavi({QStringLiteral("Kód"), QStringLiteral("Název"),
                              QStringLiteral("Autor"), QStringLiteral("Vrátit do")});
    ui.seznam->NastavSirkySloupcu(
        {{60, CRazenySeznam::EObsah::Kod}, 254, 96, {70, CRazenySeznam::EObsah::Datum}});

    connect(ui.btnOkKnihy, &QPushButton::clicked, this, &CPageVypujcky::HledejKnihu);
    connect(ui.btnNalistovatKnihu, &QPushButton::clicked, this, &CPageVypujcky::NalistujKnihu);
    connect(ui.btnPridat, &QPushButton::clicked, this, &CPageVypujcky::Pridej);
    connect(ui.btnOdebrat, &QPushButton::clicked, this, &CPageVypujcky::Odeber);
    connect(ui.btnOkKlienta, &QPushButton::clicked, this, &CPageVypujcky::HledejKlienta);
    connect(ui.btnNalistovatKlienta, &QPushButton::clicked, this, &CPageVypujcky::NalistujKlienta);
    connect(ui.btnNovyKlient, &QPushButton::clicked, this, &CPageVypujcky::NovyKlient);
    // Whatever switches the box (a click, Space, a screen reader's own toggle), the date field
    // follows it.
    connect(ui.chkVratitDo, &QCheckBox::toggled, this, &CPageVypujcky::PrepniVratitDo);
    connect(ui.btnPujcit, &QPushButton::clicked, this, &CPageVypujcky::Pujc);
    connect(ui.btnStorno, &QPushButton::clicked, this, [this] {
        Vymaz(true);
        m_pUi->editKodKnihy->setFocus();
    });

    Vymaz(true);
    ObnovNovyKlient();
}

CPageVypujcky::~CPageVypujcky() = default;

bool CPageVypujcky::priAktivaci() {
    Vymaz(true);
    ObnovNovyKlient();
    m_pUi->editKodKnihy->setFocus();
    return true;
}

bool CPageVypujcky::priDeaktivaci() {
    Vymaz(true);
    return true;
}

bool CPageVypujcky::PoleEnter(CZREdit* pPole) {
    if (pPole == m_pUi->editKodKnihy) {
        HledejKnihu();
        return true;
    }
    if (pPole == m_pUi->editKodKlienta) {
        HledejKlienta();
        return true;
    }
    // With a scanner the loan is books, the client, and one Enter here.
    if (pPole == m_pUi->editPujcitDne && Nastaveni().bCteckaKodu != 0) {
        Pujc();
        return true;
    }
    return false;
}

void CPageVypujcky::NastavKlienta(qint32 nIdKlienta, const QString& strKod,
                                  const QString& strPrijmeni, const QString& strJmeno) {
    VezmiPole();
    m_nIdKlienta = nIdKlienta;
    m_strKodKlienta = strKod;
    m_strHledanyKlient = strKod;
    m_strJmeno = strPrijmeni + QLatin1Char(' ') + strJmeno;
    ZobrazPole();
    m_pUi->editPujcitDne->setFocus();
}

void CPageVypujcky::ZapomenKlienta() {
    VezmiPole();
    VymazKlienta();
    ZobrazPole();
}

void CPageVypujcky::VezmiPole() {
    const Ui::CPageVypujcky& ui = *m_pUi;
    m_strKodKnihy = ui.editKodKnihy->text();
    m_strKodKlienta = ui.editKodKlienta->text();
    m_bVratitDo = ui.chkVratitDo->isChecked();
    m_strVratitDo = ui.editVratitDo->text();
    m_strPujcitDne = ui.editPujcitDne->text();
}

void CPageVypujcky::ZobrazPole() {
    Ui::CPageVypujcky& ui = *m_pUi;
    ui.editKodKnihy->setText(m_strKodKnihy);
    ui.editNazev->setText(m_strNazev);
    ui.editAutor->setText(m_strAutor);
    ui.editKategorie->setText(m_strKategorie);
    ui.editKodKlienta->setText(m_strKodKlienta);
    ui.editJmeno->setText(m_strJmeno);
    {
        // Showing the page's state is no switch by the operator.
        const QSignalBlocker blokace(ui.chkVratitDo);
        ui.chkVratitDo->setChecked(m_bVratitDo);
    }
    ui.editVratitDo->setText(m_strVratitDo);
    ui.editVratitDo->setEnabled(m_bVratitDo);
    ui.editPujcitDne->setText(m_strPujcitDne);
}

QString CPageVypujcky::VychoziVratitDo() const {
    return DatumNaText(DnuPozdeji(CHodiny::Dnes(), Nastaveni().nDnuVypujcky));
}

void CPageVypujcky::NastavVratitDo() {
    m_bVratitDo = Nastaveni().bNeomezovat == 0;
    m_strVratitDo = m_bVratitDo ? VychoziVratitDo() : QString();
}

void CPageVypujcky::ZapomenKnihu() {
    m_nIdKnihy = -1;
    m_nIdKategorie = -1;
    m_nDatumPorizeni = -1;
    m_strHledanyKod.clear();
    m_strNazev.clear();
    m_strAutor.clear();
    m_strKategorie.clear();
}

void CPageVypujcky::VymazKlienta() {
    m_nIdKlienta = -1;
    m_strHledanyKlient.clear();
    m_strKodKlienta.clear();
    m_strJmeno.clear();
}

// Partial: the book part, after each book operation. Full: also the client, the loan date
// and the list.
void CPageVypujcky::Vymaz(bool bUplne) {
    NastavVratitDo();
    ZapomenKnihu();
    m_strKodKnihy.clear();
    if (bUplne) {
        m_strPujcitDne = DatumNaText(CHodiny::Dnes());
        VymazKlienta();
        m_pUi->seznam->Vyprazdni();
    }
    ZobrazPole();
}

void CPageVypujcky::HledejKnihu() {
    VezmiPole();
    m_strKodKnihy = Vycisti(m_strKodKnihy);
    if (m_strKodKnihy.isEmpty()) {
        CZprava(56).Zobraz();
        Vymaz(false);
        m_pUi->editKodKnihy->setFocus();
        return;
    }
    // A refused code must not leave the previous book looked up behind it.
    ZapomenKnihu();
    ZobrazPole();
    if (!KontrolaZnaku(m_strKodKnihy, m_pUi->editKodKnihy)) {
        return;
    }
    SNalezenaKniha kniha;
    const int nZprava = NaDatabaziAplikace(59, [&](CDatabaze& db) {
        CCekaciKurzor kurzor;
        return HledejKnihuPodleKodu(db, m_strKodKnihy, {57, 58, 59}, kniha);
    });
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        Vymaz(false);
        m_pUi->editKodKnihy->setFocus();
        return;
    }
    m_strNazev = kniha.strNazev;
    m_strAutor = kniha.strAutor;
    m_strKategorie = kniha.strKategorie;
    m_nIdKategorie = kniha.nIdKategorie;
    m_nIdKnihy = kniha.nIdKnihy;
    m_nDatumPorizeni = kniha.nDatumPorizeni;
    m_strHledanyKod = m_strKodKnihy;
    ZobrazPole();
    // A scanner sends the next code right after the Enter: it must land in the code field.
    if (Nastaveni().bCteckaKodu != 0) {
        Pridej();
        return;
    }
    m_pUi->btnPridat->setFocus();
}

void CPageVypujcky::NalistujKnihu() {
    VezmiPole();
    CDlgVyberKnihy dialog(this);
    dialog.m_strVyzva = QStringLiteral("Vyberte knihu ze seznamu knih, které je možné vypůjčit.");
    dialog.m_strSQL = QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND NOT "
                                     "KNIHY.VYPUJCENO ORDER BY KNIHY.KOD DESC");
    if (dialog.exec() != QDialog::Accepted || dialog.m_strKod.isEmpty()) {
        return;
    }
    m_pUi->editKodKnihy->setText(dialog.m_strKod);
    HledejKnihu();
}

void CPageVypujcky::VlozRadek(const QString& strKod, const QString& strNazev,
                              const QString& strAutor, const SRadek& radek) {
    std::vector<std::unique_ptr<QStandardItem>> bunky(4);
    bunky[SLOUPEC_KOD].reset(CRazenySeznam::Bunka(strKod));
    bunky[SLOUPEC_NAZEV].reset(CRazenySeznam::Bunka(strNazev));
    bunky[SLOUPEC_AUTOR].reset(CRazenySeznam::Bunka(strAutor));
    bunky[SLOUPEC_VRATIT_DO].reset(CRazenySeznam::Bunka(
        radek.nDatumMax == nZadneDatum ? QString() : CisloNaText(radek.nDatumMax),
        radek.nDatumMax));
    m_pUi->seznam->VlozRadek(radek.nIdKnihy, QVariant::fromValue(radek), std::move(bunky));
}

void CPageVypujcky::Pridej() {
    VezmiPole();
    int nZprava = 0;
    if (m_nIdKnihy == -1) {
        nZprava = 60;
    } else if (m_pUi->seznam->ObsahujeKnihu(m_nIdKnihy)) {
        nZprava = 61;
    } else {
        nZprava = NaDatabaziAplikace(59, [this](CDatabaze& db) {
            CCekaciKurzor kurzor;
            return LzePujcit(db, m_nIdKnihy);
        });
    }
    if (nZprava == 0) {
        qint32 nDatumMax = nZadneDatum;
        if (m_bVratitDo) {
            QDate datum;
            if (!m_pUi->editVratitDo->GetAsOleDate(datum)) {
                CZprava(66).Zobraz();
                m_pUi->editVratitDo->setFocus();
                return;
            }
            nDatumMax = DatumNaCislo(datum);
        }
        try {
            VlozRadek(m_strHledanyKod, m_strNazev, m_strAutor,
                      {m_nIdKnihy, nDatumMax, m_nDatumPorizeni});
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

void CPageVypujcky::Odeber() {
    if (!m_pUi->seznam->OdeberVybrane()) {
        CZprava(52).Zobraz();
    }
}

void CPageVypujcky::HledejKlienta() {
    VezmiPole();
    m_strKodKlienta = Vycisti(m_strKodKlienta);
    int nZprava = 0;
    if (m_strKodKlienta.isEmpty()) {
        nZprava = 63;
    } else {
        // A refused code must not leave the previous client chosen behind it.
        const QString strKod = m_strKodKlienta;
        VymazKlienta();
        m_strKodKlienta = strKod;
        ZobrazPole();
        if (!KontrolaZnaku(m_strKodKlienta, m_pUi->editKodKlienta)) {
            return;
        }
        SKlientPultu klient;
        nZprava = NaDatabaziAplikace(59, [&](CDatabaze& db) {
            CCekaciKurzor kurzor;
            return HledejKlientaPodleKodu(db, m_strKodKlienta, true, klient);
        });
        if (nZprava == 0) {
            m_nIdKlienta = klient.nIdKlienta;
            m_strHledanyKlient = m_strKodKlienta;
            m_strJmeno = klient.strPrijmeni + QLatin1Char(' ') + klient.strJmeno;
        }
    }
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        VymazKlienta();
        ZobrazPole();
        m_pUi->editKodKlienta->setFocus();
        return;
    }
    ZobrazPole();
    m_pUi->editPujcitDne->setFocus();
}

void CPageVypujcky::NalistujKlienta() {
    VezmiPole();
    QPointer<QWidget> pFokus = QApplication::focusWidget();
    CDlgVyberKlienta dialog(this);
    if (dialog.exec() != QDialog::Accepted || dialog.m_strKod.isEmpty()) {
        if (pFokus) {
            pFokus->setFocus();
        }
        return;
    }
    SKlientPultu klient;
    // A client missing from the list just chosen is reported as one that could not be read.
    const int nZprava = NaDatabaziAplikace(59, [&](CDatabaze& db) {
        CCekaciKurzor kurzor;
        return HledejKlientaPodleKodu(db, dialog.m_strKod, false, klient);
    });
    if (nZprava != 0) {
        CZprava(59).Zobraz();
        VymazKlienta();
        ZobrazPole();
        if (pFokus) {
            pFokus->setFocus();
        }
        return;
    }
    m_nIdKlienta = klient.nIdKlienta;
    m_strKodKlienta = klient.strKod;
    m_strHledanyKlient = klient.strKod;
    m_strJmeno = klient.strPrijmeni + QLatin1Char(' ') + klient.strJmeno;
    ZobrazPole();
    m_pUi->editPujcitDne->setFocus();
}

void CPageVypujcky::PrepniVratitDo() {
    VezmiPole();
    if (!m_bVratitDo) {
        m_strVratitDo.clear();
    } else if (Nastaveni().bNeomezovat != 0) {
        m_strVratitDo = DatumNaText(CHodiny::Dnes());
    } else {
        m_strVratitDo = VychoziVratitDo();
    }
    ZobrazPole();
}

void CPageVypujcky::NastaveniZmeneno() {
    VezmiPole();
    NastavVratitDo();
    ZobrazPole();
}

void CPageVypujcky::KategorieZmeneny() {
    if (m_nIdKnihy != -1 && NaDatabaziAplikace(false, [this](CDatabaze& db) {
            return ObnovKategoriiKnihy(db, m_nIdKnihy, m_nIdKategorie, m_strKategorie);
        })) {
        m_pUi->editKategorie->setText(m_strKategorie);
    }
}

bool CPageVypujcky::KategoriePrejmenovana(int nIdKategorie, const QString&,
                                          const QString& strNovy) {
    if (m_nIdKnihy != -1 && m_nIdKategorie == nIdKategorie) {
        m_strKategorie = strNovy;
        m_pUi->editKategorie->setText(m_strKategorie);
    }
    return true;
}

void CPageVypujcky::KlientOpraven(int nIdKlienta) {
    SKlientPultu klient;
    if (m_nIdKlienta == -1 || nIdKlienta != m_nIdKlienta ||
        !NaDatabaziAplikace(false,
                            [&](CDatabaze& db) { return NactiKlienta(db, nIdKlienta, klient); })) {
        return;
    }
    VezmiPole();
    m_strKodKlienta = klient.strKod;
    m_strHledanyKlient = klient.strKod;
    m_strJmeno = klient.strPrijmeni + QLatin1Char(' ') + klient.strJmeno;
    ZobrazPole();
}

void CPageVypujcky::KlientOdstranen(int nIdKlienta) {
    if (m_nIdKlienta != -1 && nIdKlienta == m_nIdKlienta) {
        ZapomenKlienta();
    }
}

void CPageVypujcky::Pujc() {
    VezmiPole();
    Ui::CPageVypujcky& ui = *m_pUi;
    QDate datumPujcky; // stays invalid when the field holds no valid date
    ui.editPujcitDne->GetAsOleDate(datumPujcky);
    // A code typed over the chosen client's one, without looking it up, must not lend to
    // the client chosen before.
    const qint32 nIdKlienta =
        Vycisti(m_strKodKlienta) == m_strHledanyKlient ? m_nIdKlienta : qint32(-1);
    const QList<SKnihaKPujceni> knihy = ui.seznam->RadkyVPoradiPridani<SRadek>();
    qint32 nCisloVypujcky = -1;
    const int nZprava = NaDatabaziAplikace(59, [&](CDatabaze& db) {
        CCekaciKurzor kurzor;
        return PujcKnihy(db, nIdKlienta, datumPujcky, knihy, nCisloVypujcky);
    });
    if (nZprava == 0) {
        Vymaz(true);
        ui.editKodKnihy->setFocus();
        NabidniProtokol(nCisloVypujcky);
        return;
    }
    CZprava(nZprava).Zobraz();
    switch (nZprava) {
    case 62: // lent at another desk meanwhile: the operator takes it out of the list
    case 67:
        ui.editKodKnihy->setFocus();
        break;
    case 63:
        m_nIdKlienta = -1;
        m_strHledanyKlient.clear();
        m_strJmeno.clear();
        ZobrazPole();
        ui.editKodKlienta->setFocus();
        break;
    case 64:
        VymazKlienta();
        ZobrazPole();
        ui.editKodKlienta->setFocus();
        break;
    case 59:
        Vymaz(false);
        ui.editKodKnihy->setFocus();
        break;
    default: // 68, 83, 85: the loan date
        ui.editPujcitDne->setFocus();
        break;
    }
}

void CPageVypujcky::NabidniProtokol(qint32 nCisloVypujcky) {
    CTesmar2App* pAplikace = Aplikace();
    if (!TisknoutProtokol(pAplikace->m_Nastaveni.nTiskPujcky,
                          TextZpravy(ETextZpravy::OtazkaTiskVypujcky))) {
        return;
    }
    pAplikace->m_nRezimTisku = 1;
    pAplikace->TiskProtokoluVypujcky().Reset();
    pAplikace->TiskProtokoluVypujcky().NastavCislo(nCisloVypujcky);
    TiskniProtokolIhned();
}

void CPageVypujcky::TiskniProtokolIhned() {
    TiskniProtokolVPohledu(this);
}

void CPageVypujcky::NovyKlient() {
    ObnovNovyKlient();
    if (m_pAkceNovyKlient && m_pAkceNovyKlient->isEnabled()) {
        m_pAkceNovyKlient->trigger();
    }
}

// The frame's actions may be built after the page, so the button looks for its action
// whenever the page is shown.
void CPageVypujcky::ObnovNovyKlient() {
    if (!m_pAkceNovyKlient) {
        m_pAkceNovyKlient = AkcePrikazu(nPrikazNovyKlient);
        if (m_pAkceNovyKlient) {
            connect(m_pAkceNovyKlient, &QAction::changed, this, &CPageVypujcky::ObnovNovyKlient);
        }
    }
    m_pUi->btnNovyKlient->setEnabled(m_pAkceNovyKlient && m_pAkceNovyKlient->isEnabled());
}

void CPageVypujcky::showEvent(QShowEvent* pUdalost) {
    ObnovNovyKlient();
    CPage::showEvent(pUdalost);
}
