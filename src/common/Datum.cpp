/*
 * Converts between QDate, date numbers and display text, and counts days by way of QDate.
 */
#include "common/Datum.h"

qint32 DatumNaCislo(const QDate& datum) {
    if (!datum.isValid()) {
        return nZadneDatum;
    }
    return datum.year() * 10000 + datum.month() * 100 + datum.day();
}

// 20050305 splits into 2005, 3 and 5.
QDate CisloNaDatum(qint32 nDatum) {
    return QDate(nDatum / 10000, (nDatum / 100) % 100, nDatum % 100);
}

QString CisloNaText(qint32 nDatum) {
    return QString::asprintf("%2d.%2d.%4d", nDatum % 100, (nDatum / 100) % 100, nDatum / 10000);
}

QString DatumNaText(const QDate& datum) {
    if (!datum.isValid()) {
        return {};
    }
    return CisloNaText(DatumNaCislo(datum));
}

QDate DnuPozdeji(const QDate& datum, int nDnu) {
    return datum.addDays(nDnu);
}

// Goes through QDate because plain addition fails at month ends: 20050131 plus one day is
// 20050201.
qint32 DnuPozdeji(qint32 nDatum, int nDnu) {
    return DatumNaCislo(DnuPozdeji(CisloNaDatum(nDatum), nDnu));
}

// An invalid date on either side gives 0, the same as two equal dates.
int DnuMezi(qint32 nOd, qint32 nDo) {
    const QDate od = CisloNaDatum(nOd);
    const QDate ddo = CisloNaDatum(nDo);
    if (!od.isValid() || !ddo.isValid()) {
        return 0;
    }
    return static_cast<int>(od.daysTo(ddo));
}
