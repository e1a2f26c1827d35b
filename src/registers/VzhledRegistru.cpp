/*
 * Gives a register dialog its F1 help key and its buttons a common appearance.
 */
#include "registers/VzhledRegistru.h"

#include "controls/xShadeButton.h"
#include "sluzby/Napoveda.h"

#include <QDialog>
#include <QShortcut>

void PripojNapovedu(QDialog* pDialog, int nKontext) {
    // The shortcut is a child of the dialog and is deleted with it, so its handler cannot outlive
    // pDialog.
    QObject::connect(new QShortcut(Qt::Key_F1, pDialog), &QShortcut::activated, pDialog,
                     [pDialog, nKontext] { OtevriNapovedu(nKontext, pDialog); });
}

void UpravTlacitko(CxShadeButton* pTlacitko, int nIkona) {
    if (nIkona != 0) {
        pTlacitko->SetIcon(nIkona, CxShadeButton::BS_LEFT);
    }
    pTlacitko->SetShade(CxShadeButton::SHADE_MEKKY, 0, 10, 0, 0);
}
