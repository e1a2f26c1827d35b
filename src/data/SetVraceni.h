/*
 * Record set on the table VRACENI, with one member per column; books and people appear by
 * identifier, dates as integers.
 */
#pragma once

#include "data/RecordSet.h"

#include <QString>

class CSetVraceni : public CRecordSet {
public:
    explicit CSetVraceni(CDatabaze* pDB);
    qint32 m_ID_VRACENI_VRACENI;
    qint32 m_ID_KNIHY_VRACENI;
    qint32 m_ID_LIDE_VRACENI;
    qint32 m_DATUM_VRACENI;
    qint32 m_DATUM_VRACENI_MAX;
    qint32 m_DATUM_PUJCKY;
    bool m_OMEZOVAT;

protected:
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CFieldExchange& fx) override;
};
