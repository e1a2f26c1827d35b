#pragma once

#include "data/RecordSet.h"

#include <QString>

class CSetKategorie : public CRecordSet {
public:
    explicit CSetKategorie(CDatabaze* pDB);
    qint32 m_ID_KATEGORIE_KATEGORIE;
    QString m_NAZEV;
    bool m_UKAZOVAT;

    // As CSetLide::NajdiKod, on the category name.
    qint32 NajdiNazev(const QString& strNazev);

protected:
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CFieldExchange& fx) override;
};
