/*
 * Keeps one help handler for the whole program; opening the help calls it, or does nothing while
 * it is empty.
 */
#include "sluzby/Napoveda.h"

#include <QMetaObject>
#include <QObject>

namespace {

FnNapoveda& Napoveda() {
    // Built on first use, so it is ready whenever NastavNapovedu is called.
    static FnNapoveda fnNapoveda;
    return fnNapoveda;
}

} // namespace

void OtevriNapovedu(int nKontext, QWidget* pRodic, const QString& strOddil) {
    if (const FnNapoveda& fnNapoveda = Napoveda()) {
        fnNapoveda(nKontext, pRodic, strOddil);
    }
}

QString OddilNapovedy(const QObject* pFormular) {
    return pFormular != nullptr ? QString::fromLatin1(pFormular->metaObject()->className())
                                : QString();
}

void NastavNapovedu(FnNapoveda fnNapoveda) {
    Napoveda() = std::move(fnNapoveda);
}
