/*
 * Ties a record set to the table KATEGORIE and looks categories up by identifier or by name.
 */
#include "data/SetKategorie.h"

#include "data/HledaniJedinecneho.h"

CSetKategorie::CSetKategorie(CDatabaze* pDB)
    : CRecordSet(pDB)
    , m_ID_KATEGORIE_KATEGORIE(0)
    , m_UKAZOVAT(false) {}

bool CSetKategorie::OtevriKategorii(qint32 nIdKategorie) {
    Open(QStringLiteral("SELECT * FROM KATEGORIE WHERE KATEGORIE.ID_KATEGORIE_KATEGORIE = ?"),
         {nIdKategorie});
    // Right after Open the set stands on its first row, so EOF here means that no row matched.
    return !IsEOF();
}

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
