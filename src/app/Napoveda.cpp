/*
 * Opens the shared help window, taking the section from the asking widget's class name when none
 * is given.
 */
#include "app/Napoveda.h"

#include "app/OknoNapovedy.h"

#include <QWidget>

void OtevriNapovedu(int nKontext, QWidget* pRodic, const QString& strOddil) {
    CNapovedaOkno::Okno()->Zobraz(nKontext, pRodic,
                                  strOddil.isEmpty() ? OddilNapovedy(pRodic) : strOddil);
}

// A null form gives an empty section.
QString OddilNapovedy(const QObject* pFormular) {
    return pFormular != nullptr ? QString::fromLatin1(pFormular->metaObject()->className())
                                : QString();
}
