#include "reports/DlgSeznamVypujcek.h"

#include "app/Tesmar2App.h"
#include "common/Datum.h"
#include "data/SetLide.h"
#include "data/SetVypujcky.h"
#include "ui_DlgSeznamVypujcek.h"

using EObsah = CSeznamProtokolu::EObsah;

CDlgSeznamVypujcek::CDlgSeznamVypujcek(QWidget* pParent)
    : CDlgSeznamProtokolu(pParent, 113, 115)
    , m_pUi(std::make_unique<Ui::CDlgSeznamVypujcek>()) {
    m_pUi->setupUi(this);
    m_pUi->m_pSeznam->NastavSloupce({
        {QStringLiteral("Čís. výpůjčky"), 80, EObsah::Cislo},
        {QStringLiteral("Kód klienta"), 80, EObsah::Kod},
        {QStringLiteral("Jméno klienta"), 125, EObsah::Text},
        {QStringLiteral("Datum půjčky"), 80, EObsah::Datum, Qt::AlignRight},
        {QStringLiteral("Počet knih"), 70, EObsah::Cislo, Qt::AlignRight},
    });
    Pripoj({m_pUi->m_pOd, m_pUi->m_pDo, m_pUi->m_pZobrazit, m_pUi->m_pSeznam, m_pUi->m_pOk,
            m_pUi->m_pStorno});
}

CDlgSeznamVypujcek::~CDlgSeznamVypujcek() = default;

ENacteniProtokolu CDlgSeznamVypujcek::Nalistuj(qint32 nOd, qint32 nDo, QList<SRadek>& radky) {
    CDatabaze* pDB = Aplikace()->m_pDB;
    CSetVypujcky vypujcky(pDB);
    vypujcky.Open(QStringLiteral("SELECT * FROM VYPUJCKY WHERE VYPUJCKY.DATUM_PUJCKY >= ? AND "
                                 "VYPUJCKY.DATUM_PUJCKY <= ? "
                                 "ORDER BY VYPUJCKY.ID_VYPUJCKY_VYPUJCKY DESC"),
                  {nOd, nDo});
    if (vypujcky.IsEmpty()) {
        return ENacteniProtokolu::Nenalezeno;
    }

    while (!vypujcky.IsEOF()) {
        const qint32 nCislo = vypujcky.m_ID_VYPUJCKY_VYPUJCKY;
        const qint32 nDatum = vypujcky.m_DATUM_PUJCKY;
        const qint32 nKlient = vypujcky.m_ID_LIDE_VYPUJCKY;
        const int nKnih = PreskocProtokol(vypujcky, vypujcky.m_ID_VYPUJCKY_VYPUJCKY);
        CSetLide lide(pDB);
        lide.Open(QStringLiteral("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = ?"), {nKlient});
        if (lide.IsEmpty()) {
            return ENacteniProtokolu::ChybaIntegrity;
        }
        radky.append({{{QString::number(nCislo), nCislo},
                       {lide.m_KOD},
                       {lide.m_PRIJMENI + ' ' + lide.m_JMENO},
                       {CisloNaText(nDatum), nDatum},
                       {QString::number(nKnih), nKnih}},
                      nCislo});
    }
    return ENacteniProtokolu::Nacteno;
}
