/*
 * Looks one value up in a record set and turns the outcome, a database error included, into a
 * single number.
 */
#include "data/HledaniJedinecneho.h"

#include "data/DatabazovaChyba.h"

qint32 NajdiJedinecny(CRecordSet& set, const QString& strKriterium, const QString& strHodnota,
                      const qint32& nIdentifikator, const bool& bUkazovat) {
    try {
        if (!set.IsOpen()) {
            set.Open();
        }
        if (!set.FindFirst(strKriterium, {strHodnota})) {
            return -1;
        }
        // Both references are read only here, after FindFirst, so they must refer to the set's own
        // fields to describe the found row.
        return bUkazovat ? nIdentifikator : -2;
    } catch (const CDatabazovaChyba&) {
        return -3;
    }
}
