#include "reports/DlgSeznamVraceni.h"

#include "app/Tesmar2App.h"
#include "common/Datum.h"
#include "data/SetVraceni.h"
#include "ui_DlgSeznamVraceni.h"

using EObsah = CSeznamProtokolu::EObsah;

CDlgSeznamVraceni::CDlgSeznamVraceni(QWidget* pParent)
    : CDlgSeznamProtokolu(pParent, 117, 118)
    , m_pUi(std::make_unique<Ui::CDlgSeznamVraceni>()) {
    m_pUi->setupUi(this);
    m_pUi->m_pSeznam->NastavSloupce({
        {QStringLiteral("Čís. vrácení"), 130, EObsah::Cislo},
        {QStringLiteral("Datum vrácení"), 130, EObsah::Datum, Qt::AlignRight},
        {QStringLiteral("Počet knih"), 130, EObsah::Cislo, Qt::AlignRight},
    });
    Pripoj({m_pUi->m_pOd, m_pUi->m_pDo, m_pUi->m_pZobrazit, m_pUi->m_pSeznam, m_pUi->m_pOk,
            m_pUi->m_pStorno});
}

CDlgSeznamVraceni::~CDlgSeznamVraceni() = default;

ENacteniProtokolu CDlgSeznamVraceni::Nalistuj(qint32 nOd, qint32 nDo, QList<SRadek>& radky) {
    CSetVraceni vraceni(Aplikace()->m_pDB);
    vraceni.Open(QStringLiteral("SELECT * FROM VRACENI WHERE VRACENI.DATUM_VRACENI >= ? AND "
                                "VRACENI.DATUM_VRACENI <= ? "
                                "ORDER BY VRACENI.ID_VRACENI_VRACENI DESC"),
                 {nOd, nDo});
    if (vraceni.IsEmpty()) {
        return ENacteniProtokolu::Nenalezeno;
    }

    while (!vraceni.IsEOF()) {
        const qint32 nCislo = vraceni.m_ID_VRACENI_VRACENI;
        const qint32 nDatum = vraceni.m_DATUM_VRACENI;
        const int nKnih = PreskocProtokol(vraceni, vraceni.m_ID_VRACENI_VRACENI);
        radky.append({{{QString::number(nCislo), nCislo},
                       {CisloNaText(nDatum), nDatum},
                       {QString::number(nKnih), nKnih}},
                      nCislo});
    }
    return ENacteniProtokolu::Nacteno;
}
