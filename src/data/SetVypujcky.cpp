/*
 * Ties a record set to the table VYPUJCKY, with numbers starting at 0 and flags at false.
 */
#include "data/SetVypujcky.h"

CSetVypujcky::CSetVypujcky(CDatabaze* pDB)
    : CRecordSet(pDB)
    , m_ID_VYPUJCKY_VYPUJCKY(0)
    , m_ID_LIDE_VYPUJCKY(0)
    , m_ID_KNIHY_VYPUJCKY(0)
    , m_VRACENO(false)
    , m_DATUM_PUJCKY(0)
    , m_OMEZOVAT(false)
    , m_DATUM_MAX(0)
    , m_DATUM_VRACENI(0) {}

QString CSetVypujcky::GetDefaultSQL() const {
    return QStringLiteral("VYPUJCKY");
}

// Four indexes in aIndexy name columns listed here, so a column renamed here has to be renamed
// there too.
void CSetVypujcky::DoFieldExchange(CFieldExchange& fx) {
    fx.Long("ID_VYPUJCKY_VYPUJCKY", m_ID_VYPUJCKY_VYPUJCKY);
    fx.Long("ID_LIDE_VYPUJCKY", m_ID_LIDE_VYPUJCKY);
    fx.Long("ID_KNIHY_VYPUJCKY", m_ID_KNIHY_VYPUJCKY);
    fx.Bool("VRACENO", m_VRACENO);
    fx.Long("DATUM_PUJCKY", m_DATUM_PUJCKY);
    fx.Bool("OMEZOVAT", m_OMEZOVAT);
    fx.Long("DATUM_MAX", m_DATUM_MAX);
    fx.Long("DATUM_VRACENI", m_DATUM_VRACENI);
}
