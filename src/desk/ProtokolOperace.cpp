/*
 * Turns the print mode into a decision, asking only in mode 1; unknown modes print nothing.
 */
#include "desk/ProtokolOperace.h"

#include "common/MessageBox.h"

bool TisknoutProtokol(quint16 nRezimTisku, const QString& strOtazka) {
    switch (nRezimTisku) {
    case 0:
        return true;
    case 1:
        return ZRMessageBox({}, strOtazka, ZPRAVA_INFORMACE, TLACITKA_ANO_NE) == IDANO;
    default:
        return false;
    }
}
