#pragma once

#include "data/RecordSet.h"

#include <QString>

class CSetKategorie : public CRecordSet {
public:
    explicit CSetKategorie(CDatabaze* pDB);

    // As CSetLide::OtevriKlienta, on the category with this identifier.
    bool OtevriKategorii(qint32 nIdKategorie);

    qint32 m_ID_KATEGORIE_KATEGORIE;
    QString m_NAZEV;
    bool m_UKAZOVAT;

    // As CSetLide::NajdiKod, on the category name.
    qint32 NajdiNazev(const QString& strNazev);

protected:
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CFieldExchange& fx) override;
};
