/*
 * Ties a record set to the table LIDE and looks clients up by identifier or by code.
 */
#include "data/SetLide.h"

#include "data/HledaniJedinecneho.h"

CSetLide::CSetLide(CDatabaze* pDB)
    : CRecordSet(pDB)
    , m_ID_LIDE_LIDE(0)
    , m_ROZSIRENE(false)
    , m_DATUM_NAROZENI(0)
    , m_UKAZOVAT(false)
    , m_IS_DOKLAD(false)
    , m_IS_ADRESA(false)
    , m_IS_FUNKCE(false)
    , m_IS_NAROZENI(false) {}

// The condition does not test UKAZOVAT, so the caller has to look at m_UKAZOVAT when the
// difference matters.
bool CSetLide::OtevriKlienta(qint32 nIdKlienta) {
    Open(QStringLiteral("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = ?"), {nIdKlienta});
    return !IsEOF();
}

QString CSetLide::GetDefaultSQL() const {
    return QStringLiteral("LIDE");
}

void CSetLide::DoFieldExchange(CFieldExchange& fx) {
    fx.Long("ID_LIDE_LIDE", m_ID_LIDE_LIDE);
    fx.Text("KOD", m_KOD);
    fx.Text("JMENO", m_JMENO);
    fx.Text("PRIJMENI", m_PRIJMENI);
    fx.Bool("ROZSIRENE", m_ROZSIRENE);
    fx.Text("DOKLAD", m_DOKLAD);
    fx.Text("ADRESA", m_ADRESA);
    fx.Text("FUNKCE", m_FUNKCE);
    fx.Long("DATUM_NAROZENI", m_DATUM_NAROZENI);
    fx.Bool("UKAZOVAT", m_UKAZOVAT);
    fx.Bool("IS_DOKLAD", m_IS_DOKLAD);
    fx.Bool("IS_ADRESA", m_IS_ADRESA);
    fx.Bool("IS_FUNKCE", m_IS_FUNKCE);
    fx.Bool("IS_NAROZENI", m_IS_NAROZENI);
}

// KOD is a text column, so this equality follows the collation that TypSloupce gives it. The code
// is passed apart from the criterion, as the value for its placeholder.
qint32 CSetLide::NajdiKod(const QString& strKod) {
    return NajdiJedinecny(*this, QStringLiteral("KOD = ?"), strKod, m_ID_LIDE_LIDE, m_UKAZOVAT);
}
