/*
 * Joins a count with its noun form; the whole number decides, not its last digit, so 22 takes the
 * third form.
 */
#include "common/Sklonovani.h"

QString PocetSTvarem(qint64 nPocet, const QString& strJeden, const QString& strDvaAzCtyri,
                     const QString& strPet) {
    const QString& strTvar = nPocet == 1                  ? strJeden
                             : nPocet >= 2 && nPocet <= 4 ? strDvaAzCtyri
                                                          : strPet;
    return QString::number(nPocet) + QLatin1Char(' ') + strTvar;
}
