#include "common/Formaty.h"

QString CeleCislo(qint64 nHodnota) {
    return QString::number(nHodnota);
}

// QString::number ignores the locale, so the separator stays a point under a Czech locale.
QString Cena(double dHodnota) {
    return QString::number(dHodnota, 'f', 2);
}
