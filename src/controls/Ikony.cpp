#include "controls/Ikony.h"

#include <QFile>

// The resources live in a static library: nothing would pull their object file into the
// program without this reference.
static void InicializujZdroje() {
    Q_INIT_RESOURCE(ikony);
}

namespace {

QIcon NactiIkonu(const QString& strCesta) {
    ZpristupniIkony();
    return QFile::exists(strCesta) ? QIcon(strCesta) : QIcon();
}

} // namespace

void ZpristupniIkony() {
    static const bool bHotovo = [] {
        InicializujZdroje();
        return true;
    }();
    Q_UNUSED(bHotovo);
}

QString CestaIkony(int nCislo) {
    return QStringLiteral(":/ikony/%1.svg").arg(nCislo);
}

QString CestaIkonyPrikazu(int nIdPrikazu) {
    return QStringLiteral(":/ikony/toolbar/%1.svg").arg(nIdPrikazu);
}

QIcon IkonaCislo(int nCislo) {
    return NactiIkonu(CestaIkony(nCislo));
}

QIcon IkonaPrikazu(int nIdPrikazu) {
    return NactiIkonu(CestaIkonyPrikazu(nIdPrikazu));
}

QIcon IkonaProgramu() {
    return NactiIkonu(QStringLiteral(":/ikony/tesmar.svg"));
}
