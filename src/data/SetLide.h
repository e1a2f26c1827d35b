#pragma once

#include "data/RecordSet.h"

#include <QString>

class CSetLide : public CRecordSet {
public:
    explicit CSetLide(CDatabaze* pDB);

    // Opens the set on the one client with this identifier, removed ones included; false (and
    // an empty set) when no row has it.
    bool OtevriKlienta(qint32 nIdKlienta);

    qint32 m_ID_LIDE_LIDE;
    QString m_KOD;
    QString m_JMENO;
    QString m_PRIJMENI;
    bool m_ROZSIRENE;
    QString m_DOKLAD;
    QString m_ADRESA;
    QString m_FUNKCE;
    qint32 m_DATUM_NAROZENI;
    bool m_UKAZOVAT;
    bool m_IS_DOKLAD;
    bool m_IS_ADRESA;
    bool m_IS_FUNKCE;
    bool m_IS_NAROZENI;

    // On a set open on the whole table: the identifier of the active client with this code,
    // -2 when the code belongs to a removed client, -1 when no client has it, -3 on a
    // database error (swallowed).
    qint32 NajdiKod(const QString& strKod);

protected:
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CFieldExchange& fx) override;
};
