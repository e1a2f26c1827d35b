/*
 * Shows the catalogue read-only, one book at a time, with moves between books. Activation creates
 * and opens m_pProhlizeni, which holds the position until deactivation releases it; moves and
 * jumps change that position and ZobrazRadek then copies the current book to the fields. The three
 * identifiers describe the book on show and are -1 when there is none, which lets the category and
 * client handlers ignore changes that do not concern it. NavigaceZmenena is emitted where the
 * answers of NavigacePovolena may have changed.
 */
#include "catalogue/PageProhlizeni.h"

#include "ui_PageProhlizeni.h"

#include "catalogue/DlgJdiNaKnihu.h"
#include "common/Datum.h"
#include "common/Formaty.h"
#include "common/KlicovaSlova.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "desk/SeznamKlicovychSlov.h"
#include "operace/CteniKatalogu.h"
#include "operace/ProhlizeniKnih.h"
#include "sluzby/Sluzby.h"

namespace {

constexpr int nChybaProhlizeni = 79;

// Translates the desk's moves into those of the browsing object. StrankaVpred leaves the switch
// for the final return, so a value without a case of its own would also page forward.
EPohybKnih Pohyb(ENavigace eNavigace) {
    switch (eNavigace) {
    case ENavigace::Predchozi:
        return EPohybKnih::Predchozi;
    case ENavigace::Dalsi:
        return EPohybKnih::Dalsi;
    case ENavigace::Prvni:
        return EPohybKnih::Prvni;
    case ENavigace::Posledni:
        return EPohybKnih::Posledni;
    case ENavigace::StrankaZpet:
        return EPohybKnih::StrankaZpet;
    case ENavigace::StrankaVpred:
        break;
    }
    return EPohybKnih::StrankaVpred;
}

} // namespace

CPageProhlizeni::CPageProhlizeni(CSluzby& sluzby, QWidget* pParent)
    : CPage(sluzby, pParent)
    , m_pUi(std::make_unique<Ui::CPageProhlizeni>()) {
    m_pUi->setupUi(this);
    m_pUi->btnJdiNa->SetIcon(IKONA_KNIHA_HLEDAT, CxShadeButton::BS_LEFT);
    m_pUi->btnJdiNa->SetShade(0, 0, 10, 0, 0);
    PripravSeznamSlov(*m_pUi->seznamSlov, 194);
    connect(m_pUi->btnJdiNa, &QPushButton::clicked, this, &CPageProhlizeni::JdiNa);
}

CPageProhlizeni::~CPageProhlizeni() = default;

// The pointer is tested first because it is null before activation and after deactivation.
bool CPageProhlizeni::JeOtevren() const {
    return m_pProhlizeni && m_pProhlizeni->JeOtevrena();
}

// Resetting the identifiers with the fields keeps them in step: a blank page matches no category
// or client change.
void CPageProhlizeni::VymazPole() {
    Ui::CPageProhlizeni& ui = *m_pUi;
    for (QLineEdit* pPole : {ui.editKodKnihy, ui.editPrirustek, ui.editDatum, ui.editNazev,
                             ui.editAutor, ui.editKategorie, ui.editVydavatel, ui.editCena,
                             ui.editRok, ui.editStrany, ui.editKlient}) {
        pPole->clear();
    }
    ui.seznamSlov->Vyprazdni();
    ui.editAnotace->clear();
    m_nIdKnihy = -1;
    m_nIdKategorie = -1;
    m_nIdKlienta = -1;
}

// Needs m_pProhlizeni to be set. The identifiers are filled after a successful read, so a failure
// leaves a blank page with no book and returns false.
bool CPageProhlizeni::ZobrazRadek() {
    Ui::CPageProhlizeni& ui = *m_pUi;
    VymazPole();
    SKnihaProhlizeni k;
    if (const int nZprava = m_pProhlizeni->Kniha(k); nZprava != 0) {
        CZprava(nZprava).Zobraz();
        VymazPole();
        ui.editKodKnihy->setFocus();
        return false;
    }
    const SHodnotyKnihy& h = k.hodnoty;
    ui.editKodKnihy->setText(h.strKod);
    ui.editPrirustek->setText(CeleCislo(h.nPrirustek));
    // A missing date shows as an empty field instead of its marker number.
    ui.editDatum->setText(h.nDatum == nZadneDatum ? QString() : CisloNaText(h.nDatum));
    ui.editNazev->setText(h.strNazev);
    ui.editAutor->setText(h.strAutor);
    ui.editKategorie->setText(k.strKategorie);
    ui.editVydavatel->setText(h.strVydavatel);
    ui.editCena->setText(Cena(h.fCena));
    // The flag decides, not the number: a year or page count without its flag is shown blank,
    // whatever value the field holds.
    ui.editRok->setText(h.bIsRok ? CeleCislo(h.nRok) : QString());
    ui.editStrany->setText(h.bIsStrany ? CeleCislo(h.nStrany) : QString());
    ui.editKlient->setText(k.strKlient);
    ZobrazSlova(*ui.seznamSlov, DekodujKlicovaSlova(h.strSlova));
    ui.editAnotace->setPlainText(h.strAnotace);
    m_nIdKnihy = k.nIdKnihy;
    m_nIdKategorie = k.nIdKategorie;
    m_nIdKlienta = k.nIdKlienta;
    return true;
}

bool CPageProhlizeni::priAktivaci() {
    VymazPole();
    int nZprava = 0;
    {
        CCekaciKurzor kurzor;
        // The object is created inside the call so that a database failure during its construction
        // also becomes a message number. It is kept for later moves, which are not handed the
        // database again.
        nZprava = NaDatabazi(m_sluzby, nChybaProhlizeni, [this](CDatabaze& db) {
            m_pProhlizeni = std::make_unique<CProhlizeniKnih>(db);
            return m_pProhlizeni->Otevri();
        });
    }
    if (nZprava != 0) {
        // An object that failed to open is discarded, so JeOtevren cannot find it later.
        m_pProhlizeni.reset();
        CZprava(nZprava).Zobraz();
        return false;
    }
    // An empty catalogue still activates, with blank fields. A first book that cannot be read
    // refuses the activation.
    if (!m_pProhlizeni->JePrazdna() && !ZobrazRadek()) {
        m_pProhlizeni.reset();
        return false;
    }
    m_pUi->editKodKnihy->setFocus();
    Q_EMIT NavigaceZmenena();
    return true;
}

bool CPageProhlizeni::priDeaktivaci() {
    VymazPole();
    // Released before the signal, so that anyone asking NavigacePovolena in response gets false
    // for every move.
    m_pProhlizeni.reset();
    Q_EMIT NavigaceZmenena();
    return true;
}

// A failed move blanks the page and returns without the signal. A move that ends on no book leaves
// the shown one in place, but the signal still goes out.
void CPageProhlizeni::Navigace(ENavigace eNavigace) {
    if (!JeOtevren()) {
        return;
    }
    bool bNaKnize = false;
    if (const int nZprava = m_pProhlizeni->Pohni(Pohyb(eNavigace), bNaKnize); nZprava != 0) {
        CZprava(nZprava).Zobraz();
        VymazPole();
        m_pUi->editKodKnihy->setFocus();
        return;
    }
    if (bNaKnize) {
        ZobrazRadek();
    }
    Q_EMIT NavigaceZmenena();
}

bool CPageProhlizeni::NavigacePovolena(ENavigace eNavigace) const {
    return JeOtevren() && m_pProhlizeni->PohybMozny(Pohyb(eNavigace));
}

void CPageProhlizeni::JdiNa() {
    CDlgJdiNaKnihu dialog(m_sluzby, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // A browsing that is not open and a jump that fails give the same message, and the fields keep
    // the book shown before.
    if (!JeOtevren() || m_pProhlizeni->JdiNa(dialog.m_nIdKnihy) != 0) {
        CZprava(nChybaProhlizeni).Zobraz();
        m_pUi->editKodKnihy->setFocus();
        return;
    }
    ZobrazRadek();
    Q_EMIT NavigaceZmenena();
}

void CPageProhlizeni::KategorieZmeneny() {
    if (m_nIdKnihy == -1) {
        return;
    }
    // A failure leaves the name shown; the next move shows the category as it is.
    qint32 nIdKategorie = -1;
    QString strNazev;
    if (NaDatabazi(m_sluzby, false, [&](CDatabaze& db) {
            return KategorieKnihy(db, m_nIdKnihy, nIdKategorie, strNazev);
        })) {
        m_pUi->editKategorie->setText(strNazev);
        // The identifier moves along with the name, so that a later rename is compared with the
        // book's present category.
        m_nIdKategorie = nIdKategorie;
    }
}

// There is no category list here that could lack the entry, so the result is true even when the
// shown book is not concerned.
bool CPageProhlizeni::KategoriePrejmenovana(int nIdKategorie, const QString& /*strStary*/,
                                            const QString& strNovy) {
    if (m_nIdKnihy != -1 && nIdKategorie == m_nIdKategorie) {
        m_pUi->editKategorie->setText(strNovy);
    }
    return true;
}

// The client shown stays when they cannot be read, until the next move.
void CPageProhlizeni::KlientOpraven(int nIdKlienta) {
    // The test for -1 keeps a book without a client from matching an incoming -1.
    if (m_nIdKnihy == -1 || m_nIdKlienta == -1 || nIdKlienta != m_nIdKlienta) {
        return;
    }
    QString strKlient;
    // The failure value is nonzero, so a database failure does not pass the comparison with zero.
    if (NaDatabazi(m_sluzby, nChybaProhlizeni,
                   [&](CDatabaze& db) { return KlientKnihy(db, m_nIdKlienta, strKlient); }) == 0) {
        m_pUi->editKlient->setText(strKlient);
    }
}
