/*
 * Dresses a small dialog with the program's icon on both sides and an optional background picture,
 * and ties the help key to its own help topic.
 */
#include "settings/DlgOProgramu.h"

#include "controls/Ikony.h"
#include "sluzby/Napoveda.h"

#include "ui_DlgOProgramu.h"

#include <QShortcut>

namespace {

constexpr int nKontextNapovedy = 1;
constexpr int nVelikostIkony = 32;

} // namespace

CDlgOProgramu::CDlgOProgramu(QWidget* pParent)
    : QDialog(pParent)
    , m_pUi(std::make_unique<Ui::CDlgOProgramu>()) {
    m_pUi->setupUi(this);
    m_pUi->btnOK->SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
    m_pUi->btnOK->SetShade(CxShadeButton::SHADE_MEKKY, 0, 10, 0, 0);
    m_pUi->btnOK->setDefault(true);

    const QPixmap obrazek = IkonaProgramu().pixmap(nVelikostIkony, nVelikostIkony);
    m_pUi->lblIkonaVlevo->setPixmap(obrazek);
    m_pUi->lblIkonaVpravo->setPixmap(obrazek);

    // Any picture format will do; the format is told by the content, not by the name.
    if (m_pozadi.load(QStringLiteral("zrmsgbit.dat"))) {
        // If the picture cannot be loaded, the palette stays as it is and the dialog still opens.
        // A picture smaller than the window is repeated as a tile by the brush.
        QPalette paleta = palette();
        paleta.setBrush(QPalette::Window, QBrush(m_pozadi));
        setPalette(paleta);
    }

    // Owned by the dialog, so it works while the dialog is the active window and is deleted with
    // it.
    auto* pNapoveda = new QShortcut(QKeySequence::HelpContents, this);
    connect(pNapoveda, &QShortcut::activated, this,
            [this] { OtevriNapovedu(nKontextNapovedy, this); });
}

CDlgOProgramu::~CDlgOProgramu() = default;
