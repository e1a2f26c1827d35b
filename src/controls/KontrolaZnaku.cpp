/*
 * Lets a permitted text through silently; otherwise reports first and focuses afterwards, and a
 * null field skips the focusing.
 */
#include "controls/KontrolaZnaku.h"

#include "common/Vstup.h"
#include "common/Zpravy.h"

#include <QWidget>

bool KontrolaZnaku(const QString& strText, QWidget* pPole) {
    if (JeBezZakazanychZnaku(strText)) {
        return true;
    }
    CZprava(119).Zobraz();
    if (pPole != nullptr) {
        pPole->setFocus(Qt::OtherFocusReason);
    }
    return false;
}
