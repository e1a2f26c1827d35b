/*
 * Takes a typed password and accepts the dialog once the settings confirm it. The OK button and
 * Enter in the field run the same check; a mismatch shows message 28 and leaves the dialog open
 * with the focus on the password. The second button gets its text here but no action: a derived
 * dialog has to connect it through DruheTlacitko.
 */
#include "settings/DlgOvereniHesla.h"

#include "common/Zpravy.h"
#include "controls/Ikony.h"
#include "settings/Nastaveni.h"
#include "sluzby/Napoveda.h"

#include "ui_DlgOvereniHesla.h"

#include <QShortcut>

namespace {

// The password belongs to the settings; its help is the settings' topic.
constexpr int nKontextNapovedy = 4;

} // namespace

CDlgOvereniHesla::CDlgOvereniHesla(CNastaveni& nastaveni, const QString& strDruheTlacitko,
                                   QWidget* pParent)
    : QDialog(pParent)
    , m_pUi(std::make_unique<Ui::CDlgOvereniHesla>())
    , m_nastaveni(nastaveni) {
    m_pUi->setupUi(this);
    m_pUi->btnDruhe->setText(strDruheTlacitko);
    m_pUi->btnOK->SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
    m_pUi->btnDruhe->SetIcon(IKONA_STORNO, CxShadeButton::BS_LEFT);
    m_pUi->btnOK->SetShade(CxShadeButton::SHADE_MEKKY, 0, 10, 0, 0);
    m_pUi->btnDruhe->SetShade(CxShadeButton::SHADE_MEKKY, 0, 10, 0, 0);
    m_pUi->btnOK->setDefault(true);
    m_pUi->editHeslo->setFocus();

    auto* pNapoveda = new QShortcut(QKeySequence::HelpContents, this);
    connect(pNapoveda, &QShortcut::activated, this,
            [this] { OtevriNapovedu(nKontextNapovedy, this); });
    connect(m_pUi->btnOK, &QPushButton::clicked, this, &CDlgOvereniHesla::PriOK);
}

CDlgOvereniHesla::~CDlgOvereniHesla() = default;

// True comes back whether the password passed or not. After a pass accept() has already run, and
// the focus call that follows does no more.
bool CDlgOvereniHesla::PoleEnter(CZREdit*) {
    PriOK();
    ZamerHeslo();
    return true;
}

CxShadeButton* CDlgOvereniHesla::DruheTlacitko() const {
    return m_pUi->btnDruhe;
}

void CDlgOvereniHesla::ZamerHeslo() {
    m_pUi->editHeslo->setFocus();
}

void CDlgOvereniHesla::PriOK() {
    // As typed: a blank is part of the password.
    if (m_nastaveni.OverHeslo(m_pUi->editHeslo->text())) {
        accept();
        return;
    }
    // The typed text stays in the field, ready to be corrected.
    CZprava(28).Zobraz();
    ZamerHeslo();
}
