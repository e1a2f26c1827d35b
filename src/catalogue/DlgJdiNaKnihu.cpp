/*
 * Turns a typed code into the identifier of a book in stock. Enter in the code field and the OK
 * button both lead to NaOK, which cleans the text, checks its characters and looks the code up.
 * The dialog closes with Accepted only when the book was found; any failure leaves it open for
 * another try.
 */
#include "catalogue/DlgJdiNaKnihu.h"

#include "ui_DlgJdiNaKnihu.h"

#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/KontrolaZnaku.h"
#include "controls/SirkaPodleTitulku.h"
#include "operace/ProhlizeniKnih.h"
#include "sluzby/Napoveda.h"
#include "sluzby/Sluzby.h"

#include <QShortcut>

namespace {

constexpr int nKontextNapovedy = 3;

} // namespace

CDlgJdiNaKnihu::CDlgJdiNaKnihu(CSluzby& sluzby, QWidget* pParent)
    : QDialog(pParent)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgJdiNaKnihu>()) {
    m_pUi->setupUi(this);
    m_pUi->obrazek->setPixmap(IkonaCislo(IKONA_KNIHA_HLEDAT).pixmap(QSize(32, 32)));
    m_pUi->btnOK->SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
    m_pUi->btnOK->SetShade(0, 0, 10, 0, 0);
    m_pUi->btnStorno->SetIcon(IKONA_STORNO, CxShadeButton::BS_LEFT);
    m_pUi->btnStorno->SetShade(0, 0, 10, 0, 0);
    connect(m_pUi->btnOK, &QPushButton::clicked, this, &CDlgJdiNaKnihu::NaOK);
    connect(m_pUi->btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            [this] { OtevriNapovedu(nKontextNapovedy, this); });
    RozsirPodleTitulku(this);
    m_pUi->editKod->setFocus();
}

CDlgJdiNaKnihu::~CDlgJdiNaKnihu() = default;

bool CDlgJdiNaKnihu::PoleEnter(CZREdit* pPole) {
    if (pPole != m_pUi->editKod) {
        return false;
    }
    NaOK();
    return true;
}

void CDlgJdiNaKnihu::NaOK() {
    CZREdit* pPole = m_pUi->editKod;
    const QString strKod = Vycisti(pPole->text());
    pPole->setText(strKod);
    // Clears the field after the message, so that the next code is typed into an empty one.
    const auto fnOdmitni = [pPole](int nZprava) {
        CZprava(nZprava).Zobraz();
        pPole->clear();
        pPole->setFocus();
    };
    if (strKod.isEmpty()) {
        fnOdmitni(82);
        return;
    }
    if (!KontrolaZnaku(strKod, pPole)) {
        return;
    }
    // The look-up works on a local variable, so m_nIdKnihy changes only after a success.
    qint32 nIdKnihy = -1;
    int nZprava = 0;
    {
        // The wait cursor ends with this block, before a message is shown.
        CCekaciKurzor kurzor;
        nZprava = NaDatabazi(
            m_sluzby, 79, [&](CDatabaze& db) { return NajdiKnihuNaSklade(db, strKod, nIdKnihy); });
    }
    if (nZprava != 0) {
        fnOdmitni(nZprava);
        return;
    }
    m_nIdKnihy = nIdKnihy;
    accept();
}
