#include "reports/DlgSeznamVraceni.h"

#include "app/Tesmar2App.h"
#include "common/Datum.h"
#include "controls/Ikony.h"
#include "data/SetVraceni.h"
#include "ui_DlgSeznamVraceni.h"

using ERazeni = CSeznamProtokolu::ERazeni;

CDlgSeznamVraceni::CDlgSeznamVraceni(QWidget* pParent)
    : CDlgSeznamProtokolu(pParent, 117, 118)
    , m_pUi(std::make_unique<Ui::CDlgSeznamVraceni>()) {
    m_pUi->setupUi(this);
    m_pUi->m_pOk->SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
    m_pUi->m_pStorno->SetIcon(IKONA_STORNO, CxShadeButton::BS_LEFT);
    m_pUi->m_pSeznam->NastavSloupce({
        {QStringLiteral("Čís. vrácení"), 130, Qt::AlignLeft, ERazeni::Cislo},
        {QStringLiteral("Datum vrácení"), 130, Qt::AlignRight, ERazeni::Cislo},
        {QStringLiteral("Počet knih"), 130, Qt::AlignRight, ERazeni::Cislo},
    });
    Pripoj({m_pUi->m_pOd, m_pUi->m_pDo, m_pUi->m_pZobrazit, m_pUi->m_pSeznam, m_pUi->m_pOk,
            m_pUi->m_pStorno});
}

CDlgSeznamVraceni::~CDlgSeznamVraceni() = default;

ENacteniProtokolu CDlgSeznamVraceni::Nalistuj(qint32 nOd, qint32 nDo) {
    CSetVraceni vraceni(Aplikace()->m_pDB);
    vraceni.Open(QStringLiteral("SELECT * FROM VRACENI WHERE VRACENI.DATUM_VRACENI >= ? AND "
                                "VRACENI.DATUM_VRACENI <= ? "
                                "ORDER BY VRACENI.ID_VRACENI_VRACENI DESC"),
                 {nOd, nDo});
    if (vraceni.IsEmpty()) {
        return ENacteniProtokolu::Nenalezeno;
    }

    QList<QList<CSeznamProtokolu::SBunka>> radky;
    QList<qint32> cisla;
    while (!vraceni.IsEOF()) {
        const qint32 nCislo = vraceni.m_ID_VRACENI_VRACENI;
        const qint32 nDatum = vraceni.m_DATUM_VRACENI;
        int nKnih = 0;
        for (; !vraceni.IsEOF() && vraceni.m_ID_VRACENI_VRACENI == nCislo; vraceni.MoveNext()) {
            ++nKnih;
        }
        radky.prepend({{QString::number(nCislo), nCislo},
                       {CisloNaText(nDatum), nDatum},
                       {QString::number(nKnih), nKnih}});
        cisla.prepend(nCislo);
    }
    for (int i = 0; i < radky.size(); ++i) {
        m_pUi->m_pSeznam->PridejRadek(radky.at(i), cisla.at(i));
    }
    return ENacteniProtokolu::Nacteno;
}
