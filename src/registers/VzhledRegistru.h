#pragma once

class CxShadeButton;
class QDialog;

// What every register dialog has: F1 opens its help context.
void PripojNapovedu(QDialog* pDialog, int nKontext);
// The soft face of the dialogs' buttons, with the icon number on the left (0: none).
void UpravTlacitko(CxShadeButton* pTlacitko, int nIkona = 0);

// The help contexts of the registers.
inline constexpr int nNapovedaRegistru = 12;
inline constexpr int nNapovedaDetailu = 13;
