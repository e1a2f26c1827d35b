/*
 * Ties a record set to the table IDS and its six integer columns, with the members starting at 0.
 */
#include "data/SetIDS.h"

CSetIDS::CSetIDS(CDatabaze* pDB)
    : CRecordSet(pDB)
    , m_ID_KNIHY_FIRSTFREE(0)
    , m_ID_LIDE_FIRSTFREE(0)
    , m_ID_KATEGORIE_FIRSTFREE(0)
    , m_ID_VYPUJCKY_FIRSTFREE(0)
    , m_ID_VRACENI_FIRSTFREE(0)
    , m_PRIRUSTEK_MAX(0) {}

QString CSetIDS::GetDefaultSQL() const {
    return QStringLiteral("IDS");
}

// This order is also the column order of the created table, on which the first row's INSERT
// relies.
void CSetIDS::DoFieldExchange(CFieldExchange& fx) {
    fx.Long("ID_KNIHY_FIRSTFREE", m_ID_KNIHY_FIRSTFREE);
    fx.Long("ID_LIDE_FIRSTFREE", m_ID_LIDE_FIRSTFREE);
    fx.Long("ID_KATEGORIE_FIRSTFREE", m_ID_KATEGORIE_FIRSTFREE);
    fx.Long("ID_VYPUJCKY_FIRSTFREE", m_ID_VYPUJCKY_FIRSTFREE);
    fx.Long("ID_VRACENI_FIRSTFREE", m_ID_VRACENI_FIRSTFREE);
    fx.Long("PRIRUSTEK_MAX", m_PRIRUSTEK_MAX);
}
