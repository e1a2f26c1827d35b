/*
 * Runs the returns page: books are looked up one at a time, gathered in a list and given back
 * together. A code passes through HledejKnihu, which fills the book members, then Pridej, which
 * turns them into a list row; Proved hands the rows to VratKnihy and offers the printed protocol.
 * The members hold the page's state: VezmiPole copies the editable fields into them and ZobrazPole
 * writes the state back, so a handler takes the fields first or typed text would be overwritten.
 * The first lookup that yields a return date fixes it until a full Vymaz.
 */
#include "desk/PageVraceni.h"

#include "ui_PageVraceni.h"

#include "common/Datum.h"
#include "common/Hodiny.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/KontrolaZnaku.h"
#include "desk/SeznamPripravenychKnih.h"
#include "operace/HledaniKlienta.h"
#include "reports/TiskProtokoluVraceni.h"
#include "settings/Nastaveni.h"
#include "sluzby/Sluzby.h"

#include <QStandardItem>
#include <new>

namespace {

// The order must match the headings and widths set in the constructor; VlozRadek uses these values
// as indexes into its four cells.
enum ESloupec { SLOUPEC_KOD, SLOUPEC_NAZEV, SLOUPEC_AUTOR, SLOUPEC_PRODLENI };

// Blank unless the book is late: 3 gives "3", while 0 and the -1 of no book give an empty text.
QString TextProdleni(qint32 nProdleni) {
    return nProdleni > 0 ? QString::number(nProdleni) : QString();
}

} // namespace

CPageVraceni::CPageVraceni(CSluzby& sluzby, QWidget* pParent)
    : CStrankaPripravenychKnih(sluzby, pParent)
    , m_pUi(std::make_unique<Ui::CPageVraceni>()) {
    m_pUi->setupUi(this);
    Ui::CPageVraceni& ui = *m_pUi;
    Pripoj({ui.editKodKnihy, ui.editKategorie, ui.seznam, ui.btnOkKnihy, ui.btnNalistovatKnihu,
            ui.btnPridat, ui.btnOdebrat, ui.btnVratit, ui.btnStorno, 76,
            QStringLiteral("Vyberte knihu ze seznamu knih, které je možné vrátit."),
            DotazVypujcenychKnih()});

    ui.editVratitDne->SetResType(ZRE_DATE);

    ui.seznam->NastavZahlavi({QStringLiteral("Kód"), QStringLiteral("Název"),
                              QStringLiteral("Autor"), QStringLiteral("Prodlení")});
    ui.seznam->ZarovnejSloupec(SLOUPEC_PRODLENI, Qt::AlignRight);
    ui.seznam->NastavSirkySloupcu(
        {{60, CRazenySeznam::EObsah::Kod}, 254, 96, {70, CRazenySeznam::EObsah::Cislo}});

    Vymaz(true);
}

CPageVraceni::~CPageVraceni() = default;

// Sets just the client's widget, because ZobrazPole would overwrite a code or date typed since the
// last VezmiPole.
void CPageVraceni::ObnovKlienta(const SKlientPultu& klient) {
    m_strKlient = TextKlienta(klient.strKod, klient.strPrijmeni, klient.strJmeno);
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
    // Once fixed, the date cannot be edited, so the rows of one batch share it.
    ui.editVratitDne->setEnabled(m_nDatumVraceni == nZadneDatum);
}

// Partial: the book part, after each book operation. Full: also the batch.
void CPageVraceni::Vymaz(bool bUplne) {
    m_strKodKnihy.clear();
    ZapomenKnihu();
    if (bUplne) {
        m_pUi->seznam->Vyprazdni();
        // The date is released together with the list, never alone, so rows with different return
        // dates cannot mix.
        m_nDatumVraceni = nZadneDatum;
        m_strVratitDne = DatumNaText(CHodiny::Dnes());
    }
    ZobrazPole();
}

// Leaves m_strKodKnihy and the return date alone: HledejKnihu calls it while the cleaned code is
// still to be looked up.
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
    // Done before the message is looked at, so a date the lookup has settled holds for the batch
    // even when the book itself is refused; Vymaz(false) below does not undo it.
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
    // Set only after a successful lookup. Pridej puts this code in the row, so text typed into the
    // field afterwards cannot change it.
    m_strHledanyKod = m_strKodKnihy;
    ZobrazPole();
    // A scanner sends the next code right after the Enter: it must land in the code field.
    if (m_sluzby.Nastaveni().bCteckaKodu != 0) {
        Pridej();
        return;
    }
    ui.btnPridat->setFocus();
}

// The delay cell gets the number beside its text, as the text is blank for 0. The whole SRadek
// travels as the row's data, from which Proved reads it back.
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

// The first test that fails picks the message: no book, no client, a return before the loan, a
// book already listed. Equal dates pass: a loan numbered 100 can come back on 100, but 99 gives
// message 84. Every outcome ends in Vymaz(false), so a refused book has to be looked up again.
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

// Takes the books in the order they were added, whatever order the list shows. A failure keeps the
// list and the fixed date, since Vymaz(false) touches neither, so the batch can be tried again.
void CPageVraceni::Proved() {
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
    // The page is already cleared here, so the protocol is built from the return number alone,
    // captured by value.
    NabidniProtokol(m_sluzby.Nastaveni().nTiskVraceni, TextZpravy(ETextZpravy::OtazkaTiskVraceni),
                    [nCisloVraceni](CDatabaze& db) {
                        return std::make_shared<CTiskProtokoluVraceni>(db, nCisloVraceni);
                    });
}
