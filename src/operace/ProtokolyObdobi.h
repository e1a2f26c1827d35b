#pragma once

#include <QList>
#include <QString>

class CDatabaze;

// The protocols made in a period, for the dialogs that pick one of them: one entry per
// protocol number, from the day nOd to the day nDo (both included), in descending order of the
// numbers. Each returns 0 or the number of the message to show: 109 a database failure, 49 no
// memory; the list is empty after any message.

struct SVypujckaObdobi {
    qint32 nCislo = -1;
    qint32 nDatum = 0;
    QString strKod;    // the client's
    QString strKlient; // surname and first name
    int nKnih = 0;
};
// 113 no loan in the period, 108 the client of a loan is missing.
int NactiVypujckyObdobi(CDatabaze& db, qint32 nOd, qint32 nDo, QList<SVypujckaObdobi>& vypujcky);

struct SVraceniObdobi {
    qint32 nCislo = -1;
    qint32 nDatum = 0;
    int nKnih = 0;
};
// 117 no return in the period.
int NactiVraceniObdobi(CDatabaze& db, qint32 nOd, qint32 nDo, QList<SVraceniObdobi>& vraceni);
