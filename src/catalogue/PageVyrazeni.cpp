/*
 * Discards books in two stages: codes are looked up and collected in a list, then the whole list
 * is discarded on one date. Between HledejKnihu and Pridej the looked-up book lives in the id,
 * code and acquisition date members, with -1 as the id when there is none. Once in the list, a row
 * carries its own id and acquisition date, and Proved reads only those. Database steps answer with
 * a message number, zero meaning success.
 */
#include "catalogue/PageVyrazeni.h"

#include "ui_PageVyrazeni.h"

#include "common/Datum.h"
#include "common/Formaty.h"
#include "common/Hodiny.h"
#include "common/MessageBox.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/KontrolaZnaku.h"
#include "data/Databaze.h"
#include "operace/HledaniKnihy.h"
#include "operace/VyrazeniKnih.h"
#include "sluzby/Sluzby.h"

#include <QStandardItem>
#include <new>

namespace {

// The order matches the headings and widths set in the constructor, and Pridej sizes its row for
// these three columns.
enum ESloupec { SLOUPEC_KOD, SLOUPEC_NAZEV, SLOUPEC_AUTOR };

// The code cell of a row carries the book and its acquisition date.
constexpr int nRoleKnihy = Qt::UserRole + 50;
// Kept in the row so that Proved can compare dates without another database query.
constexpr int nRolePorizeni = Qt::UserRole + 51;

constexpr int nKnihuNelzeVyradit = 47;
// Pridej tells this number apart from the other refusals, because it alone keeps the looked-up
// book.
constexpr int nKnihaPujcena = 53;

} // namespace

CPageVyrazeni::CPageVyrazeni(CSluzby& sluzby, QWidget* pParent)
    : CStrankaPripravenychKnih(sluzby, pParent)
    , m_pUi(std::make_unique<Ui::CPageVyrazeni>()) {
    // Has to run first, because it creates the widgets that the lines below hand on.
    m_pUi->setupUi(this);
    Ui::CPageVyrazeni& ui = *m_pUi;
    // The base class gets the shared widgets here; 52 is the message for no book chosen in the
    // list.
    Pripoj({ui.editKodKnihy, ui.editKategorie, ui.seznam, ui.btnOkKnihy, ui.btnNalistovatKnihu,
            ui.btnPridat, ui.btnOdebrat, ui.btnVyradit, ui.btnStorno, 52,
            QStringLiteral("Vyberte knihu ze seznamu knih, které je možné vyřadit."),
            DotazKnihKVyrazeni()});
    ui.editPrirustek->SetResType(ZRE_INT);
    ui.editVyraditDne->SetResType(ZRE_DATE);
    ui.seznam->NastavZahlavi(
        {QStringLiteral("Kód"), QStringLiteral("Název"), QStringLiteral("Autor")});
    ui.seznam->NastavSirkySloupcu({{60, CRazenySeznam::EObsah::Kod}, 300, 120});

    // Comes last because it writes to the widgets; it also puts today's date into the date field.
    Vymaz(true);
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
CPageVyrazeni::~CPageVyrazeni() = default;

// Leaves the code field alone, so HledejKnihu can forget the old book while the typed code stays
// on screen.
void CPageVyrazeni::ZapomenKnihu() {
    m_nIdKnihy = -1;
    m_nIdKategorie = -1;
    m_nDatumPorizeni = -1;
    m_strKategorie.clear();
    m_strKod.clear();
    // The cast gives the braced list a single element type, which its deduction requires.
    for (QLineEdit* pPole : {static_cast<QLineEdit*>(m_pUi->editPrirustek), m_pUi->editNazev,
                             m_pUi->editAutor, m_pUi->editKategorie}) {
        pPole->clear();
    }
}

// The partial form keeps the collected rows and the date, so the operator can go on adding books.
void CPageVyrazeni::Vymaz(bool bUplne) {
    ZapomenKnihu();
    m_pUi->editKodKnihy->clear();
    if (bUplne) {
        m_pUi->seznam->Vyprazdni();
        m_pUi->editVyraditDne->setText(DatumNaText(CHodiny::Dnes()));
    }
}

void CPageVyrazeni::HledejKnihu() {
    Ui::CPageVyrazeni& ui = *m_pUi;
    const QString strKod = Vycisti(ui.editKodKnihy->text());
    ui.editKodKnihy->setText(strKod);
    if (strKod.isEmpty()) {
        CZprava(48).Zobraz();
        Vymaz(false);
        ui.editKodKnihy->setFocus();
        return;
    }
    // A refused code must not leave the previous book looked up behind it.
    ZapomenKnihu();
    if (!KontrolaZnaku(strKod, ui.editKodKnihy)) {
        return;
    }
    SNalezenaKniha kniha;
    // The three numbers are the messages for a code not found, a data integrity error and a
    // database error.
    const int nZprava = NaDatabazi(m_sluzby, 47, [&](CDatabaze& db) {
        CCekaciKurzor kurzor;
        return HledejKnihuPodleKodu(db, strKod, {45, 46, 47}, kniha);
    });
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        Vymaz(false);
        ui.editKodKnihy->setFocus();
        return;
    }
    m_nIdKnihy = kniha.nIdKnihy;
    m_nIdKategorie = kniha.nIdKategorie;
    m_strKategorie = kniha.strKategorie;
    m_nDatumPorizeni = kniha.nDatumPorizeni;
    m_strKod = strKod;
    ui.editAutor->setText(kniha.strAutor);
    ui.editKategorie->setText(kniha.strKategorie);
    ui.editNazev->setText(kniha.strNazev);
    ui.editPrirustek->setText(CeleCislo(kniha.nPrirustek));
    ui.btnPridat->setFocus();
}

void CPageVyrazeni::Pridej() {
    Ui::CPageVyrazeni& ui = *m_pUi;
    if (m_nIdKnihy == -1) {
        CZprava(50).Zobraz();
        ui.editKodKnihy->setFocus();
        return;
    }
    // Checked before the database is asked; the same book listed twice would be discarded twice by
    // Proved.
    if (ui.seznam->ObsahujeKnihu(m_nIdKnihy)) {
        CZprava(51).Zobraz();
        Vymaz(false);
        ui.editKodKnihy->setFocus();
        return;
    }
    QString strNazev;
    QString strAutor;
    int nZprava = 0;
    {
        // The inner block ends the cursor object's life before a message box can open.
        CCekaciKurzor kurzor;
        nZprava = NaDatabazi(m_sluzby, nKnihuNelzeVyradit, [&](CDatabaze& db) {
            return KnihaKVyrazeni(db, m_nIdKnihy, strNazev, strAutor);
        });
    }
    // A lent book stays looked up, so that the operator sees which one it is.
    if (nZprava == nKnihaPujcena) {
        CZprava(nZprava).Zobraz();
        ui.editKodKnihy->setFocus();
        return;
    }
    if (nZprava == 0) {
        try {
            // The cells are owned by unique_ptr until the row is handed over, so a bad_alloc
            // halfway frees those already made.
            std::vector<std::unique_ptr<QStandardItem>> bunky(3);
            bunky[SLOUPEC_KOD].reset(CRazenySeznam::Bunka(m_strKod));
            bunky[SLOUPEC_KOD]->setData(m_nIdKnihy, nRoleKnihy);
            bunky[SLOUPEC_KOD]->setData(m_nDatumPorizeni, nRolePorizeni);
            bunky[SLOUPEC_NAZEV].reset(CRazenySeznam::Bunka(strNazev));
            bunky[SLOUPEC_AUTOR].reset(CRazenySeznam::Bunka(strAutor));
            ui.seznam->VlozRadek(m_nIdKnihy, {}, std::move(bunky));
        } catch (const std::bad_alloc&) {
            nZprava = 49;
        }
    }
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
    }
    Vymaz(false);
    ui.editKodKnihy->setFocus();
}

void CPageVyrazeni::Proved() {
    Ui::CPageVyrazeni& ui = *m_pUi;
    CSeznamPripravenychKnih& seznam = *ui.seznam;
    if (seznam.PocetRadku() == 0) {
        CZprava(54).Zobraz();
        ui.editKodKnihy->setFocus();
        return;
    }
    QDate datum;
    if (!ui.editVyraditDne->GetAsOleDate(datum)) {
        CZprava(55).Zobraz();
        ui.editVyraditDne->setFocus();
        return;
    }
    const qint32 nDatumVyrazeni = DatumNaCislo(datum);
    // All rows are checked before the first book is touched. A book acquired on 20050305 blocks
    // the date 20050304, while the same day passes.
    for (int nRadek = 0; nRadek < seznam.PocetRadku(); ++nRadek) {
        if (seznam.Polozka(nRadek, SLOUPEC_KOD)->data(nRolePorizeni).toInt() > nDatumVyrazeni) {
            CZprava(86).Zobraz();
            ui.editVyraditDne->setFocus();
            return;
        }
    }
    if (ZRMessageBox(QString(), TextZpravy(ETextZpravy::OtazkaVyraditKnihy), ZPRAVA_VAROVANI,
                     TLACITKA_ANO_NE_ZRUSIT) != IDANO) {
        return;
    }
    CCekaciKurzor kurzor;
    // Goes from the last row up and removes a row only after its book is discarded. With rows A,
    // B, C and a failure at B, C is done and gone, and A and B stay listed for another try.
    while (seznam.PocetRadku() > 0) {
        const int nRadek = seznam.PocetRadku() - 1;
        const qint32 nIdKnihy = seznam.Polozka(nRadek, SLOUPEC_KOD)->data(nRoleKnihy).toInt();
        if (const int nZprava =
                NaDatabazi(m_sluzby, nKnihuNelzeVyradit,
                           [&](CDatabaze& db) { return VyradKnihu(db, nIdKnihy, nDatumVyrazeni); });
            nZprava != 0) {
            CZprava(nZprava).Zobraz();
            Vymaz(false);
            ui.editKodKnihy->setFocus();
            return;
        }
        seznam.OdeberRadek(nRadek);
    }
    Vymaz(true);
    ui.editKodKnihy->setFocus();
}
