#include "data/SetKategorie.h"

#include "data/HledaniJedinecneho.h"

CSetKategorie::CSetKategorie(CDatabaze* pDB)
    : CRecordSet(pDB)
    , m_ID_KATEGORIE_KATEGORIE(0)
    , m_UKAZOVAT(false) {}

QString CSetKategorie::GetDefaultSQL() const {
    return QStringLiteral("KATEGORIE");
}

void CSetKategorie::DoFieldExchange(CFieldExchange& fx) {
    fx.Long("ID_KATEGORIE_KATEGORIE", m_ID_KATEGORIE_KATEGORIE);
    fx.Text("NAZEV", m_NAZEV);
    fx.Bool("UKAZOVAT", m_UKAZOVAT);
}

qint32 CSetKategorie::NajdiNazev(const QString& strNazev) {
    return NajdiJedinecny(*this, QStringLiteral("NAZEV = ?"), strNazev, m_ID_KATEGORIE_KATEGORIE,
                          m_UKAZOVAT);
}
