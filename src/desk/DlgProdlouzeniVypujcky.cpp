/*
 * Renews the loan of one book: a code is typed or picked, Najdi loads its loan into m_vypujcka and
 * enables the date, and Prodluz stores the new date. The loan held and the enabled controls go
 * together: Vymaz drops both, and only a successful Najdi brings them back. The database
 * operations run through NaDatabazi and come back as a message number, 0 meaning success.
 */
#include "desk/DlgProdlouzeniVypujcky.h"

#include "common/Datum.h"
#include "common/Hodiny.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/Ikony.h"
#include "controls/KontrolaZnaku.h"
#include "desk/DlgVyberKnihy.h"
#include "operace/VraceniKnih.h"
#include "settings/Nastaveni.h"
#include "sluzby/Napoveda.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgProdlouzeniVypujcky.h"

#include <QKeySequence>
#include <QShortcut>

namespace {

// Message numbers for CZprava. nChybaDatabaze is also what NaDatabazi is given to return when the
// database fails.
constexpr int nBezKodu = 121;
constexpr int nNeniVypujcena = 201;
constexpr int nChybaDatabaze = 204;

} // namespace

CDlgProdlouzeniVypujcky::CDlgProdlouzeniVypujcky(CSluzby& sluzby, QWidget* pParent)
    : QDialog(pParent)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgProdlouzeniVypujcky>()) {
    m_pUi->setupUi(this);
    m_pUi->m_pNoveDatum->SetResType(ZRE_DATE);
    m_pUi->m_pProdlouzit->SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
    m_pUi->m_pZavrit->SetIcon(IKONA_STORNO, CxShadeButton::BS_LEFT);
    new QShortcut(QKeySequence::HelpContents, this, this,
                  [this] { OtevriNapovedu(nKontextNapovedy, this); });

    connect(m_pUi->m_pNajit, &QAbstractButton::clicked, this, [this] { Najdi(); });
    connect(m_pUi->m_pNalistovat, &QAbstractButton::clicked, this,
            &CDlgProdlouzeniVypujcky::Nalistuj);
    connect(m_pUi->m_pProdlouzit, &QAbstractButton::clicked, this,
            &CDlgProdlouzeniVypujcky::Prodluz);
    connect(m_pUi->m_pZavrit, &QAbstractButton::clicked, this, &QDialog::reject);
    Vymaz();
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the ui header is
// included above.
CDlgProdlouzeniVypujcky::~CDlgProdlouzeniVypujcky() = default;

// Enter in the code field searches and in the date field renews; false tells the caller that the
// field has no action here.
bool CDlgProdlouzeniVypujcky::PoleEnter(CZREdit* pPole) {
    if (pPole == m_pUi->m_pKod) {
        Najdi();
        return true;
    }
    if (pPole == m_pUi->m_pNoveDatum) {
        Prodluz();
        return true;
    }
    return false;
}

// Everything but the code field, and the proposed date: today and the loan length. Nothing
// can be renewed until a loan is found again.
void CDlgProdlouzeniVypujcky::Vymaz() {
    m_vypujcka = SVypujckaKnihy();
    PovolProdlouzeni(false);
    m_pUi->m_pNazev->clear();
    m_pUi->m_pKlient->clear();
    m_pUi->m_pPujceno->clear();
    m_pUi->m_pVratitDo->clear();
    const qint32 nDnu = m_sluzby.Nastaveni().nDnuVypujcky;
    // With a loan length of 30 days, 1 March proposes 31 March.
    m_pUi->m_pNoveDatum->setText(DatumNaText(DnuPozdeji(CHodiny::Dnes(), nDnu)));
}

void CDlgProdlouzeniVypujcky::PovolProdlouzeni(bool bPovolit) {
    m_pUi->m_pPopisNoveDatum->setEnabled(bPovolit);
    m_pUi->m_pNoveDatum->setEnabled(bPovolit);
    m_pUi->m_pProdlouzit->setEnabled(bPovolit);
}

void CDlgProdlouzeniVypujcky::Zobraz() {
    m_pUi->m_pKod->setText(m_vypujcka.strKod);
    m_pUi->m_pNazev->setText(m_vypujcka.strNazev);
    m_pUi->m_pKlient->setText(m_vypujcka.strKlient);
    m_pUi->m_pPujceno->setText(CisloNaText(m_vypujcka.nDatumPujcky));
    // nDatumMax counts only for a loan with a limit; otherwise a word stands in its place.
    m_pUi->m_pVratitDo->setText(m_vypujcka.bOmezovat ? CisloNaText(m_vypujcka.nDatumMax)
                                                     : QStringLiteral("neomezeno"));
}

// The line of the last renewal goes with each look-up, so that a refusal never stands under
// an earlier success.
bool CDlgProdlouzeniVypujcky::Najdi() {
    Vymaz();
    m_pUi->m_pVysledek->clear();
    const QString strKod = Vycisti(m_pUi->m_pKod->text());
    // The tidied code goes back into the field, so the user sees exactly what is searched for.
    m_pUi->m_pKod->setText(strKod);
    int nZprava = 0;
    if (strKod.isEmpty()) {
        nZprava = nBezKodu;
    } else if (!KontrolaZnaku(strKod, m_pUi->m_pKod)) {
        // Vymaz has already run, so a code refused here leaves no loan and renewal disabled.
        return false;
    } else {
        nZprava = NaDatabazi(m_sluzby, nChybaDatabaze,
                             [&](CDatabaze& db) { return NajdiVypujcku(db, strKod, m_vypujcka); });
    }
    if (nZprava != 0) {
        // Drops whatever the failed search may have written into m_vypujcka, so no loan is held
        // for a refused code.
        m_vypujcka = SVypujckaKnihy();
        CZprava(nZprava).Zobraz();
        m_pUi->m_pKod->setFocus();
        m_pUi->m_pKod->selectAll();
        return false;
    }
    Zobraz();
    PovolProdlouzeni(true);
    m_pUi->m_pNoveDatum->setFocus();
    m_pUi->m_pNoveDatum->selectAll();
    return true;
}

void CDlgProdlouzeniVypujcky::Nalistuj() {
    CDlgVyberKnihy dialog(m_sluzby, this);
    dialog.m_strVyzva = QStringLiteral("Vyberte knihu ze seznamu vypůjčených knih.");
    dialog.m_strSQL = DotazVypujcenychKnih();
    if (dialog.exec() == QDialog::Accepted) {
        m_pUi->m_pKod->setText(dialog.m_strKod);
        // A picked code takes the same path as a typed one. The result can be ignored, as Najdi
        // reports its own failure.
        Najdi();
    }
}

// The code in the field is looked up again, so the loan renewed is always the one shown for
// the code the field holds.
void CDlgProdlouzeniVypujcky::Prodluz() {
    // Saved before Najdi, whose Vymaz overwrites the field with the proposed date. If the user
    // typed 20 May and the proposal is 31 March, the field would otherwise lose 20 May; it is put
    // back after the look-up.
    const QString strNoveDatum = m_pUi->m_pNoveDatum->text();
    if (!Najdi()) {
        return;
    }
    m_pUi->m_pNoveDatum->setText(strNoveDatum);
    QDate datum; // stays invalid when the field holds no valid date
    m_pUi->m_pNoveDatum->GetAsOleDate(datum);
    // An invalid date is passed on as well; the number returned decides what happens next.
    const int nZprava = NaDatabazi(m_sluzby, nChybaDatabaze, [&](CDatabaze& db) {
        return ProdluzVypujcku(db, m_vypujcka, datum);
    });
    if (nZprava == 0) {
        m_pUi->m_pVysledek->setText(QStringLiteral("Výpůjčka knihy %1 je prodloužena do %2.")
                                        .arg(m_vypujcka.strKod, DatumNaText(datum).trimmed()));
    } else {
        CZprava(nZprava).Zobraz();
        // Only a loan that is no longer there to renew lets the next book come.
        if (nZprava != nNeniVypujcena) {
            // After other failures the loan stays loaded and the cursor returns to the date, so
            // the user can correct it and try again.
            m_pUi->m_pNoveDatum->setFocus();
            return;
        }
    }
    // Reached after a success or when the book is no longer on loan. Vymaz leaves m_pVysledek
    // alone, so the line confirming the renewal stays visible until the next look-up.
    m_pUi->m_pKod->clear();
    Vymaz();
    m_pUi->m_pKod->setFocus();
}
