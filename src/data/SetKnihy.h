#pragma once

#include "data/RecordSet.h"

#include <QString>

class CSetKnihy : public CRecordSet {
public:
    explicit CSetKnihy(CDatabaze* pDB);

    // Opens the set on the one book with this identifier; false (and an empty set) when the
    // book is gone, as when another operation has deleted it meanwhile.
    bool OtevriKnihu(qint32 nIdKnihy);

    qint32 m_ID_KNIHY_KNIHY;
    qint32 m_ID_KATEGORIE_KNIHY;
    qint32 m_ID_LIDE_KNIHY;
    qint32 m_ID_VYPUJCKY_KNIHY;
    QString m_KOD;
    qint32 m_PRIRUSTEK;
    QString m_NAZEV;
    QString m_AUTOR;
    qint32 m_DATUM_PORIZENI;
    float m_CENA;
    qint32 m_ROK_VYDANI;
    QString m_KLICOVA_SLOVA;
    QString m_VYDAVATEL;
    qint32 m_POCET_STRAN;
    QString m_ANOTACE;
    bool m_VYRAZENO;
    bool m_VYPUJCENO;
    qint32 m_DATUM_VYRAZENI;
    bool m_IS_VYDAVATEL;
    bool m_IS_ROKVYDANI;
    bool m_IS_POCETSTRAN;
    bool m_IS_ANOTACE;
    bool m_IS_KLICOVESLOVO;

protected:
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CFieldExchange& fx) override;
};
