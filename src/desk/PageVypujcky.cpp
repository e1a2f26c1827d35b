/*
 * Runs the loans page: it collects books in a list, picks one client and lends the whole list on
 * one loan date. Books pass through HledejKnihu and Pridej into rows, each with its own due date
 * or none; the client comes from a typed code, the selection dialog or a newly stored client;
 * Proved hands both to PujcKnihy. The members hold the page's state, so handlers call VezmiPole
 * before changing them and ZobrazPole after, which keeps text typed in the other fields. A book or
 * client counts as chosen only while its identifier is not -1.
 */
#include "desk/PageVypujcky.h"

#include "ui_PageVypujcky.h"

#include "common/Datum.h"
#include "common/Hodiny.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/KontrolaZnaku.h"
#include "desk/DlgVyberKlienta.h"
#include "desk/SeznamPripravenychKnih.h"
#include "operace/HledaniKlienta.h"
#include "operace/HledaniKnihy.h"
#include "reports/TiskProtokoluVypujcky.h"
#include "settings/Nastaveni.h"
#include "sluzby/PrepinacPohledu.h"
#include "sluzby/Sluzby.h"

#include <QAction>
#include <QSignalBlocker>
#include <QStandardItem>
#include <new>

namespace {

enum ESloupec { SLOUPEC_KOD, SLOUPEC_NAZEV, SLOUPEC_AUTOR, SLOUPEC_VRATIT_DO };

// The command number by which ObnovNovyKlient asks for the action behind the new-client button;
// the button has no other way to do its work.
constexpr int nPrikazNovyKlient = 32799;

} // namespace

CPageVypujcky::CPageVypujcky(CSluzby& sluzby, QWidget* pParent)
    : CStrankaPripravenychKnih(sluzby, pParent)
    , m_pUi(std::make_unique<Ui::CPageVypujcky>()) {
    m_pUi->setupUi(this);
    Ui::CPageVypujcky& ui = *m_pUi;
    Pripoj({ui.editKodKnihy, ui.editKategorie, ui.seznam, ui.btnOkKnihy, ui.btnNalistovatKnihu,
            ui.btnPridat, ui.btnOdebrat, ui.btnPujcit, ui.btnStorno, 52,
            QStringLiteral("Vyberte knihu ze seznamu knih, které je možné vypůjčit."),
            DotazKnihKPujceni()});

    ui.editVratitDo->SetResType(ZRE_DATE);
    ui.editPujcitDne->SetResType(ZRE_DATE);
    for (CxShadeButton* pTlacitko : {ui.btnOkKlienta, ui.btnNalistovatKlienta, ui.btnNovyKlient}) {
        pTlacitko->SetShade(0, 0, 10, 0, 0);
    }

    ui.seznam->NastavZahlavi({QStringLiteral("Kód"), QStringLiteral("Název"),
                              QStringLiteral("Autor"), QStringLiteral("Vrátit do")});
    ui.seznam->NastavSirkySloupcu(
        {{60, CRazenySeznam::EObsah::Kod}, 254, 96, {70, CRazenySeznam::EObsah::Datum}});

    connect(ui.btnOkKlienta, &QPushButton::clicked, this, &CPageVypujcky::HledejKlienta);
    connect(ui.btnNalistovatKlienta, &QPushButton::clicked, this, &CPageVypujcky::NalistujKlienta);
    connect(ui.btnNovyKlient, &QPushButton::clicked, this, &CPageVypujcky::NovyKlient);
    // Whatever switches the box (a click, Space, a screen reader's own toggle), the date field
    // follows it.
    connect(ui.chkVratitDo, &QCheckBox::toggled, this, &CPageVypujcky::PrepniVratitDo);

    Vymaz(true);
    ObnovNovyKlient();
}

// Defined here, where Ui::CPageVypujcky is a complete type, as the unique_ptr needs to delete it.
CPageVypujcky::~CPageVypujcky() = default;

bool CPageVypujcky::priAktivaci() {
    const bool bVstoupeno = CStrankaPripravenychKnih::priAktivaci();
    ObnovNovyKlient();
    return bVstoupeno;
}

// The base gets the key first; true means the Enter has been used up. Without a scanner, an Enter
// in the loan date is not handled here.
bool CPageVypujcky::PoleEnter(CZREdit* pPole) {
    if (CStrankaPripravenychKnih::PoleEnter(pPole)) {
        return true;
    }
    if (pPole == m_pUi->editKodKlienta) {
        HledejKlienta();
        return true;
    }
    // With a scanner the loan is books, the client, and one Enter here.
    if (pPole == m_pUi->editPujcitDne && m_sluzby.Nastaveni().bCteckaKodu != 0) {
        Proved();
        return true;
    }
    return false;
}

// Sets the identifier, the shown code and the looked-up code together. Proved uses the identifier
// only while the two codes agree, so setting it alone would leave the client unusable.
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
        // Without the blocking, a changed state would run PrepniVratitDo in the middle of this
        // method: its VezmiPole would read the dates still shown from before and put them over
        // members not yet written out.
        ui.chkVratitDo->setChecked(m_bVratitDo);
    }
    ui.editVratitDo->setText(m_strVratitDo);
    ui.editVratitDo->setEnabled(m_bVratitDo);
    ui.editPujcitDne->setText(m_strPujcitDne);
}

// Counts from today, not from the loan date typed on the page: with nDnuVypujcky at 14, 3 May
// gives 17 May.
QString CPageVypujcky::VychoziVratitDo() const {
    return DatumNaText(DnuPozdeji(CHodiny::Dnes(), m_sluzby.Nastaveni().nDnuVypujcky));
}

// Changes only the members, so the caller has to run ZobrazPole. With bNeomezovat set the box goes
// off and the date is empty; otherwise the default replaces whatever due date was typed.
void CPageVypujcky::NastavVratitDo() {
    m_bVratitDo = m_sluzby.Nastaveni().bNeomezovat == 0;
    m_strVratitDo = m_bVratitDo ? VychoziVratitDo() : QString();
}

// Keeps m_strKodKnihy, which HledejKnihu still needs after the call.
void CPageVypujcky::ZapomenKnihu() {
    m_nIdKnihy = -1;
    m_nIdKategorie = -1;
    m_nDatumPorizeni = -1;
    m_strHledanyKod.clear();
    m_strNazev.clear();
    m_strAutor.clear();
    m_strKategorie.clear();
}

// Clears the typed code too, so HledejKlienta has to save it first.
void CPageVypujcky::VymazKlienta() {
    m_nIdKlienta = -1;
    m_strHledanyKlient.clear();
    m_strKodKlienta.clear();
    m_strJmeno.clear();
}

// Partial: the book part, after each book operation. Full: also the client, the loan date
// and the list.
void CPageVypujcky::Vymaz(bool bUplne) {
    // Runs for the partial clear as well: a due date changed for one book applies to that book
    // alone, and the next one starts from the default.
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
    const int nZprava = NaDatabazi(m_sluzby, 59, [&](CDatabaze& db) {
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
    // The list row takes this code, not the field's text, so typing over the code after the lookup
    // does not relabel the book.
    m_strHledanyKod = m_strKodKnihy;
    ZobrazPole();
    // A scanner sends the next code right after the Enter: it must land in the code field.
    if (m_sluzby.Nastaveni().bCteckaKodu != 0) {
        Pridej();
        return;
    }
    m_pUi->btnPridat->setFocus();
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

// Asks the database through LzePujcit even though the book was just looked up, since time may pass
// between lookup and adding. A bad due date is the one refusal that returns without clearing, so
// the operator can correct the date and add the same book; every other outcome ends in
// Vymaz(false).
void CPageVypujcky::Pridej() {
    VezmiPole();
    int nZprava = 0;
    if (m_nIdKnihy == -1) {
        nZprava = 60;
    } else if (m_pUi->seznam->ObsahujeKnihu(m_nIdKnihy)) {
        nZprava = 61;
    } else {
        nZprava = NaDatabazi(m_sluzby, 59, [this](CDatabaze& db) {
            CCekaciKurzor kurzor;
            return LzePujcit(db, m_nIdKnihy);
        });
    }
    if (nZprava == 0) {
        // With the box off the row keeps nZadneDatum and the date field is not read.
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

// A code that KontrolaZnaku refuses leaves no client but stays in m_strKodKlienta; an empty code
// or a failed lookup clears both. On success m_strHledanyKlient gets the cleaned code as typed, so
// the comparison in Proved holds until the field is edited.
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
        nZprava = NaDatabazi(m_sluzby, 59, [&](CDatabaze& db) {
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

// Cancelling, or accepting without a code, leaves the client as it was; failing to read the chosen
// one clears it.
void CPageVypujcky::NalistujKlienta() {
    VezmiPole();
    // The dialog runs its own event loop, in which the focused widget may be destroyed; QPointer
    // then turns null and the focus is left alone.
    QPointer<QWidget> pFokus = QApplication::focusWidget();
    CDlgVyberKlienta dialog(m_sluzby, this);
    if (dialog.exec() != QDialog::Accepted || dialog.m_strKod.isEmpty()) {
        if (pFokus) {
            pFokus->setFocus();
        }
        return;
    }
    SKlientPultu klient;
    // A client missing from the list just chosen is reported as one that could not be read.
    const int nZprava = NaDatabazi(m_sluzby, 59, [&](CDatabaze& db) {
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

// VezmiPole picks up the box's new state. Switching off clears the date; switching on offers the
// default, or today when bNeomezovat is set.
void CPageVypujcky::PrepniVratitDo() {
    VezmiPole();
    if (!m_bVratitDo) {
        m_strVratitDo.clear();
    } else if (m_sluzby.Nastaveni().bNeomezovat != 0) {
        m_strVratitDo = DatumNaText(CHodiny::Dnes());
    } else {
        m_strVratitDo = VychoziVratitDo();
    }
    ZobrazPole();
}

// Applies the new default at once, replacing a due date already typed; rows in the list keep the
// date stored in them.
void CPageVypujcky::NastaveniZmeneno() {
    VezmiPole();
    NastavVratitDo();
    ZobrazPole();
}

// The identifier stays. The looked-up code must change with the shown one, or Proved would take
// the client as not looked up and pass -1.
void CPageVypujcky::ObnovKlienta(const SKlientPultu& klient) {
    VezmiPole();
    m_strKodKlienta = klient.strKod;
    m_strHledanyKlient = klient.strKod;
    m_strJmeno = klient.strPrijmeni + QLatin1Char(' ') + klient.strJmeno;
    ZobrazPole();
}

// The test for -1 keeps an absent client from matching an argument of -1.
void CPageVypujcky::KlientOdstranen(int nIdKlienta) {
    if (m_nIdKlienta != -1 && nIdKlienta == m_nIdKlienta) {
        ZapomenKlienta();
    }
}

// Lends the books in the order they were added. If code A12 was found and B7 then typed over it
// without a lookup, the texts differ and PujcKnihy gets -1 instead of the client found for A12. A
// loan date that cannot be read goes on as an invalid QDate, and the message returned decides what
// happens next.
void CPageVypujcky::Proved() {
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
    const int nZprava = NaDatabazi(m_sluzby, 59, [&](CDatabaze& db) {
        CCekaciKurzor kurzor;
        return PujcKnihy(db, nIdKlienta, datumPujcky, knihy, nCisloVypujcky);
    });
    if (nZprava == 0) {
        // Clears before the print offer, as the protocol needs only the loan number, captured by
        // value.
        Vymaz(true);
        ui.editKodKnihy->setFocus();
        NabidniProtokol(m_sluzby.Nastaveni().nTiskPujcky,
                        TextZpravy(ETextZpravy::OtazkaTiskVypujcky),
                        [nCisloVypujcky](CDatabaze& db) {
                            return std::make_shared<CTiskProtokoluVypujcky>(db, nCisloVypujcky);
                        });
        return;
    }
    CZprava(nZprava).Zobraz();
    // The message number decides what is kept. No branch empties the list, so the operator can
    // correct one thing and lend again.
    switch (nZprava) {
    case 62: // lent at another desk meanwhile: the operator takes it out of the list
    case 67:
        ui.editKodKnihy->setFocus();
        break;
    case 63:
        // VymazKlienta would also drop the typed code; here it stays in the field to be corrected
        // or looked up, while 64 clears it too.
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

void CPageVypujcky::KlientPridan(int nIdKlienta, const QString& strKod, const QString& strPrijmeni,
                                 const QString& strJmeno) {
    NastavKlienta(nIdKlienta, strKod, strPrijmeni, strJmeno);
}

// Triggers the shared action, so the button obeys the same enabled state as the command; a client
// stored that way reaches the page through KlientPridan.
void CPageVypujcky::NovyKlient() {
    ObnovNovyKlient();
    if (m_pAkceNovyKlient && m_pAkceNovyKlient->isEnabled()) {
        m_pAkceNovyKlient->trigger();
    }
}

// The frame's actions may be built after the page, so the button looks for its action
// whenever the page is shown.
void CPageVypujcky::ObnovNovyKlient() {
    // The signal is connected only when the action is first found. Later calls, including those
    // made by the signal itself, skip this, so connections do not pile up.
    if (!m_pAkceNovyKlient) {
        m_pAkceNovyKlient = m_sluzby.Pohledy().AkcePrikazu(nPrikazNovyKlient);
        if (m_pAkceNovyKlient) {
            connect(m_pAkceNovyKlient, &QAction::changed, this, &CPageVypujcky::ObnovNovyKlient);
        }
    }
    // With no action found the button is disabled.
    m_pUi->btnNovyKlient->setEnabled(m_pAkceNovyKlient && m_pAkceNovyKlient->isEnabled());
}

void CPageVypujcky::showEvent(QShowEvent* pUdalost) {
    ObnovNovyKlient();
    CPage::showEvent(pUdalost);
}
