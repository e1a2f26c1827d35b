/*
 * Record set on the table VYPUJCKY, with one member per column; people and books appear by
 * identifier, dates as integers.
 */
#pragma once

#include "data/RecordSet.h"

#include <QString>

class CSetVypujcky : public CRecordSet {
public:
    explicit CSetVypujcky(CDatabaze* pDB);
    qint32 m_ID_VYPUJCKY_VYPUJCKY;
    qint32 m_ID_LIDE_VYPUJCKY;
    qint32 m_ID_KNIHY_VYPUJCKY;
    bool m_VRACENO;
    qint32 m_DATUM_PUJCKY;
    bool m_OMEZOVAT;
    qint32 m_DATUM_MAX;
    qint32 m_DATUM_VRACENI;

protected:
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CFieldExchange& fx) override;
};
