/*
 * Carries the steps shared by the pages that gather books for one operation, while the derived
 * page supplies the operation itself through the virtual calls. Pripoj has to run first, because
 * the controls in m_ov are null pointers until then and the methods using them do not check. A
 * code confirmed in the field or picked in the dialog ends in HledejKnihu either way. Notices of
 * changed categories and clients are matched against the numbers held here, where -1 means there
 * is nothing to refresh.
 */
#include "desk/StrankaPripravenychKnih.h"

#include "common/Zpravy.h"
#include "controls/Ikony.h"
#include "controls/ZREdit.h"
#include "controls/xShadeButton.h"
#include "desk/DlgVyberKnihy.h"
#include "desk/ProtokolOperace.h"
#include "desk/SeznamPripravenychKnih.h"
#include "operace/HledaniKlienta.h"
#include "operace/HledaniKnihy.h"
#include "sluzby/SluzbaTisku.h"
#include "sluzby/Sluzby.h"

#include <QLineEdit>

CStrankaPripravenychKnih::CStrankaPripravenychKnih(CSluzby& sluzby, QWidget* pParent)
    : CPage(sluzby, pParent) {}

// Meant for one call per page: a second would connect the buttons again, and one click would then
// run its action twice.
void CStrankaPripravenychKnih::Pripoj(const SOvladace& ovladace) {
    m_ov = ovladace;
    m_ov.pSeznam->NastavSluzby(m_sluzby);
    m_ov.pPridat->SetIcon(IKONA_PRIDAT, CxShadeButton::BS_LEFT);
    m_ov.pPridat->SetShade(1, 8, 10, 0, 0);
    m_ov.pOdebrat->SetIcon(IKONA_ODEBRAT, CxShadeButton::BS_RIGHT);
    m_ov.pOdebrat->SetShade(1, 8, 10, 0, 0);
    m_ov.pProvest->SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
    m_ov.pStorno->SetIcon(IKONA_STORNO, CxShadeButton::BS_LEFT);
    for (CxShadeButton* pTlacitko :
         {m_ov.pProvest, m_ov.pStorno, m_ov.pOkKnihy, m_ov.pNalistovat}) {
        pTlacitko->SetShade(0, 0, 10, 0, 0);
    }
    connect(m_ov.pOkKnihy, &QPushButton::clicked, this, [this] { HledejKnihu(); });
    connect(m_ov.pNalistovat, &QPushButton::clicked, this, &CStrankaPripravenychKnih::Nalistuj);
    connect(m_ov.pPridat, &QPushButton::clicked, this, [this] { Pridej(); });
    connect(m_ov.pOdebrat, &QPushButton::clicked, this, &CStrankaPripravenychKnih::Odeber);
    connect(m_ov.pProvest, &QPushButton::clicked, this, [this] { Proved(); });
    connect(m_ov.pStorno, &QPushButton::clicked, this, [this] {
        Vymaz(true);
        m_ov.pKodKnihy->setFocus();
    });
}

bool CStrankaPripravenychKnih::priAktivaci() {
    Vymaz(true);
    m_ov.pKodKnihy->setFocus();
    return true;
}

// The clearing comes with the question to leave, so the gathered books are gone even when the next
// page refuses and this one is entered again.
bool CStrankaPripravenychKnih::priDeaktivaci() {
    Vymaz(true);
    return true;
}

bool CStrankaPripravenychKnih::PoleEnter(CZREdit* pPole) {
    if (pPole != m_ov.pKodKnihy) {
        return false;
    }
    HledejKnihu();
    return true;
}

void CStrankaPripravenychKnih::Nalistuj() {
    VezmiPole();
    CDlgVyberKnihy dialog(m_sluzby, this);
    dialog.m_strVyzva = m_ov.strVyzvaVyberu;
    dialog.m_strSQL = m_ov.strDotazVyberu;
    // An accepted dialog without a code counts as cancelled, and the code already in the field
    // stays.
    if (dialog.exec() != QDialog::Accepted || dialog.m_strKod.isEmpty()) {
        return;
    }
    m_ov.pKodKnihy->setText(dialog.m_strKod);
    HledejKnihu();
}

void CStrankaPripravenychKnih::Odeber() {
    if (!m_ov.pSeznam->OdeberVybrane()) {
        CZprava(m_ov.nZpravaNevybrano).Zobraz();
    }
}

void CStrankaPripravenychKnih::KategorieZmeneny() {
    // The number is tested first, so without a looked-up book no query is made; the field is
    // rewritten only when the reload reports success.
    if (m_nIdKnihy != -1 && NaDatabazi(m_sluzby, false, [this](CDatabaze& db) {
            return ObnovKategoriiKnihy(db, m_nIdKnihy, m_nIdKategorie, m_strKategorie);
        })) {
        m_ov.pKategorie->setText(m_strKategorie);
    }
}

bool CStrankaPripravenychKnih::KategoriePrejmenovana(int nIdKategorie, const QString& /*strStary*/,
                                                     const QString& strNovy) {
    // The notice brings the new name, so no query is needed. With a book of category 4 looked up,
    // renaming 4 changes the field and renaming 7 leaves it.
    if (m_nIdKnihy != -1 && m_nIdKategorie == nIdKategorie) {
        m_strKategorie = strNovy;
        m_ov.pKategorie->setText(m_strKategorie);
    }
    return true;
}

void CStrankaPripravenychKnih::KlientOpraven(int nIdKlienta) {
    SKlientPultu klient;
    if (m_nIdKlienta != -1 && nIdKlienta == m_nIdKlienta &&
        NaDatabazi(m_sluzby, false,
                   [&](CDatabaze& db) { return NactiKlienta(db, nIdKlienta, klient); })) {
        ObnovKlienta(klient);
    }
}

void CStrankaPripravenychKnih::NabidniProtokol(
    quint16 nRezim, const QString& strOtazka,
    const std::function<std::shared_ptr<CTiskovyDokument>(CDatabaze&)>& fnProtokol) {
    // Asked before fnProtokol runs, so a declined protocol is not built at all; an empty pointer
    // from it prints nothing.
    if (!TisknoutProtokol(nRezim, strOtazka)) {
        return;
    }
    if (std::shared_ptr<CTiskovyDokument> pProtokol =
            NaDatabazi(m_sluzby, std::shared_ptr<CTiskovyDokument>(), fnProtokol)) {
        TiskniProtokol(std::move(pProtokol));
    }
}

void CStrankaPripravenychKnih::TiskniProtokol(std::shared_ptr<CTiskovyDokument> pProtokol) {
    m_sluzby.Tisk().Tiskni(std::move(pProtokol), false, this);
}
