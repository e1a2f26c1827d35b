/*
 * Takes discarded books back into stock in a dialog that stays open for one book after another.
 * m_nIdKnihy tells its two states apart: -1 while a code is awaited, otherwise the book shown,
 * with its code locked and the category open to choice. exec fills the categories and calls Reset,
 * Hledej leads to the second state, also on behalf of Nalistuj, and NaOK writes the change and
 * goes back through Reset. A database failure in the search or the change closes the dialog
 * through Selhani.
 */
#include "catalogue/DlgZruseniVyrazeni.h"

#include "ui_DlgZruseniVyrazeni.h"

#include "common/Datum.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/KontrolaZnaku.h"
#include "desk/DlgVyberKnihy.h"
#include "operace/CteniKatalogu.h"
#include "operace/ZruseniVyrazeni.h"
#include "sluzby/Napoveda.h"
#include "sluzby/Sluzby.h"

#include <QShortcut>
#include <new>

namespace {

// No help topic of its own: the desk's.
constexpr int nKontextNapovedy = 3;

// Serves as a message and as a marker: Hledej and NaOK compare the result with it to tell a
// database failure, which ends the dialog, from a refusal, which does not. The operations called
// there must therefore not return 123 for an ordinary refusal.
constexpr int nChybaZruseni = 123;

QString TextData(qint32 nDatum) {
    return nDatum == nZadneDatum ? QString() : CisloNaText(nDatum);
}

} // namespace

CDlgZruseniVyrazeni::CDlgZruseniVyrazeni(CSluzby& sluzby, QWidget* pParent)
    : QDialog(pParent)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgZruseniVyrazeni>()) {
    m_pUi->setupUi(this);
    Ui::CDlgZruseniVyrazeni& ui = *m_pUi;
    ui.obrazek->setPixmap(IkonaCislo(IKONA_KNIHA_ZPET).pixmap(QSize(32, 32)));
    QFont pismo = ui.lblNadpis->font();
    pismo.setBold(true);
    ui.lblNadpis->setFont(pismo);
    ui.btnOK->SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
    ui.btnStorno->SetIcon(IKONA_STORNO, CxShadeButton::BS_LEFT);
    for (CxShadeButton* pTlacitko : {ui.btnHledat, ui.btnNalistovat, ui.btnOK, ui.btnStorno}) {
        pTlacitko->SetShade(0, 0, 10, 0, 0);
    }
    connect(ui.btnHledat, &QPushButton::clicked, this, &CDlgZruseniVyrazeni::Hledej);
    connect(ui.btnNalistovat, &QPushButton::clicked, this, &CDlgZruseniVyrazeni::Nalistuj);
    connect(ui.btnOK, &QPushButton::clicked, this, &CDlgZruseniVyrazeni::NaOK);
    connect(ui.btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            [this] { OtevriNapovedu(nKontextNapovedy, this); });
}

CDlgZruseniVyrazeni::~CDlgZruseniVyrazeni() = default;

int CDlgZruseniVyrazeni::exec() {
    // The list is read once for each opening of the dialog and not again between two books.
    if (const int nZprava = NaplnKategorie(); nZprava != 0) {
        CZprava(nZprava).Zobraz();
        return QDialog::Rejected;
    }
    Reset();
    return QDialog::exec();
}

int CDlgZruseniVyrazeni::NaplnKategorie() {
    QComboBox& combo = *m_pUi->comboKategorie;
    combo.clear();
    try {
        CCekaciKurzor kurzor;
        // The false passed in is the result of a failed access, the true at the end of the lambda
        // that of a complete one.
        const bool bNacteno = NaDatabazi(m_sluzby, false, [&combo](CDatabaze& db) {
            for (const SKategorieKnih& kategorie : AktivniKategorie(db)) {
                // The identifier travels as the item's data, from where NaOK takes it.
                combo.addItem(kategorie.strNazev, kategorie.nId);
            }
            return true;
        });
        if (!bNacteno) {
            // The failure may have come after some items were added; a partial list must not stay.
            combo.clear();
            return nChybaZruseni;
        }
    } catch (const std::bad_alloc&) {
        combo.clear();
        return 49;
    }
    return 0;
}

void CDlgZruseniVyrazeni::Reset() {
    Ui::CDlgZruseniVyrazeni& ui = *m_pUi;
    m_nIdKnihy = -1;
    // QComboBox selects the first item by itself when an empty list is filled. Without a selection
    // the operator has to choose, and NaOK checks that this was done.
    ui.comboKategorie->setCurrentIndex(-1);
    for (QLineEdit* pPole : {static_cast<QLineEdit*>(ui.editKodKnihy), ui.editNazev, ui.editAutor,
                             ui.editPorizeno, ui.editVyrazeno}) {
        pPole->clear();
    }
    ui.editKodKnihy->setReadOnly(false);
    ui.comboKategorie->setEnabled(false);
    ui.btnHledat->setEnabled(true);
    ui.btnNalistovat->setEnabled(true);
    ui.editKodKnihy->setFocus();
}

bool CDlgZruseniVyrazeni::PoleEnter(CZREdit* pPole) {
    // With a book already shown, Enter in the locked code field must not start another search.
    if (pPole != m_pUi->editKodKnihy || m_nIdKnihy != -1) {
        return false;
    }
    Hledej();
    return true;
}

void CDlgZruseniVyrazeni::Selhani() {
    CZprava(nChybaZruseni).Zobraz();
    // done only ends the dialog's event loop and returns here, so a caller has to return right
    // after Selhani.
    done(QDialog::Rejected);
}

void CDlgZruseniVyrazeni::Hledej() {
    Ui::CDlgZruseniVyrazeni& ui = *m_pUi;
    // The cleaned code is written back, so the field shows exactly what is searched for.
    const QString strKod = Vycisti(ui.editKodKnihy->text());
    ui.editKodKnihy->setText(strKod);
    if (strKod.isEmpty()) {
        CZprava(121).Zobraz();
        ui.editKodKnihy->setFocus();
        return;
    }
    if (!KontrolaZnaku(strKod, ui.editKodKnihy)) {
        return;
    }
    SVyrazenaKniha kniha;
    int nZprava = 0;
    {
        CCekaciKurzor kurzor;
        nZprava = NaDatabazi(m_sluzby, nChybaZruseni,
                             [&](CDatabaze& db) { return NajdiVyrazenouKnihu(db, strKod, kniha); });
    }
    if (nZprava == nChybaZruseni) {
        Selhani();
        return;
    }
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        ui.editKodKnihy->setFocus();
        return;
    }
    ui.editNazev->setText(kniha.strNazev);
    ui.editAutor->setText(kniha.strAutor);
    ui.editPorizeno->setText(TextData(kniha.nDatumPorizeni));
    ui.editVyrazeno->setText(TextData(kniha.nDatumVyrazeni));
    // From here on the book counts as found. The code becomes read-only and both ways of searching
    // are switched off, so that the code on the screen cannot drift away from the identifier NaOK
    // will use.
    m_nIdKnihy = kniha.nIdKnihy;
    ui.editKodKnihy->setReadOnly(true);
    ui.comboKategorie->setEnabled(true);
    ui.comboKategorie->setCurrentIndex(-1);
    ui.btnHledat->setEnabled(false);
    ui.btnNalistovat->setEnabled(false);
    ui.btnOK->setFocus();
}

void CDlgZruseniVyrazeni::Nalistuj() {
    CDlgVyberKnihy dialog(m_sluzby, this);
    dialog.m_strVyzva = QStringLiteral("Vyberte knihu ze seznamu vyřazených knih.");
    dialog.m_strSQL = DotazVyrazenychKnih();
    if (dialog.exec() != QDialog::Accepted || dialog.m_strKod.isEmpty()) {
        return;
    }
    // The chosen code goes through Hledej like a typed one, so it gets the same checks and the
    // book is read anew.
    m_pUi->editKodKnihy->setText(dialog.m_strKod);
    Hledej();
}

void CDlgZruseniVyrazeni::NaOK() {
    Ui::CDlgZruseniVyrazeni& ui = *m_pUi;
    if (m_nIdKnihy == -1) {
        CZprava(121).Zobraz();
        ui.editKodKnihy->setFocus();
        return;
    }
    // Without a selection currentData is empty and toInt would give 0, which must not go on as a
    // category.
    if (ui.comboKategorie->currentIndex() < 0) {
        CZprava(124).Zobraz();
        ui.comboKategorie->setFocus();
        return;
    }
    const qint32 nIdKategorie = ui.comboKategorie->currentData().toInt();
    int nZprava = 0;
    {
        CCekaciKurzor kurzor;
        nZprava = NaDatabazi(m_sluzby, nChybaZruseni, [&](CDatabaze& db) {
            return ZrusVyrazeni(db, m_nIdKnihy, nIdKategorie);
        });
    }
    if (nZprava == nChybaZruseni) {
        Selhani();
        return;
    }
    if (nZprava != 0) {
        // Taken back meanwhile at another desk: the book is looked for anew.
        CZprava(nZprava).Zobraz();
        Reset();
        return;
    }
    // Reset leaves this flag alone, so it still tells of an earlier success when the dialog is
    // later cancelled or ended by a failure.
    m_bZruseno = true;
    Reset();
}
