/*
 * Loads one catalogue book by its code and lets the operator correct it, put the loaded values
 * back or delete it. The page is either locked, with m_nIdKnihy at -1, or holds a loaded book;
 * Zamkni makes the first state and Nacti the second. Enter, the OK button and the picking dialog
 * all lead to Nacti. The loaded values in m_nacteno are both the source for Puvodni and the
 * measure by which Oprav tells whether anything changed, so the category handlers must keep them
 * current.
 */
#include "catalogue/PageOpravy.h"

#include "ui_PageOpravy.h"

#include "common/MessageBox.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/KontrolaZnaku.h"
#include "controls/ZREdit.h"
#include "desk/DlgVyberKnihy.h"
#include "operace/CteniKatalogu.h"
#include "operace/OpravaKnihy.h"
#include "sluzby/Sluzby.h"

namespace {

// These slots differ from the 9 and 37 of the new-books page, so the two pages do not start their
// field histories in the same place.
constexpr int nSlotKodu = 27;
constexpr int nSlotSlov = 38;

} // namespace

CPageOpravy::CPageOpravy(CSluzby& sluzby, QWidget* pParent)
    : CPageFormulareKnihy(sluzby, pParent)
    , m_pUi(std::make_unique<Ui::CPageOpravy>()) {
    m_pUi->setupUi(this);
    m_pUi->formular->NastavSluzby(sluzby);
    NastavFormular(m_pUi->formular);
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

// A failed read of the categories is reported but does not keep the page from opening.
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

// Drops the loaded book together with its identifiers and saved copy, so that no later category
// change is applied to a book that is gone. Safe to call repeatedly, since it sets every value
// afresh. The Storno button is not among those disabled.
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

// Turns the typed code into a loaded book. Message 41 leaves the form and the code as they are for
// another try, while any other failure locks the page. The page's own state is filled last, after
// the form has shown the book.
void CPageOpravy::Nacti() {
    CFormularKnihy& formular = *m_pUi->formular;
    const QString strKod = Vycisti(formular.Kod()->text());
    // The cleaned code goes back into the field, so the operator sees exactly what is looked up.
    formular.Kod()->setText(strKod);
    if (strKod.isEmpty()) {
        CZprava(40).Zobraz();
        formular.Kod()->setFocus();
        return;
    }
    if (!KontrolaZnaku(strKod, formular.Kod())) {
        return;
    }
    SKnihaKOprave kniha;
    int nZprava = 0;
    {
        CCekaciKurzor kurzor;
        nZprava = NaDatabazi(m_sluzby, 42,
                             [&](CDatabaze& db) { return NactiKnihuKOprave(db, strKod, kniha); });
    }
    if (nZprava == 41) {
        CZprava(nZprava).Zobraz();
        formular.Kod()->setFocus();
        return;
    }
    // The form is filled only after a successful read; a book whose category is missing from the
    // list becomes message 43 and is not left open for correction.
    if (nZprava == 0 && !formular.Zobraz(kniha.hodnoty, kniha.strKategorie)) {
        nZprava = 43;
    }
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        Zamkni();
        return;
    }
    m_nIdKnihy = kniha.nIdKnihy;
    m_nIdVypujcky = kniha.nIdVypujcky;
    m_strKategorie = kniha.strKategorie;
    // The keywords as the list orders them, so that a save without a change finds no
    // difference; the price stays as stored, so that a rounded one is saved.
    m_nacteno = kniha.hodnoty;
    m_nacteno.strSlova = formular.KodovanaSlova();
    formular.Odemkni(true);
    for (QWidget* pTlacitko : {m_pUi->btnOpravit, m_pUi->btnPuvodni, m_pUi->btnVymazat}) {
        pTlacitko->setEnabled(true);
    }
    formular.Nazev()->setFocus();
}

void CPageOpravy::Nalistuj() {
    CDlgVyberKnihy dialog(m_sluzby, this);
    dialog.m_strVyzva = QStringLiteral("Vyberte knihu ze seznamu knih, které je možné opravovat.");
    dialog.m_strSQL = DotazKnihKOprave();
    // Accepting the dialog without a chosen book counts as cancelling, so the present state stays
    // untouched.
    if (dialog.exec() != QDialog::Accepted || dialog.m_strKod.isEmpty()) {
        return;
    }
    m_pUi->formular->Kod()->setText(dialog.m_strKod);
    Nacti();
}

// Checks the form, then writes only a real difference from the loaded values. The check gets the
// book's own identifier, accession number and loan along with the form.
void CPageOpravy::Oprav() {
    CFormularKnihy& formular = *m_pUi->formular;
    SHodnotyKnihy h;
    if (!formular.Zkontroluj({m_nIdKnihy, m_nacteno.nPrirustek, m_nIdVypujcky}, h)) {
        return;
    }
    // Nothing was changed, so the database and the field history are left alone and the page locks
    // as after a save.
    if (h == m_nacteno) {
        Zamkni();
        return;
    }
    int nZprava = 0;
    {
        CCekaciKurzor kurzor;
        nZprava =
            NaDatabazi(m_sluzby, 42, [&](CDatabaze& db) { return OpravKnihu(db, m_nIdKnihy, h); });
    }
    // A failed write also locks the page: the typed corrections are dropped and the book has to be
    // loaded again.
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        Zamkni();
        return;
    }
    formular.UlozHistorii(h);
    Zamkni();
}

// Restores from memory without reading the database. The identifiers stay set, so the book remains
// loaded and can still be corrected or deleted.
void CPageOpravy::Puvodni() {
    CFormularKnihy& formular = *m_pUi->formular;
    formular.Zobraz(m_nacteno, m_strKategorie);
    formular.Kod()->setFocus();
}

// Any answer but yes leaves the book loaded. After a yes the page locks whether or not the
// deletion succeeded.
void CPageOpravy::Vymaz() {
    if (ZRMessageBox(QString(), TextZpravy(ETextZpravy::OtazkaVymazatKnihu), ZPRAVA_OTAZKA,
                     TLACITKA_ANO_NE) != IDANO) {
        return;
    }
    int nZprava = 0;
    {
        CCekaciKurzor kurzor;
        nZprava =
            NaDatabazi(m_sluzby, 42, [this](CDatabaze& db) { return VymazKnihu(db, m_nIdKnihy); });
    }
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
    }
    Zamkni();
}

void CPageOpravy::Storno() {
    Zamkni();
    // The list is read again after the lock, when no loaded book depends on the selected entry;
    // this also gives another chance after a failed read at activation.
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
    qint32 nIdKategorie = -1;
    QString strKategorie;
    // The conditions run in order: a database failure gives false and ends the test before the
    // form is touched. The saved copy changes only once the list has selected the new entry. For a
    // book moved from category 3 to 5, the list shows 5 and m_nacteno holds 5, so Oprav sees no
    // difference.
    if (NaDatabazi(m_sluzby, false,
                   [&](CDatabaze& db) {
                       return KategorieKnihy(db, m_nIdKnihy, nIdKategorie, strKategorie);
                   }) &&
        !strKategorie.isEmpty() && m_pUi->formular->VyberKategorii(nIdKategorie, strKategorie)) {
        m_nacteno.nIdKategorie = nIdKategorie;
        m_strKategorie = strKategorie;
    }
}

bool CPageOpravy::KategoriePrejmenovana(int nIdKategorie, const QString& strStary,
                                        const QString& strNovy) {
    // The saved name follows the rename before the list is updated, so that Puvodni asks the form
    // for the new name.
    if (nIdKategorie == m_nacteno.nIdKategorie) {
        m_strKategorie = strNovy;
    }
    return CPageFormulareKnihy::KategoriePrejmenovana(nIdKategorie, strStary, strNovy);
}
