/*
 * Holds the common behaviour of the report parameter dialogs. A derived constructor sets up its
 * form and then calls Pripoj(), which routes the OK button to the derived Potvrd(); Enter in the
 * registered field gets there through PoleEnter(). Potvrd() in turn uses the checks here, which
 * show their own message and return false, so the caller just stays open.
 */
#include "reports/DlgParametruSestavy.h"

#include "common/Datum.h"
#include "common/Hodiny.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/KontrolaZnaku.h"
#include "controls/SirkaPodleTitulku.h"
#include "controls/ZREdit.h"
#include "controls/xShadeButton.h"
#include "operace/CteniKlientu.h"
#include "sluzby/Napoveda.h"
#include "sluzby/Sluzby.h"

#include <QKeySequence>
#include <QLabel>
#include <QShortcut>

namespace {

// No help of their own is named for these dialogs: they open the reports' help.
constexpr int nKontextNapovedy = 5;

constexpr int nVelikostObrazku = 32;

} // namespace

CDlgParametruSestavy::CDlgParametruSestavy(QWidget* pRodic)
    : QDialog(pRodic)
    , m_nKontextNapovedy(nKontextNapovedy) {
    new QShortcut(QKeySequence::HelpContents, this, this,
                  [this] { OtevriNapovedu(m_nKontextNapovedy, this); });
}

void CDlgParametruSestavy::Pripoj(CxShadeButton* pOk, CxShadeButton* pStorno, CZREdit* pPoleEnter,
                                  const QList<std::pair<QLabel*, int>>& obrazky) {
    m_pPoleEnter = pPoleEnter;
    pOk->SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
    pStorno->SetIcon(IKONA_STORNO, CxShadeButton::BS_LEFT);
    for (const auto& [pObrazek, nIkona] : obrazky) {
        pObrazek->setPixmap(IkonaCislo(nIkona).pixmap(nVelikostObrazku, nVelikostObrazku));
    }
    connect(pOk, &QAbstractButton::clicked, this, [this] { Potvrd(); });
    connect(pStorno, &QAbstractButton::clicked, this, &QDialog::reject);
    RozsirPodleTitulku(this);
}

bool CDlgParametruSestavy::PoleEnter(CZREdit* pPole) {
    // A dialog without an Enter field has m_pPoleEnter null; without the first test a null pPole
    // would match it and confirm the dialog.
    if (pPole == nullptr || pPole != m_pPoleEnter) {
        return false;
    }
    Potvrd();
    return true;
}

bool CDlgParametruSestavy::NajdiKlienta(CSluzby& sluzby, CZREdit* pKod, SKlientSestavy& klient) {
    const QString strKod = Vycisti(pKod->text());
    if (!KontrolaZnaku(strKod, pKod)) {
        return false;
    }
    int nZprava = 0;
    {
        // The block ends the wait cursor before a message can be shown.
        const CCekaciKurzor kurzor;
        // The :: is needed, as the member of the same name hides the free function.
        nZprava = ::NajdiKlienta(sluzby.Databaze(), strKod, false, klient);
    }
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        pKod->setFocus();
        return false;
    }
    return true;
}

bool CDlgParametruSestavy::PrectiDatum(CZREdit* pDatum, qint32& nDatum, QString& strDatum) {
    QDate datum;
    if (!pDatum->GetAsOleDate(datum)) {
        CZprava(95).Zobraz();
        pDatum->setFocus();
        return false;
    }
    // Both outputs are set only after the date was read, so a failed check leaves them untouched.
    nDatum = DatumNaCislo(datum);
    strDatum = DatumNaText(datum);
    return true;
}

void CDlgParametruSestavy::PripravDatum(CZREdit* pDatum) {
    pDatum->SetResType(ZRE_DATE);
    pDatum->setMaxLength(20);
    pDatum->setText(DatumNaText(CHodiny::Dnes()));
}
