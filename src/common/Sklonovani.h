#pragma once

#include <QString>

// A count with its noun in the Czech form the count asks for: the first form for 1 ("1
// řádek"), the second for 2 to 4 ("3 řádky"), the third for 0 and from 5 on ("5 řádků"), also
// for negative counts. The forms are given in the case the sentence wants ("z 1 řádku").
QString PocetSTvarem(qint64 nPocet, const QString& strJeden, const QString& strDvaAzCtyri,
                     const QString& strPet);
