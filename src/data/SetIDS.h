/*
 * Record set on the table IDS, whose one row, made with the database, holds five FIRSTFREE
 * counters and PRIRUSTEK_MAX.
 */
#pragma once

#include "data/RecordSet.h"

#include <QString>

class CSetIDS : public CRecordSet {
public:
    explicit CSetIDS(CDatabaze* pDB);
    qint32 m_ID_KNIHY_FIRSTFREE;
    qint32 m_ID_LIDE_FIRSTFREE;
    qint32 m_ID_KATEGORIE_FIRSTFREE;
    qint32 m_ID_VYPUJCKY_FIRSTFREE;
    qint32 m_ID_VRACENI_FIRSTFREE;
    qint32 m_PRIRUSTEK_MAX;

protected:
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CFieldExchange& fx) override;
};
