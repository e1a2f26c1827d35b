#pragma once

#include "data/RecordSet.h"

#include <QString>

// The look-up behind CSetLide::NajdiKod and CSetKategorie::NajdiNazev, on a set open on its
// whole table (opened here when it is not): the row's identifier when an active row has the
// value, -2 when the row is removed, -1 when no row has it, -3 on a database error.
qint32 NajdiJedinecny(CRecordSet& set, const QString& strKriterium, const QString& strHodnota,
                      const qint32& nIdentifikator, const bool& bUkazovat);
