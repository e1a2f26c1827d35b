/*
 * Ties a record set to the table VRACENI, with numbers starting at 0 and the flag at false.
 */
#include "data/SetVraceni.h"

CSetVraceni::CSetVraceni(CDatabaze* pDB)
    : CRecordSet(pDB)
    , m_ID_VRACENI_VRACENI(0)
    , m_ID_KNIHY_VRACENI(0)
    , m_ID_LIDE_VRACENI(0)
    , m_DATUM_VRACENI(0)
    , m_DATUM_VRACENI_MAX(0)
    , m_DATUM_PUJCKY(0)
    , m_OMEZOVAT(false) {}

QString CSetVraceni::GetDefaultSQL() const {
    return QStringLiteral("VRACENI");
}

// Column names must stay as aIndexy spells them: four indexes are built on this table's columns.
void CSetVraceni::DoFieldExchange(CFieldExchange& fx) {
    fx.Long("ID_VRACENI_VRACENI", m_ID_VRACENI_VRACENI);
    fx.Long("ID_KNIHY_VRACENI", m_ID_KNIHY_VRACENI);
    fx.Long("ID_LIDE_VRACENI", m_ID_LIDE_VRACENI);
    fx.Long("DATUM_VRACENI", m_DATUM_VRACENI);
    fx.Long("DATUM_VRACENI_MAX", m_DATUM_VRACENI_MAX);
    fx.Long("DATUM_PUJCKY", m_DATUM_PUJCKY);
    fx.Bool("OMEZOVAT", m_OMEZOVAT);
}
